/*
 * Holds the renderer in use and supplies a silent one that measures pictures without drawing them.
 * Callers reach it through renderer(), which gives the silent one until setRenderer installs
 * another, and again after a null.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <cmath>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

// The length is given because the text contains null bytes, at the first of which it would
// otherwise end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

unsigned readBigEndian(std::string_view bytes) {
    unsigned number = 0;
    // The bytes 0, 0, 1, 44 give 300. Without the cast, a byte above 127 could be negative and
    // overwrite the higher bits.
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// Draws nothing, but gives every picture its true size, so that the game lays itself out as usual.
class SilentRenderer : public Renderer {
public:
    TextureHandle createTexture(int width, int height, std::span<const Rgba> /*pixels*/) override {
        return {kNoTexture, width, height};
    }

    std::optional<TextureHandle> loadTexture(const std::string& path) override {
        // Starts as zeros, so a missing or short file leaves a header that fails the test below.
        std::array<char, kPngStart.size() + 8> bytes{};
        std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size());
        const std::string_view header(bytes.data(), bytes.size());
        const unsigned width = readBigEndian(header.substr(kPngStart.size(), 4));
        const unsigned height = readBigEndian(header.substr(kPngStart.size() + 4, 4));
        if (!header.starts_with(kPngStart) || !getIsPictureSize(width, height)) return std::nullopt;
        return createTexture(static_cast<int>(width), static_cast<int>(height), {});
    }

    // An estimate, from the proportions of a usual bold sans.
    TextureHandle createText(const std::string& text, const std::string& /*fontPath*/,
                             float pixels) override {
        // Counts bytes, so a letter of several UTF-8 bytes widens the estimate. Four plain letters
        // at 10 pixels give 25 x 13; the added 1 keeps empty text from having no width.
        const float width = 0.6F * pixels * static_cast<float>(text.size());
        return createTexture(static_cast<int>(width) + 1, static_cast<int>(std::ceil(1.3F * pixels)), {});
    }
};

Renderer* silent() {
    static auto* backEnd = new SilentRenderer;
    return backEnd;
}

// Returns a reference to the pointer, so that setRenderer can assign through it. It is set on
// first use and is never null.
Renderer*& installed() {
    static Renderer* backEnd = silent();
    return backEnd;
}

}  // namespace

Renderer& renderer() {
    return *installed();
}

void setRenderer(Renderer* backEnd) {
    installed() = backEnd ? backEnd : silent();
}

}  // namespace engine
