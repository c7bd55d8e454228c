// Real pixels without a display, through software OpenGL.
#pragma once

#include <string>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

// Replaces the silent renderer. Call it before the first texture is made, with the frame's size.
void useSoftwareGl(engine::Size pixels);

// Both draw the running scene first.
engine::Rgb pixelAt(engine::Vec2 designPoint);
void saveScreenshot(const std::string& pngPath);
