#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GlBatch.h"
#include "engine/render/gl/TextLayout.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    uniform vec2 targetSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 colour;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(2.0 * position / targetSize - 1.0, 0.0, 1.0);
        place = texel;
        tint = colour;
    })";

// The bias picks the sharper of the two nearest mipmaps. Both programs apply the alpha of a straight colour
// themselves, where the blending would otherwise: a change of uniform makes no new code in the driver, and a
// change of blending may.
constexpr const char* kTexturedShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float isStraight;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        vec4 colour = tint * texture2D(picture, place, -0.5);
        gl_FragColor = vec4(colour.rgb * mix(1.0, colour.a, isStraight), colour.a);
    })";

constexpr const char* kPlainShader = R"(
    precision mediump float;
    uniform float isStraight;
    varying vec4 tint;
    void main() { gl_FragColor = vec4(tint.rgb * mix(1.0, tint.a, isStraight), tint.a); })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    return program;
}

bool getIsLinked(GLuint program) {
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

bool driverSays(GLenum topic, std::string_view words) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(words) != std::string_view::npos;
}

// A new scene's pictures are decoded while the old one fades out, and each frame puts some of them on
// the GPU, the largest of which takes a few milliseconds in a software driver, and draws some of the
// drawings that wait.
constexpr std::chrono::milliseconds kFrameShare{3};

// The weight of the latest upload or drawing in the cost that is expected of the next.
constexpr double kLatestWeight = 0.25;

void takeIntoMean(double& mean, double latest) {
    mean += kLatestWeight * (latest - mean);
}
// A sixth of a second at 60 frames a second, as the decoded picture holds its memory meanwhile.
constexpr int kMostFramesUploadsWait = 10;

// A picture's mipmaps take about two milliseconds of a desktop's processor for each million pixels that it
// has, so up to half a millisecond for one of this size. Those of a larger one are made on the decoding
// threads, and it is sampled from its picture alone until they are done.
constexpr int kMostPixelsMippedInAFrame = 512 * 512;

GLint nearestPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

// Whether the levels are those below the texture's first. A picture of one pixel has none, and a file that
// fails when decoded again gives none.
bool getIsBelow(const std::vector<Bitmap>& levels, const TextureRecords::Record& record) {
    return !levels.empty() && levels.front().width == std::max(record.width / 2, 1) &&
           levels.front().height == std::max(record.height / 2, 1);
}

Bitmap paintText(const TextureRecords::FromText& text, int width, int height) {
    const TextLayout layout(text.text, {.size = text.pixels, .isBold = true, .fontPath = text.fontPath});
    return Bitmap::paint(width, height, [&](cairo_t* context) { layout.paint(context, {}, kWhite); });
}

// What the bound framebuffer holds, the bottom row first.
Bitmap readPixels(int width, int height) {
    Bitmap bitmap{width, height, {}};
    bitmap.makeRoom();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// What every drawing takes for granted, and the end of a frame or the app may have changed since.
void assumeDrawingState() {
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kTexel, kColour}) glEnableVertexAttribArray(attribute);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create() {
    std::unique_ptr<GlRenderer> built(new GlRenderer);
    built->makePrograms();
    if (!getIsLinked(built->texturedProgram) || !getIsLinked(built->plainProgram)) return nullptr;
    built->warmUp.plan(built->texturedProgram, built->plainProgram, built->canMipmap);
    return built;
}

GlRenderer::~GlRenderer() {
    if (isContextLost) return;
    warmUp.release();
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteProgram(texturedProgram);
    glDeleteProgram(plainProgram);
}

void GlRenderer::makePrograms() {
    texturedProgram = buildProgram(kTexturedShader);
    plainProgram = buildProgram(kPlainShader);
    texturedIsStraight = glGetUniformLocation(texturedProgram, "isStraight");
    plainIsStraight = glGetUniformLocation(plainProgram, "isStraight");
    glGenFramebuffers(1, &framebuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);

    // Bare ES 2 has mipmaps only for sides that are powers of two.
    canMipmap = driverSays(GL_EXTENSIONS, "GL_OES_texture_npot") || driverSays(GL_VERSION, "OpenGL ES 3");
}

