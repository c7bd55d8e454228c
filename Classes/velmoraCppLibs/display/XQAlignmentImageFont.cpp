/*
 * Shows a string as a row of sprites that are reused from one text to the next. The write methods
 * and the text setters lead to rewrite, which joins prefix, body and suffix, matches the number of
 * sprites to the result, dresses each sprite and lays out the row. Pictures are made on demand and
 * kept for each character in signs, whereas colour, scale and opacity are applied afresh at every
 * write that has a body.
 */
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"

#include <cmath>

#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr float kBlankHeight = 2;

// Signs such as the slash cannot stand in a file name, so they are spelled out.
constexpr std::pair<char, const char*> kSignNames[] = {
    {'/', "slash"}, {'.', "dot"},      {',', "comma"},       {':', "colon"},  {'-', "hyphen"},
    {'~', "tilde"}, {'%', "percent"},  {'!', "exclamation"}, {'$', "dollar"}, {'&', "ampersand"},
    {'@', "at"},    {'^', "infinity"}, {'?', "question"},
};

std::string getSignName(char character) {
    for (const auto& [sign, name] : kSignNames) {
        if (sign == character) return name;
    }
    // A character outside the table names itself: '7' gives "7".
    return {character};
}

}  // namespace

bool XQAlignmentImageFont::init(const std::string& prefix, const std::string& suffix) {
    if (!XQAlignmentLayer::init()) return false;
    imagePrefix = prefix;
    imageSuffix = suffix;
    setAnchor({0, 0});
    return true;
}

void XQAlignmentImageFont::writeString(const std::string& text) {
    textBody = text;
    rewrite();
}

void XQAlignmentImageFont::writeInt(int value) {
    writeString(std::to_string(value));
}

void XQAlignmentImageFont::writeIntTween(int from, int to, float duration, TweenEase ease,
                                         float easeParameter) {
    const auto count = [this](float value) {
        const std::string text = std::to_string(std::lround(value));
        // The tween may call this many times for one whole number: 6.6 and 7.2 both round to 7.
        // The row is rebuilt only when the written number changes.
        if (text != textBody) writeString(text);
    };
    XQScheduler::getInstance(this)->scheduleTween(count, duration, static_cast<float>(from),
                                                  static_cast<float>(to), ease, easeParameter,
                                                  "XQAlignmentImageFont::writeIntTween");
}

void XQAlignmentImageFont::setTextPrefix(const std::string& text) {
    textPrefix = text;
    rewrite();
}

void XQAlignmentImageFont::setTextSuffix(const std::string& text) {
    textSuffix = text;
    rewrite();
}

void XQAlignmentImageFont::setFontColor(engine::Rgb colour) {
    fontColor = colour;
    rewrite();
}

void XQAlignmentImageFont::setFontScale(float scale) {
    fontScale = scale;
    rewrite();
}

void XQAlignmentImageFont::setFontSpacing(float spacing) {
    fontSpacing = spacing;
    rewrite();
}

void XQAlignmentImageFont::setFontHeightAlign(XQAlignHeight align) {
    fontHeightAlign = align;
    rewrite();
}

void XQAlignmentImageFont::setFontBlankWidth(float width) {
    // Drops the fraction: 4.8 becomes 4.
    fontBlankWidth = static_cast<int>(width);
    rewrite();
}

void XQAlignmentImageFont::addSignMargin(char sign, engine::Size margin, engine::Vec2 centre) {
    // Creates the character's entry if it has none; the other settings then keep their defaults.
    signs[sign].margin = margin;
    signs[sign].marginCentre = centre;
}

std::string XQAlignmentImageFont::getSignImagePath(char sign) const {
    const auto found = signs.find(sign);
    // An entry may exist for a margin or scale alone, so an empty path falls back to the composed
    // name.
    if (found != signs.end() && !found->second.imagePath.empty()) return found->second.imagePath;
    return imagePrefix + getSignName(sign) + imageSuffix;
}

void XQAlignmentImageFont::rewrite() {
    textOutput = textPrefix + textBody + textSuffix;
    // Must come before the loop below, which takes a sprite for each index of the output.
    fitSpritesToOutput();
    // Until there is a body no character gets its picture, so setters called before the first
    // write do not fix any picture too early.
    if (textBody.empty()) return;
    for (std::size_t i = 0; i < textOutput.size(); ++i) showCharacter(characterSprites[i], textOutput[i]);
    // Comes after the pictures and scales are set, because the layout measures the sprites' boxes.
    alignChildrenToHorizon(fontSpacing, fontHeightAlign, Spacing::gap);
}

void XQAlignmentImageFont::fitSpritesToOutput() {
    // Only the difference is added or removed, at the end: going from "100" to "99" drops one
    // sprite and reuses two. Sprites thus stay in the order of the text, which the row layout
    // follows.
    while (characterSprites.size() > textOutput.size()) {
        characterSprites.back()->removeFromParent();
        characterSprites.pop_back();
    }
    while (characterSprites.size() < textOutput.size()) {
        XQSprite* sprite = XQSprite::create();
        sprite->setAnchor({0, 0});
        addChild(sprite);
        characterSprites.emplace_back(sprite);
    }
}

void XQAlignmentImageFont::showCharacter(XQSprite* sprite, char character) {
    Sign& sign = signs[character];
    // A frame that could not be made stays null and is tried again at the next write.
    if (!sign.frame) sign.frame = makeFrame(character, sign);
    if (sign.frame) sprite->setFrame(sign.frame);
    // Without a picture the sprite would go on showing the character that it had before.
    sprite->setVisible(sign.frame != nullptr);
    sprite->setColour(fontColor);
    // Sprites added since the last setChildrenOpacity have not received that opacity, so it is
    // applied here.
    sprite->setOpacity(static_cast<std::uint8_t>(getChildrenOpacity()));
    sprite->setScale(sign.baseScale * fontScale);
}

engine::SpriteFrame* XQAlignmentImageFont::makeFrame(char character, const Sign& sign) const {
    // Decided before any name is looked up, so a space needs no image, and a path set for it has
    // no effect.
    if (character == ' ') {
        const engine::Size blank{static_cast<float>(fontBlankWidth), kBlankHeight};
        return XQDisplayUtils::getSpriteFrameBySprite(XQSprite::createWithTextureSize(blank));
    }
    const std::string name = getSignImagePath(character);
    // The characters blend as premultiplied, where only a black margin is clear.
    if (!isUseFrameCache) {
        return XQDisplayUtils::getSpriteFrameBySprite(
            XQSprite::create(name, sign.margin, sign.marginCentre, engine::kBlack));
    }
    // Without a margin the cached frame serves as it is; with one, a sprite has to be built with
    // the margin and its frame taken.
    if (sign.margin == engine::Size{} && sign.marginCentre == engine::Vec2{}) {
        return XQDisplayUtils::getSpriteFrameByCache(name);
    }
    return XQDisplayUtils::getSpriteFrameBySprite(
        XQSprite::createWithSpriteFrameName(name, sign.margin, sign.marginCentre, engine::kBlack));
}
