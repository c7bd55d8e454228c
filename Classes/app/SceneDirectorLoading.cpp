// Everything that is set up and loaded between launch and the title screen.
#include "app/SceneDirector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "animals/AnimalLabels.h"
#include "animals/Species.h"
#include "app/SoundEffects.h"
#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "data/Progress.h"
#include "data/ThemeDescriptor.h"
#include "engine/audio/Audio.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/Threads.h"
#include "engine/render/FrameCache.h"
#include "hunter/HunterLabels.h"
#include "services/AdsDirector.h"
#include "services/GameServiceReport.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/data/XQEncoder.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQAsset.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr char kHunter[] = "hunter";
constexpr char kEffectSheet[] = "@effect_game.plist";
constexpr char kBodyFile[] = "bodyData.xml";
constexpr char kHunterClips[] = "clipData_hunter.xml";
constexpr float kMusicDelay = 0.2F;
constexpr float kMusicSwell = 2;
constexpr float kRewardedAdDelay = 1;
constexpr float kInterstitialAdDelay = 2;  // After the rewarded ones.

// First used after the engine's files and log, so an exit without a shutdown joins the threads before
// it destroys those.
std::vector<std::jthread>& getLoaders() {
    static std::vector<std::jthread> loaders;
    return loaders;
}

// A data file that the start-up loading parses: how it is read, on any thread, and how the game's
// tables take in what was read.
struct DataReading {
    std::string file;
    std::function<std::unique_ptr<GameTables>()> read;
    void (GameTables::*take)(GameTables& read);
};

// In the order of the loading: the bodies, the assembled creatures, and the hunter's clips, which the title
// screen shows at once.
std::vector<DataReading> getDataReadings() {
    std::vector<DataReading> readings{{kBodyFile, GameTables::readBodyData, &GameTables::takeBodyData}};
    std::vector<std::string> creatures{kHunter};
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const std::vector<std::string> figures = getSpeciesOfTheme(theme).getAssembledFigures();
        creatures.insert(creatures.end(), figures.begin(), figures.end());
    }
    for (const std::string& creature : creatures) {
        std::string file = fmt::format("assemble_{}.xml", creature);
        readings.push_back({file, [file, creature] { return GameTables::readAssembleData(file, creature); },
                            &GameTables::takeAssembleData});
    }
    readings.push_back(
        {kHunterClips, [] { return GameTables::readClipData(kHunterClips); }, &GameTables::takeClipData});
    return readings;
}

// The data files, read on a thread of their own while the intro shows, each to be taken in its turn.
engine::ReadAhead<std::unique_ptr<GameTables>>& getReadAhead() {
    static engine::ReadAhead<std::unique_ptr<GameTables>> readAhead("data reader");
    return readAhead;
}

void installScramblerForm() {
    XQEncoder* encoder = XQEncoder::getInstance();
    XQEncodeForm* form = XQEncodeForm::create();
    form->getIndexKeyVec() = {
        encoder->getIntegerFromCode(BuildSettings::kFalseCode.getText(), BuildSettings::kFormKey),
        encoder->getIntegerFromCode(BuildSettings::kTrueCode.getText(), BuildSettings::kFormKey)};
    form->setPromiseKey(
        encoder->getStringFromCode(BuildSettings::kPromiseCode.getText(), BuildSettings::kFormKey));
    encoder->setForm(form);
}

void registerServiceIdentifiers() {
    XQGameService* service = XQGameService::getInstance();
    service->setKeyCode(XQEncoder::getInstance()->getStringFromCode(BuildSettings::kServiceKeyCode.getText(),
                                                                    BuildSettings::kServiceOuterKey));
    const auto add = [service](const BuildSettings::ServiceIdentifier& identifier) {
        service->addIdentifierWithKey(identifier.localKey, identifier.code.getText());
    };
    for (const auto& identifier : BuildSettings::kServiceIdentifiers) add(identifier);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const ThemeDescriptor& descriptor = getThemeDescriptor(theme);
        add(descriptor.leaderboard);
        if (descriptor.clearing) add(*descriptor.clearing);
    }
}

