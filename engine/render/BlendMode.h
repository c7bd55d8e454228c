// How a picture's pixels are laid over what is already drawn.
#pragma once

namespace engine {

enum class BlendMode {
    premultiplied,  // The colour already includes its alpha, as in every loaded picture.
    straight,
};

}  // namespace engine
