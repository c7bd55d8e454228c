/*
 * Builds the standard card out of ScreenParts and gives its buttons a shared way to close.
 * createCard runs the steps, and subclasses replace createElements, createMenu or listenerMenu to
 * change the content or what the check button does.
 */
#include "popups/PopupBase.h"

#include "ui/ScreenParts.h"

using ScreenParts::fromCentre;

void PopupBase::createCard() {
    createBackground();
    createElements();
    createMenu();
}

void PopupBase::createBackground() {
    // Set before the other steps; until then the base class ignores taps outside.
    background = ScreenParts::createPicture("popup_bgB.png", fromCentre(0, 0));
    addChild(background);
}

void PopupBase::createMenu() {
    addButton("popup_btnCheck.png", {80, 20}, fromCentre(0, kButtonY), [this](auto*) { listenerMenu(); });
}

void PopupBase::createCloseMenu() {
    auto* menu =
        addButton("popup_btnClose.png", {20, 20}, fromCentre(85, 90), [this](auto*) { listenerCloseMenu(); });
    // The name and the tag let a subclass find the menu and its button later, as PopupReward does
    // to fade them out.
    menu->setName(kCloseMenuName);
    menu->getChildren().front()->setTag(kCloseButtonTag);
}

void PopupBase::setupContent(const std::string& file) {
    addChild(ScreenParts::createPicture(file, fromCentre(0, 19)));
}

XQAlignmentWriggleMenu* PopupBase::addButton(const std::string& file, engine::Size margin,
                                             engine::Vec2 position, engine::MenuItem::Callback onPressed) {
    auto* menu = ScreenParts::addMenu(this, position, 0);
    menu->addChild(ScreenParts::createButton(ScreenParts::createButtonImage(file, margin), nullptr,
                                             std::move(onPressed)));
    ScreenParts::anchorChildren(*menu, XQAlignBounding::centre);
    return menu;
}

void PopupBase::listenerCloseMenu() {
    ScreenParts::playTouchSound();
    closePopup();
}
