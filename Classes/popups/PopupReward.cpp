/*
 * Shows an amount of ivory with buttons that suit the reward type, and pays it out once. A plain
 * claim goes straight to listenerMenu, while the ad button goes through watchAd, whose reward
 * callback ends in the same place. From there the buttons give way to a check mark, the reward is
 * granted and saved, the ivory counter is brought up to date, and a timer closes the card.
 */
#include "popups/PopupReward.h"

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "services/AdsDirector.h"
#include "ui/IvoryUI.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQMenuItemSprite.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::fromCentre;

constexpr char kGetLabel[] = "popup_btnGet_txt.png";
constexpr engine::Size kWideButtonMargin{20, 20};
constexpr float kHalfButtonX = 35;
constexpr float kSecondsShownClaimed = 2.5F;

// Lifts the text by half of its raise: a raise of 6 moves it by 3.
XQSprite* createLabel(const std::string& file, engine::Vec2 position) {
    return ScreenParts::createText(file, position + engine::Vec2(0, ScreenParts::getTextRaise(file) / 2));
}

InventoryData& getInventory() {
    return *getData().getInventoryData();
}

// The level, tutorial and game scenes take the colour of the current theme, all others that of the
// training theme.
engine::Rgb getCounterColour() {
    const std::string scene = XQSceneDirector::getFinalInstance()->getCurrentSceneKey();
    const bool isThemed = scene == SceneKey::level || scene == SceneKey::tutorial || scene == SceneKey::game;
    const AppData& data = getData();
    return data.getThemeColorDataVec()[isThemed ? data.getCurrentTheme() : kTrainingTheme].color2;
}

}  // namespace

bool PopupReward::init(PopupRewardType type) {
    if (!PopupBase::init()) return false;
    // Must be set before createCard(), since createElements() and createMenu() both choose by it.
    rewardType = type;
    createCard();
    return true;
}

void PopupReward::createElements() {
    // A tap beside the card must not close it with the reward unclaimed.
    setIsEnableBackgroundTouch(false);
    amountFont = XQAlignmentImageFont::create("common_countA3_", ".png");
    amountFont->setPosition(fromCentre(0, 22.5F));
    amountFont->setFontSpacing(0.5F);
    amountFont->alignBounding(XQAlignBounding::centre);
    // The depth of 10 keeps the amount above the picture, which is added after it.
    addChild(amountFont, 10);

    setupContent("popup_contentProgressBonus.png");
    switch (rewardType) {
        case PopupRewardType::PreviousPlay:
            setTitle("popup_contentProgressBonus_txt.png");
            amountFont->writeInt(getInventory().getRewardIvoryFromPreviousPlay());
            break;
        case PopupRewardType::Daily:
            setTitle("popup_contentProgressBonus2_txt.png");
            amountFont->writeInt(getInventory().getRewardIvoryFromDaily());
            break;
        case PopupRewardType::Ads:
            setTitle("popup_contentAdsBonus_txt.png");
            amountFont->writeInt(getInventory().getRewardIvoryFromAds());
            // Returns instead of breaking, so the ad card appears without the bell.
            return;
    }
    after(0.3F, [] { XQAudio::getInstance()->playFX("menu_bell.wav"); });
}

void PopupReward::setTitle(const std::string& file) {
    addChild(ScreenParts::createText(file, fromCentre(0, -30)));
}

void PopupReward::createMenu() {
    auto* menu = ScreenParts::addMenu<XQAlignmentMenu>(this, fromCentre(0, kButtonY), 0);
    menu->setTouchDelay(1);
    elements.push_back(menu);

    // The two ways to the reward: claim pays at once, watch pays only when the ad reports its
    // reward.
    const auto claim = [this] { listenerMenu(); };
    const auto watch = [this] { watchAd(); };
    switch (rewardType) {
        case PopupRewardType::PreviousPlay:
            addClaimButton(menu, "Pay", kWideButtonMargin, addLabel(0), claim);
            break;
        case PopupRewardType::Daily:
            // Left takes the plain amount, right doubles it for an ad. The labels sit 35 to either
            // side of the middle, over their buttons.
            addClaimButton(menu, "Left", {}, addLabel(-kHalfButtonX), claim);
            addClaimButton(menu, "Right", {}, addAdLabel("popup_btnDouble_txt.png", kHalfButtonX), watch);
            menu->alignChildrenToHorizon(0, XQAlignHeight::keep, XQAlignmentAbstact::Spacing::gap);
            break;
        case PopupRewardType::Ads:
            addClaimButton(menu, "Pay", kWideButtonMargin, addAdLabel(kGetLabel, 0), watch);
            // This card alone gets a close button, as its only other button leads to an ad.
            createCloseMenu();
            break;
    }
    menu->alignBounding(XQAlignBounding::centre);
}

// The label is a child of the card, not of the button. It is therefore listed in elements, to be
// hidden with the menu, and returned, to be tinted with the button.
PopupReward::Face PopupReward::addLabel(float x) {
    XQSprite* label = createLabel(kGetLabel, fromCentre(x, kButtonY));
    addChild(label);
    elements.push_back(label);
    return {label};
}

PopupReward::Face PopupReward::addAdLabel(const std::string& file, float x) {
    // The pieces start at no position of their own: the row spaces them 3 apart and is then
    // centred on x.
    Face face = {ScreenParts::createPicture("popup_iconAds.png", {}), createLabel(file, {})};
    auto* row = XQAlignmentLayer::create();
    row->setPosition(fromCentre(x, kButtonY));
    for (engine::Node* piece : face) row->addChild(piece);
    row->alignChildrenToHorizon(3, XQAlignHeight::keep, XQAlignmentAbstact::Spacing::gap);
    ScreenParts::anchorChildren(*row, XQAlignBounding::centreX);
    addChild(row);
    elements.push_back(row);
    return face;
}

