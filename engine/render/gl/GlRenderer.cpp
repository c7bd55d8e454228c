#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <string_view>

#include <GLES2/gl2.h>

#include "engine/render/gl/TextLayout.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColour };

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

// The bias picks the sharper of the two nearest mipmaps.
constexpr const char* kTexturedShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 tint;
    void main() { gl_FragColor = tint * texture2D(picture, place, -0.5); })";

constexpr const char* kPlainShader = R"(
    precision mediump float;
    varying vec4 tint;
    void main() { gl_FragColor = tint; })";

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

GLint nearestPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create() {
    std::unique_ptr<GlRenderer> built(new GlRenderer);
    if (!getIsLinked(built->texturedProgram) || !getIsLinked(built->plainProgram)) return nullptr;
    return built;
}

GlRenderer::GlRenderer()
    : texturedProgram(buildProgram(kTexturedShader)), plainProgram(buildProgram(kPlainShader)) {
    glGenFramebuffers(1, &framebuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);

    // Bare ES 2 has mipmaps only for sides that are powers of two.
    canMipmap = driverSays(GL_EXTENSIONS, "GL_OES_texture_npot") || driverSays(GL_VERSION, "OpenGL ES 3");
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kTexel, kColour}) glEnableVertexAttribArray(attribute);
}

GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteProgram(texturedProgram);
    glDeleteProgram(plainProgram);
}

TextureHandle GlRenderer::createTexture(int width, int height, std::span<const Rgba> pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    return {texture, width, height};
}

std::optional<TextureHandle> GlRenderer::loadTexture(const std::string& path) {
    const auto bitmap = Bitmap::load(path);
    if (!bitmap || std::max(bitmap->width, bitmap->height) > largestSide) return std::nullopt;
    return createTexture(bitmap->width, bitmap->height, bitmap->pixels);
}

TextureHandle GlRenderer::createText(const std::string& text, const std::string& fontPath, float pixels) {
    const TextLayout layout(text, {.size = pixels, .isBold = true, .fontPath = fontPath});
    const Size size = layout.getSize();
    const Bitmap bitmap = Bitmap::paint(std::max(nearestPixel(size.width), 1), nearestPixel(size.height),
                                        [&](cairo_t* context) { layout.paint(context, {}, kWhite); });
    return createTexture(bitmap.width, bitmap.height, bitmap.pixels);
}

void GlRenderer::createMipmaps(TextureId texture) {
    if (!canMipmap) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GlRenderer::destroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlRenderer::beginTarget(TextureId target, Size pixels, Rgba clearColour) {
    targetSize = pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, target == kNoTexture ? 0 : framebuffer);
    if (target != kNoTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glViewport(0, 0, nearestPixel(pixels.width), nearestPixel(pixels.height));
    for (const GLuint program : {texturedProgram, plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "targetSize"), pixels.width, pixels.height);
    }

    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColour.r / 255.0F, clearColour.g / 255.0F, clearColour.b / 255.0F,
                 clearColour.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::setClip(const Rect& pixels) {
    const GLint left = nearestPixel(pixels.left());
    const GLint bottom = nearestPixel(pixels.bottom());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, nearestPixel(pixels.right()) - left, nearestPixel(pixels.top()) - bottom);
}

void GlRenderer::draw(const DrawState& state, std::span<const Vertex> vertices) {
    const bool isPlain = state.texture == kNoTexture;
    glUseProgram(isPlain ? plainProgram : texturedProgram);
    glBindTexture(GL_TEXTURE_2D, state.texture);

    // A screen-sized opaque ground is much cheaper without blending, above all in software.
    if (isPlain &&
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.colour.a == 255; })) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(state.blendMode == BlendMode::straight ? GL_SRC_ALPHA : GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glDrawArrays(state.primitive == Primitive::lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(vertices.size()));
}

Bitmap GlRenderer::readTarget() const {
    Bitmap bitmap{nearestPixel(targetSize.width), nearestPixel(targetSize.height)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto row = [&](int y) { return bitmap.pixels.begin() + y * bitmap.width; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace engine
