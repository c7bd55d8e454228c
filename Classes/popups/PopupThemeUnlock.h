// The card that tells how a locked theme is opened.
#pragma once

#include "popups/PopupBase.h"

class PopupThemeUnlock : public PopupBase {
public:
    static PopupThemeUnlock* create() { return engine::create<PopupThemeUnlock>(); }
    bool init();

private:
    void createElements() override;
};
