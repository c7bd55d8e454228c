// The drawing back end. The silent one, in use until a host installs another, only knows sizes.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"

namespace engine {

using TextureId = unsigned;
constexpr TextureId kNoTexture = 0;

// The most that a picture's file may hold, in pixels. A header that claims more is damaged, and decides no
// allocation: the largest that the game needs, the effects' sheet of its densest skin, is 4096 x 1350.
constexpr std::uint32_t kLargestPictureSide = 16384;
constexpr std::uint64_t kMostPicturePixels = 4096 * 2048;

constexpr bool getIsPictureSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide &&
           std::uint64_t{width} * height <= kMostPicturePixels;
}

struct TextureHandle {
    TextureId id = kNoTexture;
    int width = 0;
    int height = 0;
};

struct Vertex {
    Vec2 position;  // Pixels of the target, from its lower-left corner.
    Vec2 texel;     // 0 to 1, from the texture's first row.
    Rgba colour;
};

enum class Primitive { triangles, lines };

// What the vertices of one batch have in common.
struct DrawState {
    Primitive primitive = Primitive::triangles;
    TextureId texture = kNoTexture;
    BlendMode blendMode = BlendMode::premultiplied;
    bool isShrunk = false;  // Drawn so small that it is sampled through its mipmaps.

    bool operator==(const DrawState&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Premultiplied pixels, the top row first; none gives an undefined picture to draw into.
    virtual TextureHandle createTexture(int width, int height, std::span<const Rgba> pixels) = 0;
    virtual std::optional<TextureHandle> loadTexture(const std::string& path) = 0;

    // Decodes the picture now, on the calling thread, which may be any, for the next loadTexture of the
    // same path to take on the drawing thread.
    virtual void decodeAhead(const std::string& /*path*/) {}

    // White text. An empty font path means the system's bold sans.
    virtual TextureHandle createText(const std::string& text, const std::string& fontPath, float pixels) = 0;

    virtual void createMipmaps(TextureId /*texture*/) {}
    virtual void destroyTexture(TextureId /*texture*/) {}

    // Clears a texture, or the host's surface for kNoTexture, and draws into it from now on.
    virtual void beginTarget(TextureId /*target*/, Size /*pixels*/, Rgba /*clearColour*/) {}
    virtual void setClip(const Rect& /*pixels*/) {}
    virtual void draw(const DrawState& /*state*/, std::span<const Vertex> /*vertices*/) {}

    // Work that can wait for a frame with time to spare, done for about the budget: the host calls it once
    // a frame, once the frame is drawn, with what is left of the frame's time.
    virtual void workAhead(std::chrono::microseconds /*budget*/) {}
};

Renderer& renderer();

// The host keeps it, and sets null before it goes, which goes back to the silent one. Textures do not carry
// over, so install it before the launch.
void setRenderer(Renderer* backEnd);

}  // namespace engine
