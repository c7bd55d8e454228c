// The standard card: a background, a picture, a check button and, if wanted, a close button.
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"
#include "popups/PopupAbstract.h"

class XQAlignmentWriggleMenu;

class PopupBase : public PopupAbstract {
protected:
    static constexpr char kCloseMenuName[] = "closeMenu";
    static constexpr int kCloseButtonTag = 1;
    static constexpr float kButtonY = -78;  // From the middle of the window.

    // Background, elements and menu, in that order; for the end of a card's init.
    void createCard();
    virtual void createElements() {}
    virtual void createMenu();
    void createCloseMenu();
    void setupContent(const std::string& file);

    // A menu of one button, centred on the position.
    XQAlignmentWriggleMenu* addButton(const std::string& file, engine::Size margin, engine::Vec2 position,
                                      engine::MenuItem::Callback onPressed);

    virtual void listenerMenu() { listenerCloseMenu(); }
    void listenerCloseMenu();

private:
    void createBackground();
};
