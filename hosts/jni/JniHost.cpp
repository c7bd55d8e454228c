#include "hosts/jni/JniHost.h"

#include <cmath>
#include <filesystem>

#include <EGL/egl.h>

#include "app/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/io/Url.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEngineClass = "spearfall/engine/Engine";
constexpr std::string_view kSaveFile = "progress.txt";

void openInApp(const std::string& url) {
    engine::callJava({kEngineClass, "openUrl", "(Ljava/lang/String;)V"}, {url});
}

// Set while the thread runs the game, so that a call that Java makes back into the library from there
// runs at once.
thread_local bool isInTurn = false;

bool hasCurrentContext() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace

// The calling thread runs the game while this lasts, and first runs what other threads have queued.
class JniHost::Turn {
public:
    explicit Turn(JniHost& host) : lock(host.gameLock, std::defer_lock), isOuter(!isInTurn) {
        if (!isOuter) return;
        lock.lock();
        isInTurn = true;
        host.takeQueued();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        if (isOuter) isInTurn = false;
    }

private:
    std::unique_lock<std::mutex> lock;
    bool isOuter;
};

JniHost& JniHost::get() {
    static auto* host = new JniHost;
    return *host;
}

void JniHost::keepMachine(JavaVM* machine) {
    bridge.emplace(machine);
    engine::setJavaBridge(&*bridge);
    engine::setUrlOpener(openInApp);
}

void JniHost::takeGameThread() {
    const Turn turn(*this);
    setDrawingThread(std::this_thread::get_id());
    isLaunched = hasSurface = takesAnswers = true;
}

void JniHost::takeAnswers() {
    const Turn turn(*this);
}

