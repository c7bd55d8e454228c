// Switches scenes by key, stacks popups over the current one and takes the game to the background and back.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ColourLayer.h"
#include "velmoraCppLibs/scene/XQLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"
#include "velmoraCppLibs/utils/TweenEase.h"

// How a popup slides in or out.
struct XQPopupTween {
    float duration = 0.4F;
    std::optional<engine::Vec2> offset;  // Where it is when out; one window height down unless given.
    TweenEase ease = TweenEase::expoOut;
    float easeParameter = 0;
};

class XQSceneDirector : public engine::Object {
public:
    using SceneMethod = std::function<XQScene*()>;
    using Callback = std::function<void()>;

    // The framework's own director. Making it makes it the final one, so a game uses only its own.
    static XQSceneDirector* getInstance();
    // The director whose init ran last, through which the framework reaches the game's; null before any.
    static XQSceneDirector* getFinalInstance() { return finalInstance; }
    bool init();

    void addSceneMethod(SceneMethod method, const std::string& key);
    // Logs and changes nothing when the key is unknown.
    virtual void changeScene(const std::string& key);
    // What is shown for a new scene: the scene itself, or a transition to it.
    virtual engine::Scene* getTransitionScene(XQScene* scene) { return scene; }
    // What the back key does.
    virtual void backScene() {}
    XQScene* getCurrentScene() const { return currentScene; }
    std::string getCurrentSceneKey() const { return currentSceneKey; }
    std::string getPrevSceneKey() const { return prevSceneKey; }
    bool getIsHoldBackKey() const { return isHoldBackKey; }
    void setIsHoldBackKey(bool hold) { isHoldBackKey = hold; }

    void pauseScene();
    // With popups open, resumes only the top one.
    void resumeScene();
    // Pauses the scene, or only switches its menus off, as getIsPopupUnderPaused says.
    void lockScene() { setSceneLocked(true); }
    void unlockScene() { setSceneLocked(false); }

    // Going to the background and coming back.
    virtual void leave();
    virtual void become();
    bool getIsLeave() const { return isLeave; }

    void showPopup(XQLayer* popup);
    // The popup takes no input until it has arrived.
    void showPopupTween(XQLayer* popup, const XQPopupTween& tween = {});
    // Removes whichever popup is on top; what lies under it goes on in the next tick.
    void hidePopup();
    void hidePopupTween(Callback onHidden = {}, const XQPopupTween& tween = {});
    // Slide the top popup back in, or out of sight, while it stays on the stack.
    void enablePopupTween(Callback onShown = {}, const XQPopupTween& tween = {});
    void disablePopupTween(Callback onHidden = {}, const XQPopupTween& tween = {});
    // Null when no popup is open.
    XQLayer* getTopPopup() const;
    bool getIsPopupUnderPaused() const { return isPopupUnderPaused; }
    void setIsPopupUnderPaused(bool paused) { isPopupUnderPaused = paused; }
    engine::Rgba getPopupBgColor() const { return popupBgColor; }
    void setPopupBgColor(engine::Rgba colour) { popupBgColor = colour; }

    // A popup that blocks the screen while the game waits for something outside it.
    virtual void showProcessing();
    virtual void hideProcessing();
    bool getIsProcessing() const { return isProcessing; }

protected:
    // Whether the key has a factory; logs when it has none.
    bool checkSceneKey(const std::string& key) const;
    // Forgets the popups and makes a fresh scene of the current key current, without showing it.
    XQScene* buildCurrentScene();

    bool isProcessing = false;

private:
    struct Popup {
        engine::Retained<XQLayer> layer;
        engine::Retained<engine::ColourLayer> backdrop;
    };

    void setSceneLocked(bool locked);
    void slideTopPopupIn(const XQPopupTween& tween, Callback onArrived);
    void slideTopPopupOut(const XQPopupTween& tween, Callback onArrived);

    static inline XQSceneDirector* finalInstance = nullptr;

    bool isLeave = false;
    bool isPopupUnderPaused = true;
    bool isHoldBackKey = false;
    engine::Retained<XQScene> currentScene;
    std::string currentSceneKey;
    std::string prevSceneKey;
    engine::Rgba popupBgColor{0, 0, 0, 127};
    engine::Retained<XQLayer> leaveBlockerLayer;
    std::vector<Popup> popups;  // Bottom first.
    std::map<std::string, SceneMethod> sceneMethodMp;
};