void GlRenderer::loseContext() {
    isContextLost = true;
    isFrameOpen = false;
    target = kNoTexture;
    undrawn.clear();  // The remake draws every drawing.
    warmUp.forget();
    textures.forgetNames();
    pending.clear();  // Their files are read again as the textures are made again, with their mipmaps.
}

bool GlRenderer::remakeObjects() {
    isContextLost = false;
    makePrograms();
    if (!getIsLinked(texturedProgram) || !getIsLinked(plainProgram)) return false;
    warmUp.plan(texturedProgram, plainProgram, canMipmap);  // The driver's code went with the context.

    const Remaking remaking = startRemaking();
    textures.remakeAll([&](Record& record) { remake(record, remaking); },
                       [this](TextureId id, const Record& record) { replay(id, record); },
                       [](Record& record) {
                           glDeleteTextures(1, &record.name);
                           record.forgetNames();
                       });
    resumeFrame();
    return true;
}

// Every file is decoded on the decoding threads while the drawing thread puts those before it on the GPU;
// so are the mipmaps of a large picture at hand.
GlRenderer::Remaking GlRenderer::startRemaking() {
    Remaking remaking;
    textures.visitAll([&](const Record& record) {
        const bool withMipmaps = record.hasMipmaps && canMipmap;
        PictureDecoder::Ticket ticket;
        if (const auto* file = std::get_if<TextureRecords::FromFile>(&record.source)) {
            ticket = decoder.start(file->path, largestSide, withMipmaps);
        } else if (withMipmaps && record.width * record.height > kMostPixelsMippedInAFrame) {
            if (std::optional<Bitmap> picture = findPicture(record))
                ticket = decoder.startMipmaps(std::move(*picture));
        }
        if (ticket) remaking.emplace(&record, std::move(ticket));
    });
    return remaking;
}

void GlRenderer::remake(Record& record, const Remaking& remaking) {
    const auto found = remaking.find(&record);
    const PictureDecoder::Ticket* ticket = found == remaking.end() ? nullptr : &found->second;
    std::optional<Bitmap> picture = ticket ? PictureDecoder::take(*ticket) : findPicture(record);
    // A file changed since is left clear.
    if (picture && (picture->width != record.width || picture->height != record.height)) picture.reset();
    record.name = upload(record.width, record.height, picture ? picture->pixels.data() : nullptr);
    if (!record.hasMipmaps || !canMipmap || !picture) return;
    if (ticket) {
        uploadMipmaps(PictureDecoder::takeMipmaps(*ticket));
    } else {
        uploadMipmaps(*picture);
    }
}

// What a texture shows, from what it was made of. None for a drawing, and for a file that fails now.
std::optional<Bitmap> GlRenderer::findPicture(const Record& record) {
    if (const auto* pixels = std::get_if<TextureRecords::Pixels>(&record.source)) {
        if (pixels->empty()) return std::nullopt;
        return Bitmap{record.width, record.height, *pixels};
    }
    if (const auto* file = std::get_if<TextureRecords::FromFile>(&record.source)) {
        std::optional<Bitmap> bitmap = Bitmap::load(file->path);
        if (!bitmap || bitmap->width != record.width || bitmap->height != record.height) return std::nullopt;
        return bitmap;
    }
    if (const auto* text = std::get_if<TextureRecords::FromText>(&record.source))
        return paintText(*text, record.width, record.height);
    return std::nullopt;
}

