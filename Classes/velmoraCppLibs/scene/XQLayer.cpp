/*
 * Runs a layer's life on screen: its input listeners, its delayed tasks and what happens to its
 * nodes while it is paused. Pausing stops the listed nodes, disables menus and listeners and fades
 * further nodes to 0; resuming undoes this and fades them to 255. Those fades belong to no node
 * and are found by key, so leaving the stage must cancel them separately. The back key works only
 * between the end of the enter transition and the start of the exit transition.
 */
#include "velmoraCppLibs/scene/XQLayer.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr float kPauseFadeSeconds = 0.2F;
constexpr float kTextureCleanupDelay = 0.01F;  // By then the old scene has let go of its textures.

// Removes the listener, or enables it; a missing one is made, handed to bind and registered first.
template <class Kind, class Bind>
void switchListener(engine::Node* owner, engine::Retained<Kind>& listener, bool enable, Bind bind) {
    if (!enable) {
        // Unregistered while the field still holds it, as the reference is dropped on the next
        // line.
        if (listener) engine::input().removeListener(listener);
        listener = nullptr;
    } else if (listener) {
        // An existing listener keeps its handlers, so bind is not run a second time.
        listener->setEnabled(true);
    } else {
        listener = Kind::create();
        // The handlers are set before registration, so no event can reach a listener without them.
        bind(*listener);
        engine::input().addListener(listener, owner);
    }
}

}  // namespace

void XQLayer::onEnterTransitionFinished() {
    engine::Layer::onEnterTransitionFinished();
    isEnabledBackScene = true;
    if (isCleanupTexturesOnEnter) {
        // Bound to the layer: if it leaves the stage before the delay is over, the cleanup is
        // dropped with its other timers.
        XQScheduler::getInstance(this)->scheduleOnce(
            [] {
                engine::textureCache().removeUnused();
                // The old scene is gone, and the heap would keep its pages.
                engine::returnFreePagesSoon();
            },
            kTextureCleanupDelay);
    }
}

void XQLayer::onExitTransitionStart() {
    isEnabledBackScene = false;
    // The listener fields still hold their objects after this; onExit empties them.
    engine::input().removeListenersOf(this);
    engine::Layer::onExitTransitionStart();
}

void XQLayer::onExit() {
    XQScheduler* scheduler = XQScheduler::getInstance();
    scheduler->unscheduleTarget(this);
    // unscheduleTarget misses the fades, as they have no target. Their keys are rebuilt from the
    // list's indexes, so this must come before the list is cleared.
    for (std::size_t i = 0; i < pauseToFadeNodeVec.size(); ++i) scheduler->unschedule(getFadeKey(i));
    pauseToFadeNodeVec.clear();
    pauseChildVec.clear();
    menuChildVec.clear();
    setEnableBackScene(false);
    setEnableSingleTouch(false);
    setEnableMultiTouch(false);
    engine::Layer::onExit();
}

void XQLayer::after(float seconds, std::function<void()> task, std::string_view key) {
    // The task ends with the layer, since onExit unschedules what is bound to it.
    XQScheduler::getInstance(this)->scheduleOnce(std::move(task), seconds, key);
}

void XQLayer::pause() {
    // Only the first of several pauses does the work, so one resume is enough to undo them.
    if (!isPaused) {
        pauseProcess();
        isPaused = true;
    }
    engine::Layer::pause();
}

void XQLayer::resume() {
    engine::Layer::resume();
    // The flag is cleared as it is read, so a resume without a pause before it enables no menus
    // and starts no fades.
    if (std::exchange(isPaused, false)) resumeProcess();
}

void XQLayer::pauseProcess() {
    // Walks a copy, so a node that changes the list from within its pause does not upset the loop.
    for (const auto& node : NodeList(pauseChildVec)) {
        if (node && !getIsSkippedByPause(node)) node->pause();
    }
    if (!isPassivedAllMeneu) setEnableAllMenu(false);
    // In the background no tick would come to finish the fade.
    const XQSceneDirector* director = XQSceneDirector::getFinalInstance();
    // Without a director the layer counts as being in the foreground, and the nodes fade
    // gradually.
    fadeListedNodes(0, director && director->getIsLeave());
}

void XQLayer::resumeProcess() {
    for (const auto& node : NodeList(pauseChildVec)) {
        if (node && !getIsSkippedByPause(node)) node->resume();
    }
    // Menus made passive were left alone by the pause, and enabling them here would undo
    // setPassivedDisableAllMenu.
    if (!isPassivedAllMeneu) setEnableAllMenu(true);
    fadeListedNodes(255, false);
}

bool XQLayer::getIsSkippedByPause(const engine::Node* node) {
    const auto* layer = dynamic_cast<const XQLayer*>(node);
    return layer && layer->isPassivedPauseAndResume;
}

