// The result popup's controls, and where they lead.
#include "data/AppData.h"
#include "play/PopupGameResult.h"
#include "popups/PopupReward.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/service/XQGameService.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::fromCentre;

constexpr int kBeginnersBestScore = 50;  // Up to this the camp offers the guide in place of the rank.

void showLeaderboard() {
    XQGameService::getInstance()->showLeaderboard();
}

void goToGuide() {
    // Set before the scene changes, so that the tutorial can find where to lead next: to the game,
    // not back to this popup.
    getData().setTutorialNextScene(SceneKey::game);
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::tutorial);
}

void goToNextDay() {
    getData().setIsAutoNextLevel(true);
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::level);
}

void playAgain() {
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::game);
}

// After a won day, the level strip moves on a day when it is next shown.
void goTo(const char* scene, bool isDayWon) {
    if (isDayWon) getData().setIsSldeNextLevel(true);
    XQSceneDirector::getFinalInstance()->changeScene(scene);
}

// Gives a plain action the form of a menu callback: the sender is dropped, and the touch sound
// comes before the action. The action is moved into the callback, which then owns it.
engine::MenuItem::Callback withTouchSound(std::function<void()> action) {
    return [action = std::move(action)](auto*) {
        ScreenParts::playTouchSound();
        action();
    };
}

void addRowButton(engine::Menu* menu, const std::string& name, std::function<void()> action) {
    constexpr engine::Size kMargin{8, 12};
    XQSprite* pressed = ScreenParts::createButtonImage("popup_" + name + "_over.png", kMargin);
    // Raised by 4, so the button appears to move when it is pressed.
    pressed->setPosition({0, 4});
    auto* button =
        ScreenParts::createButton(ScreenParts::createButtonImage("popup_" + name + ".png", kMargin), pressed,
                                  withTouchSound(std::move(action)));
    button->setName(name);
    menu->addChild(button);
}

}  // namespace

// Has to run before any way out is taken, because leave reads the rewardMenu that is set here.
void PopupGameResult::createMenu() {
    setIsEnableBackgroundTouch(false);
    createButtons();
    createLeaderboardArea();
    createRewardButton();
}

void PopupGameResult::createButtons() {
    const AppData* data = &getData();
    const bool isWon = outcome == Outcome::won;
    // The guide is offered after a training score of up to 50, so 50 gets it and 51 the rank, and
    // after losing on day 1.
    const bool needsGuide = outcome == Outcome::training
                                ? data->getCurrentThemeData()->getLastScore() <= kBeginnersBestScore
                                : !isWon && data->getCurrentLevel() == 1;

    auto* menu = ScreenParts::addMenu<XQAlignmentMenu>(this, fromCentre(0, -94), 0);
    menu->setTouchDelay(0.5F);
    addRowButton(menu, "btnLevel", [this] { closePopup(); });
    if (needsGuide) {
        addRowButton(menu, "btnPlayGuide", [this] { leave(goToGuide); });
    } else {
        // Does not go through leave, so the popup stays open and its menus stay enabled.
        addRowButton(menu, "btnRank", showLeaderboard);
    }
    // The flag is copied into both lambdas, as the inner one runs only after the outer has
    // returned.
    addRowButton(menu, "btnWeapon", [this, isWon] { leave([isWon] { goTo(SceneKey::weapon, isWon); }); });
    addRowButton(menu, isWon ? "btnNext" : "btnReplay",
                 [this, isWon] { leave(isWon ? goToNextDay : playAgain); });
    // Aligned once all four buttons are in, because their places depend on each other's widths.
    menu->alignChildrenToHorizon(0, XQAlignHeight::centre, XQAlignmentAbstact::Spacing::gap);
    menu->alignBounding(XQAlignBounding::centre);
}

// Unseen, over the score and rank lines.
void PopupGameResult::createLeaderboardArea() {
    auto* menu = ScreenParts::addMenu<XQAlignmentMenu>(this, fromCentre(0, -44), 0);
    menu->addChild(ScreenParts::createButton(XQSprite::createWithTextureSize({160, 40}), nullptr,
                                             withTouchSound(showLeaderboard)));
    menu->alignBounding(XQAlignBounding::centre);
}

void PopupGameResult::createRewardButton() {
    rewardMenu = ScreenParts::addRewardMenu(this, withTouchSound([this] { openReward(); }));
    // Offered after the same half second that the popup takes to arrive.
    after(0.5F, [this] { ScreenParts::offerRewardIfDue(rewardMenu); });
}

// This popup waits out of sight while the reward's card is shown.
void PopupGameResult::openReward() {
    rewardMenu->setVisible(false);
    // The steps are nested to keep their order: this popup goes first, then the card comes.
    // Closing the card brings the popup back and checks again whether a reward is due, which is
    // what can show the hidden menu once more.
    XQSceneDirector::getFinalInstance()->disablePopupTween([this] {
        PopupReward* card = PopupReward::create(PopupRewardType::Ads);
        // Set before the card is shown, so that it cannot close without bringing this popup back.
        card->setClosedCallback([this] {
            XQSceneDirector::getFinalInstance()->enablePopupTween(
                [this] { ScreenParts::offerRewardIfDue(rewardMenu); });
        });
        XQSceneDirector::getFinalInstance()->showPopupTween(card);
    });
}

// Scene and result are worked out now and held by value, so the move does not need the popup when
// it runs.
void PopupGameResult::closePopup() {
    leave([scene = outcome == Outcome::training ? SceneKey::theme : SceneKey::level,
           isWon = outcome == Outcome::won] { goTo(scene, isWon); });
}

// The ways from this popup to another scene pass through here. Menus are disabled first, so a
// second tap during the wait cannot start another move; after 0.2 seconds the popup is hidden, and
// the move is handed on to follow it.
void PopupGameResult::leave(Callback move) {
    setPassivedDisableAllMenu(true);
    // openReward may have hidden the menu already, and then there is nothing to fade.
    if (rewardMenu->getIsVisible()) XQDisplayUtils::effectFadeOut(rewardMenu, 0.2F);
    after(0.2F, [move = std::move(move)] { XQSceneDirector::getFinalInstance()->hidePopupTween(move); });
}