// By trying again and again, as a sanitizer that watches the threads sees a lock's plain tries but not every
// timed wait.
bool JniHost::takeGameLockWithin(std::chrono::milliseconds longest) {
    constexpr std::chrono::milliseconds kPause{5};
    const auto end = std::chrono::steady_clock::now() + longest;
    while (!gameLock.try_lock()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

// The process's end frees what the game holds, on the thread that ends it, while the app's threads may
// still call: the turn under way ends first, and none begins after it. A turn that runs on longer is the
// one that ends the process, which waits for this.
void JniHost::stopForEnd() {
    if (!takeGameLockWithin(kLongestTurnAtEnd)) {
        engine::logError("The process ended while the game ran on for more than {} s",
                         std::chrono::duration<float>(kLongestTurnAtEnd).count());
        return;
    }
    // The lock is kept for good, and the threads that read ahead end before the library goes.
    if (isLaunched) engine::director().endThreads();
}

void JniHost::createSurface(int width, int height) {
    if (!hasCurrentContext()) {
        engine::logError("A surface was created on a thread with no current GL context");
        return;
    }
    const Turn turn(*this);
    createSurfaceNow(width, height);
}

// A GL view tells of a lost context only by creating its surface again, so a second creation loses the
// first one's objects, as its end would have.
void JniHost::createSurfaceNow(int width, int height) {
    const bool isSizeToCome = width == 0 && height == 0;
    if (!isSizeToCome && !isSideInRange(width, height, "created")) return;
    if (hasSurface) loseSurface();
    setDrawingThread(std::this_thread::get_id());
    hasSurface = true;
    if (!isLaunched) {
        if (!isSizeToCome) launchNow(width, height);
    } else if (renderer->remakeObjects()) {
        isDestroyed = false;
        lastFrame.reset();
        if (!isSizeToCome) changeSurfaceNow(width, height);
    } else {
        engine::logError("The new GL context refuses the shaders: nothing is drawn");
        hasSurface = false;
    }
    if (!hasSurface) setDrawingThread({});
}

void JniHost::launchNow(int width, int height) {
    isLaunched = launch(width, height);
    hasSurface = isLaunched;
}

// The app unpacks the resources into a folder of its own, and keeps the save in its documents.
bool JniHost::launch(int width, int height) {
    engine::givePicturesPagesOfTheirOwn();
    takesAnswers = true;
    const std::string resources =
        engine::callJavaForString({kEngineClass, "getResourceFolder", "()Ljava/lang/String;"});
    const std::string documents = XQSystemUtils::getAppDocumentPath();
    if (documents.empty()) engine::logError("The app gave no document folder: progress is not saved");

    const auto openDevices = [this, width, height]() -> std::optional<engine::Size> {
        renderer = engine::GlRenderer::create();
        if (!renderer) {
            engine::logError("The GL context refuses the shaders: the game cannot start");
            return std::nullopt;
        }
        engine::setRenderer(renderer.get());
        engine::audio().setDevice(std::make_unique<engine::MixerDevice>());
        return engine::Size(static_cast<float>(width), static_cast<float>(height));
    };
    return startGame({.resources = resources,
                      .saveFile = documents.empty() ? fs::path() : fs::path(documents) / kSaveFile,
                      .viewName = "Spearfall",
                      .openDevices = openDevices});
}

void JniHost::changeSurface(int width, int height) {
    if (!isOnDrawingThread("surface change")) return;
    const Turn turn(*this);
    changeSurfaceNow(width, height);
}

// The game lays itself out again at its next tick; a full one follows, so that the re-layout falls due
// before anything is drawn at the new size.
void JniHost::changeSurfaceNow(int width, int height) {
    if (hasSurface && !isLaunched) {  // Created with no size.
        if (isSideInRange(width, height, "changed")) launchNow(width, height);
        if (!hasSurface) setDrawingThread({});
        return;
    }
    if (!canPlay("surface change") || !isSideInRange(width, height, "changed")) return;
    engine::View& view = *engine::director().getView();
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    if (view.getSurfaceSize() == size) return;
    view.setSurfaceSize(size);
    engine::director().changeScreenSize(width, height);
    lastFrame.reset();
}

void JniHost::destroySurface() {
    if (!isOnDrawingThread("surface's end")) return;
    const Turn turn(*this);
    destroySurfaceNow();
}

void JniHost::destroySurfaceNow() {
    if (!hasSurface) {
        engine::logError("A surface was destroyed that had not been created");
        return;
    }
    loseSurface();
    setDrawingThread({});
    takeQueued();  // From now on other threads run their calls themselves, after these.
}

void JniHost::loseSurface() {
    hasSurface = false;
    if (!isLaunched) return;
    renderer->loseContext();
    engine::input().cancelAllTouches();
    downPointers.reset();
}

JniHost::FrameResult JniHost::frame() {
    if (!isOnDrawingThread("frame")) return FrameResult::notDrawn;
    const Turn turn(*this);
    if (!canPlay("frame")) return FrameResult::notDrawn;
    if (!hasCurrentContext()) {
        engine::logError("A frame came on a thread with no current GL context: nothing is drawn");
        return FrameResult::notDrawn;
    }
    const auto start = std::chrono::steady_clock::now();
    engine::callJava({kEngineClass, "runQueued", "()V"});
    engine::director().tick(takeFrameTime());
    engine::director().draw();
    // What is left of a frame at 60 a second; the app shows the frame once this returns.
    engine::director().workAhead(std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::nanoseconds(1'000'000'000 / 60) - (std::chrono::steady_clock::now() - start)));
    renderer->endFrame();
    return engine::director().getIsExitRequested() ? FrameResult::gameEnded : FrameResult::drawn;
}

float JniHost::takeFrameTime() {
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(lastFrame, now);
    if (!last) return engine::kTickSeconds;
    return std::min(std::chrono::duration<float>(now - *last).count(), kLongestFrame);
}

void JniHost::touch(int pointerId, int phase, float x, float y) {
    if (!isTouchValid(pointerId, phase, x, y)) return;
    runOrQueue(WaitingCalls::Call{
        .kind = static_cast<WaitingCalls::Kind>(phase), .pointerId = pointerId, .x = x, .y = y});
}

bool JniHost::isTouchValid(int pointerId, int phase, float x, float y) {
    if (pointerId < 0 || pointerId >= kMostPointers) {
        engine::logError("A touch came with the pointer id {}, which is not from 0 to {}", pointerId,
                         kMostPointers - 1);
        return false;
    }
    if (phase < 0 || phase > static_cast<int>(Phase::cancel)) {
        engine::logError("A touch came with the phase {}, which is not from 0 to 3", phase);
        return false;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::logError("A touch came at ({}, {}), which is not on the surface", x, y);
        return false;
    }
    return true;
}

static_assert(static_cast<int>(JniHost::Phase::cancel) == static_cast<int>(WaitingCalls::Kind::cancel),
              "a touch waits with its phase as its kind");

void JniHost::touchNow(int pointerId, Phase phase, float x, float y) {
    if (!canPlay("touch")) return;
    if (phase != Phase::down && !downPointers.test(pointerId)) {
        engine::logError("Pointer {} moved, lifted or was cancelled without going down", pointerId);
        return;
    }

    engine::Input& input = engine::input();
    const engine::Vec2 location = toDesign(x, y);
    downPointers.set(pointerId, phase == Phase::down || phase == Phase::move);
    switch (phase) {
        case Phase::down: input.beginTouch(pointerId, location); break;
        case Phase::move: input.moveTouch(pointerId, location); break;
        case Phase::up: input.endTouch(pointerId, location); break;
        case Phase::cancel: input.cancelTouch(pointerId); break;
    }
}

engine::Vec2 JniHost::toDesign(float x, float y) const {
    const engine::View& view = *engine::director().getView();
    return view.getDesignToSurface().inverse().apply({x, view.getSurfaceSize().height - y});
}

void JniHost::pressBack() {
    runOrQueue(WaitingCalls::Call{.kind = WaitingCalls::Kind::back});
}

void JniHost::pressBackNow() {
    if (!canPlay("back key")) return;
    engine::input().releaseKey(engine::Key::escape);
}

void JniHost::pause() {
    runOrQueue(WaitingCalls::Call{.kind = WaitingCalls::Kind::pause});
}

void JniHost::pauseNow() {
    if (!isLaunched) {
        engine::logError("The app paused before the game launched");
    } else if (isPaused) {
        engine::logError("The app paused twice");
    } else {
        isPaused = true;
        engine::director().enterBackground();
    }
}

void JniHost::resume() {
    runOrQueue(WaitingCalls::Call{.kind = WaitingCalls::Kind::resume});
}

void JniHost::resumeNow() {
    if (!isPaused) {
        engine::logError("The app resumed without a pause");
        return;
    }
    isPaused = false;
    lastFrame.reset();
    engine::director().enterForeground();
}

void JniHost::destroy() {
    runOrQueue(WaitingCalls::Call{.kind = WaitingCalls::Kind::destroy});
}

// The game's services last as long as the process, so a new activity goes on with the same game.
void JniHost::destroyNow() {
    if (!isLaunched || isDestroyed) {
        engine::logError("The app was destroyed {}", isDestroyed ? "twice" : "before the game launched");
        return;
    }
    isDestroyed = true;
    if (hasSurface) destroySurfaceNow();
    engine::preferences().flush();
}

void JniHost::deliver(Answer answer) {
    runOrQueue(std::move(answer));
}

// With no drawing thread, the call waits too, behind what still does, for the turn that this thread takes.
template <class Call>
void JniHost::runOrQueue(Call call) {
    if (isInTurn) {
        run(call);
        return;
    }
    bool isDropping = false;
    bool isForDrawing = false;
    {
        const std::scoped_lock lock(queueLock);
        if constexpr (std::is_same_v<Call, Answer>) {
            waiting.post(std::move(call));
        } else {
            isDropping = waiting.post(call);
        }
        isForDrawing = drawingThread != std::thread::id() && drawingThread != std::this_thread::get_id();
    }
    if (isDropping) {
        engine::logError(
            "Touches come faster than a hand gives them: past {} waiting for a frame, new ones are "
            "dropped until the frames catch up",
            WaitingCalls::kMostTouches);
    }
    if (isForDrawing) return;
    const Turn turn(*this);  // Which takes the call in, after any that still wait.
}

void JniHost::run(const WaitingCalls::Call& call) {
    using Kind = WaitingCalls::Kind;
    switch (call.kind) {
        case Kind::down:
        case Kind::move:
        case Kind::up:
        case Kind::cancel: touchNow(call.pointerId, static_cast<Phase>(call.kind), call.x, call.y); break;
        case Kind::back: pressBackNow(); break;
        case Kind::pause: pauseNow(); break;
        case Kind::resume: resumeNow(); break;
        case Kind::destroy: destroyNow(); break;
    }
}

void JniHost::run(const Answer& answer) {
    if (!takesAnswers) {
        engine::logError("The {} callback came before the game launched", answer.getName());
        return;
    }
    answer.give();
}

bool JniHost::isOnDrawingThread(std::string_view what) {
    const std::scoped_lock lock(queueLock);
    if (drawingThread == std::thread::id() || drawingThread == std::this_thread::get_id()) return true;
    engine::logError("A {} came on a thread other than the one that created the surface", what);
    return false;
}

void JniHost::setDrawingThread(std::thread::id thread) {
    const std::scoped_lock lock(queueLock);
    drawingThread = thread;
}

// Only what was queued when it began, and a bounded number of answers, so that a thread that posts
// without pause cannot hold up the frame; a call that it runs may take in what is queued after it.
void JniHost::takeQueued() {
    WaitingCalls::Taken taken;
    {
        const std::scoped_lock lock(queueLock);
        taken = waiting.take(kMostAnswersATurn);
    }
    for (const WaitingCalls::Call& call : taken.calls) run(call);
    for (const WaitingCalls::AnswerRun& given : taken.answers) {
        for (std::uint32_t count = given.count; count > 0; --count) run(given.answer);
    }
}

bool JniHost::canPlay(std::string_view what) const {
    if (isLaunched && hasSurface) return true;
    const char* when = !isLaunched   ? "before the first surface"
                       : isDestroyed ? "after destroy"
                                     : "without a surface";
    engine::logError("A {} came {}", what, when);
    return false;
}

bool JniHost::isSideInRange(int width, int height, std::string_view what) {
    const auto isSide = [](int side) { return side > 0 && side <= kLargestSide; };
    if (isSide(width) && isSide(height)) return true;
    engine::logError("A surface of {} x {} pixels was {}: sides go from 1 to {}", width, height, what,
                     kLargestSide);
    return false;
}
