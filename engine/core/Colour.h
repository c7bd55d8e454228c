// Colours with eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // 0 by default, so an Rgba made without values is fully transparent, whereas withAlpha gives
    // 255 unless told otherwise.
    std::uint8_t a = 0;

    // Drops the alpha without multiplying it in, so withAlpha(c.rgb(), c.a) gives back c.
    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

constexpr Rgba withAlpha(Rgb colour, std::uint8_t alpha = 255) {
    return {colour.r, colour.g, colour.b, alpha};
}

}  // namespace engine
