#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FadeTransition.h"

namespace engine {
namespace {

// The work ahead is planned by what like work took before, and a step that takes longer than planned ends
// after the budget: by up to 0.26 ms in a run of the bench's tour of the game. So it plans to end sooner.
constexpr std::chrono::microseconds kWorkAheadMargin{500};

// For a scene that has already been told that its exit starts.
void dismiss(Scene* scene) {
    if (!scene) return;
    scene->onExit();
    scene->onCleanup();
    releaseLater(scene);
}

}  // namespace

float Director::Fade::getCover() const {
    return 1 - std::abs(2 * elapsed / duration - 1);
}

View& Director::openView(std::string name, Size frameSize) {
    return view.emplace(std::move(name), frameSize);
}

void Director::replaceScene(Scene* scene) {
    const Retained<Scene> neverShown = std::exchange(nextScene, scene);
    if (neverShown && neverShown != scene) {
        neverShown->onCleanup();
        releaseLater(neverShown);
    }
}

bool Director::launch() {
    const bool isLaunched = application && application->onLaunch();
    drainReleasePool();
    return isLaunched;
}

void Director::enterBackground() {
    input().cancelAllTouches();
    if (application) application->onEnterBackground();
    preferences().flush();
    drainReleasePool();
}

void Director::enterForeground() {
    if (application) application->onEnterForeground();
    drainReleasePool();
}

void Director::changeScreenSize(int width, int height) {
    if (application) application->onScreenSizeChanged(width, height);
}

// The threads end first, while all that they use is there: the game's, then the sheet reader, which hands
// pictures to the renderer, and with the sound the effects' reader. The host then lets the renderer go,
// which ends its decoders.
void Director::endThreads() {
    if (application) application->endThreads();
    frameCache().endPreparing();
    audio().endPreparing();
}

void Director::shutDown() {
    endThreads();
    if (application) application->onShutDown();
    replaceScene(nullptr);
    if (fade) dismiss(std::exchange(fade, std::nullopt)->outgoing);
    if (runningScene) runningScene->onExitTransitionStart();
    dismiss(std::exchange(runningScene, nullptr));
    input().removeAllListeners();
    actionRunner().sweep();
    drainReleasePool();
    audio().end();
    preferences().flush();
}

void Director::tick(float seconds) {
    if (!isAnimating) return;
    scheduler().step(seconds);
    actionRunner().step(seconds * scheduler().getTimeScale());
    if (nextScene) {
        switchScene();
    } else if (fade) {
        advanceFade(seconds);
    }
    drainReleasePool();
}

void Director::switchScene() {
    const Retained<Scene> requested = std::exchange(nextScene, nullptr);
    const auto* transition = dynamic_cast<FadeTransition*>(requested.get());
    const Retained<Scene> incoming = transition ? transition->getScene() : requested.get();

    float cover = 0;
    if (fade) {
        cover = interruptFade();
    } else if (runningScene) {
        runningScene->onExitTransitionStart();
    }

    if (transition && transition->getDuration() > 0) {
        const float duration = transition->getDuration();
        fade = Fade{runningScene, transition->getColour(), duration, cover * duration / 2};
        runningScene = incoming;
        incoming->onEnter();
    } else {
        dismiss(runningScene);
        runningScene = incoming;
        incoming->onEnter();
        incoming->onEnterTransitionFinished();
    }
}

// Keeps whichever scene is on show as the one to leave, and returns how far it is covered.
float Director::interruptFade() {
    Fade interrupted = *std::exchange(fade, std::nullopt);
    runningScene->onExitTransitionStart();
    if (interrupted.getIsShowingOutgoing()) std::swap(runningScene, interrupted.outgoing);
    dismiss(interrupted.outgoing);
    return interrupted.getCover();
}

void Director::advanceFade(float seconds) {
    fade->elapsed += seconds;
    if (fade->elapsed + seconds / 2 < fade->duration) return;
    dismiss(std::exchange(fade, std::nullopt)->outgoing);
    runningScene->onEnterTransitionFinished();
}

void Director::draw(Node* overlay) {
    if (!view) return;
    renderer().beginTarget(kNoTexture, view->getSurfaceSize(), withAlpha(kBlack));
    Canvas canvas(view->getDesignToSurface(), view->getFrameOnSurface());
    Scene* shown = fade && fade->getIsShowingOutgoing() ? fade->outgoing : runningScene;
    if (shown) shown->visit(canvas, {}, 1);
    if (fade) canvas.fillRect({{}, view->getDesignSize()}, {}, fade->colour, fade->getCover());
    if (overlay) overlay->visit(canvas, {}, 1);
}

void Director::workAhead(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget - kWorkAheadMargin;
    const auto left = [end] {
        return std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
    };
    returnDueFreePages(left());
    renderer().workAhead(left());
}

Director& director() {
    static auto* global = new Director;
    return *global;
}

Size windowSize() {
    const View* view = director().getView();
    return view ? view->getDesignSize() : Size();
}

}  // namespace engine
