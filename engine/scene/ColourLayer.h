// A layer filled with its colour, at its opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColourLayer : public Layer {
public:
    static ColourLayer* create(Rgba fill) { return engine::create<ColourLayer>(fill); }
    static ColourLayer* create(Rgba fill, Size size);
    bool init(Rgba fill);

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld, float shownOpacity) override;
};

}  // namespace engine
