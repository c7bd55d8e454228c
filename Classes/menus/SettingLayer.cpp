/*
 * Builds the settings screen as a grid of tagged buttons and turns each tap into an action. The
 * tag carries a Button value from createElements to listenerSettingMenu, where the two mute
 * switches change SettingData, save it and refresh the screen, while the other buttons lead to
 * another screen, a page or the online service. The stored flags drive both the pictures and the
 * audio, so the two stay in step. A restore first asks through an alert, whose answer returns to a
 * static method that looks up the current screen again.
 */
#include "menus/SettingLayer.h"

#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "engine/io/Url.h"
#include "menus/ProgressRestore.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

// One name, which no line of a message breaks: its spaces are no-break spaces.
constexpr char kGameServiceName[] = "Google\u00A0Play\u00A0Game";
constexpr engine::Size kButtonMargin{10, 10};
constexpr int kButtonsInARow = 5;
constexpr float kButtonPitch = 66;

std::string getImage(const std::string& name) {
    return "setting_" + name + ".png";
}

// Only the start of the code is compared, so a regional form such as "ja-JP" counts as well.
bool getIsJapanese() {
    return getData().getCurrentLanguageCode().starts_with("ja");
}

void openSocialPage() {
    if (getIsJapanese()) {
        engine::openUrl(BuildSettings::kSocialURL);
    } else {
        XQSystemUtils::linkFacebookPage(BuildSettings::kSocialPageID, BuildSettings::kSocialPageName);
    }
}

void openStorePage() {
    AppData& data = getData();
    // Records the tap on the button. Nothing here learns whether a rating was really given.
    data.getSettingData()->setIsRating(true);
    data.saveSettingData();
    engine::openUrl(data.getStoreAppURL());
}

}  // namespace

bool SettingLayer::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    ScreenParts::addGround(this, ScreenParts::getMenuColours().color1);
    createElements();
    return true;
}

// The overlay keeps the player here during a restore, but a new screen size rebuilds the screen.
void SettingLayer::onExit() {
    // Null until a restore has been started on this screen.
    if (restore) restore->close();
    XQLayer::onExit();
}

void SettingLayer::createElements() {
    ScreenParts::addBackMenu(this, ScreenParts::getMenuColours().color2, [this](auto*) { listenerMenu(); });

    // The order here is the order in the grid. The sound and music pictures are only starting
    // values, which updateMenuSkin replaces at the end to match the stored flags.
    const std::pair<Button, std::string> buttons[] = {
        {Button::sound, "btnSoundOn"},
        {Button::music, "btnMusicOn"},
        {Button::language, "btnLanguage"},
        {Button::sync, "btnSync"},
        {Button::ranking, "btnRankingGoogle"},
        {Button::achievements, "btnAchievementGoogle"},
        {Button::social, getIsJapanese() ? "btnTW" : "btnFB"},
        {Button::rate, "btnRate"},
    };
    auto* menu = ScreenParts::addMenu(this, ScreenParts::fromCentre(0, 2));
    for (const auto& [button, name] : buttons) {
        auto* item =
            ScreenParts::createButton(ScreenParts::createButtonImage(getImage(name), kButtonMargin),
                                      ScreenParts::createButtonImage(getImage(name + "_over"), kButtonMargin),
                                      [this](const engine::MenuItem* sender) {
                                          listenerSettingMenu(static_cast<Button>(sender->getTag()));
                                      });
        // The tag is the enum's value, not the place in the grid: the values start at 1 and skip
        // 4, so the sync button stands fourth but carries 5.
        item->setTag(static_cast<int>(button));
        menu->addChild(item);
    }
    menu->alignChildrenToGrid(kButtonsInARow, {kButtonPitch, 0}, kButtonsInARow,
                              {kButtonPitch / 2, -kButtonPitch});
    menu->alignBounding(XQAlignBounding::centre);
    // Must be set before updateMenuSkin runs, since showSkin finds the buttons through it.
    gridMenu = menu;
    updateMenuSkin();
}

