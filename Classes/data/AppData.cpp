#include "data/AppData.h"

#include <fmt/format.h>

#include "data/BodyDataXMLParser.h"
#include "data/BuildSettings.h"
#include "data/ClipDataXMLParser.h"
#include "data/MapDataXMLParser.h"
#include "data/ProgressObserver.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

// clang-format off
constexpr kThemeColorData kPalettes[] = {
    {{223, 203, 163}, {251, 239, 215}, {255, 255, 255}, {185, 155, 109}, {255, 255, 255}, {176, 152, 109}},
    {{255, 182,   7}, {255, 233, 179}, {136,  87,  23}, {198, 125,  20}, {205, 135,  18}, {184, 119,  16}},
    {{222, 207,   9}, {252, 247, 147}, {131,  97,  14}, {191, 121,  19}, {170, 163,   5}, {150, 144,   4}},
    {{171, 190,  27}, {220, 235, 111}, {118,  93,  11}, {182, 118,  17}, {133, 156,  24}, {121, 142,  22}},
    {{ 88, 172, 165}, {151, 223, 216}, {110,  86,  61}, {178, 118,  32}, { 37, 141, 141}, { 32, 125, 126}},
    {{107, 130, 157}, {170, 192, 213}},
};
// clang-format on

std::string getStoreLink(std::string_view prefix) {
    if (prefix.empty() || BuildSettings::kStorePackage.empty()) return {};
    return fmt::format("{}details?id={}", prefix, BuildSettings::kStorePackage);
}

// Known before init runs, as the records and readers that init uses call back here.
AppData* instance = nullptr;
ProgressObserver* startingObserver = nullptr;

}  // namespace

AppData* AppData::getInstance() {
    if (!instance) {
        instance = new AppData;
        instance->init();
    }
    return instance;
}

void AppData::setProgressObserver(ProgressObserver* observer) {
    startingObserver = observer;
    if (instance) instance->progress.setObserver(observer);
}

bool AppData::init() {
    themeColorDataVec.assign(std::begin(kPalettes), std::end(kPalettes));
    campNumberVec = {4, 3, 2, 1};
    XQContainerUtils::mixVector(campNumberVec);
    storeAppURL = getStoreLink(BuildSettings::kStoreAppPrefix);
    storeHttpURL = getStoreLink(BuildSettings::kStoreHttpPrefix);
    progress.setObserver(startingObserver);
    dataLoadedCallback = [this] { startGameService(); };

    progress.loadStoredRecords();
    if (progress.getIsDataError()) {
        progress.holdDefaultRecords();
        setupLanguageTextData();
        showDataErrorAlert();
        return true;
    }

    progress.updateAppVersion();
    dataLoadedCallback();
    setupLanguageTextData();
    if (engine::preferences().getFound() == engine::Preferences::Found::unreadable) showSaveUnreadableAlert();
    // A newcomer's training starts in the first camp.
    if (getThemeDataVec()[kTrainingTheme]->getLastScore() == 0) {
        XQContainerUtils::slideVector(campNumberVec, XQContainerUtils::getFindIndex(campNumberVec, 1));
    }
    return true;
}

void AppData::showDataErrorAlert() {
    XQSystemUtils::showAlert(languageTextData.textDataErrorTitle, languageTextData.textDataErrorMessage,
                             [this](XQAlertReturn) {
                                 resetStoredRecords();
                                 dataLoadedCallback();
                             });
}

void AppData::resetStoredRecords() {
    currentTheme = kTrainingTheme;
    currentLevel = 1;
    progress.resetStoredRecords();
}

void AppData::resetAllThemeData() {
    currentTheme = kTrainingTheme;
    currentLevel = 1;
    progress.resetAllThemeData();
}

void AppData::startGameService() {
    if (ProgressObserver* observer = progress.getObserver()) observer->progressLoaded(progress);
}

void AppData::updateAllGameService() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportAll(progress);
}

void AppData::updatePlayingLeaderboard() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportScores(progress);
}

void AppData::updatePlayingAchievement() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportPlay(progress);
}

void AppData::updateInventoryAchievement() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportWeapons(progress);
}

void AppData::loadAllThemeRank() {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadMissingRanks(progress);
}

void AppData::updateAllThemeRank() {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadAllRanks(progress);
}

void AppData::updateThemeRank(int theme) {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadRank(progress, theme);
}

void AppData::setupNotification() {
    if (isNotificationSet) removeNotification();
    isNotificationSet = true;
}

void AppData::removeNotification() {
    isNotificationSet = false;
}

XQMapData* AppData::getCurrentMapData() const {
    return mapDataVec.empty() ? nullptr : mapDataVec.front().get();
}

void AppData::loadBodyData() {
    BodyDataXMLParser::create()->parseWithFile("bodyData.xml");
}

void AppData::loadAssembleData(const std::string& file, const std::string& key) {
    MapDataXMLParser* parser = MapDataXMLParser::create();
    parser->setAssembleKey(key);
    parser->parseWithFile(file);
}

void AppData::loadClipData(const std::string& file) {
    engine::make<ClipDataXMLParser>()->parseWithFile(file);  // The release pool belongs to the main thread.
}

void AppData::loadMapData() {
    mapDataVec.clear();
    const std::string file = currentTheme > kTrainingTheme
                                 ? fmt::format("m{}_{:03}.xml", currentTheme, currentLevel)
                                 : fmt::format("assemble_animalT0Camp{}.xml", campNumberVec.front());
    MapDataXMLParser::create()->parseWithFile(file);
}
