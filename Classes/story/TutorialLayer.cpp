/*
 * Prepares the scene, with a hunter and an animal waiting out of view, and then starts either the
 * story or the first guide. The check button drives the guides: enableCheckStep records what the
 * next press means and shows the button, and listenerMenu hides it and acts on that step. The
 * stands worked out in createElements are where the creatures belong once they have come in.
 * Either view may be null, so code that uses them must check.
 */
#include "story/TutorialLayer.h"

#include <fmt/core.h>

#include "animals/ClipSpriteAnimal.h"
#include "data/AppData.h"
#include "data/ThemeDescriptor.h"
#include "engine/scene/Director.h"
#include "hunter/ClipSpriteHunter.h"
#include "play/SnowEffectLayer.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::fromCentre;

constexpr int kGrassDepth = 500;
constexpr int kSnowDepth = 1000;

// Each hunted theme's stands in its descriptor.
constexpr StandingPlace kCampPlaces[] = {{{-8, -64}}, {{-4, -60}}, {{-26, -64}}, {{15, -68}}};

const StandingPlace& getAnimalPlace(int theme) {
    if (theme != kTrainingTheme) return getThemeDescriptor(theme).tutorial;
    // Camp numbers count from 1, so camp 1 takes the first place, {-8, -64}.
    return kCampPlaces[ClipSpriteAnimal::getShownCampNumber(getData().getCampNumberVec()) - 1];
}

}  // namespace

bool TutorialLayer::init() {
    if (!StoryLayer::init()) return false;
    raiseCostume();
    createBackground();
    createMenus();
    createElements();

    AppData& data = getData();
    // The flag is read before it is cleared, so the story is told once each time the flag is set.
    // The training theme goes straight to the guide, and its flag is cleared as well.
    const bool isStory = data.getIsTutorialStory() && theme != kTrainingTheme;
    data.setIsTutorialStory(false);
    isStory ? story1() : guide1_1();
    return true;
}

void TutorialLayer::onExit() {
    hunterView = nullptr;
    animalView = nullptr;
    StoryLayer::onExit();
}

void TutorialLayer::raiseCostume() const {
    AppData& data = getData();
    // The costume is only ever raised: in theme 3, costume 1 becomes 3 while costume 4 stays, and
    // then nothing is saved.
    if (data.getInventoryData()->getSelectedCostume() >= theme) return;
    data.getInventoryData()->setSelectedCostume(theme);
    data.saveInventoryData();
}

void TutorialLayer::createBackground() {
    // The training theme keeps the bare ground.
    if (theme == kTrainingTheme) return;
    addChild(ScreenParts::createPicture(fmt::format("game_decoSunT{}.png", theme), fromCentre(0, 42)),
             ScreenParts::kGroundDepth);
    const ThemeDescriptor& descriptor = getThemeDescriptor(theme);
    // grassY is optional, and a theme without it gets no grass.
    if (descriptor.story.grassY) {
        addChild(ScreenParts::createPicture(fmt::format("gameStoryT{}_beginGrass.png", theme),
                                            fromCentre(0, *descriptor.story.grassY), {0.49F, 0}),
                 kGrassDepth);
    }
    if (descriptor.weather == ThemeWeather::snow) {
        addChild(SnowEffectLayer::create(
                     {.flakeCount = 60, .flakeDrift = 50, .flakeScale = 0.6F, .fallDuration = 8}),
                 kSnowDepth);
    }
}

// Both creatures wait in the wings, to the right.
void TutorialLayer::createElements() {
    createCurtains();
    AppData& data = getData();
    // In a window 400 wide the creatures wait at x 500, beyond the right edge. They already have
    // the height of their stands, so they need only move sideways.
    const float wings = engine::windowSize().width + 100;

    // Both stands are set even when a clip is missing, so later steps can still read them.
    hunterStand = fromCentre(-13, theme == kTrainingTheme ? -60 : -66);
    const HunterLook look{data.getTables(), data.getInventoryData()->getSelectedCostume(),
                          data.getCurrentThemeColorData().color2};
    hunterView = ClipSpriteHunter::create(data.getClipDataMp().find("hunter"), this, look);
    if (hunterView) {
        hunterView->setClipScale(1.5F);
        hunterView->setPosition({wings, hunterStand.y});
        // The weapon in hand is the one selected in the inventory.
        hunterView->setupWeapon(data.getInventoryData()->getCurrentWeaponData());
        hunterView->startIdling(themeColors.color6);
    }

    const StandingPlace& place = getAnimalPlace(theme);
    animalStand = fromCentre(place.offset.x, place.offset.y);
    const int camp = ClipSpriteAnimal::getShownCampNumber(data.getCampNumberVec());
    animalView = ClipSpriteAnimal::createForTheme(theme, this, {data.getTables(), camp});
    if (animalView) {
        animalView->setClipScale(place.scale);
        animalView->setPosition({wings, animalStand.y});
        animalView->assembleSkin(0);
        animalView->startIdling(themeColors.color6);
    }
}

void TutorialLayer::slideView(ClipSpriteBase* view, float fromX, float toX, float y) {
    // A creature whose clip is missing is passed over, and the rest of the scene goes on.
    if (view) slide(std::bind_front(&ClipSpriteBase::setPosition, view), {fromX, y}, {toX, y});
}

void TutorialLayer::enableCheckStep(GuideStep step, float delay, std::string_view key) {
    const auto enable = [this, step] {
        guideStep = step;
        showCheckButton();
    };
    // A request made while the button is showing is dropped, so it cannot replace the step the
    // player is about to confirm. The step changes only when the delay is over, together with the
    // button's appearance.
    if (!getIsCheckButtonShown()) after(delay, enable, key);
}

void TutorialLayer::listenerMenu() {
    ScreenParts::playTouchSound();
    // Hiding comes first because enableCheckStep ignores requests while the button is shown; the
    // guide started below could not ask for its own step otherwise.
    hideCheckButton();
    switch (guideStep) {
        case GuideStep::none: break;
        case GuideStep::controlGuide:
            // The story's last page begins to clear at once, and the guide follows 0.8 seconds
            // later.
            after(0.8F, [this] { guide1_1(); });
            runStepActions();
            break;
        case GuideStep::headGuide: guide2(); break;
        case GuideStep::nextScene:
            XQSceneDirector::getFinalInstance()->changeScene(getData().getTutorialNextScene());
            break;
    }
}