// Runs when the screen is built and after each mute switch, so merely opening the screen also
// hands the stored flags to the audio.
void SettingLayer::updateMenuSkin() {
    const SettingData* settings = getData().getSettingData();
    showSkin(Button::sound, settings->getIsMuteSound() ? "btnSoundOff" : "btnSoundOn");
    showSkin(Button::music, settings->getIsMuteMusic() ? "btnMusicOff" : "btnMusicOn");
    XQAudio::getInstance()->setIsMuteFX(settings->getIsMuteSound());
    XQAudio::getInstance()->setIsMuteBGM(settings->getIsMuteMusic());
}

// Takes the bare name: "btnMusicOff" becomes "setting_btnMusicOff.png" and
// "setting_btnMusicOff_over.png". The button must already be in the grid, and both its images must
// be XQSprite objects, because neither the lookup nor the casts are checked.
void SettingLayer::showSkin(Button button, const std::string& name) const {
    const auto* item = static_cast<engine::MenuItem*>(gridMenu->getChildByTag(static_cast<int>(button)));
    static_cast<XQSprite*>(item->getNormalImage())->replaceSkinByFile(getImage(name));
    static_cast<XQSprite*>(item->getSelectedImage())->replaceSkinByFile(getImage(name + "_over"));
}

void SettingLayer::listenerMenu() {
    ScreenParts::playTouchSound();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::theme);
}

void SettingLayer::listenerSettingMenu(Button button) {
    ScreenParts::playTouchSound();
    SettingData* settings = getData().getSettingData();
    // The cases that end in break go on to the save and redraw below; those that return change no
    // mute flag and skip both. A new stored switch therefore needs a break.
    switch (button) {
        case Button::sound: settings->setIsMuteSound(!settings->getIsMuteSound()); break;
        case Button::music: settings->setIsMuteMusic(!settings->getIsMuteMusic()); break;
        case Button::language: XQSceneDirector::getFinalInstance()->changeScene(SceneKey::language); return;
        case Button::sync: askToRestore(); return;
        case Button::ranking: XQGameService::getInstance()->showLeaderboard(); return;
        case Button::achievements: XQGameService::getInstance()->showAchievement(); return;
        case Button::social: openSocialPage(); return;
        case Button::rate: openStorePage(); return;
    }
    getData().saveSettingData();
    updateMenuSkin();
}

// Static, and it hands over a static function, so the alert keeps no pointer to a screen that may
// be gone when the player answers.
void SettingLayer::askToRestore() {
    const kLanguageTextData& texts = getData().getLanguageTextData();
    XQSystemUtils::showAlert(
        texts.textRestoreTitle,
        XQStringUtils::getReplaceString(texts.textRestoreMessage, "%s", kGameServiceName), texts.textCancel,
        texts.textRestore, onSyncAlertAnswer);
}

// The screen that asked may have been rebuilt meanwhile, so the answer goes to the one on show.
void SettingLayer::onSyncAlertAnswer(XQAlertReturn answer) {
    if (answer != XQAlertReturnOK) return;
    // Without a connection the answer only starts connecting. The restore does not follow by
    // itself, so the player has to ask again afterwards. If another kind of screen is on show by
    // then, the cast gives null and the answer is dropped.
    if (!XQGameService::getInstance()->getIsConnected()) {
        XQGameService::getInstance()->connectWithErrorMessage();
    } else if (auto* screen = dynamic_cast<SettingLayer*>(
                   XQSceneDirector::getFinalInstance()->getCurrentScene()->getMainLayer())) {
        screen->restoreGameProgress();
    }
}

void SettingLayer::restoreGameProgress() {
    // Kept in a member, so that the restore outlives this call and onExit can close it.
    restore = engine::make<ProgressRestore>();
    restore->start();
}
