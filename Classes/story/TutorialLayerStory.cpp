// The three opening pages of a hunted theme, staged as its descriptor tells.
#include "data/ThemeDescriptor.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "hunter/ClipSpriteHunter.h"
#include "story/TutorialLayer.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

using ScreenParts::fromCentre;

constexpr char kStory[] = "begin";
constexpr float kFirstExitX = -100;
constexpr float kSecondExitX = -150;

struct Plant {
    float x;
    float delay;  // Seconds into the second page.
};

// Mirrored pairs: 119 and -119 start at 0.5 s, and each pair nearer the middle half a second
// later.
constexpr Plant kPlants[] = {{119, 0.5F}, {103, 1}, {87, 1.5F}, {-119, 0.5F}, {-103, 1}, {-87, 1.5F}};

const StoryStaging& getStaging(int theme) {
    return getThemeDescriptor(theme).story;
}

}  // namespace

void TutorialLayer::story1() {
    const StoryStaging& staging = getStaging(theme);
    switch (staging.opening) {
        case StoryOpening::withering:
            // Kept in a member and given no slide-out here, because the second page goes on using
            // this picture.
            firstVisual = addVisual(kStory, 1, staging.firstRest);
            addPlants();
            break;
        case StoryOpening::watcher: addWatcher(); break;
        case StoryOpening::slides: pushSlideOut(addVisual(kStory, 1, staging.firstRest), kFirstExitX); break;
    }
    writeLines(kStory, 1, {});
    after(5, [this] { story2(); }, kNextStepKey);
}

// The step actions run first: they start what the first page has pushed, such as the withering or
// the slide-out. What is pushed below them waits for story3.
void TutorialLayer::story2() {
    runStepActions();
    const StoryStaging& staging = getStaging(theme);
    if (staging.opening == StoryOpening::withering) {
        pushSlideOut(firstVisual, kFirstExitX);
        pushSlideOut(plantMass, kFirstExitX);
    } else {
        XQSprite* visual = addVisual(kStory, 2, staging.secondRest);
        slideIn(visual, 150);
        pushSlideOut(visual, kSecondExitX);
    }
    writeLines(kStory, 2, {.delay = 1.5F, .firstLineDuration = 0.8F});
    after(5.5F, [this] { story3(); }, kNextStepKey);
}

// Unlike the pages before, this one sets no timer for a next page itself; it passes kNextStepKey
// on to enableCheckStep.
void TutorialLayer::story3() {
    runStepActions();
    slideView(hunterView, engine::windowSize().width + 50, hunterStand.x, hunterStand.y);
    writeLines(kStory, 3, {.firstLineDuration = 0.8F});
    enableCheckStep(GuideStep::controlGuide, 2, kNextStepKey);
}

// They wither on the second page, the outer pair first.
void TutorialLayer::addPlants() {
    // Set before the loop can return early, so that story2 has a node to slide out even when the
    // plant frames are missing.
    plantMass = XQSprite::create();
    plantMass->setPosition(fromCentre(0, -3));
    addChild(plantMass, kVisualDepth);
    for (const Plant& place : kPlants) {
        XQSprite* plant = XQSprite::createWithSpriteFrameName("@effect_gameStoryT1_beginPlant_01.png");
        if (!plant) return;
        // Anchored at the foot, so that all plants stand on the line y = -60.
        plant->setAnchor({0.5F, 0});
        plant->fixAnchorFocus();
        plant->setPosition({place.x, -60});
        plantMass->addChild(plant, kVisualDepth);
        const auto wither = [plant] {
            XQActionUtils::animateCachAndCleanup(plant, "@effect_gameStoryT1_beginPlant_%02i.png", 50,
                                                 1.0F / 30);
        };
        // The delay counts from the moment story2 runs the step actions, not from now. The plant
        // at 87 thus withers 1.5 s into the second page.
        pushStepAction([this, wither, delay = place.delay] { after(delay, wither); });
    }
}

// Something rises from behind the ferns, and sinks back.
void TutorialLayer::addWatcher() {
    auto* aboveFerns = engine::ClippingNode::create({0, 0, 400, 144});
    aboveFerns->setPosition(fromCentre(-200, -97));
    addChild(aboveFerns);

    // Within the 400 by 144 clip, x = 200 is the middle. The picture starts with its centre 62
    // below the lower edge and rises to 72, half the height.
    XQSprite* watcher = ScreenParts::createPicture("gameStoryT3_beginVisual1.png", {200, -62});
    watcher->setRotation(-30);
    aboveFerns->addChild(watcher);
    watcher->runAction(act::ease(engine::Ease::sineOut, act::moveTo(3, {200, 72})));
    watcher->runAction(act::ease(engine::Ease::sineOut, act::rotateTo(3, 0)));
    // The rise takes 3 s, which leaves half a second of rest.
    after(3.5F, [watcher] {
        watcher->runAction(act::ease(engine::Ease::sineIn, act::moveTo(2, {200, -72})));
        watcher->runAction(act::ease(engine::Ease::sineIn, act::rotateTo(3, -60)));
    });
    // The last turn ends 6.5 s into the story, when story2 has already begun at 5 s. The 1.6 s
    // given here reach to 6.6 s, just past that end.
    pushRemoval(watcher, 1.6F);
}
