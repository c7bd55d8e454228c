// What each of the renderer's textures was made from, so that a context that has been lost can be filled
// again with nothing lost. What is drawn into a texture is kept as its steps, to be drawn again.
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
    // A picture drawn into a texture, with its clear colour first.
    struct Drawing {
        Rgba clearColour;
        std::vector<std::variant<Clip, Batch>> steps;
        std::vector<TextureId> shown;  // The textures that its batches show, each once.
        int order = 0;                 // Among the drawings begun, which it may show the earlier of.
    };
    // The pixels given.
    using Pixels = std::vector<Rgba>;

    struct Record {
        unsigned name = 0;         // GL's, for the present context.
        unsigned smallerName = 0;  // GL's, of a large picture's mipmaps once they are made beside it.
        int width = 0;
        int height = 0;
        std::variant<Pixels, FromFile, FromText, Drawing> source;
        bool hasMipmaps = false;

        void forgetNames() { name = smallerName = 0; }
    };

    TextureId add(Record record);
    // One that a drawing shows is kept, for the drawing alone, until no drawing shows it.
    void remove(TextureId texture);
    // Null for a texture that was never made or has been destroyed.
    Record* find(TextureId texture);
    const Record* find(TextureId texture) const;
    // 0, GL's name for none, when there is no such texture. A shrunk one's mipmaps are beside it, when it
    // has them so.
    unsigned nameOf(TextureId texture, bool isShrunk = false) const;
    bool getIsShown(TextureId texture) const { return drawingsShowing.contains(texture); }

    // The context has gone, and every name in GL with it.
    void forgetNames();

    // What is drawn into a texture from its clear on takes the place of what it showed before, which the
    // drawings that show it keep.
    void beginDrawing(TextureId target, Rgba clearColour);
    void addClip(TextureId target, const Rect& pixels);
    void addBatch(TextureId target, const DrawState& state, std::span<const Vertex> vertices);

    // Each record in an order that can be made again: every texture first, with its pixels where it has
    // them; then each drawing, the earlier first, as a drawing may show an earlier one. Those kept for
    // drawings alone are then unmade again.
    void remakeAll(const std::function<void(Record&)>& remake,
                   const std::function<void(TextureId, const Record&)>& replay,
                   const std::function<void(Record&)>& unmake);
    // Each record that remakeAll remakes, in the same order.
    void visitAll(const std::function<void(const Record&)>& visit) const;

private:
    Drawing* findDrawing(TextureId texture);
    // What no drawing shows any more goes.
    void forgetShowings(const Record& record);
    // The drawings that show a texture about to be drawn again show what it was under a new id.
    void keepForDrawings(TextureId texture, const Record& record);

    std::unordered_map<TextureId, Record> records;
    // Textures that were destroyed or drawn again while a drawing showed them, as they were.
    std::unordered_map<TextureId, Record> keptForDrawings;
    std::unordered_map<TextureId, int> drawingsShowing;  // Of the textures that any show.
    TextureId lastId = kNoTexture;
    int drawingsBegun = 0;
};

}  // namespace engine
