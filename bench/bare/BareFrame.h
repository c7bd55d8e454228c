// A frame with nothing of the game around it: a background and 150 blended quads of one picture, drawn in
// one call through the current GL context at its viewport's size. It is the least that a frame can cost.
#pragma once

#include <vector>

#include <GLES2/gl2.h>

class BareFrame {
public:
    BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;
    ~BareFrame();

    // Returns when the last pixel is written.
    void draw() const;

private:
    GLuint program = 0;
    GLuint picture = 0;
    std::vector<float> corners;  // x, y, u, v of each corner of each quad, two triangles a quad.
};
