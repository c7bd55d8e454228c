// The application delegate: fits the game to the screen, starts it, and follows it to the background
// and back.
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

class GameApplication : public engine::Application {
public:
    engine::SurfaceFormat getSurfaceFormat() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;
    void endThreads() override;

    // Derives the design size from the view's frame.
    void changeResolution();

private:
    void chooseSkin();
    void resizeFrame(engine::Size frame);

    engine::Size designSize{480, 320};  // The last one set. A narrower one falls back to a fixed width.
    std::string skinFolder;             // Empty until launch.
};
