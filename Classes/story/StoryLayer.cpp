/*
 * Provides the stage and the page-turning that story layers build on. init reads the theme and its
 * colours, which the other methods use, so it must succeed first; createMenus must come before any
 * call that shows, hides or queries the check button. A page adds its picture and text and pushes
 * steps that will clear them away, and runStepActions carries those out when the next page begins.
 * Slides and delayed removals then run on timers while the new page is already arriving.
 */
#include "story/StoryLayer.h"

#include <fmt/core.h>

#include "data/AppData.h"
#include "engine/scene/Director.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr char kMaskImage[] = "common_txtMask.png";
constexpr float kCurtainWidth = 300;
constexpr float kCurtainOverhang = 50;  // From the edge of the window out to the curtain's middle.
constexpr float kSlideSeconds = 1.5F;
constexpr float kFadeSeconds = 0.5F;

}  // namespace

bool StoryLayer::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    // Touches are taken only after the first second.
    after(1, [this] { setEnableSingleTouch(true); });
    theme = getData().getCurrentTheme();
    themeColors = getData().getCurrentThemeColorData();
    ScreenParts::addGround(this, themeColors.color1);
    return true;
}

void StoryLayer::onExit() {
    // Steps still waiting are dropped without being run.
    stepActions.clear();
    XQLayer::onExit();
}

void StoryLayer::createMenus() {
    const float right = engine::windowSize().width - static_cast<float>(XQSystemUtils::getScreenRound());
    checkMenu = ScreenParts::addMenu(this, {right - 2, 2}, depths.checkButton);
    checkMenu->addChild(ScreenParts::createTintedButton(
        "gameGuide_btnCheck.png", {28, 28}, {}, themeColors.color2, [this](auto*) { listenerMenu(); }));
    checkMenu->alignBounding(XQAlignBounding::rightBottom);
    // The button starts invisible and disabled, and showCheckButton undoes both.
    checkMenu->setOpacity(0);
    checkMenu->setDirectDisabled(true);
}

void StoryLayer::createCurtains() {
    const engine::Size window = engine::windowSize();
    // Each curtain is 300 wide with its middle 50 outside the window, so it covers the outer 100
    // inside the edge. It has the colour of the ground and lies above the pictures, which
    // therefore seem to fade into the ground as they pass.
    for (const bool isLeft : {false, true}) {
        XQSprite* curtain = XQSprite::create(kMaskImage);
        if (!curtain) return;
        const engine::Size image = curtain->getContentSize();
        curtain->setColour(themeColors.color1);
        curtain->setScale(kCurtainWidth / image.width, window.height / image.height);
        curtain->setFlippedX(isLeft);
        curtain->setPosition(
            {isLeft ? -kCurtainOverhang : window.width + kCurtainOverhang, window.height / 2});
        addChild(curtain, depths.curtains);
    }
}

void StoryLayer::showCheckButton() {
    checkMenu->setDirectDisabled(false);
    checkMenu->setOpacity(0);
    XQDisplayUtils::effectFadeIn(checkMenu, kFadeSeconds);
}

void StoryLayer::hideCheckButton() {
    // Disabled before the fade, so a second press while the button is still visible does nothing.
    checkMenu->setDirectDisabled(true);
    XQDisplayUtils::effectFadeOut(checkMenu, kFadeSeconds, 0.2F);
}

bool StoryLayer::getIsCheckButtonShown() const {
    // Reads the disabled flag and not the opacity, so a button that is fading out already counts
    // as hidden.
    return !checkMenu->getDirectDisabled();
}

void StoryLayer::runStepActions() {
    // The list is emptied before the steps run, so a step pushed meanwhile waits for the next
    // page.
    for (const Step& step : std::exchange(stepActions, {})) step();
}

XQSprite* StoryLayer::addVisual(std::string_view story, int page, engine::Vec2 offset) {
    XQSprite* visual =
        ScreenParts::createPicture(fmt::format("gameStoryT{}_{}Visual{}.png", theme, story, page),
                                   ScreenParts::fromCentre(offset.x, offset.y));
    addChild(visual, kVisualDepth);
    return visual;
}

void StoryLayer::slide(std::function<void(engine::Vec2)> place, engine::Vec2 from, engine::Vec2 to) {
    // Placed at the start at once, so the node is not seen at its old position before the tween's
    // first update.
    place(from);
    XQScheduler::getInstance(this)->scheduleTween(std::move(place), kSlideSeconds, from, to,
                                                  TweenEase::sineInOut);
}

void StoryLayer::slideIn(engine::Node* visual, float beyondEdge) {
    const engine::Vec2 rest = visual->getPosition();
    // In a window 400 wide with beyondEdge 100, a picture that rests in the middle at 200 starts
    // at 500, which is 100 past the right edge.
    slide(std::bind_front(&engine::Node::setPosition, visual),
          rest + engine::Vec2(engine::windowSize().width / 2 + beyondEdge, 0), rest);
}

void StoryLayer::pushSlideOut(engine::Node* visual, float toX) {
    pushStepAction([this, visual, toX] {
        // The position is read when the step runs, so the slide begins wherever the picture is by
        // then. The Retained keeps the node alive for as long as the tween holds the function.
        const engine::Vec2 from = visual->getPosition();
        slide(std::bind_front(&engine::Node::setPosition, engine::Retained(visual)), from, {toX, from.y});
    });
    // Removal comes 1.6 seconds after the step starts, just past the end of the 1.5 second slide.
    pushRemoval(visual, kSlideSeconds + 0.1F);
}

void StoryLayer::pushRemoval(engine::Node* node, float delay) {
    // The steps hold a plain pointer, so the node must not be destroyed before its removal is due.
    pushStepAction([this, node, delay] { after(delay, [node] { node->removeFromParent(); }); });
}

XQSprite* StoryLayer::addText(const std::string& file, float y) {
    XQSprite* text = ScreenParts::createText(file, ScreenParts::fromCentre(0, y));
    text->setColour(themeColors.color2);
    addChild(text, depths.texts);
    return text;
}

void StoryLayer::pushTextCleanUp(engine::Node* text, float delay) {
    pushStepAction([text, delay] { XQDisplayUtils::effectFadeOut(text, kFadeSeconds, delay); });
    // Waits for the delay and the fade together: a delay of 0.3 removes the text after 0.8
    // seconds.
    pushRemoval(text, delay + kFadeSeconds);
}

void StoryLayer::writeLines(std::string_view story, int page, const Reveal& reveal) {
    const auto addLine = [&](int line, float y) {
        return addText(fmt::format("gameStoryT{}_{}Txt{}_{}.png", theme, story, page, line), y);
    };
    XQSprite* first = addLine(1, -105);
    effectTextMask(first, reveal.firstLineDuration, reveal.delay);
    pushTextCleanUp(first);

    XQSprite* second = addLine(2, -124);
    // With the default Reveal, the first line is uncovered from 1 to 1.6 seconds and the second
    // from 2 to 2.8. On leaving, the second line starts its fade 0.3 seconds after the first.
    effectTextMask(second, 0.8F, reveal.delay + 1);
    pushTextCleanUp(second, 0.3F);
}

// The text emerges from the ground colour, in its direction of reading.
void StoryLayer::effectTextMask(XQSprite* text, float duration, float delay) const {
    XQDisplayUtils::effectCoverMask(text, {.image = kMaskImage,
                                           .colour = themeColors.color1,
                                           .duration = duration,
                                           .delay = delay,
                                           .flipped = getData().getCurrentLanguageCode() == "ar"});
}
