// Runs the game for the app's Java part: the GL surface, frames, touches, the back key and the app's life
// come in through the engine's Java class, on the thread that draws. Whatever arrives out of turn or out
// of range is logged in one line and changes nothing. The surface may go before the next frame, so each
// call that runs the game keeps at once what it drew into textures.
#pragma once

#include <atomic>
#include <bitset>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <jni.h>

#include "engine/core/Geometry.h"
#include "hosts/jni/JniBridge.h"

namespace engine {
class GlRenderer;
}

class JniHost {
public:
    // Touch phases, as the engine's Java class numbers them.
    enum class Phase { down, move, up, cancel };

    static JniHost& get();

    // From the library's loading; nothing of the game runs.
    void keepMachine(JavaVM* machine);

    // The GL context is current on the calling thread, which draws from now on.
    void createSurface(int width, int height);
    void changeSurface(int width, int height);
    void destroySurface();

    // One tick and one draw. False once the game has asked to end.
    bool frame();

    // Surface pixels, from the top left.
    void touch(int pointerId, int phase, float x, float y);
    void pressBack();

    void pause();
    void resume();
    void destroy();

    // For the app's answers: on the game's thread at once, from any other thread at the next frame.
    // Before the launch it is logged and dropped.
    void deliver(std::string_view what, std::function<void()> answer);

    // The calling thread becomes the game's, whose frames take in the answers from other threads.
    void takeGameThread();

private:
    static constexpr int kLargestSide = 8192;  // Pixels.
    static constexpr int kMostPointers = 32;   // Pointer ids are below this.
    // A longer stall is dropped: the game slows down rather than leaps ahead. Seconds.
    static constexpr float kLongestFrame = 4.0F / 60;

    bool launch(int width, int height);
    bool openFolders();
    bool canPlay(std::string_view what) const;
    static bool isSideInRange(int width, int height, std::string_view what);
    void takeAnswers();
    float takeFrameTime();
    engine::Vec2 toDesign(float x, float y) const;

    std::optional<JniBridge> bridge;
    engine::GlRenderer* renderer = nullptr;  // Owned by the engine.
    bool isLaunched = false;
    bool hasSurface = false;
    bool isPaused = false;
    bool isDestroyed = false;
    std::bitset<kMostPointers> downPointers;
    std::optional<std::chrono::steady_clock::time_point> lastFrame;

    std::atomic<std::thread::id> gameThread;
    std::mutex answersLock;
    std::vector<std::function<void()>> answers;
};
