// The scene director's popup stack and processing overlay.
#include "velmoraCppLibs/scene/XQSceneDirector.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

constexpr int kPopupDepth = 1000;

constexpr std::string_view kResumeKey = "XQSceneDirector::_pauseResumeScene";
constexpr std::string_view kSlideKey = "XQSceneDirector::PopupTween";
constexpr std::string_view kSlideEndKey = "XQSceneDirector::PopupTween_finish";

// Long enough for a popup that follows at once to keep the scene locked throughout.
constexpr float kResumeDelay = 0.01F;
constexpr float kMusicReturnDelay = 0.1F;
constexpr float kMusicReturnSeconds = 1;

engine::Vec2 getOffset(const XQPopupTween& tween) {
    return tween.offset.value_or(engine::Vec2{0, -engine::windowSize().height});
}

void slide(XQLayer* popup, engine::Vec2 to, const XQPopupTween& tween, XQSceneDirector::Callback onArrived) {
    popup->setEnableAllMenu(false);
    XQScheduler::getInstance(popup)->scheduleTween([popup](engine::Vec2 place) { popup->setPosition(place); },
                                                   tween.duration, popup->getPosition(), to, tween.ease,
                                                   tween.easeParameter, kSlideKey);
    XQScheduler::getInstance(popup)->scheduleDuration(
        [onArrived = std::move(onArrived), duration = tween.duration](float elapsed) {
            if (elapsed == duration) onArrived();
        },
        tween.duration, kSlideEndKey);
}

}  // namespace

XQLayer* XQSceneDirector::getTopPopup() const {
    return popups.empty() ? nullptr : popups.back().layer.get();
}

void XQSceneDirector::setSceneLocked(bool locked) {
    if (!currentScene) return;
    XQScheduler::getInstance(currentScene)->unschedule(kResumeKey);
    if (!isPopupUnderPaused) {
        currentScene->setEnableAllMenu(!locked);
    } else if (locked) {
        pauseScene();
    } else {
        resumeScene();
    }
}

void XQSceneDirector::showPopup(XQLayer* popup) {
    if (!currentScene || !popup) return;
    lockScene();
    engine::ColourLayer* backdrop = engine::ColourLayer::create(popupBgColor);
    popups.push_back({.layer = popup, .backdrop = backdrop});
    currentScene->addChild(backdrop, kPopupDepth);
    currentScene->addChild(popup, kPopupDepth);
}

void XQSceneDirector::hidePopup() {
    if (!currentScene) return;
    const bool hadPopup = !popups.empty();
    if (hadPopup) {
        const Popup top = popups.back();
        popups.pop_back();
        top.backdrop->removeFromParent();
        top.layer->removeFromParent();
    }
    XQScheduler::getInstance(currentScene)
        ->scheduleOnce(
            [this, hadPopup, scene = currentScene.get()] {
                // A scene that is on its way out must not unlock its successor.
                if (scene == currentScene && (hadPopup || isPopupUnderPaused)) unlockScene();
            },
            kResumeDelay, kResumeKey);
}

void XQSceneDirector::showPopupTween(XQLayer* popup, const XQPopupTween& tween) {
    if (!currentScene || !popup) return;
    showPopup(popup);
    slideTopPopupIn(tween, {});
}

void XQSceneDirector::hidePopupTween(Callback onHidden, const XQPopupTween& tween) {
    if (popups.empty()) return;
    slideTopPopupOut(tween, [this, onHidden = std::move(onHidden)] {
        hidePopup();
        if (onHidden) onHidden();
    });
}

void XQSceneDirector::enablePopupTween(Callback onShown, const XQPopupTween& tween) {
    if (popups.empty()) return;
    getTopPopup()->setVisible(true);
    slideTopPopupIn(tween, std::move(onShown));
}

void XQSceneDirector::disablePopupTween(Callback onHidden, const XQPopupTween& tween) {
    if (popups.empty()) return;
    slideTopPopupOut(tween, [popup = getTopPopup(), onHidden = std::move(onHidden)] {
        popup->setVisible(false);
        if (onHidden) onHidden();
    });
}

void XQSceneDirector::slideTopPopupIn(const XQPopupTween& tween, Callback onArrived) {
    const Popup& top = popups.back();
    top.backdrop->setOpacity(0);
    top.backdrop->runAction(act::fadeTo(tween.duration, popupBgColor.a));
    top.layer->setPosition(getOffset(tween));
    slide(top.layer, {}, tween, [popup = top.layer.get(), onArrived = std::move(onArrived)] {
        popup->setEnableAllMenu(true);
        if (onArrived) onArrived();
    });
}

void XQSceneDirector::slideTopPopupOut(const XQPopupTween& tween, Callback onArrived) {
    const Popup& top = popups.back();
    top.backdrop->runAction(act::fadeOut(tween.duration));
    if (top.layer->getPosition() == getOffset(tween)) top.layer->setVisible(false);
    slide(top.layer, getOffset(tween), tween, std::move(onArrived));
}

void XQSceneDirector::showProcessing() {
    if (std::exchange(isProcessing, true)) return;
    XQAudio::getInstance()->stopBGM();
    showPopup(XQLayer::create());
}

void XQSceneDirector::hideProcessing() {
    if (!std::exchange(isProcessing, false)) return;
    hidePopup();
    XQScheduler::getInstance()->scheduleOnce(
        [] {
            XQAudio* audio = XQAudio::getInstance();
            audio->resumeBGM();
            audio->setBGMVolume(0);
            audio->fadeToBGM(kMusicReturnSeconds, 1);
        },
        kMusicReturnDelay);
}
