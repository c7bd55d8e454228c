/*
 * Turns frames, rectangles and lines into vertices in target pixels and sends them to the renderer
 * in batches. Each drawing method first names its state through use, which draws the gathered
 * vertices if the state changes, and then adds its own. A change of clip also ends the batch, and
 * the destructor sends the last one.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// Beyond this many texels to a pixel, smooth filtering skips texels and edges turn jagged.
constexpr float kMostTexelsPerPixel = 2.2F;

// Premultiplied blending needs the tint scaled by the opacity: a red of 200 at 0.5 becomes 100,
// with alpha 128, while straight blending keeps the 200. Nothing is clamped, so the opacity has to
// stay within 0 to 1 to fit the bytes.
Rgba toVertexColour(const Canvas::Style& style) {
    const float factor = style.blendMode == BlendMode::premultiplied ? style.opacity : 1;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {channel(style.tint.r * factor), channel(style.tint.g * factor), channel(style.tint.b * factor),
            channel(255 * style.opacity)};
}

}  // namespace

Canvas::Canvas(const Transform& worldToPixels, const Rect& area) : toPixels(worldToPixels), clips{area} {
    renderer().setClip(area);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Transform& toWorld, const Style& style) {
    const Transform toTarget = toPixels * toWorld;
    // Leaving before the texture is touched means that a frame outside the clip neither breaks the
    // batch nor causes mipmaps to be made.
    if (style.opacity <= 0 || !toTarget.apply(frame.getDrawnRect()).intersects(clips.back())) return;

    Texture& texture = *frame.getTexture();
    // The longer axis decides. A texture of 2 texels to a point, drawn at 0.9 pixels to a point,
    // is shrunk, as 2 > 1.98; at 1 pixel to a point it is not, as 2 < 2.2.
    const float pixelsPerPoint = std::max(toTarget.xAxis.length(), toTarget.yAxis.length());
    const bool isShrunk = texture.getPixelsPerPoint() > pixelsPerPoint * kMostTexelsPerPixel;
    if (isShrunk) texture.prepareToShrink();

    use({Primitive::triangles, texture.getId(), style.blendMode, isShrunk});
    addQuad(frame.getDrawnRect(), toTarget, frame.getTexelRect(), toVertexColour(style));
}

void Canvas::fillRect(const Rect& rect, const Transform& toWorld, Rgb colour, float opacity) {
    if (opacity <= 0) return;
    use({});
    addQuad(rect, toPixels * toWorld, {}, toVertexColour({colour, opacity}));
}

void Canvas::drawLine(Vec2 from, Vec2 to, Rgba colour) {
    // The colour goes into the vertices without being multiplied by its alpha, hence the straight
    // blending.
    use({.primitive = Primitive::lines, .blendMode = BlendMode::straight});
    vertices.push_back({toPixels.apply(from), {}, colour});
    vertices.push_back({toPixels.apply(to), {}, colour});
}

// The vertices gathered so far belong to the old clip, so they are drawn before it changes.
// Intersecting with the enclosing clip means that a nested one can only narrow it.
void Canvas::pushClip(const Rect& world) {
    flush();
    clips.push_back(toPixels.apply(world).intersected(clips.back()));
    renderer().setClip(clips.back());
}

void Canvas::popClip() {
    flush();
    // The constructor's area is the bottom entry and must stay: one pop too many would leave no
    // clip to go back to.
    clips.pop_back();
    renderer().setClip(clips.back());
}

void Canvas::addQuad(const Rect& rect, const Transform& toTarget, const Rect& texels, Rgba colour) {
    // Texels count downwards, so the rectangle's bottom edge takes their greater y.
    const Vertex lowerLeft{toTarget.apply(rect.origin), {texels.left(), texels.top()}, colour};
    const Vertex lowerRight{
        toTarget.apply(Vec2(rect.right(), rect.bottom())), {texels.right(), texels.top()}, colour};
    const Vertex upperLeft{toTarget.apply(Vec2(rect.left(), rect.top())), texels.origin, colour};
    const Vertex upperRight{
        toTarget.apply(Vec2(rect.right(), rect.top())), {texels.right(), texels.bottom()}, colour};
    // Two triangles that share the diagonal from upper left to lower right, since the primitive is
    // a plain list without indices.
    vertices.insert(vertices.end(), {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
}

void Canvas::use(const DrawState& wanted) {
    // The flush comes before the assignment because the waiting vertices must be drawn with the
    // state they were added under.
    if (wanted != state) flush();
    state = wanted;
}

void Canvas::flush() {
    if (!vertices.empty()) renderer().draw(state, vertices);
    vertices.clear();
}

}  // namespace engine
