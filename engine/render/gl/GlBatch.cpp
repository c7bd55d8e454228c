/*
 * Sets the GL state that a batch needs and puts pictures and their mipmaps into textures. These
 * functions work on whatever is bound: uploadTexture leaves its new texture bound, and
 * uploadMipmaps adds levels to that one.
 */
#include "engine/render/gl/GlBatch.h"

#include <GLES2/gl2.h>

namespace engine {

void applyBlending(bool isOpaque) {
    if (isOpaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void pointAttributesAt(const Vertex& first) {
    // With no buffer bound, GL keeps these addresses and reads them at the draw, so the vertices
    // must live until then.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    // Normalised, so that a channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
}

unsigned uploadTexture(int width, int height, const Rgba* pixels, bool willHaveMipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    willHaveMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void uploadMipmaps(const Bitmap& picture) {
    uploadMipmaps(picture.makeSmallerLevels());
}

void uploadMipmaps(const std::vector<Bitmap>& levels) {
    GLint level = 0;
    for (const Bitmap& smaller : levels) {
        // Counts from 1, as level 0 is the picture itself.
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, smaller.width, smaller.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
