/*
 * Converts a piece's pixel measures, counted from the top left, into points for drawing and
 * fractions for sampling.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

bool SpriteFrame::init(Texture* whole) {
    return whole && init(whole->getName(), whole, {{}, whole->getPixelSize()}, {}, whole->getPixelSize());
}

bool SpriteFrame::init(std::string frameName, Texture* sheet, Rect piece, Vec2 offset, Size untrimmed) {
    name = std::move(frameName);
    texture = sheet;

    const float scale = sheet->getPixelsPerPoint();
    size = untrimmed / scale;
    // Turns y upwards: in a picture 100 high, a piece 60 high and 10 from the top starts 30 pixels
    // above the bottom, or 15 points at a scale of 2.
    drawnRect = {Vec2(offset.x, untrimmed.height - offset.y - piece.size.height) / scale, piece.size / scale};

    const Size pixels = sheet->getPixelSize();
    texelRect = Transform{{1 / pixels.width, 0}, {0, 1 / pixels.height}, {}}.apply(piece);
    return true;
}

}  // namespace engine
