#include "hosts/desktop/DesktopHost.h"

#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Url.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/TickClock.h"

namespace {

// Touch identifiers: the two mouse buttons, then the fingers of a touch screen.
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kFirstFinger = 2;
constexpr SDL_FingerID kFingerIdMask = 0xFFFFFF;

// In the background only events wake the loop; the limit lets it notice a signal.
constexpr int kBackgroundWaitMilliseconds = 200;

TickClock::Time now() {
    return std::chrono::steady_clock::now();
}

// From a share of the window, counted from its top left.
engine::Vec2 shareToDesign(float x, float y) {
    const engine::View& view = *engine::director().getView();
    const engine::Size surface = view.getSurfaceSize();
    return view.getDesignToSurface().inverse().apply(
        engine::Vec2(x * surface.width, (1 - y) * surface.height));
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::logError("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

DesktopHost::DesktopHost(engine::GlWindow& window, std::string saveFolder)
    : window(window), java(alerts, std::move(saveFolder)) {
    engine::audio().setDevice(std::make_unique<engine::MixerDevice>());
    engine::setUrlOpener(openInBrowser);
}

void DesktopHost::run() {
    engine::Director& director = engine::director();

    TickClock clock(now());
    while (!director.getIsExitRequested()) {
        if (director.getIsAnimating()) {
            std::this_thread::sleep_until(clock.getNextTick());
        } else {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            clock = TickClock(now());
        }

        bool hadEvents = false;
        for (SDL_Event event; SDL_PollEvent(&event) != 0; hadEvents = true) handle(event);
        for (int due = clock.takeDueTicks(now()); due > 0; --due) director.tick();
        if (director.getIsAnimating() || hadEvents) {
            draw();
            director.workAhead(
                std::chrono::duration_cast<std::chrono::microseconds>(clock.getNextTick() - now()));
        }
    }
    director.shutDown();
}

void DesktopHost::tell(std::string title, std::string message, std::string button) {
    alerts.show({.title = std::move(title), .message = std::move(message), .positive = std::move(button)});
    while (alerts.getIsOpen() && !engine::director().getIsExitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The game has not started, so it has no background to go to.
            if (event.type != SDL_WINDOWEVENT) handle(event);
        }
        draw();
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    }
}

void DesktopHost::draw() {
    takeWindowSize();
    engine::director().draw(alerts.getOverlay());
    window.present();
}

// A window of a new size is a new screen for the game, as an app's new surface is: it lays itself out
// again at a later tick, and until then its frame is fitted into the window with bars.
void DesktopHost::takeWindowSize() {
    engine::View& view = *engine::director().getView();
    const engine::Size size = window.getPixelSize();
    if (view.getSurfaceSize() == size) return;
    view.setSurfaceSize(size);
    engine::director().changeScreenSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: engine::director().requestExit(); break;  // Also SIGINT and SIGTERM.
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION: handleMouseMotion(event.motion); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        default: break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        engine::director().enterBackground();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED) {
        engine::director().enterForeground();
    }
}

// SDL also reports a finger as a mouse; those events are skipped.
void DesktopHost::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const int touchId = event.button == SDL_BUTTON_LEFT ? kLeftButton : kRightButton;
    if (event.state == SDL_PRESSED) {
        press(touchId, toDesign(event.x, event.y));
    } else {
        release(touchId, toDesign(event.x, event.y));
    }
}

void DesktopHost::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    for (const int touchId : {kLeftButton, kRightButton})
        engine::input().moveTouch(touchId, toDesign(event.x, event.y));
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    const int touchId = kFirstFinger + static_cast<int>(event.fingerId & kFingerIdMask);
    const engine::Vec2 location = shareToDesign(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        press(touchId, location);
    } else if (event.type == SDL_FINGERUP) {
        release(touchId, location);
    } else {
        engine::input().moveTouch(touchId, location);
    }
}

// Keys act on release, and only if they went down here: the Enter that started the program does not.
void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.state == SDL_PRESSED) keyDown = key;
    if (event.state == SDL_PRESSED || key != keyDown) return;
    keyDown = SDLK_UNKNOWN;

    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        alerts.accept();
    } else if (key == SDLK_ESCAPE && alerts.getIsOpen()) {
        alerts.dismiss();
    } else if (key == SDLK_ESCAPE) {
        engine::input().releaseKey(engine::Key::escape);
    }
}

void DesktopHost::press(int touchId, engine::Vec2 location) {
    if (alerts.getIsOpen()) {
        alerts.pressAt(location);
    } else {
        engine::input().beginTouch(touchId, location);
    }
}

// A touch that began before an alert opened still ends in the game.
void DesktopHost::release(int touchId, engine::Vec2 location) {
    alerts.releaseAt(location);
    engine::input().endTouch(touchId, location);
}

engine::Vec2 DesktopHost::toDesign(int x, int y) const {
    const engine::Size size = window.getPointerSize();
    return shareToDesign(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
}
