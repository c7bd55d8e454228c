// The pieces that most screens are built from. A missing picture leaves a gap, never a null.
#pragma once

#include <string>

#include "data/kThemeColorData.h"
#include "engine/scene/MenuItem.h"
#include "velmoraCppLibs/display/XQAlignmentWriggleMenu.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQLayer.h"

namespace ScreenParts {

constexpr int kGroundDepth = -100;
constexpr int kMenuDepth = 100;

// The palette of the screens that belong to no theme.
const kThemeColorData& getMenuColours();

// A point given from the middle of the window.
engine::Vec2 fromCentre(float x, float y);

void playTouchSound();

// Fills the window behind everything else.
void addGround(engine::Node* layer, engine::Rgb colour);

// The anchor is snapped to a whole point.
XQSprite* createPicture(const std::string& file, engine::Vec2 position, engine::Vec2 anchor = {0.5F, 0.5F});

// The same, in the current language.
XQSprite* createText(const std::string& file, engine::Vec2 position, engine::Vec2 anchor = {0.5F, 0.5F});

// The points by which a text picture is raised in the current language; mostly 0.
float getTextRaise(const std::string& file);

// A picture whose clear margin widens its touch area.
XQSprite* createButtonImage(const std::string& file, engine::Size margin, engine::Vec2 centre = {});

engine::MenuItem* createButton(XQSprite* normal, XQSprite* pressed, engine::MenuItem::Callback onPressed);

// One white picture, tinted until it is pressed.
engine::MenuItem* createTintedButton(const std::string& file, engine::Size margin, engine::Vec2 centre,
                                     engine::Rgb tint, engine::MenuItem::Callback onPressed);

// An empty menu that the layer's menu switches reach.
template <class Menu = XQAlignmentWriggleMenu>
Menu* addMenu(XQLayer* layer, engine::Vec2 position, int depth = kMenuDepth) {
    Menu* menu = Menu::create();
    menu->setPosition(position);
    layer->addChild(menu, depth);
    layer->getMenuChildVec().emplace_back(menu);
    return menu;
}

// Brings that point of the children's box onto the group's origin, and the children onto whole points.
void anchorChildren(XQAlignmentAbstact& group, XQAlignBounding point);

// The back button in the lower left corner, which fades while the layer is paused.
XQAlignmentWriggleMenu* addBackMenu(XQLayer* layer, engine::Rgb tint, engine::MenuItem::Callback onPressed);

// The animated offer of a rewarded ad in the lower right corner, which fades likewise. It is hidden
// until it is offered.
XQAlignmentMenu* addRewardMenu(XQLayer* layer, engine::MenuItem::Callback onPressed);
void offerRewardIfDue(engine::Menu* rewardMenu);

}  // namespace ScreenParts
