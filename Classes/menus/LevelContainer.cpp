/*
 * Shows one day of the level choice as a card: a number as its face, with a day label and that
 * label's shadow beside it. init stores the palette and the active flag before it builds the
 * parts, since their colours depend on both. Afterwards the base card's hooks drive it:
 * initEnabled sets the selected look at once, onEnabled and onDisabled fade towards it or away
 * from it, and setLevelScale keeps the label beside the number. In auto mode the number fades too,
 * not only its label.
 */
#include "menus/LevelContainer.h"

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

constexpr ScalingCard::Shape kShape{.disabledScale = 0.35F,
                                    .shadowAnchorY = 0.57F,
                                    .toggleLift = 2.5F,
                                    .clickSides = 15,
                                    .clickBelow = 5,
                                    .clickAbove = 5};
constexpr int kLabelDepth = -10;
constexpr float kAutoTweenSeconds = 0.25F;
constexpr char kEndingText[] = "?";

// The figure 1 is a narrow picture, and needs more room than the others.
float getSpacing(const std::string& text) {
    if (text == "11") return 28;
    // So "1" and "12" get 8, while "21" and "100" get 2.
    return text.front() == '1' && text != "100" ? 8 : 2;
}

// The label tucks in closer to a figure that is round or open at the foot.
float getLabelOffset(char lastFigure) {
    switch (lastFigure) {
        case '3':
        case '8': return 5;
        case '0':
        case '5':
        case '6': return 4.5F;
        case '7':
        case '9': return 4;
        default: return 7;
    }
}

}  // namespace

bool LevelContainer::init(int day, bool active) {
    // Has to come first, because the base card is already given one of its colours.
    themeColor = AppData::getInstance()->getCurrentThemeColorData();
    if (!ScalingCard::init(kShape, themeColor.color5)) return false;
    isActive = active;
    const std::string text = day == kEndingLevel ? kEndingText : std::to_string(day);
    createNumber(text);
    createDayLabel(text);
    return true;
}

void LevelContainer::createNumber(const std::string& text) {
    levelFont = XQAlignmentImageFont::create("level_enableCount_", ".png");
    colourNumber(false);
    levelFont->setFontHeightAlign(XQAlignHeight::top);
    levelFont->setFontSpacing(getSpacing(text));
    // The text is written after its spacing is set and before the bounds are read, since setFace
    // takes its size from them.
    levelFont->writeString(text);
    levelFont->alignBounding(XQAlignBounding::leftBottom);
    setFace(levelFont, levelFont->getBoundingRect().size);
}

float LevelContainer::getFontSpacing() const {
    return levelFont->getFontSpacing();
}

void LevelContainer::createDayLabel(const std::string& text) {
    // Taken from the last figure, next to which the label stands: day 10 gives 4.5 and day 12
    // gives 7. The ending's "?" also gets 7, but its label is hidden.
    labelOffset = getLabelOffset(text.back());
    dayLabel = XQSprite::createOrEmpty("level_LabelDay.png");
    dayLabel->setAnchor({0, 0});
    if (!isActive) dayLabel->setColour(themeColor.color3);
    addChild(dayLabel, kLabelDepth);
    dayLabelShadow = addShadow({0.54F, 0.6F}, themeColor.color5);

    for (engine::Node* part : {dayLabel, dayLabelShadow}) {
        part->setOpacity(0);
        part->setVisible(text != kEndingText);
    }
}

// To be called after init, as it hides the number and its shadow, which must exist by then.
void LevelContainer::enterAutoMode() {
    isAutoMode = true;
    setTweenDuration(kAutoTweenSeconds);
    setNumberOpacity(0);
}

void LevelContainer::initEnabled() {
    ScalingCard::initEnabled();
    colourNumber(true);
    setNumberOpacity(255);
    for (engine::Node* part : {dayLabel, dayLabelShadow}) part->setOpacity(255);
}

void LevelContainer::setLevelScale(float scale) {
    ScalingCard::setLevelScale(scale);
    const float labelX = getCardWidth() + labelOffset * scale;
    // The label grows faster than the number: it is still small while the card comes to the middle.
    const float labelScale = scale * scale;
    dayLabel->setPosition({labelX, 0});
    dayLabel->setScale(labelScale);
    dayLabelShadow->setPosition({labelX + dayLabel->getContentSize().width / 2, 0});
    dayLabelShadow->setScale(labelScale * 0.9F, labelScale * 0.6F);
}

void LevelContainer::onEnabled() {
    ScalingCard::onEnabled();
    colourNumber(true);
    for (engine::Node* part : {dayLabel, dayLabelShadow}) {
        // Ends a fade that is still running the other way, which would otherwise go on changing
        // the same opacity.
        part->stopAllActions();
        part->runAction(act::ease(engine::Ease::powerIn, act::fadeIn(getTweenDuration()), 1.5F));
    }
    if (isAutoMode) fadeNumber(0, 255);
}

void LevelContainer::onDisabled() {
    ScalingCard::onDisabled();
    colourNumber(false);
    for (engine::Node* part : {dayLabel, dayLabelShadow}) {
        part->stopAllActions();
        part->runAction(act::ease(engine::Ease::powerOut, act::fadeOut(getTweenDuration()), 2));
    }
    // Starts from the opacity reached so far, so a card that is left during its fade-in does not
    // flash up to 255 first.
    if (isAutoMode) fadeNumber(levelFont->getChildrenOpacity(), 0);
}

void LevelContainer::colourNumber(bool isSelected) const {
    const engine::Rgb activeColour = isSelected ? engine::kWhite : themeColor.color2;
    // A day that is not active keeps color3 whether it is selected or not.
    levelFont->setFontColor(isActive ? activeColour : themeColor.color3);
}

void LevelContainer::setNumberOpacity(int opacity) const {
    levelFont->setChildrenOpacity(opacity);
    shadow->setOpacity(static_cast<std::uint8_t>(opacity));
}

void LevelContainer::fadeNumber(int from, int to) {
    // Both directions use the one key "level_font", and each step sets the number and its shadow
    // together so that they stay equally strong.
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float opacity) { setNumberOpacity(static_cast<int>(opacity)); }, getTweenDuration(),
        static_cast<float>(from), static_cast<float>(to), TweenEase::linear, 0, "level_font");
}

// Fades out the whole card, toggle layer included; hideToggTween does the toggle layer alone and
// leaves the number and label in place.
void LevelContainer::hideTween(float seconds) {
    hideToggTween(seconds);
    XQDisplayUtils::effectFadeOut(levelFont, seconds);
    for (engine::Node* part : {shadow, dayLabel, dayLabelShadow})
        XQDisplayUtils::effectFadeOut(part, seconds);
}

void LevelContainer::hideToggTween(float seconds) {
    XQDisplayUtils::effectFadeOut(getToggleLayer(), seconds);
}
