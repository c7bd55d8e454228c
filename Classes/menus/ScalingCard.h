// A card that is full size only while it is selected: a face over a shadow, with marker bubbles above it.
#pragma once

#include "menus/StripCard.h"

class XQAlignmentLayer;

// The card itself is never scaled, so its bubbles keep their size.
class ScalingCard : public StripCard {
public:
    struct Shape {
        float disabledScale;
        float shadowAnchorY;
        float toggleLift;  // From the top of the face to the bubbles.
        // How far the click area reaches beyond the face at full size.
        float clickSides;
        float clickBelow;
        float clickAbove;
    };

    void initEnabled() override;
    void initDisabled() override;

    // Stacks a bubble behind those that the card has. A sixth is ignored.
    void addToggle(engine::Node* bubble);
    XQAlignmentLayer* getToggleLayer() const { return toggleLayer; }

    float getLevelScale() const { return levelScale; }
    float getCardWidth() const override { return originSize.width * levelScale; }
    engine::Rect getClickArea() const override;

protected:
    static constexpr int kShadowDepth = -100;

    bool init(const Shape& cardShape, engine::Rgb shadowColour);
    // Adds the picture, whose lower left corner must be its origin. The size is that at scale 1.
    void setFace(engine::Node* picture, engine::Size size);
    engine::Node* addShadow(engine::Vec2 anchor, engine::Rgb colour);

    virtual void setLevelScale(float scale);
    float getSelectedX() const override { return -originSize.width / 2; }
    void onEnabled() override;
    void onDisabled() override;

    engine::Node* shadow = nullptr;

private:
    void scaleTo(float scale);

    Shape shape{};
    float levelScale = 1;
    engine::Size originSize;
    engine::Node* face = nullptr;
    XQAlignmentLayer* toggleLayer = nullptr;
};
