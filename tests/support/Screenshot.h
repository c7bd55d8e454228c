// Real pixels without a display, through software OpenGL.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class GlRenderer;
}

// Replaces the silent renderer. Call it before the first texture is made, with the frame's size.
void useSoftwareGl(engine::Size pixels);
// The renderer that draws there, for what only a host asks of it.
engine::GlRenderer& softwareGl();
// Frees the renderer and its window; the silent renderer draws from then on.
void closeSoftwareGl();

// Both draw the running scene first.
engine::Rgb pixelAt(engine::Vec2 designPoint);
void saveScreenshot(const std::string& pngPath, engine::Node* overlay = nullptr);