// Each drawing is waited for before the next begins. Drawings handed on without a wait each keep memory of
// their own in a software driver until they are done, which it keeps for reuse: at the end of the bench's
// memory tour the game held 230.5 MB so, against 188.0 with the wait, in one run each. The wait costs what
// reading each drawing back would, mostly in time that frames leave.
void GlRenderer::replay(TextureId id, const Record& record) {
    const auto& drawing = std::get<TextureRecords::Drawing>(record.source);
    bindTarget(id, {static_cast<float>(record.width), static_cast<float>(record.height)},
               drawing.clearColour);
    for (const auto& step : drawing.steps) {
        if (const auto* clip = std::get_if<TextureRecords::Clip>(&step)) {
            applyClip(clip->pixels);
        } else {
            const auto& batch = std::get<TextureRecords::Batch>(step);
            finishUpload(batch.state.texture);
            drawBatch(batch.state, batch.vertices);
        }
    }
    if (record.hasMipmaps && canMipmap) mipmapDrawing(record);
    glFinish();
}

// One that shows a picture still being decoded waits for it, and those after it too, as they may show it.
std::size_t GlRenderer::countUndrawnReady() const {
    const auto isDecoding = [this](TextureId texture) { return pending.getIsPictureDecoding(texture); };
    const auto isWaiting = [&](TextureId drawn) {
        return std::ranges::any_of(std::get<TextureRecords::Drawing>(textures.find(drawn)->source).shown,
                                   isDecoding);
    };
    return static_cast<std::size_t>(std::ranges::find_if(undrawn, isWaiting) - undrawn.begin());
}

void GlRenderer::drawUndrawn(std::size_t most, std::chrono::steady_clock::time_point end) {
    std::size_t count = 0;
    for (; count < most; ++count) {
        const auto start = std::chrono::steady_clock::now();
        if (start + std::chrono::duration<double, std::micro>(drawingMicroseconds) > end) break;
        replay(undrawn[count], *textures.find(undrawn[count]));
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        takeIntoMean(drawingMicroseconds, took.count());
    }
    if (count == 0) return;
    undrawn.erase(undrawn.begin(), undrawn.begin() + static_cast<std::ptrdiff_t>(count));
    resumeFrame();
}

// A drawing that waits may show it as it is now, so every one is drawn first; one that nothing shows need
// not be drawn at all.
void GlRenderer::settleDrawingsOf(TextureId texture) {
    if (textures.getIsShown(texture)) {
        drawUndrawn(undrawn.size());
    } else {
        std::erase(undrawn, texture);
    }
}

TextureId GlRenderer::keep(Record record) {
    return textures.add(std::move(record));
}

unsigned GlRenderer::upload(int width, int height, const Rgba* pixels) const {
    return uploadTexture(width, height, pixels);
}

TextureHandle GlRenderer::createTexture(int width, int height, std::span<const Rgba> pixels) {
    Record record{
        .width = width, .height = height, .source = TextureRecords::Pixels(pixels.begin(), pixels.end())};
    if (!isContextLost) record.name = upload(width, height, pixels.empty() ? nullptr : pixels.data());
    return {keep(std::move(record)), width, height};
}

void GlRenderer::decodeAhead(const std::string& path) {
    decodedAhead.decode(path);
}

std::optional<TextureHandle> GlRenderer::loadTexture(const std::string& path) {
    if (auto ahead = decodedAhead.take(path)) return keepLoaded(path, *ahead);
    // A picture decoded on the way could otherwise come after the context's remake, which reads its file.
    if (isContextLost) return keepLoaded(path, Bitmap::load(path));

    PictureDecoder::Ticket ticket = decoder.start(path, largestSide);
    if (!ticket) return std::nullopt;
    const int width = PictureDecoder::widthOf(ticket);
    const int height = PictureDecoder::heightOf(ticket);
    const TextureId id = keep({.width = width, .height = height, .source = TextureRecords::FromFile{path}});
    pending.addPicture(id, std::move(ticket));
    return TextureHandle{id, width, height};
}

