// Draws with OpenGL ES 2, in the context that is current when it is made.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    // Null when the driver refuses the shaders.
    static std::unique_ptr<GlRenderer> create();
    ~GlRenderer() override;

    TextureHandle createTexture(int width, int height, std::span<const Rgba> pixels) override;
    std::optional<TextureHandle> loadTexture(const std::string& path) override;
    TextureHandle createText(const std::string& text, const std::string& fontPath, float pixels) override;
    void createMipmaps(TextureId texture) override;
    void destroyTexture(TextureId texture) override;

    void beginTarget(TextureId target, Size pixels, Rgba clearColour) override;
    void setClip(const Rect& pixels) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;

    // What has been drawn on the present target.
    Bitmap readTarget() const;

private:
    GlRenderer();

    unsigned texturedProgram;
    unsigned plainProgram;
    unsigned framebuffer = 0;
    int largestSide = 0;
    bool canMipmap = false;
    Size targetSize;
};

}  // namespace engine
