/*
 * Runs the warm-up in small steps in the middle of a made-up frame and checks that it leaves no
 * trace. The fixture paints the surface and a texture in different colours, then sets GL state to
 * values unlike the defaults. The test takes a snapshot of that state, compares it after each call
 * and reads both pictures back at the end.
 */
#include "engine/render/gl/DriverWarmUp.h"

#include <chrono>

#include <array>
#include <vector>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/gl/GlBatch.h"
#include "support/Screenshot.h"

namespace {

constexpr const char* kVertexShader =
    "uniform vec2 targetSize; attribute vec2 position; attribute vec2 texel; attribute vec4 colour;"
    "varying vec4 tint; void main() { gl_Position = vec4(position / targetSize, 0, 1); tint = colour; }";
constexpr const char* kPlainShader =
    "precision mediump float; varying vec4 tint; void main() { gl_FragColor = tint; }";
constexpr const char* kTexturedShader =
    "precision mediump float; uniform sampler2D picture; varying vec4 tint;"
    "void main() { gl_FragColor = texture2D(picture, tint.xy); }";

constexpr int kSide = 4;  // Of the target and the surface, in pixels.
constexpr std::array<std::uint8_t, 4> kTargetColour{10, 20, 30, 40};
constexpr std::array<std::uint8_t, 4> kSurfaceColour{50, 60, 70, 255};  // The surface may have no alpha.
constexpr int kMostCalls = 1000;

// Every piece of state that the renderer relies on and the warm-up changes. Each takes up to four values.
constexpr GLenum kIntegerStates[] = {
    GL_FRAMEBUFFER_BINDING, GL_CURRENT_PROGRAM, GL_TEXTURE_BINDING_2D, GL_VIEWPORT,       GL_SCISSOR_BOX,
    GL_BLEND_SRC_RGB,       GL_BLEND_DST_RGB,   GL_BLEND_SRC_ALPHA,    GL_BLEND_DST_ALPHA};
constexpr GLenum kCapabilities[] = {GL_SCISSOR_TEST, GL_BLEND};

// Attribute locations take effect only at linking, so they are bound before it. A shader deleted
// while attached is only marked, and goes with its program.
GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, engine::kPosition, "position");
    glBindAttribLocation(program, engine::kTexel, "texel");
    glBindAttribLocation(program, engine::kColour, "colour");
    glLinkProgram(program);
    return program;
}

// Reads from whichever framebuffer is bound, so the caller's binding chooses between target and
// surface. The result holds 4 x 4 x 4 = 64 bytes.
std::vector<std::uint8_t> readPixels() {
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<std::uint8_t> filledWith(std::array<std::uint8_t, 4> colour) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
    return pixels;
}

// A clear obeys the scissor box while that test is on, so this fills the whole picture only before
// the fixture enables it.
void clearTo(std::array<std::uint8_t, 4> colour) {
    glClearColor(colour[0] / 255.0F, colour[1] / 255.0F, colour[2] / 255.0F, colour[3] / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The game's drawing stands in the middle of a frame, with a texture as its target.
class DriverWarmUpTest : public testing::Test {
protected:
    DriverWarmUpTest() {
        useSoftwareGl({kSide, kSide});
        textured = buildProgram(kTexturedShader);
        plain = buildProgram(kPlainShader);
        clearTo(kSurfaceColour);
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        clearTo(kTargetColour);

        // glUniform2f writes to the program in use. The sizes, 17 x 19 and 23 x 25, differ so that
        // values swapped between the programs would show; plain stays in use afterwards.
        for (const auto& [program, size] : {std::pair{textured, 17.0F}, std::pair{plain, 23.0F}}) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "targetSize"), size, size + 2);
        }
        glViewport(1, 2, 3, 4);
        glEnable(GL_SCISSOR_TEST);
        glScissor(1, 1, 2, 2);
        glEnable(GL_BLEND);
        // The alpha factors differ from the colour ones, so a restore through glBlendFunc, which
        // sets both pairs alike, would be noticed.
        glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_DST_ALPHA, GL_ONE);
    }

    // Flattens the state into 9 x 4 + 2 + 2 x 2 = 42 numbers, which one comparison covers. Doubles
    // hold a GLint and a GLfloat exactly.
    std::vector<double> readState() const {
        std::vector<double> state;
        for (const GLenum name : kIntegerStates) {
            // Names with a single value leave the other three at zero, so these compare equal.
            std::array<GLint, 4> values{};
            glGetIntegerv(name, values.data());
            state.insert(state.end(), values.begin(), values.end());
        }
        for (const GLenum capability : kCapabilities) state.push_back(glIsEnabled(capability));
        for (const GLuint program : {textured, plain}) {
            std::array<GLfloat, 2> targetSize{};
            glGetUniformfv(program, glGetUniformLocation(program, "targetSize"), targetSize.data());
            state.insert(state.end(), targetSize.begin(), targetSize.end());
        }
        return state;
    }

    GLuint textured = 0;
    GLuint plain = 0;
    GLuint target = 0;
    GLuint framebuffer = 0;
    engine::DriverWarmUp warmUp;
};

TEST_F(DriverWarmUpTest, EveryStepLeavesTheStateTheTargetAndTheSurfaceAsTheyWere) {
    for (const bool canMipmap : {true, false}) {
        warmUp.plan(textured, plain, canMipmap);
        const std::vector<double> before = readState();
        int calls = 0;
        // The bound turns a warm-up that never finishes into a failure below instead of a hang.
        for (; !warmUp.getIsDone() && calls < kMostCalls; ++calls) {
            warmUp.takeSteps(std::chrono::microseconds(1));  // One step a call.
            ASSERT_EQ(readState(), before) << "after call " << calls;
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "after call " << calls;
        }
        EXPECT_LT(calls, kMostCalls);
        EXPECT_EQ(readPixels(), filledWith(kTargetColour));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        EXPECT_EQ(readPixels(), filledWith(kSurfaceColour));
        // The next round's snapshot and first readPixels need the texture as the target again.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

}  // namespace
