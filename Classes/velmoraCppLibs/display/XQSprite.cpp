/*
 * Builds sprites from files, frames, textures or a plain colour, and can bake a clear margin into
 * a new texture round the picture. The margin and centre are stored on the sprite, so a later
 * change of skin can bake the new picture the same way. Measuring runs down through child
 * XQSprites, each adding its own children. Sprites made without a picture carry a flag that keeps
 * their own box out of the result.
 */
#include "velmoraCppLibs/display/XQSprite.h"

#include <cmath>
#include <optional>

#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"

namespace {

constexpr engine::Rgba kTestModeColour{255, 0, 0, 51};

// A centre alone is enough: with no extra size the picture still has to be redrawn at its shifted
// place.
bool getHasMargin(engine::Size margin, engine::Vec2 centre) {
    return margin != engine::Size{} || centre != engine::Vec2{};
}

// Sprites blend colours that already include their alpha.
engine::Rgba premultiply(engine::Rgba colour) {
    // A channel of 200 at alpha 51 becomes 40. The product is computed as an int, so it does not
    // overflow the byte.
    const auto scale = [colour](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * colour.a / 255);
    };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

// A child XQSprite is measured with its own children, which makes the measuring recursive; other
// nodes count with their own box alone.
engine::Rect measureChild(const engine::Node* child) {
    const auto* sprite = dynamic_cast<const XQSprite*>(child);
    if (!sprite) return child->getBoundingBox();
    return sprite->getIsPassBounding() ? engine::Rect{} : sprite->getBoundingRect();
}

}  // namespace

XQSprite* XQSprite::create() {
    auto* sprite = engine::create<XQSprite>();
    // Tells getBoundingRect to measure such a sprite by its children only.
    sprite->isEmptyCreated = true;
    return sprite;
}

XQSprite* XQSprite::create(std::string_view file) {
    return engine::create<XQSprite>(file);
}

XQSprite* XQSprite::createOrEmpty(std::string_view file) {
    XQSprite* sprite = create(file);
    return sprite ? sprite : create();
}

XQSprite* XQSprite::create(std::string_view file, engine::Size margin, engine::Vec2 centre,
                           engine::Rgb colour) {
    return getMarginSprite(file, Source::file, margin, centre, colour);
}

XQSprite* XQSprite::createWithTexture(engine::Texture* texture) {
    return engine::create<XQSprite>(texture);
}

XQSprite* XQSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::create<XQSprite>(frame);
}

XQSprite* XQSprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(engine::frameCache().find(name));
}

XQSprite* XQSprite::createWithSpriteFrameName(std::string_view name, engine::Size margin, engine::Vec2 centre,
                                              engine::Rgb colour) {
    return getMarginSprite(name, Source::frame, margin, centre, colour);
}

XQSprite* XQSprite::createWithTextureSize(engine::Size size, engine::Rgba colour) {
    return createWithTexture(engine::renderToTexture({std::round(size.width), std::round(size.height)},
                                                     isTestMode ? kTestModeColour : premultiply(colour)));
}

// Draws the picture into a larger texture and returns a sprite of that texture, so the margin
// counts in its content size. Without margin and centre the plain picture is returned, and a
// missing picture or a failed drawing gives null.
XQSprite* XQSprite::getMarginSprite(std::string_view name, Source source, engine::Size margin,
                                    engine::Vec2 centre, engine::Rgb colour) {
    XQSprite* picture = source == Source::frame ? createWithSpriteFrameName(name) : create(name);
    if (!picture || !getHasMargin(margin, centre)) return picture;

    // A picture of 100 by 50 with margin (20, 10) and centre (3, 2) gives a texture of 120 by 60,
    // with the picture at (63, 28). The centre's y is subtracted because the drawing is shown the
    // other way up.
    const float width = picture->getContentSize().width + margin.width;
    const float height = picture->getContentSize().height + margin.height;
    // Drawn upside down, as that is how a drawn texture is shown.
    picture->setPosition({std::round(width / 2) + centre.x, std::round(height / 2) - centre.y});
    picture->setFlippedY(true);
    const engine::Rgba clear = isTestMode ? kTestModeColour : engine::withAlpha(colour, 0);
    XQSprite* sprite = createWithTexture(
        engine::renderToTexture({std::trunc(width), std::trunc(height)}, clear, picture, std::string(name)));
    if (!sprite) return nullptr;

    // The clear background keeps its full colour channels at alpha 0, so they are not multiplied
    // by alpha, and the blend mode has to match.
    if (!isTestMode) sprite->setBlendMode(engine::BlendMode::straight);
    sprite->textureMargin = margin;
    sprite->textureMarginCentre = centre;
    return sprite;
}

engine::Rect XQSprite::getBoundingRect() const {
    // Without children even an empty holder answers with its own bounding box.
    if (getChildren().empty()) return getBoundingBox();
    engine::Rect children = getChildrenBoundingRect();
    if (!isEmptyCreated) return getBoundingBox().united(children);
    // The children are measured in the holder's own coordinates: a joint box at (10, 5) in a
    // holder at (100, 50) becomes (110, 55) for the parent.
    children.origin += getPosition();
    return children;
}

engine::Rect XQSprite::getChildrenBoundingRect() const {
    // Unset until the first child, because a zero rectangle as the start would stretch the union
    // to the origin.
    std::optional<engine::Rect> joint;
    for (const auto& child : getChildren()) {
        const float ownRotation = child->getRotation();
        // The child is turned for the measurement only and put back before the next one: 30
        // degrees under a sprite at 45 is measured at 75.
        child->setRotation(getRotation() + ownRotation);
        const engine::Rect box = measureChild(child);
        child->setRotation(ownRotation);
        joint = joint ? joint->united(box) : box;
    }
    return joint.value_or(engine::Rect{});
}

void XQSprite::reorderFromParent(int depth) {
    // Without a parent nothing happens, and the depth is not kept for later.
    if (getParent()) setZOrder(depth);
}

void XQSprite::reorderUpdate() {
    reorderFromParent(getZOrder());
}

void XQSprite::replaceSkinByCache(std::string_view name) {
    replaceSkinByCache(name, textureMargin, textureMarginCentre);
}

// The margin and centre hold for this one change and are not stored, so the short form later goes
// back to the stored pair.
void XQSprite::replaceSkinByCache(std::string_view name, engine::Size margin, engine::Vec2 centre) {
    if (getHasMargin(margin, centre)) {
        showSkinOf(createWithSpriteFrameName(name, margin, centre));
    } else {
        XQDisplayUtils::replaceSkinByCache(this, name);
    }
}

void XQSprite::replaceSkinByFile(std::string_view file) {
    replaceSkinByFile(file, textureMargin, textureMarginCentre);
}

void XQSprite::replaceSkinByFile(std::string_view file, engine::Size margin, engine::Vec2 centre) {
    if (getHasMargin(margin, centre)) {
        showSkinOf(create(file, margin, centre));
    } else {
        XQDisplayUtils::replaceSkinByFile(this, file);
    }
}

void XQSprite::showSkinOf(const XQSprite* marginSprite) {
    // The temporary sprite could not be made, so the old frame and blend mode both stay.
    if (!marginSprite) return;
    setFrame(marginSprite->getFrame());
    // Goes with the baked margin texture; the sprite may have shown a plain picture with another
    // blend mode until now.
    setBlendMode(engine::BlendMode::straight);
}

void XQSprite::fixAnchorFocus() {
    XQDisplayUtils::fixAnchorFocus(this);
}
