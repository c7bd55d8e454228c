// What is on its way to the GPU for the renderer's textures: the pictures being decoded, the mipmaps made
// on the decoding threads, and the rest of a large picture's mipmaps whose first is on the GPU already. A
// texture that goes, or a context that is lost, cancels what it had here in one call.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/PictureDecoder.h"

namespace engine {

class PendingUploads {
public:
    using Ticket = PictureDecoder::Ticket;

    enum class Kind {
        picture,       // Decoded, for the texture's first level.
        firstMipmap,   // Made on the decoding threads, for a texture beside the picture.
        restOfLevels,  // The mipmaps below that first, for the same texture beside.
    };
    struct Next {
        Kind kind;
        TextureId texture;
        double pixels;  // What its upload puts on the GPU.
    };
    // A large picture's mipmaps, the first already on the GPU.
    struct Levels {
        TextureId texture;
        unsigned name;               // GL's, of the texture beside the picture that holds them.
        std::vector<Bitmap> levels;  // Those still to come.
    };

    void addPicture(TextureId texture, Ticket ticket);
    void addMipmaps(TextureId texture, Ticket ticket);
    void addLevels(Levels levels);

    bool getIsPictureComing(TextureId texture) const;
    // Coming, and not decoded yet.
    bool getIsPictureDecoding(TextureId texture) const;

    // The oldest picture that is decoded; else the rest of the oldest mipmaps begun; else the oldest
    // mipmaps that are made. None when nothing is ready.
    std::optional<Next> findNext() const;
    // None when no picture is coming for the texture.
    std::optional<Ticket> takePicture(TextureId texture);
    Ticket takeMipmaps(TextureId texture);
    Levels takeLevels();

    // Cancels what is on its way for the texture. The GL names of the textures beside it that were still
    // being filled, for the caller to delete while the context lives.
    std::vector<unsigned> forget(TextureId texture);
    // The context has gone, and every GL name with it.
    void clear();

private:
    using Tickets = std::vector<std::pair<TextureId, Ticket>>;

    static std::optional<Ticket> take(Tickets& tickets, TextureId texture);

    // The textures whose pictures are on their way, the oldest first.
    Tickets decoding;
    // Those whose mipmaps are made on the decoding threads, from their pictures or from their files decoded
    // again.
    Tickets relevelling;
    // The oldest first.
    std::vector<Levels> mipmapping;
};

}  // namespace engine
