#include "hosts/jni/JniHost.h"

#include <cmath>
#include <filesystem>

#include "app/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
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

}  // namespace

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
    gameThread = std::this_thread::get_id();
}

void JniHost::createSurface(int width, int height) {
    if (hasSurface) {
        engine::logError("A surface was created while there was one: destroy it first");
        return;
    }
    if (!isSideInRange(width, height, "created")) return;
    if (!isLaunched) {
        isLaunched = launch(width, height);
        hasSurface = isLaunched;
        return;
    }
    if (!renderer->remakeObjects()) {
        engine::logError("The new GL context refuses the shaders: nothing is drawn");
        return;
    }
    hasSurface = true;
    isDestroyed = false;
    lastFrame.reset();
    takeGameThread();
    changeSurface(width, height);
}

bool JniHost::launch(int width, int height) {
    engine::givePicturesPagesOfTheirOwn();
    if (!openFolders()) return false;
    auto built = engine::GlRenderer::create();
    if (!built) {
        engine::logError("The GL context refuses the shaders: the game cannot start");
        return false;
    }
    renderer = built.get();
    engine::setRenderer(std::move(built));
    engine::audio().setDevice(std::make_unique<engine::MixerDevice>());
    takeGameThread();

    initApplication();
    engine::director().openView("Spearfall", {static_cast<float>(width), static_cast<float>(height)});
    if (engine::director().launch()) return true;
    engine::logError("The game did not launch");
    return false;
}

// The app unpacks the resources into a folder of its own, and keeps the save in its documents.
bool JniHost::openFolders() {
    const std::string resources =
        engine::callJavaForString({kEngineClass, "getResourceFolder", "()Ljava/lang/String;"});
    std::error_code ignored;
    if (resources.empty() || !fs::is_directory(fs::path(resources) / "app_skin", ignored)) {
        engine::logError("No resources in the folder \"{}\" that the app gave: the game cannot start",
                         resources);
        return false;
    }
    engine::files().setRoot(resources);

    const std::string documents = XQSystemUtils::getAppDocumentPath();
    if (documents.empty()) {
        engine::logError("The app gave no document folder: progress is not saved");
    } else {
        engine::preferences().open(fs::path(documents) / kSaveFile);
    }
    return true;
}

void JniHost::changeSurface(int width, int height) {
    if (!canPlay("surface change") || !isSideInRange(width, height, "changed")) return;
    engine::View& view = *engine::director().getView();
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    if (view.getSurfaceSize() == size) return;
    view.setSurfaceSize(size);
    engine::director().changeScreenSize(width, height);
}

void JniHost::destroySurface() {
    if (!hasSurface) {
        engine::logError("A surface was destroyed that had not been created");
        return;
    }
    hasSurface = false;
    renderer->loseContext();
    engine::input().cancelAllTouches();
    downPointers.reset();
}

bool JniHost::frame() {
    if (!canPlay("frame")) return !engine::director().getIsExitRequested();
    const auto start = std::chrono::steady_clock::now();
    takeAnswers();
    engine::callJava({kEngineClass, "runQueued", "()V"});
    engine::director().tick(takeFrameTime());
    engine::director().draw();
    // What is left of a frame at 60 a second; the app shows the frame once this returns.
    renderer->workAhead(std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::nanoseconds(1'000'000'000 / 60) - (std::chrono::steady_clock::now() - start)));
    return !engine::director().getIsExitRequested();
}

float JniHost::takeFrameTime() {
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(lastFrame, now);
    if (!last) return engine::kTickSeconds;
    return std::min(std::chrono::duration<float>(now - *last).count(), kLongestFrame);
}

void JniHost::touch(int pointerId, int phase, float x, float y) {
    if (!canPlay("touch")) return;
    if (pointerId < 0 || pointerId >= kMostPointers) {
        engine::logError("A touch came with the pointer id {}, which is not from 0 to {}", pointerId,
                         kMostPointers - 1);
        return;
    }
    if (phase < 0 || phase > static_cast<int>(Phase::cancel)) {
        engine::logError("A touch came with the phase {}, which is not from 0 to 3", phase);
        return;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::logError("A touch came at ({}, {}), which is not on the surface", x, y);
        return;
    }
    const auto kind = static_cast<Phase>(phase);
    if (kind != Phase::down && !downPointers.test(pointerId)) {
        engine::logError("Pointer {} moved, lifted or was cancelled without going down", pointerId);
        return;
    }

    engine::Input& input = engine::input();
    const engine::Vec2 location = toDesign(x, y);
    downPointers.set(pointerId, kind == Phase::down || kind == Phase::move);
    switch (kind) {
        case Phase::down: input.beginTouch(pointerId, location); break;
        case Phase::move: input.moveTouch(pointerId, location); break;
        case Phase::up: input.endTouch(pointerId, location); break;
        case Phase::cancel: input.cancelTouch(pointerId); break;
    }
    renderer->keepDrawing();
}

engine::Vec2 JniHost::toDesign(float x, float y) const {
    const engine::View& view = *engine::director().getView();
    return view.getDesignToSurface().inverse().apply({x, view.getSurfaceSize().height - y});
}

void JniHost::pressBack() {
    if (!canPlay("back key")) return;
    engine::input().releaseKey(engine::Key::escape);
    renderer->keepDrawing();
}

void JniHost::pause() {
    if (!isLaunched) {
        engine::logError("The app paused before the game launched");
    } else if (isPaused) {
        engine::logError("The app paused twice");
    } else {
        isPaused = true;
        engine::director().enterBackground();
        renderer->keepDrawing();
    }
}

void JniHost::resume() {
    if (!isPaused) {
        engine::logError("The app resumed without a pause");
        return;
    }
    isPaused = false;
    lastFrame.reset();
    engine::director().enterForeground();
    renderer->keepDrawing();
}

// The game's services last as long as the process, so a new activity goes on with the same game.
void JniHost::destroy() {
    if (!isLaunched || isDestroyed) {
        engine::logError("The app was destroyed {}", isDestroyed ? "twice" : "before the game launched");
        return;
    }
    isDestroyed = true;
    if (hasSurface) destroySurface();
    engine::preferences().flush();
}

void JniHost::deliver(std::string_view what, std::function<void()> answer) {
    const std::thread::id thread = gameThread;
    if (thread == std::thread::id()) {
        engine::logError("The {} callback came before the game launched", what);
    } else if (thread == std::this_thread::get_id()) {
        answer();
        if (renderer) renderer->keepDrawing();
    } else {
        const std::scoped_lock lock(answersLock);
        answers.push_back(std::move(answer));
    }
}

void JniHost::takeAnswers() {
    std::vector<std::function<void()>> taken;
    {
        const std::scoped_lock lock(answersLock);
        taken.swap(answers);
    }
    for (const auto& answer : taken) answer();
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