// The more ads the player has seen, the further on the first network, so that all get their turn.
void startAds() {
    AdsDirector* ads = AdsDirector::getInstance();
    const int views = getData().getSettingData()->getCountAdsView();
    XQContainerUtils::slideVector(ads->getAdsOrderVec(), views);
    XQContainerUtils::slideVector(ads->getAdsRewardOrderVec(), views);
    ads->preloadReward();
    XQScheduler::getInstance()->scheduleOnce([ads] { ads->preload(); }, kInterstitialAdDelay);
}

void swellMusic(const char* file) {
    XQAudio::getInstance()->playBGM(file, 0.01F);
    XQAudio::getInstance()->fadeToBGM(kMusicSwell, 1);
}

}  // namespace

void SceneDirector::setupInitialData() {
    installScramblerForm();
    registerServiceIdentifiers();
    AppData::setProgressObserver(GameServiceReport::getInstance());
}

void SceneDirector::loadInitialData() {
    XQGameService::getInstance()->connect();
}

// The sheet's picture is the largest that the start-up decodes, the effects the most files that it
// reads, and the data files the most that it parses. Each is still taken in its turn.
void SceneDirector::prepareStartUp() {
    engine::frameCache().prepareSheet(kEffectSheet);
    engine::audio().prepareEffects(listSoundEffects());
    for (DataReading& reading : getDataReadings()) getReadAhead().add(reading.file, std::move(reading.read));
}

void SceneDirector::startScene() {
    XQAsset* assets = XQAsset::getInstance();
    const std::vector<const char*> listed = listSoundEffects();
    const std::vector<std::string> effects(listed.begin(), listed.end());
    assets->addAudioGroup(kSoundGroup, XQContainerUtils::getJoinString(effects, "|"));
    assets->attachGroup(kSoundGroup);
    assets->addFrameCacheGroup("effect", kEffectSheet);
    assets->attachGroup("effect");

    AppData& data = getData();
    for (const DataReading& reading : getDataReadings()) {
        std::optional<std::unique_ptr<GameTables>> read = getReadAhead().take(reading.file);
        (data.getTables().*reading.take)(read ? **read : *reading.read());
    }
    if (const XQClipData* hunter = data.getClipDataMp().find(kHunter)) checkHunterLabels(*hunter);
    setupXMLData();

    XQScheduler::getInstance()->scheduleOnce(startAds, kRewardedAdDelay);
    XQScheduler::getInstance()->scheduleOnce([] { swellMusic(kMenuMusic); }, kMusicDelay);
    changeScene(SceneKey::title);
}

void SceneDirector::setupXMLData() {
    // A file that fails counts too, so that the title screen never waits for ever.
    const auto loadAnimals = [this, &data = getData()](int firstTheme, int endTheme) {
        for (int theme = firstTheme; theme < endTheme; ++theme) {
            const Species& species = getSpeciesOfTheme(theme);
            data.loadClipData(fmt::format("clipData_{}.xml", species.animal));
            if (const XQClipData* clip = data.getClipDataMp().find(species.animal))
                checkAnimalLabels(species.traits, *clip);
            ++countXMLLoaded;
        }
    };
    // Two threads, each with half of the animals, the second with the odd one.
    countXMLTotal = kThemeCount;
    getLoaders().push_back(
        engine::startThread("clip loader 1", [loadAnimals] { loadAnimals(0, kThemeCount / 2); }));
    getLoaders().push_back(
        engine::startThread("clip loader 2", [loadAnimals] { loadAnimals(kThemeCount / 2, kThemeCount); }));
}

void SceneDirector::waitForLoaders() {
    getLoaders().clear();
}

void SceneDirector::endStartUpThreads() {
    getReadAhead().end();
    waitForLoaders();
}
