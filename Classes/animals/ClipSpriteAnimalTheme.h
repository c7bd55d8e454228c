// The view of the animal of a hunted theme, with a blinking eye, as its species' figure describes it. Each
// species names its own, ClipSpriteAnimalOf its theme, in its file.
#pragma once

#include "animals/ClipSpriteAnimal.h"

struct AnimalFigure;
struct Species;

class ClipSpriteAnimalTheme : public ClipSpriteAnimal {
public:
    void assembleSkin(int z) override;
    void animateSelecting() override;
    void updateSprite() override;
    void onStarted() override;

protected:
    explicit ClipSpriteAnimalTheme(int theme);

private:
    explicit ClipSpriteAnimalTheme(const Species& species);

    void addPart(const XQDisplayData& item, const XQBodyData& body, int z) override;
    void addEye(XQSprite& head, const XQBodyData& body);

    const std::string animal;  // The key of its clip and of its figure's assembly.
    const AnimalFigure& figure;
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