std::optional<TextureHandle> GlRenderer::keepLoaded(const std::string& path,
                                                    const std::optional<Bitmap>& bitmap) {
    if (!bitmap || std::max(bitmap->width, bitmap->height) > largestSide) return std::nullopt;
    Record record{.width = bitmap->width, .height = bitmap->height, .source = TextureRecords::FromFile{path}};
    if (!isContextLost) record.name = upload(bitmap->width, bitmap->height, bitmap->pixels.data());
    return TextureHandle{keep(std::move(record)), bitmap->width, bitmap->height};
}

// Waits for the picture if it is not decoded yet. A damaged one leaves the texture clear.
void GlRenderer::finishUpload(TextureId texture) {
    const std::optional<PictureDecoder::Ticket> ticket = pending.takePicture(texture);
    if (!ticket) return;

    Record& record = *textures.find(texture);
    std::optional<Bitmap> bitmap = PictureDecoder::take(*ticket);
    if (!bitmap)
        logErrorOnce(
            fmt::format("Damaged picture: {}", std::get<TextureRecords::FromFile>(record.source).path));
    record.name = upload(record.width, record.height, bitmap ? bitmap->pixels.data() : nullptr);
    if (record.hasMipmaps && bitmap) makeMipmaps(texture, std::move(*bitmap));
}

// Of the texture that is bound, whose first level holds the picture.
void GlRenderer::makeMipmaps(TextureId texture, Bitmap picture) {
    if (picture.width * picture.height <= kMostPixelsMippedInAFrame) {
        uploadMipmaps(picture);
    } else {
        pending.addMipmaps(texture, decoder.startMipmaps(std::move(picture)));
    }
}

bool GlRenderer::uploadDecoded(std::chrono::steady_clock::time_point end, bool isFirstSure) {
    for (bool isSure = isFirstSure;; isSure = false) {
        const std::optional<PendingUploads::Next> next = pending.findNext();
        if (!next) return false;
        const auto start = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::nano> expected(next->pixels * uploadNanosecondsPerPixel);
        if (!isSure && start + expected > end) return true;

        switch (next->kind) {
            case PendingUploads::Kind::picture: finishUpload(next->texture); break;
            case PendingUploads::Kind::restOfLevels: finishMipmapping(); break;
            case PendingUploads::Kind::firstMipmap: startMipmapping(next->texture); break;
        }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        takeIntoMean(uploadNanosecondsPerPixel, took.count() / std::max(next->pixels, 1.0));
    }
}

// A large picture's mipmaps go on the GPU beside it, in a texture of their own: a driver moves a texture to
// make room for levels added after its first, which for one of some millions of pixels takes longer than a
// frame. The first of them goes in one step, with room for the rest, which follow in the next.
void GlRenderer::startMipmapping(TextureId texture) {
    std::vector<Bitmap> levels = PictureDecoder::takeMipmaps(pending.takeMipmaps(texture));
    // A file changed since would leave the levels unlike its first, and the texture unusable.
    if (!getIsBelow(levels, *textures.find(texture))) return;
    const Bitmap& first = levels.front();
    const unsigned name = uploadTexture(first.width, first.height, first.pixels.data(), true);
    levels.erase(levels.begin());
    pending.addLevels({texture, name, std::move(levels)});
}

void GlRenderer::finishMipmapping() {
    const PendingUploads::Levels first = pending.takeLevels();
    glBindTexture(GL_TEXTURE_2D, first.name);
    uploadMipmaps(first.levels);
    textures.find(first.texture)->smallerName = first.name;
}

TextureHandle GlRenderer::createText(const std::string& text, const std::string& fontPath, float pixels) {
    const TextureRecords::FromText source{text, fontPath, pixels};
    const Size size = TextLayout(text, {.size = pixels, .isBold = true, .fontPath = fontPath}).getSize();
    const Bitmap bitmap = paintText(source, std::max(nearestPixel(size.width), 1), nearestPixel(size.height));
    Record record{.width = bitmap.width, .height = bitmap.height, .source = source};
    if (!isContextLost) record.name = upload(bitmap.width, bitmap.height, bitmap.pixels.data());
    return {keep(std::move(record)), bitmap.width, bitmap.height};
}

