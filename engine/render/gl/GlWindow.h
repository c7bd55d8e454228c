// A window with an OpenGL ES 2 context. While it lives, the engine draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/render/gl/Bitmap.h"

struct SDL_Window;

namespace engine {

class GlRenderer;

class GlWindow {
public:
    struct Options {
        std::string title;
        Size size{1280, 720};
        bool isFullScreen = false;
        bool isOffscreen = false;  // Needs no display, and shows nothing.
        SurfaceFormat format;
    };

    // Null on failure, with a line for the user in `problem`.
    static std::unique_ptr<GlWindow> open(const Options& options, std::string& problem);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // On a dense display there are more pixels than units of the pointer.
    Size getPixelSize() const;
    Size getPointerSize() const;

    void present();

    // The frame that has been drawn and not yet presented.
    Bitmap readPixels() const;

    // What draws into it, with the calls that only its host makes.
    GlRenderer& getRenderer() const { return *backEnd; }

private:
    GlWindow() = default;

    bool createContext(const Options& options);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<GlRenderer> backEnd;  // The engine's while the window lives.
    // A surface that shows nothing is a buffer that a swap leaves alone: nothing hands its frame to the
    // driver or waits for it. A software driver would queue frame after frame, and the end of the context
    // would draw them all first: 47 s after a quarter of a minute at 8192 x 8192. So each is waited for.
    bool isSwapIdle = false;
};

}  // namespace engine
