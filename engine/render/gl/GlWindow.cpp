/*
 * Opens an SDL window with an OpenGL ES 2 context, installs a renderer for the engine on it, and
 * takes all of it down again in reverse. Opening runs in a fixed order: hints, video driver,
 * format, window, context, renderer. A step that fails ends the attempt, and the destructor of the
 * half-made object clears up. After that, the caller draws through the renderer and presents once
 * a frame.
 */
#include "engine/render/gl/GlWindow.h"

#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/io/MutedErrors.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {
namespace {

// Without a display SDL falls back to a driver that shows nothing, and does not say so.
bool startVideo() {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A silent driver passes if it was asked for by name: with the hint at "offscreen" and that
    // driver running, this is true, but a fallback to "dummy" with no hint is false.
    return (driver != "offscreen" && driver != "dummy") || (wanted && driver == wanted);
}

void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const Options& options, std::string& problem) {
    // SDL reads this hint when video starts, so it has to come before startVideo. The override
    // priority lets it win over an SDL_VIDEODRIVER in the environment.
    if (options.isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");  // Through EGL: GLX offers no ES context on some servers.

    std::unique_ptr<GlWindow> opened(new GlWindow);
    if (!startVideo()) {
        problem = "No display was found. Start the game from a desktop, or set DISPLAY.";
        return nullptr;
    }
    if (!opened->createContext(options)) {
        // The error is read while the window still exists, as the SDL calls of the teardown could
        // replace it.
        problem = fmt::format("OpenGL ES 2 is not available ({}). Install a graphics driver, such as Mesa.",
                              SDL_GetError());
        return nullptr;
    }
    return opened;
}

bool GlWindow::createContext(const Options& options) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is made.
    requestFormat(options.format);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags);
    // A failure carries down as null, so the one test of backEnd covers the window, the context
    // and the renderer.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    backEnd = context ? GlRenderer::create() : nullptr;
    if (!backEnd) return false;

    SDL_GL_SetSwapInterval(1);
    isSwapIdle = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    setRenderer(backEnd.get());
    return true;
}

GlWindow::~GlWindow() {
    if (backEnd) {
        setRenderer(nullptr);
        // The engine lets go of the renderer first, so that it isn't left with a pointer to a
        // destroyed object.
        backEnd.reset();  // While its context is current.
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size GlWindow::getPixelSize() const {
    return measure(SDL_GL_GetDrawableSize, window);
}

Size GlWindow::getPointerSize() const {
    return measure(SDL_GetWindowSize, window);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window);
    if (isSwapIdle) glFinish();
}

Bitmap GlWindow::readPixels() const {
    return backEnd->readSurface();
}

}  // namespace engine
