// Runs the game in a window: turns its events into touches and keys, and real time into ticks.
#pragma once

#include <string>

#include <SDL_events.h>

#include "hosts/desktop/AlertBox.h"
#include "hosts/desktop/DesktopJava.h"

namespace engine {
class GlWindow;
}

class DesktopHost {
public:
    // Sets up the sound and the calls to the app, before the game launches.
    DesktopHost(engine::GlWindow& window, std::string saveFolder);

    // From the first tick of the launched game to its shutdown.
    void run();
    // For what keeps the game from starting: the alert alone in the window, with its one button, until it
    // is answered or the window is closed.
    void tell(std::string title, std::string message, std::string button);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    void press(int touchId, engine::Vec2 location);
    void release(int touchId, engine::Vec2 location);
    engine::Vec2 toDesign(int x, int y) const;
    void takeWindowSize();
    void draw();

    engine::GlWindow& window;
    AlertBox alerts;
    DesktopJava java;
    SDL_Keycode keyDown = SDLK_UNKNOWN;
};
