// The base of every popup: it closes by its buttons, by the back key, or by a tap outside it.
#pragma once

#include <functional>

#include "velmoraCppLibs/scene/XQLayer.h"

class PopupAbstract : public XQLayer {
public:
    using Callback = std::function<void()>;

    bool init();
    virtual void closePopup();
    void onTouchEnded(const engine::Touch& touch) override;

    bool getIsEnableBackgroundTouch() const { return isEnableBackgroundTouch; }
    void setIsEnableBackgroundTouch(bool value) { isEnableBackgroundTouch = value; }

    // Runs as the popup starts to leave.
    const Callback& getCloseBeforeCallback() const { return closeBeforeCallback; }
    void setCloseBeforeCallback(Callback value) { closeBeforeCallback = std::move(value); }

    // Runs once the popup has left the stack: the place for whatever follows it.
    const Callback& getClosedCallback() const { return closedCallback; }
    void setClosedCallback(Callback value) { closedCallback = std::move(value); }

protected:
    engine::Node* background = nullptr;  // Its box is the inside of the popup.

private:
    bool isEnableBackgroundTouch = true;
    Callback closeBeforeCallback;
    Callback closedCallback;
};