// A texture whose picture is still on its way gets them once it has it. One that is on the GPU gets them
// from its pixels, or, as a file's are not kept, once its file has been decoded again; a drawn one from
// what its drawing left.
void GlRenderer::createMipmaps(TextureId texture) {
    Record* record = textures.find(texture);
    if (!canMipmap || !record || std::exchange(record->hasMipmaps, true) || isContextLost) return;
    if (pending.getIsPictureComing(texture)) return;
    if (const auto* file = std::get_if<TextureRecords::FromFile>(&record->source)) {
        if (PictureDecoder::Ticket ticket = decoder.start(file->path, largestSide, true))
            pending.addMipmaps(texture, std::move(ticket));
    } else if (std::holds_alternative<TextureRecords::Drawing>(record->source)) {
        // One that is being drawn, or waits to be, gets them once it is drawn.
        if (texture == target || std::ranges::find(undrawn, texture) != undrawn.end()) return;
        mipmapDrawing(*record);
        resumeFrame();
    } else if (std::optional<Bitmap> picture = findPicture(*record)) {
        glBindTexture(GL_TEXTURE_2D, record->name);
        makeMipmaps(texture, std::move(*picture));
    }
}

// Each frame puts some of the pictures decoded meanwhile on the GPU, whether or not frames leave time. One
// that is expected to take longer waits for a frame that leaves the time; after ten frames that leave less,
// the next frame's work ahead takes it all the same, even in a frame that is late, so that all are there
// soon. A drawing that waits is drawn at once when something shows it.
void GlRenderer::startFrameShares() {
    const auto end = std::chrono::steady_clock::now() + kFrameShare;
    if (uploadDecoded(end, false)) {
        ++framesUploadsWaited;
    } else {
        framesUploadsWaited = 0;
    }
    drawUndrawn(countUndrawnReady(), end);
}

void GlRenderer::destroyTexture(TextureId texture) {
    const Record* record = textures.find(texture);
    if (!record) return;
    if (!isContextLost) {
        settleDrawingsOf(texture);
        const GLuint names[] = {record->name, record->smallerName};
        glDeleteTextures(2, names);
    }
    if (target == texture) target = kNoTexture;
    const std::vector<unsigned> beside = pending.forget(texture);
    if (!isContextLost) glDeleteTextures(static_cast<GLsizei>(beside.size()), beside.data());
    textures.remove(texture);
}

// What is drawn into a texture is kept as it is drawn, and drawn in GL when a frame has time for it or
// something shows it: so a scene's pictures are decoded side by side, however many drawings show them. The
// record draws it again in a new context: reading it back instead would wait for each drawing to end, in a
// phone's GPU as in a software driver.
void GlRenderer::beginTarget(TextureId texture, Size pixels, Rgba clearColour) {
    target = texture;
    if (texture != kNoTexture) {
        if (!isContextLost) settleDrawingsOf(texture);
        textures.beginDrawing(texture, clearColour);
        if (!isContextLost && textures.find(texture)) undrawn.push_back(texture);
        return;
    }
    surfaceSize = pixels;
    surfaceClip.reset();
    if (isContextLost) return;
    isFrameOpen = true;
    assumeDrawingState();
    startFrameShares();
    bindTarget(kNoTexture, pixels, clearColour);
}

// Made from the drawing read back, for the reason that uploadMipmaps gives. The drawing stays bound.
void GlRenderer::mipmapDrawing(const Record& record) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, record.name, 0);
    const Bitmap picture = readPixels(record.width, record.height);
    glBindTexture(GL_TEXTURE_2D, record.name);
    uploadMipmaps(picture);
}