void PopupReward::addClaimButton(XQAlignmentMenu* menu, const std::string& name, engine::Size margin,
                                 const Face& face, Callback onPressed) {
    // Holds the face by value, because the button calls this long after the caller's face is gone.
    const auto tint = [face](engine::Rgb colour) {
        for (engine::Node* piece : face) piece->setColour(colour);
    };
    auto* button =
        XQMenuItemSprite::create(ScreenParts::createButtonImage("popup_btn" + name + "Bg.png", margin),
                                 ScreenParts::createButtonImage("popup_btn" + name + "Bg_over.png", margin),
                                 [onPressed = std::move(onPressed)](auto*) { onPressed(); });
    button->setMenuOverCallback([tint] { tint(ScreenParts::getMenuColours().color1); });
    button->setMenuOutCallback([tint] { tint(engine::kWhite); });
    menu->addChild(button);
}

void PopupReward::watchAd() {
    ScreenParts::playTouchSound();
    AppData& data = getData();
    // Without an ad the player gets a message, and the card stays open and unclaimed for another
    // try.
    if (!AdsDirector::getInstance()->getIsReadyReward()) {
        const kLanguageTextData& texts = data.getLanguageTextData();
        XQSystemUtils::showAlert("", texts.textCheckInternet, "", texts.textOK, {});
        return;
    }
    // Counted and saved before the ad is shown, so the view counts even if no reward follows.
    data.getSettingData()->addCountAdsView(1);
    data.saveSettingData();

    // The reward can come late: after a claim without it, or when the card has gone.
    AdsDirector::getInstance()->showWithRewardCallback([card = engine::Retained(this)] {
        if (card->isClaimed || !card->getIsRunning()) return;
        // Must be set before listenerMenu(), where grant() reads it. A daily amount of 50 then
        // shows as 100; the ad card keeps its single amount.
        card->isDoubled = card->rewardType == PopupRewardType::Daily;
        if (card->isDoubled) card->amountFont->writeInt(2 * getInventory().getRewardIvoryFromDaily());
        card->listenerMenu();
    });
}

void PopupReward::listenerMenu() {
    // The first call sets the flag and goes on, and later ones stop here, so a second press or a
    // late ad cannot pay twice.
    if (std::exchange(isClaimed, true)) return;
    XQAudio::getInstance()->playFX("item_buy.wav", 1, 0.5F);
    hideButtons();
    // Named with its class to get the plain check button; the override would build the claim
    // buttons again.
    PopupBase::createMenu();  // The check mark is only shown.
    setPassivedDisableAllMenu(true);
    // Comes before countIvory(), so that the counter syncs to the new total.
    grant();
    countIvory();
    after(kSecondsShownClaimed, [this] { closePopup(); });

    // A reward can also come early, under the ad's overlay, which this timer would close in the card's
    // place. A pause holds only the timers that it finds.
    if (getIsPaused()) pause();
}

// The elements are hidden, not removed, so the pointers in the list stay valid. The close menu
// exists on the ad card only, hence the null check.
void PopupReward::hideButtons() {
    for (engine::Node* element : elements) element->setVisible(false);
    if (engine::Node* closeMenu = getChildByName(kCloseMenuName)) {
        closeMenu->runAction(act::fadeOut(0.15F));
        closeMenu->getChildByTag(kCloseButtonTag)
            ->runAction(act::ease(engine::Ease::sineOut, act::scaleTo(0.15F, 0)));
    }
}

// Pays the amount first and then clears its source, so that the same reward is not offered again.
// The settings are saved where they change, the inventory once for all types at the end.
void PopupReward::grant() const {
    AppData& data = getData();
    switch (rewardType) {
        case PopupRewardType::PreviousPlay:
            getInventory().applyRewardIvoryFromPreviousPlay();
            getInventory().setRewardIvoryFromPreviousPlay(0);
            break;
        case PopupRewardType::Daily:
            getInventory().applyRewardIvoryFromDaily();
            // Doubling is a second payment of the same amount: 50 and 50 make 100.
            if (isDoubled) getInventory().applyRewardIvoryFromDaily();
            data.getSettingData()->resetRewardDaily();
            data.saveSettingData();
            data.updatePlayingAchievement();
            break;
        case PopupRewardType::Ads:
            getInventory().applyRewardIvoryFromAds();
            data.getSettingData()->resetRewardAds();
            data.saveSettingData();
            break;
    }
    data.saveInventoryData();
}

void PopupReward::countIvory() {
    IvoryUI* counter = IvoryUI::findInScene();
    if (counter) {
        // The weapon screen's own counter comes out over the card, until just after the card has gone.
        counter->setZOrder(IvoryUI::kDepthOverPopups);
        // Runs on the counter's scheduler, not the card's, because it fires after 2.9 seconds,
        // when the card has been closing since 2.5.
        XQScheduler::getInstance(counter)->scheduleOnce([counter] { counter->setZOrder(0); },
                                                        kSecondsShownClaimed + 0.4F);
    } else {
        // Added to the card's parent, so the card must already be in the scene.
        counter = IvoryUI::addOverPopups(getParent());
    }
    counter->getFont()->setFontColor(getCounterColour());
    counter->syncIvory();
}
