// The base of every screen, popup and overlay: it switches their input and pauses their parts together.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "velmoraCppLibs/scene/XQAbstact.h"

class XQLayer : public engine::Layer, public XQAbstact {
public:
    using NodeList = std::vector<engine::Retained<engine::Node>>;
    using MenuList = std::vector<engine::Retained<engine::Menu>>;

    static XQLayer* create() { return engine::create<XQLayer>(); }

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    // Ends the layer's timers, empties its three lists and drops its listeners.
    void onExit() override;

    // pauseProcess and resumeProcess run once for each change, however often these are called.
    void pause() override;
    void resume() override;
    virtual void pauseProcess();
    virtual void resumeProcess();
    bool getIsPaused() const { return isPaused; }
    // A parent that passes its pause and resume down skips this layer.
    bool getIsPassivedPauseAndResume() const { return isPassivedPauseAndResume; }
    void setIsPassivedPauseAndResume(bool passived) { isPassivedPauseAndResume = passived; }

    // Nodes paused and resumed with the layer.
    NodeList& getPauseChildVec() { return pauseChildVec; }
    // Nodes faded out while the layer is paused.
    NodeList& getPauseToFadeNodeVec() { return pauseToFadeNodeVec; }
    // The menus that setEnableAllMenu switches.
    MenuList& getMenuChildVec() { return menuChildVec; }

    // Switches the listed menus, and the layer's touch and back-key listeners with them.
    virtual void setEnableAllMenu(bool enable);
    // Switches them off and holds them off through resumes and the scene's switch, or lets them go again.
    void setPassivedDisableAllMenu(bool passived);
    bool getIsPassivedAllMeneu() const { return isPassivedAllMeneu; }
    void setIsPassivedAllMeneu(bool passived) { isPassivedAllMeneu = passived; }

    // Hands the back key to the scene director.
    void setEnableBackScene(bool enable);
    // True from the end of the enter transition to the start of the exit transition.
    bool getIsEnabledBackScene() const { return isEnabledBackScene; }
    void setIsEnabledBackScene(bool enabled) { isEnabledBackScene = enabled; }

    // Sends touches to onTouchBegan and its kin, and swallows those that are claimed.
    void setEnableSingleTouch(bool enable);
    // Sends touches to onTouchesBegan and its kin, and swallows none.
    void setEnableMultiTouch(bool enable);
    // Called with the location of every touch that begins; turns single touch on.
    void setTouchPointCallback(std::function<void(engine::Vec2)> callback);
    // The finger that began last; handlers that follow one finger ignore the others.
    void setCurrentSingleTouch(const engine::Touch& touch) { currentSingleTouch = &touch; }
    bool getIsCurrentSingleTouch(const engine::Touch& touch) const { return &touch == currentSingleTouch; }
    // Claims the touch and makes it the current one.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
    virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}
    virtual void onTouchesBegan(engine::Touches /*touches*/) {}
    virtual void onTouchesMoved(engine::Touches /*touches*/) {}
    virtual void onTouchesEnded(engine::Touches /*touches*/) {}
    virtual void onTouchesCancelled(engine::Touches /*touches*/) {}

    // Null while switched off.
    engine::KeyListener* getListenerBackSceneKey() const { return listenerBackSceneKey; }
    void setListenerBackSceneKey(engine::KeyListener* listener) { listenerBackSceneKey = listener; }
    engine::TouchListener* getListenerSingleTouch() const { return listenerSingleTouch; }
    void setListenerSingleTouch(engine::TouchListener* listener) { listenerSingleTouch = listener; }
    engine::MultiTouchListener* getListenerMultiTouch() const { return listenerMultiTouch; }
    void setListenerMultiTouch(engine::MultiTouchListener* listener) { listenerMultiTouch = listener; }

    bool getIsCleanupTexturesOnEnter() const { return isCleanupTexturesOnEnter; }
    void setIsCleanupTexturesOnEnter(bool cleanup) { isCleanupTexturesOnEnter = cleanup; }

    // A hook for screens whose pictures can change while they are shown.
    virtual void updateLiveSkin() {}

    // Whether the node is a layer that has asked to be left out when a pause or resume is passed down.
    static bool getIsSkippedByPause(const engine::Node* node);

protected:
    // A timer that pauses and ends with the layer. Under a key it replaces the one that waits there.
    void after(float seconds, std::function<void()> task, std::string_view key = {});

private:
    void onKeyReleased(engine::Key key) const;
    std::string getFadeKey(std::size_t index) const;
    void fadeListedNodes(int opacity, bool atOnce);

    bool isPaused = false;
    bool isPassivedPauseAndResume = false;
    bool isPassivedAllMeneu = false;
    bool isEnabledBackScene = false;
    bool isCleanupTexturesOnEnter = false;
    engine::Retained<engine::KeyListener> listenerBackSceneKey;
    engine::Retained<engine::TouchListener> listenerSingleTouch;
    engine::Retained<engine::MultiTouchListener> listenerMultiTouch;
    NodeList pauseChildVec;
    MenuList menuChildVec;
    NodeList pauseToFadeNodeVec;
    const engine::Touch* currentSingleTouch = nullptr;  // Only compared: the touch may be gone.
    std::function<void(engine::Vec2)> touchPointCallback;
};
