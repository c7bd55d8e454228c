// The least program that draws a picture: corners of clip space with their texels, sampled from one texture.
// The floors of the benches draw with it, as they hold nothing of the engine.
#pragma once

#include <GLES2/gl2.h>

// Takes each corner's x, y, u and v from attribute 0; 0 when the driver refuses it.
GLuint buildBareProgram();
