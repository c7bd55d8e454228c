// What the engine asks of the program that runs on it.
#pragma once

namespace engine {

// The bits a pixel that the host should ask for when it makes the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat getSurfaceFormat() const { return {}; }

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    virtual void onScreenSizeChanged(int /*width*/, int /*height*/) {}

    // Ends the threads that the app has started, once the work under way is done: before the shutdown,
    // and at the process's end where the host never shuts the game down.
    virtual void endThreads() {}
    // The last call, while the scene still runs; the preferences are flushed after it.
    virtual void onShutDown() {}
};

}  // namespace engine
