/*
 * Builds the pictures, buttons and corner menus that screens share. Texts are pictures whose file
 * name is first put into the current language, and tinted buttons are put together from two button
 * images. The corner menus are entered both in the layer's menu list, through addMenu, and in its
 * list of nodes that fade on pause. The reward menu is built hidden, and offerRewardIfDue has to
 * be called later to bring it up.
 */
#include "ui/ScreenParts.h"

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr int kMenuTheme = 1;  // The menus wear the first hunt's colours.

}  // namespace

namespace ScreenParts {

const kThemeColorData& getMenuColours() {
    // Index 1 is read directly, so the theme colours must be loaded with at least two entries
    // before a menu asks.
    return getData().getThemeColorDataVec()[kMenuTheme];
}

engine::Vec2 fromCentre(float x, float y) {
    return engine::windowSize().centre() + engine::Vec2(x, y);
}

void playTouchSound() {
    XQAudio::getInstance()->playFX("menu_touch.wav");
}

void addGround(engine::Node* layer, engine::Rgb colour) {
    layer->addChild(engine::ColourLayer::create(withAlpha(colour)), kGroundDepth);
}

XQSprite* createPicture(const std::string& file, engine::Vec2 position, engine::Vec2 anchor) {
    XQSprite* picture = XQSprite::createOrEmpty(file);
    picture->setPosition(position);
    picture->setAnchor(anchor);
    // Works on the anchor, so it has to follow setAnchor.
    picture->fixAnchorFocus();
    return picture;
}

XQSprite* createText(const std::string& file, engine::Vec2 position, engine::Vec2 anchor) {
    return createPicture(getData().getLanguageFileName(file), position, anchor);
}

// Takes the plain file name, as createText does, and looks the raise up under the name in the
// current language.
float getTextRaise(const std::string& file) {
    const AppData& data = getData();
    return data.getTextImageAlignY(data.getLanguageFileName(file));
}

XQSprite* createButtonImage(const std::string& file, engine::Size margin, engine::Vec2 centre) {
    XQSprite* image = XQSprite::create(file, margin, centre);
    // A missing file becomes an empty sprite made with the margin as its size, so callers such as
    // createTintedButton can use the result without a check.
    return image ? image : XQSprite::createWithTextureSize(margin);
}

engine::MenuItem* createButton(XQSprite* normal, XQSprite* pressed, engine::MenuItem::Callback onPressed) {
    auto* button = engine::MenuItem::create(normal, pressed, std::move(onPressed));
    XQDisplayUtils::fixAnchorFocus(button);
    return button;
}

engine::MenuItem* createTintedButton(const std::string& file, engine::Size margin, engine::Vec2 centre,
                                     engine::Rgb tint, engine::MenuItem::Callback onPressed) {
    XQSprite* normal = createButtonImage(file, margin, centre);
    normal->setColour(tint);
    // The file is used for a second sprite because each state needs its own, and the tint must
    // stay on the normal one.
    return createButton(normal, createButtonImage(file, margin, centre), std::move(onPressed));
}

void anchorChildren(XQAlignmentAbstact& group, XQAlignBounding point) {
    group.alignBounding(point);
    // Rounding comes last, since the alignment may leave the children on fractions of a point.
    group.setChildrenPositionToInt();
}

XQAlignmentWriggleMenu* addBackMenu(XQLayer* layer, engine::Rgb tint, engine::MenuItem::Callback onPressed) {
    auto* menu = addMenu(layer, {static_cast<float>(XQSystemUtils::getScreenRound() + 2), 2});
    layer->getPauseToFadeNodeVec().emplace_back(menu);
    menu->addChild(createTintedButton("common_btnBack.png", {20, 20}, {-2, -2}, tint, std::move(onPressed)));
    // Aligned after the button is in, because the box is measured from the children.
    menu->alignBounding(XQAlignBounding::leftBottom);
    return menu;
}

XQAlignmentMenu* addRewardMenu(XQLayer* layer, engine::MenuItem::Callback onPressed) {
    const float right = engine::windowSize().width - static_cast<float>(XQSystemUtils::getScreenRound());
    auto* menu = addMenu<XQAlignmentMenu>(layer, {right - 10, 10});
    layer->getPauseToFadeNodeVec().emplace_back(menu);
    // Without the frame the menu stays empty but is still returned, so offerRewardIfDue can be
    // given it all the same.
    if (XQSprite* offer = XQSprite::createWithSpriteFrameName("@effect_popup_outsideBtnReward_01.png")) {
        offer->runAction(act::repeatForever(act::sequence(
            {XQActionUtils::getAnimateFromCache("@effect_popup_outsideBtnReward_%02i.png", 40, 1.0F / 30),
             act::delay(1)})));
        menu->addChild(createButton(offer, nullptr, std::move(onPressed)));
    }
    anchorChildren(*menu, XQAlignBounding::rightBottom);
    menu->setVisible(false);
    return menu;
}

void offerRewardIfDue(engine::Menu* rewardMenu) {
    // When no reward is due, the menu simply stays hidden.
    if (!getData().getSettingData()->getIsRewardAds()) return;
    // Cleared before the menu becomes visible, so that it does not flash up ahead of the fade.
    rewardMenu->setOpacity(0);
    rewardMenu->setVisible(true);
    XQDisplayUtils::effectFadeIn(rewardMenu, 0.3F);
}

}  // namespace ScreenParts
