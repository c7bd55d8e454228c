// Runs the game for the app's Java part: the GL surface, frames, touches, the back key and the app's life
// come in through the engine's Java class. Whatever arrives out of turn or out of range is logged in one
// line and changes nothing.
//
// Any thread may call. The thread that created the surface draws; the surface's calls and frames are
// refused on any other. Input, the app's life and its answers that come on another thread while there
// is a surface wait, in order and within bounds, for the drawing thread's next call, and the poster
// goes on at once; with no surface nothing draws, and they run at once, after any that still wait. Only
// one thread at a time runs the game.
#pragma once

#include <bitset>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <jni.h>

#include "engine/core/Geometry.h"
#include "hosts/jni/Answer.h"
#include "hosts/jni/JniBridge.h"
#include "hosts/jni/WaitingCalls.h"

namespace engine {
class GlRenderer;
}

class JniHost {
public:
    // Touch phases, as the engine's Java class numbers them.
    enum class Phase { down, move, up, cancel };
    // What a frame did, as the engine's Java class numbers it.
    enum class FrameResult { drawn, notDrawn, gameEnded };

    static JniHost& get();

    // From the library's loading; nothing of the game runs.
    void keepMachine(JavaVM* machine);

    // The GL context is current on the calling thread, which draws from now on. A second one with no
    // destroy between means that the context was lost: the old one's objects are gone. A size of 0 x 0
    // is not known yet, and the first change gives it.
    void createSurface(int width, int height);
    void changeSurface(int width, int height);
    void destroySurface();

    // One tick and one draw.
    FrameResult frame();

    // Surface pixels, from the top left.
    void touch(int pointerId, int phase, float x, float y);
    void pressBack();

    void pause();
    void resume();
    void destroy();

    // For the app's answers. Before the launch it is logged and dropped.
    void deliver(Answer answer);

    // For a test that runs the game itself and draws nothing: the calling thread becomes the drawing
    // one, and input and answers are taken in from now on, when it asks.
    void takeGameThread();
    void takeAnswers();

    // As the process ends: no thread runs the game from now on.
    void stopForEnd();

private:
    class Turn;

    static constexpr int kLargestSide = 8192;  // Pixels.
    static constexpr int kMostPointers = WaitingCalls::kMostPointers;
    // Answers taken in a turn, so that the frame after a flood of them keeps its time: each schedules
    // the game's timers, some 2 microseconds' work.
    static constexpr std::size_t kMostAnswersATurn = 4096;
    // The longest wait at the process's end for the turn under way, as long as a frame that makes the
    // driver's code may take.
    static constexpr std::chrono::seconds kLongestTurnAtEnd{2};
    // A longer stall is dropped: the game slows down rather than leaps ahead. Seconds.
    static constexpr float kLongestFrame = 4.0F / 60;

    // Runs the call now where the game may run on this thread, or queues it for the drawing thread.
    template <class Call>
    void runOrQueue(Call call);
    void run(const WaitingCalls::Call& call);
    void run(const Answer& answer);
    // False, with a line of the log, on a thread that is not the drawing one while there is a surface.
    bool isOnDrawingThread(std::string_view what);
    void setDrawingThread(std::thread::id thread);
    void takeQueued();
    bool takeGameLockWithin(std::chrono::milliseconds longest);

    void createSurfaceNow(int width, int height);
    void launchNow(int width, int height);
    bool launch(int width, int height);
    void changeSurfaceNow(int width, int height);
    void destroySurfaceNow();
    void loseSurface();
    void touchNow(int pointerId, Phase phase, float x, float y);
    void pressBackNow();
    void pauseNow();
    void resumeNow();
    void destroyNow();

    bool canPlay(std::string_view what) const;
    static bool isSideInRange(int width, int height, std::string_view what);
    static bool isTouchValid(int pointerId, int phase, float x, float y);
    float takeFrameTime();
    engine::Vec2 toDesign(float x, float y) const;

    // Only the thread that holds gameLock reads or writes these.
    std::optional<JniBridge> bridge;
    std::unique_ptr<engine::GlRenderer> renderer;  // The engine's from the launch on.
    bool isLaunched = false;
    bool takesAnswers = false;
    bool hasSurface = false;  // From its creation to its end, launched or waiting for its size.
    bool isPaused = false;
    bool isDestroyed = false;
    std::bitset<kMostPointers> downPointers;
    std::optional<std::chrono::steady_clock::time_point> lastFrame;

    std::mutex gameLock;
    std::mutex queueLock;           // Guards the two below.
    std::thread::id drawingThread;  // None while there is no surface.
    WaitingCalls waiting;
};
