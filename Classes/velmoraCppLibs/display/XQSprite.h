// The game's sprite: it can carry a clear margin round its picture, change skin and measure its children.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "velmoraCppLibs/scene/XQAbstact.h"

// The factories give null when the picture is missing. A margin is the total extra width and height, and
// the centre moves the picture right and up within it.
class XQSprite : public engine::Sprite, public XQAbstact {
public:
    enum class Source { file, frame };

    // Tints margins and filled sprites red, to show touch areas while developing.
    static inline bool isTestMode = false;

    // A holder for child sprites, with no picture or bounds of its own.
    static XQSprite* create();
    static XQSprite* create(std::string_view file);
    // Never null: a missing picture is logged and leaves a gap, so the screen around it still works.
    static XQSprite* createOrEmpty(std::string_view file);
    // The colour shows only where the picture's edge is smoothed into the margin.
    static XQSprite* create(std::string_view file, engine::Size margin, engine::Vec2 centre = {},
                            engine::Rgb colour = engine::kWhite);
    static XQSprite* createWithTexture(engine::Texture* texture);
    static XQSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static XQSprite* createWithSpriteFrameName(std::string_view name);
    static XQSprite* createWithSpriteFrameName(std::string_view name, engine::Size margin,
                                               engine::Vec2 centre = {}, engine::Rgb colour = engine::kWhite);
    // A rectangle of one colour; clear, it serves as a touch area.
    static XQSprite* createWithTextureSize(engine::Size size, engine::Rgba colour = {0, 0, 0, 0});
    static XQSprite* getMarginSprite(std::string_view name, Source source, engine::Size margin,
                                     engine::Vec2 centre, engine::Rgb colour);

    bool getIsEmptyCreated() const { return isEmptyCreated; }
    void setIsEmptyCreated(bool empty) { isEmptyCreated = empty; }
    // A parent that measures its children counts this one as a zero rectangle at its origin.
    bool getIsPassBounding() const { return isPassBounding; }
    void setIsPassBounding(bool pass) { isPassBounding = pass; }
    engine::Size getTextureMarginVar() const { return textureMargin; }
    void setTextureMarginVar(engine::Size margin) { textureMargin = margin; }
    engine::Vec2 getTextureMarginCenterVar() const { return textureMarginCentre; }
    void setTextureMarginCenterVar(engine::Vec2 centre) { textureMarginCentre = centre; }

    void addPosition(engine::Vec2 delta) { setPosition(getPosition() + delta); }
    void addRotation(float degrees) { setRotation(getRotation() + degrees); }

    // The bounding box, widened by the children's.
    engine::Rect getBoundingRect() const;
    // In the sprite's own coordinates, each child measured as it looks under the sprite's rotation.
    engine::Rect getChildrenBoundingRect() const;

    // Moves the sprite in front of its siblings of that depth, or of its present depth.
    void reorderFromParent(int depth);
    void reorderUpdate();

    // A missing picture leaves the old one. The short forms keep the margin that the sprite was made with.
    void replaceSkinByCache(std::string_view name);
    void replaceSkinByCache(std::string_view name, engine::Size margin, engine::Vec2 centre);
    void replaceSkinByFile(std::string_view file);
    void replaceSkinByFile(std::string_view file, engine::Size margin, engine::Vec2 centre);

    // Moves the anchor onto a whole point of the content, which keeps the picture sharp.
    void fixAnchorFocus();

private:
    void showSkinOf(const XQSprite* marginSprite);

    bool isEmptyCreated = false;
    bool isPassBounding = false;
    engine::Size textureMargin;
    engine::Vec2 textureMarginCentre;
};
