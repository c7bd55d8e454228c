#include "support/Screenshot.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Director.h"

namespace {

// Stays open until the process ends, as static objects may hold textures; their release does nothing once
// the window is closed.
engine::GlWindow* window = nullptr;

// The driver's threads must be gone before the leak check at exit: one stopped in a wait of its own can crash
// LeakSanitizer's tracer. Closing the window joins them. Every library stays loaded, so that the check can
// still tell the driver's caches by the library that made them.
void closeWindow() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
    delete window;
    window = nullptr;
}

[[noreturn]] void fail(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

engine::Bitmap drawFrame(engine::Node* overlay = nullptr) {
    if (!window) fail("Call useSoftwareGl first.");
    engine::director().draw(overlay);
    return window->readPixels();
}

}  // namespace

// Fontconfig and the graphics driver keep caches that they never free.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\n";
}

void useSoftwareGl(engine::Size pixels) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // A shader cache in the home folder would make a test's run depend on the runs before it. Once that cache
    // is warm, the driver leaves a thread's dynamic TLS in a state that crashes LeakSanitizer's scan at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    [[maybe_unused]] static const int isClosedAtExit = std::atexit(closeWindow);
    if (window) closeWindow();
    std::string problem;
    window = engine::GlWindow::open({.size = pixels, .isOffscreen = true}, problem).release();
    if (!window) fail(problem);
}

engine::GlRenderer& softwareGl() {
    if (!window) fail("Call useSoftwareGl first.");
    return window->getRenderer();
}

void closeSoftwareGl() {
    closeWindow();
}

engine::Rgb pixelAt(engine::Vec2 designPoint) {
    const engine::Bitmap frame = drawFrame();
    const engine::Vec2 pixel = engine::director().getView()->getDesignToSurface().apply(designPoint);
    const int row = frame.height - 1 - static_cast<int>(pixel.y);
    return frame.pixels.at(row * frame.width + static_cast<int>(pixel.x)).rgb();
}

void saveScreenshot(const std::string& pngPath, engine::Node* overlay) {
    if (!drawFrame(overlay).savePng(pngPath)) fail("Cannot write " + pngPath);
}
