// What each of the renderer's textures was made from, so that a context that has been lost can be filled
// again with nothing lost; and what is drawn into a texture while there is no context, to be drawn again.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TextureRecords {
public:
    struct FromFile {
        std::string path;
    };
    struct FromText {
        std::string text;
        std::string fontPath;
        float pixels;
    };
    struct Clip {
        Rect pixels;
    };
    struct Batch {
        DrawState state;
        std::vector<Vertex> vertices;
    };
    // A picture drawn into a texture while there was no context, with its clear colour first.
    struct Drawing {
        Rgba clearColour;
        std::vector<std::variant<Clip, Batch>> steps;
    };
    // For pixels given, and for a drawn texture once it has been read back, the top row last.
    using Pixels = std::vector<Rgba>;

    struct Record {
        unsigned name = 0;  // GL's, for the present context.
        int width = 0;
        int height = 0;
        std::variant<Pixels, FromFile, FromText, Drawing> source;
        bool hasMipmaps = false;
    };

    TextureId add(Record record);
    void remove(TextureId texture);
    // Null for a texture that was never made or has been destroyed.
    Record* find(TextureId texture);
    // 0, GL's name for none, when there is no such texture.
    unsigned nameOf(TextureId texture) const;

    // The context has gone, and every name in GL with it.
    void forgetNames();

    // While there is no context, what is drawn into a texture is kept, from its clear on.
    void beginDrawing(TextureId target, Rgba clearColour);
    void addClip(TextureId target, const Rect& pixels);
    void addBatch(TextureId target, const DrawState& state, std::span<const Vertex> vertices);

    // Each record in an order that can be made again: every texture first, with its pixels where it has
    // them; then each drawing, the older first, as a drawing may show an older one.
    void remakeAll(const std::function<void(Record&)>& remake,
                   const std::function<void(TextureId, const Drawing&)>& replay);

private:
    Drawing* findDrawing(TextureId texture);

    std::unordered_map<TextureId, Record> records;
    TextureId lastId = kNoTexture;
};

}  // namespace engine
