// Everything that is set up and loaded between launch and the title screen.
#include "app/SceneDirector.h"

#include <thread>
#include <vector>

#include <fmt/format.h>

#include "animals/AnimalLabels.h"
#include "animals/Species.h"
#include "app/SoundEffects.h"
#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "engine/audio/Audio.h"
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

constexpr const char* kCreatures[] = {
    "hunter",   "animalT0Camp1", "animalT0Camp2", "animalT0Camp3", "animalT0Camp4",
    "animalT1", "animalT2",      "animalT3",      "animalT4",
};

constexpr char kEffectSheet[] = "@effect_game.plist";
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
    for (const auto& identifier : BuildSettings::kServiceIdentifiers) {
        service->addIdentifierWithKey(identifier.localKey, identifier.code.getText());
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

// The sheet's picture is the largest that the start-up decodes, and the effects the most files that it
// reads; the groups are still attached in their turn.
void SceneDirector::prepareStartUp() {
    engine::frameCache().prepareSheet(kEffectSheet);
    engine::audio().prepareEffects(kSoundEffects);
}

void SceneDirector::startScene() {
    XQAsset* assets = XQAsset::getInstance();
    const std::vector<std::string> effects(std::begin(kSoundEffects), std::end(kSoundEffects));
    assets->addAudioGroup(kSoundGroup, XQContainerUtils::getJoinString(effects, "|"));
    assets->attachGroup(kSoundGroup);
    assets->addFrameCacheGroup("effect", kEffectSheet);
    assets->attachGroup("effect");

    AppData& data = getData();
    data.loadBodyData();
    for (const char* creature : kCreatures)
        data.loadAssembleData(fmt::format("assemble_{}.xml", creature), creature);
    data.loadClipData("clipData_hunter.xml");  // The title screen shows him at once.
    if (const XQClipData* hunter = data.getClipDataMp().find("hunter")) checkHunterLabels(*hunter);
    setupXMLData();

    XQScheduler::getInstance()->scheduleOnce(startAds, kRewardedAdDelay);
    XQScheduler::getInstance()->scheduleOnce([] { swellMusic(kMenuMusic); }, kMusicDelay);
    changeScene(SceneKey::title);
}

void SceneDirector::setupXMLData() {
    // A file that fails counts too, so that the title screen never waits for ever.
    const auto loadAnimals = [this, &data = getData()](const std::vector<int>& themes) {
        for (int theme : themes) {
            data.loadClipData(fmt::format("clipData_animalT{}.xml", theme));
            if (const XQClipData* clip = data.getClipDataMp().find(fmt::format("animalT{}", theme)))
                checkAnimalLabels(getSpeciesOfTheme(theme).traits, *clip);
            ++countXMLLoaded;
        }
    };
    countXMLTotal = kThemeCount;
    getLoaders().emplace_back(loadAnimals, std::vector{0, 1});
    getLoaders().emplace_back(loadAnimals, std::vector{2, 3, 4});
}

void SceneDirector::waitForLoaders() {
    getLoaders().clear();
}
