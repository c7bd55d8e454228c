/*
 * Draws a fixed frame with direct GL calls: one quad over the whole screen and 150 small ones,
 * blended from one texture in one draw call. The constructor prepares the program, texture and
 * corners, which draw then reuses. A GL context must be current throughout, destruction included.
 */
#include "BareFrame.h"

#include <array>

#include "BareProgram.h"
#include "engine/core/Log.h"

namespace {

constexpr int kQuads = 150;
constexpr int kPictureSide = 256;              // Pixels.
constexpr GLuint kPictureColour = 0x80402080;  // Half transparent, premultiplied.
constexpr int kFloatsPerCorner = 4;
constexpr int kCornersPerQuad = 6;

// In clip space, from the lower left corner.
void addQuad(std::vector<float>& corners, float x, float y, float width, float height) {
    const float right = x + width;
    const float top = y + height;
    // Two triangles share the diagonal from lower right to upper left. Each corner is its
    // position, then its place within the quad from 0 to 1.
    const std::array<float, kFloatsPerCorner * kCornersPerQuad> quad{
        x, y, 0, 0, right, y, 1, 0, x, top, 0, 1, right, y, 1, 0, right, top, 1, 1, x, top, 0, 1};
    corners.insert(corners.end(), quad.begin(), quad.end());
}

}  // namespace

BareFrame::BareFrame() : program(buildBareProgram()) {
    engine::check(program != 0, "The bare frame's shaders do not link");

    const std::vector<GLuint> pixels(kPictureSide * kPictureSide, kPictureColour);
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPictureSide, kPictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default filter expects mipmaps, and with only level 0 uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    addQuad(corners, -1, -1, 2, 2);
    for (int quad = 0; quad < kQuads; ++quad) {
        // Left edges run from -1 to 0.639 and lower edges cycle through ten heights from -0.8 to
        // 0.1.
        addQuad(corners, -1 + static_cast<float>(quad) * 0.011F, -0.8F + static_cast<float>(quad % 10) * 0.1F,
                0.15F, 0.25F);
    }
}

BareFrame::~BareFrame() {
    glDeleteTextures(1, &picture);
    glDeleteProgram(program);
}

void BareFrame::draw() const {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, picture);
    glEnable(GL_BLEND);
    // The colour is already multiplied by its alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the pointer below is read as client memory, so the corners must stay
    // in place until the draw call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, kFloatsPerCorner, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnableVertexAttribArray(0);
    glClear(GL_COLOR_BUFFER_BIT);
    // 151 quads of 6 corners make 906.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / kFloatsPerCorner));
    // Blocks until the GL has finished the frame, not merely accepted it.
    glFinish();
}
