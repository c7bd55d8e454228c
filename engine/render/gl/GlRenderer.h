// Draws with OpenGL ES 2, in the context that is current when it is made. Its records of what each
// texture was made from fill a context that has been lost again with nothing lost.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/DecodedAhead.h"
#include "engine/render/gl/DriverWarmUp.h"
#include "engine/render/gl/PendingUploads.h"
#include "engine/render/gl/PictureDecoder.h"
#include "engine/render/gl/TextureRecords.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    // Null when the driver refuses the shaders.
    static std::unique_ptr<GlRenderer> create();
    ~GlRenderer() override;

    TextureHandle createTexture(int width, int height, std::span<const Rgba> pixels) override;
    // The picture is decoded on other threads and put on the GPU a few a frame, or at once when something
    // draws it first. Only a damaged file whose layout is whole is known late: it is logged then, and
    // shows nothing.
    std::optional<TextureHandle> loadTexture(const std::string& path) override;
    void decodeAhead(const std::string& path) override;
    TextureHandle createText(const std::string& text, const std::string& fontPath, float pixels) override;
    // At once for a small texture whose pixels are at hand; for a large one, and for a picture on the GPU,
    // whose file is decoded again, once the decoding threads have made them, in a texture beside it. Until
    // then it is sampled from its picture alone, a little less smoothly.
    void createMipmaps(TextureId texture) override;
    void destroyTexture(TextureId texture) override;

    void beginTarget(TextureId target, Size pixels, Rgba clearColour) override;
    void setClip(const Rect& pixels) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;
    // Uploads the pictures and mipmaps decoded meanwhile that are expected to fit in the budget, by what the
    // last uploads took, and one that has waited long for a frame with the time; makes the drawings that wait
    // and fit in what is left; then has the driver make its code ahead of need.
    void workAhead(std::chrono::microseconds budget) override;

    // What the frame has drawn on the surface so far.
    Bitmap readSurface() const;

    // The context has gone, and every GL object with it. Until the next remake nothing touches GL, and
    // the surface shows nothing.
    void loseContext();
    bool getIsContextLost() const { return isContextLost; }

    // Makes every program and texture again in the context that is now current. False when the
    // driver refuses the shaders.
    bool remakeObjects();

    // Leaves what a frame changed as a new context has it, for a host whose app draws in the same
    // context: no program, texture, blending, scissor or vertex arrays, dithering on, framebuffer 0.
    // The viewport stays the surface's.
    void endFrame();

private:
    using Record = TextureRecords::Record;

    GlRenderer() = default;

    void makePrograms();
    TextureId keep(Record record);
    unsigned upload(int width, int height, const Rgba* pixels) const;
    using Remaking = std::unordered_map<const Record*, PictureDecoder::Ticket>;

    // The files of the textures, and the mipmaps of a large picture, for the decoding threads to make
    // again, each by its record.
    Remaking startRemaking();
    void remake(Record& record, const Remaking& remaking);
    static std::optional<Bitmap> findPicture(const Record& record);
    void replay(TextureId id, const Record& record);
    // Of the drawings that wait, from the first, those whose pictures are at hand.
    std::size_t countUndrawnReady() const;
    // The first of those that wait, in order, as a drawing may show one before it: up to the most, while each
    // is expected to be done by the end.
    void drawUndrawn(std::size_t most, std::chrono::steady_clock::time_point end =
                                           std::chrono::steady_clock::time_point::max());
    // Before the texture is drawn into again or destroyed.
    void settleDrawingsOf(TextureId texture);
    void mipmapDrawing(const Record& record);
    void resumeFrame();
    void leaveAsNew() const;
    std::optional<TextureHandle> keepLoaded(const std::string& path, const std::optional<Bitmap>& bitmap);
    void finishUpload(TextureId texture);
    void makeMipmaps(TextureId texture, Bitmap picture);
    // Those that are expected to be on the GPU by the end, and the first whatever it takes if it is sure.
    // True when one was left for want of time.
    bool uploadDecoded(std::chrono::steady_clock::time_point end, bool isFirstSure);
    void startMipmapping(TextureId texture);
    void finishMipmapping();
    void startFrameShares();
    void bindTarget(TextureId target, Size pixels, Rgba clearColour);
    // GL draws into the target from now on.
    void attach(TextureId target, Size pixels);
    void applyClip(const Rect& pixels) const;
    void drawBatch(const DrawState& state, std::span<const Vertex> vertices) const;

    unsigned texturedProgram = 0;
    unsigned plainProgram = 0;
    int texturedIsStraight = -1;  // Locations of each program's uniform.
    int plainIsStraight = -1;
    unsigned framebuffer = 0;
    int largestSide = 0;
    bool canMipmap = false;
    bool isContextLost = false;
    TextureId target = kNoTexture;  // The surface, or a texture whose drawing is kept.
    Size surfaceSize;
    std::optional<Rect> surfaceClip;  // The frame's, if it has one.
    bool isFrameOpen = false;         // From the frame's start on the surface to its end.
    // The drawings kept and not yet made in GL, in the order begun.
    std::vector<TextureId> undrawn;
    // What the last drawings took each, mostly the latest; until one has been timed, a guess.
    double drawingMicroseconds = 1000;
    TextureRecords textures;
    DecodedAhead decodedAhead;
    PendingUploads pending;
    // What the last uploads took, mostly the latest; until one has been timed, about what a software
    // driver takes.
    double uploadNanosecondsPerPixel = 4;
    int framesUploadsWaited = 0;  // In a row, each with an upload that it had no time for.
    DriverWarmUp warmUp;
    PictureDecoder decoder;  // Last, so that its threads end before anything that they fill goes.
};

}  // namespace engine