std::string XQLayer::getFadeKey(std::size_t index) const {
    // The key names a place in the list, not a node. If the list is reordered during a fade, the
    // key finds the fade of another node.
    return fmt::format("XQLayer::_pauseToFadeNode_{}_{}", fmt::ptr(this), index);
}

// The fades are bound to no node, as they must run while the layer is paused.
void XQLayer::fadeListedNodes(int opacity, bool atOnce) {
    for (std::size_t i = 0; i < pauseToFadeNodeVec.size(); ++i) {
        const engine::Retained<engine::Node> node = pauseToFadeNodeVec[i];
        const std::string key = getFadeKey(i);
        // The running fade is stopped before the opacity is read. A resume that catches a node at
        // 120 on its way to 0 thus starts a new fade from 120 to 255.
        XQScheduler::getInstance()->unschedule(key);
        if (!node || !node->getParent()) continue;
        const int from = XQDisplayUtils::getFadeOpacity(node);
        // A node already at its goal needs no tween: at 0 it is set once more, at 255 it is left
        // as it is.
        if (atOnce || (from == opacity && opacity == 0)) {
            XQDisplayUtils::setFadeOpacity(node, opacity);
        } else if (from != opacity) {
            // The callback's copy of the retained node keeps it alive until the fade ends or is
            // cancelled.
            XQScheduler::getInstance()->scheduleTween(
                [node](float value) { XQDisplayUtils::setFadeOpacity(node, static_cast<int>(value)); },
                kPauseFadeSeconds, static_cast<float>(from), static_cast<float>(opacity), TweenEase::sineOut,
                0, key);
        }
    }
}

// Covers the layer's own key and touch listeners as well as the menus. Listeners that were never
// switched on are not created here.
void XQLayer::setEnableAllMenu(bool enable) {
    for (const auto& menu : menuChildVec) {
        if (menu) menu->setEnabled(enable);
    }
    if (listenerBackSceneKey) listenerBackSceneKey->setEnabled(enable);
    if (listenerSingleTouch) listenerSingleTouch->setEnabled(enable);
    if (listenerMultiTouch) listenerMultiTouch->setEnabled(enable);
}

void XQLayer::setPassivedDisableAllMenu(bool passived) {
    // While the flag is set, pausing and resuming leave menus and listeners as they are.
    isPassivedAllMeneu = passived;
    setEnableAllMenu(!passived);
}

void XQLayer::setEnableBackScene(bool enable) {
    switchListener(this, listenerBackSceneKey, enable, [this](engine::KeyListener& listener) {
        listener.onReleased = [this](engine::Key key) { onKeyReleased(key); };
    });
}

void XQLayer::onKeyReleased(engine::Key key) const {
    if (key != engine::Key::escape && key != engine::Key::backspace) return;
    // Checked here too, because switching the back key on creates or enables its listener even
    // while the layer is passive.
    if (!isEnabledBackScene || isPassivedAllMeneu) return;
    if (XQSceneDirector* director = XQSceneDirector::getFinalInstance()) director->backScene();
}

void XQLayer::setEnableSingleTouch(bool enable) {
    switchListener(this, listenerSingleTouch, enable, [this](engine::TouchListener& listener) {
        // A touch that the layer accepts goes no further to the listeners behind it.
        listener.swallows = true;
        listener.onBegan = std::bind_front(&XQLayer::onTouchBegan, this);
        listener.onMoved = std::bind_front(&XQLayer::onTouchMoved, this);
        listener.onEnded = std::bind_front(&XQLayer::onTouchEnded, this);
        listener.onCancelled = std::bind_front(&XQLayer::onTouchCancelled, this);
    });
}

void XQLayer::setEnableMultiTouch(bool enable) {
    switchListener(this, listenerMultiTouch, enable, [this](engine::MultiTouchListener& listener) {
        listener.onBegan = std::bind_front(&XQLayer::onTouchesBegan, this);
        listener.onMoved = std::bind_front(&XQLayer::onTouchesMoved, this);
        listener.onEnded = std::bind_front(&XQLayer::onTouchesEnded, this);
        listener.onCancelled = std::bind_front(&XQLayer::onTouchesCancelled, this);
    });
}

void XQLayer::setTouchPointCallback(std::function<void(engine::Vec2)> callback) {
    touchPointCallback = std::move(callback);
    // The listener is switched on even for an empty callback, which ends the calls but not the
    // layer's touch handling.
    setEnableSingleTouch(true);
}

bool XQLayer::onTouchBegan(const engine::Touch& touch) {
    // Stored before the callback runs, so the callback already finds the present touch on the
    // layer.
    setCurrentSingleTouch(touch);
    // A copy, as the callback may put another in its place.
    if (const auto callback = touchPointCallback) callback(touch.location);
    // Claims the touch with or without a callback, so its moves and its end come to the layer as
    // well.
    return true;
}
