// Real pixels without a display, through software OpenGL.
#pragma once

#include <string>

#include "engine/scene/Node.h"

// Replaces the silent renderer. Call it before the first texture is made, with the frame's size.
void useSoftwareGl(engine::Size pixels);

// Both draw the running scene first.
engine::Rgb pixelAt(engine::Vec2 designPoint);
void saveScreenshot(const std::string& pngPath, engine::Node* overlay = nullptr);