// After drawings made between or within frames: the surface as the frame left it, or GL as a new context has
// it once the frame has ended.
void GlRenderer::resumeFrame() {
    if (!isFrameOpen) {
        leaveAsNew();
        return;
    }
    attach(kNoTexture, surfaceSize);
    if (surfaceClip) {
        applyClip(*surfaceClip);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::bindTarget(TextureId texture, Size pixels, Rgba clearColour) {
    attach(texture, pixels);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColour.r / 255.0F, clearColour.g / 255.0F, clearColour.b / 255.0F,
                 clearColour.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::attach(TextureId texture, Size pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture == kNoTexture ? 0 : framebuffer);
    if (texture != kNoTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.nameOf(texture),
                               0);
    glViewport(0, 0, nearestPixel(pixels.width), nearestPixel(pixels.height));
    assumeDrawingState();
    for (const GLuint program : {texturedProgram, plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "targetSize"), pixels.width, pixels.height);
    }
}

void GlRenderer::endFrame() {
    target = kNoTexture;
    isFrameOpen = false;
    if (!isContextLost) leaveAsNew();
}

void GlRenderer::leaveAsNew() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kTexel, kColour}) glDisableVertexAttribArray(attribute);
    glClearColor(0, 0, 0, 0);
}

void GlRenderer::setClip(const Rect& pixels) {
    textures.addClip(target, pixels);
    if (isContextLost || target != kNoTexture) return;
    surfaceClip = pixels;
    applyClip(pixels);
}

void GlRenderer::applyClip(const Rect& pixels) const {
    const GLint left = nearestPixel(pixels.left());
    const GLint bottom = nearestPixel(pixels.bottom());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, nearestPixel(pixels.right()) - left, nearestPixel(pixels.top()) - bottom);
}

void GlRenderer::draw(const DrawState& state, std::span<const Vertex> vertices) {
    textures.addBatch(target, state, vertices);
    if (isContextLost || target != kNoTexture) return;
    const auto waiting = std::ranges::find(undrawn, state.texture);
    if (waiting != undrawn.end()) drawUndrawn(static_cast<std::size_t>(waiting - undrawn.begin()) + 1);
    finishUpload(state.texture);
    drawBatch(state, vertices);
}

void GlRenderer::drawBatch(const DrawState& state, std::span<const Vertex> vertices) const {
    const bool isPlain = state.texture == kNoTexture;
    glUseProgram(isPlain ? plainProgram : texturedProgram);
    const bool isStraight = state.blendMode == BlendMode::straight;
    glUniform1f(isPlain ? plainIsStraight : texturedIsStraight, isStraight ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures.nameOf(state.texture, state.isShrunk));

    const auto isOpaque = [](const Vertex& vertex) { return vertex.colour.a == 255; };
    applyBlending(isPlain && std::ranges::all_of(vertices, isOpaque));
    pointAttributesAt(vertices.front());
    glDrawArrays(state.primitive == Primitive::lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(vertices.size()));
}

void GlRenderer::workAhead(std::chrono::microseconds budget) {
    const bool isUploadOverdue = framesUploadsWaited >= kMostFramesUploadsWait;
    if (isContextLost || (budget <= std::chrono::microseconds::zero() && !isUploadOverdue)) return;
    const auto start = std::chrono::steady_clock::now();
    uploadDecoded(start + budget, isUploadOverdue);
    drawUndrawn(countUndrawnReady(), start + budget);
    warmUp.takeSteps(std::chrono::duration_cast<std::chrono::microseconds>(start + budget -
                                                                           std::chrono::steady_clock::now()));
}

Bitmap GlRenderer::readSurface() const {
    Bitmap bitmap = readPixels(nearestPixel(surfaceSize.width), nearestPixel(surfaceSize.height));

    const auto row = [&](int y) { return bitmap.pixels.begin() + y * bitmap.width; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace engine
