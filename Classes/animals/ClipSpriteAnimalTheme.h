// The view of the animal of theme 1 to 4, with a blinking eye.
#pragma once

#include "animals/ClipSpriteAnimal.h"

class ClipSpriteAnimalTheme : public ClipSpriteAnimal {
public:
    struct Figure;

    void assembleSkin(int z) override;
    void animateSelecting() override;
    void updateSprite() override;
    void onStarted() override;

protected:
    explicit ClipSpriteAnimalTheme(int theme);

private:
    void addPart(const XQDisplayData& item, const XQBodyData& body, int z) override;
    void addEye(XQSprite& head, const XQBodyData& body);

    const Figure& figure;
    const std::string headName;
};

template <int Theme>
class ClipSpriteAnimalOf : public ClipSpriteAnimalTheme {
public:
    static ClipSpriteAnimalOf* create(XQClipData* clipData, engine::Node* parent, const AnimalLook& look) {
        return engine::create<ClipSpriteAnimalOf>(clipData, parent, look.tables);
    }
    ClipSpriteAnimalOf() : ClipSpriteAnimalTheme(Theme) {}
};

using ClipSpriteAnimalT1 = ClipSpriteAnimalOf<1>;
using ClipSpriteAnimalT2 = ClipSpriteAnimalOf<2>;
using ClipSpriteAnimalT3 = ClipSpriteAnimalOf<3>;
using ClipSpriteAnimalT4 = ClipSpriteAnimalOf<4>;
