#include "engine/render/gl/DriverWarmUp.h"

#include <array>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/gl/GlBatch.h"

namespace engine {
namespace {

struct Picture {
    int width;
    int height;
    bool hasMipmaps;
};

// The driver makes code anew for each side that is or is not a power of two, and for sampling mipmaps.
constexpr Picture kPictures[] = {
    {.width = 1, .height = 1, .hasMipmaps = false}, {.width = 1, .height = 3, .hasMipmaps = false},
    {.width = 3, .height = 1, .hasMipmaps = false}, {.width = 3, .height = 3, .hasMipmaps = false},
    {.width = 4, .height = 4, .hasMipmaps = true},  {.width = 4, .height = 6, .hasMipmaps = true},
    {.width = 6, .height = 4, .hasMipmaps = true},  {.width = 6, .height = 6, .hasMipmaps = true},
};

constexpr int kTargetSide = 1;  // Pixels.

// Lives as long as the program, as GL may read it when the next draw is made.
constexpr Vertex kTriangle[] = {
    {.position = {0, 0}, .texel = {0, 0}, .colour = withAlpha(kWhite)},
    {.position = {1, 0}, .texel = {1, 0}, .colour = withAlpha(kWhite)},
    {.position = {0, 1}, .texel = {0, 1}, .colour = withAlpha(kWhite)},
};

// What the warm-up changes, as it was before.
class SavedState {
public:
    SavedState(GLuint texturedProgram, GLuint plainProgram) : programs{texturedProgram, plainProgram} {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_SCISSOR_BOX, scissorBox.data());
        isScissored = glIsEnabled(GL_SCISSOR_TEST);
        isBlending = glIsEnabled(GL_BLEND);
        for (std::size_t i = 0; i < blendFunctions.size(); ++i)
            glGetIntegerv(kBlendFunctionNames[i], &blendFunctions[i]);
        for (std::size_t i = 0; i < programs.size(); ++i)
            glGetUniformfv(programs[i], targetSizeOf(programs[i]), targetSizes[i].data());
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    ~SavedState() {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            glUseProgram(programs[i]);
            glUniform2fv(targetSizeOf(programs[i]), 1, targetSizes[i].data());
        }
        glUseProgram(program);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindTexture(GL_TEXTURE_2D, texture);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        setIsEnabled(GL_SCISSOR_TEST, isScissored);
        setIsEnabled(GL_BLEND, isBlending);
        glBlendFuncSeparate(blendFunctions[0], blendFunctions[1], blendFunctions[2], blendFunctions[3]);
    }

private:
    static constexpr GLenum kBlendFunctionNames[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                                                     GL_BLEND_DST_ALPHA};

    static GLint targetSizeOf(GLuint program) { return glGetUniformLocation(program, "targetSize"); }
    static void setIsEnabled(GLenum capability, GLboolean isEnabled) {
        isEnabled ? glEnable(capability) : glDisable(capability);
    }

    std::array<GLuint, 2> programs;
    GLint framebuffer = 0;
    GLint program = 0;
    GLint texture = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLint, 4> scissorBox{};
    GLboolean isScissored = GL_FALSE;
    GLboolean isBlending = GL_FALSE;
    std::array<GLint, 4> blendFunctions{};
    std::array<std::array<GLfloat, 2>, 2> targetSizes{};
};

}  // namespace

void DriverWarmUp::plan(unsigned textured, unsigned plain, bool mipmaps) {
    forget();
    texturedProgram = textured;
    plainProgram = plain;
    canMipmap = mipmaps;
    steps.clear();
    next = 0;
    planSurface();
    planTexture();
}

void DriverWarmUp::planSurface() {
    for (const bool isOpaque : {true, false}) steps.push_back({.isOpaque = isOpaque});
    for (int picture = 0; picture < static_cast<int>(std::size(kPictures)); ++picture) {
        // A picture is never drawn opaque.
        if (!kPictures[picture].hasMipmaps || canMipmap) steps.push_back({.picture = picture});
    }
}

// A texture is drawn into only to frame a picture at its own size, and one that has mipmaps is seldom
// framed: the frame that does so makes the code for it.
void DriverWarmUp::planTexture() {
    for (int picture = 0; picture < static_cast<int>(std::size(kPictures)); ++picture) {
        if (!kPictures[picture].hasMipmaps) steps.push_back({.picture = picture, .target = Target::texture});
    }
}

// A step that makes no new code takes a fraction of a millisecond, so a frame takes those by the dozen;
// one that does takes milliseconds in a software driver.
void DriverWarmUp::takeSteps(std::chrono::microseconds budget) {
    if (getIsDone() || budget <= std::chrono::microseconds::zero()) return;
    const SavedState saved(texturedProgram, plainProgram);
    if (pictures.empty()) makeObjects();
    const auto start = std::chrono::steady_clock::now();
    do {
        draw(steps[next++]);
    } while (!getIsDone() && std::chrono::steady_clock::now() - start < budget);
    if (getIsDone()) release();
}

void DriverWarmUp::makeObjects() {
    for (const Picture& picture : kPictures) {
        Bitmap clear{picture.width, picture.height, {}};
        clear.makeRoom();
        pictures.push_back(uploadTexture(clear.width, clear.height, clear.pixels.data()));
        if (picture.hasMipmaps && canMipmap) uploadMipmaps(clear);
    }
    targetTexture = uploadTexture(kTargetSide, kTargetSide, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetTexture, 0);
}

// An empty scissor keeps every pixel as it was, and the driver still makes its code for the draw.
void DriverWarmUp::draw(const Step& step) const {
    const bool isPlain = step.picture < 0;
    const GLuint program = isPlain ? plainProgram : texturedProgram;
    glBindFramebuffer(GL_FRAMEBUFFER, step.target == Target::surface ? 0 : framebuffer);
    glViewport(0, 0, kTargetSide, kTargetSide);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "targetSize"), kTargetSide, kTargetSide);
    glBindTexture(GL_TEXTURE_2D, isPlain ? 0 : pictures[step.picture]);
    applyBlending(step.isOpaque);
    pointAttributesAt(kTriangle[0]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(std::size(kTriangle)));
}

void DriverWarmUp::forget() {
    pictures.clear();
    targetTexture = 0;
    framebuffer = 0;
}

void DriverWarmUp::release() {
    if (pictures.empty()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &targetTexture);
    glDeleteTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
    forget();
}

}  // namespace engine
