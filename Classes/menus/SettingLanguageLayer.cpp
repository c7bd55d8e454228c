/*
 * Shows a grid of language buttons and applies a tapped language at once. After building the grid,
 * init sends the stored language through changeLanguage, the same way a tap goes, so the mark and
 * the texts agree from the start. The buttons must exist by then, because showMark looks them up
 * in languageMenu.
 */
#include "menus/SettingLanguageLayer.h"

#include <fmt/core.h>

#include "data/AppData.h"
#include "data/StoredKey.h"
#include "engine/io/Preferences.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

// The position in this list is also the button's tag and its place in the grid. Each code is
// stored as the player's choice and is part of two picture names, so changing one affects both.
constexpr const char* kLanguageCodes[] = {"en",    "ja", "zh-SC", "zh-TC", "ko", "ru", "id",
                                          "pt-BR", "de", "es",    "fr",    "it", "ar", "tr"};
constexpr int kLanguageCount = std::size(kLanguageCodes);
constexpr engine::Size kButtonMargin{0, 4};

std::string getImage(int index, bool isPressed) {
    // Index 1 gives settingLang_btn_ja.png, or settingLang_btn_ja_over.png when pressed.
    return fmt::format("settingLang_btn_{}{}.png", kLanguageCodes[index], isPressed ? "_over" : "");
}

}  // namespace

bool SettingLanguageLayer::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    ScreenParts::addGround(this, ScreenParts::getMenuColours().color1);
    createElements();

    const std::string inUse = getData().getSettingData()->getUserLanguageCode();
    for (int index = 0; index < kLanguageCount; ++index) {
        // A stored code that is not in the list matches nothing, so no button is marked and
        // nothing is saved.
        if (inUse == kLanguageCodes[index]) changeLanguage(index);
    }
    return true;
}

void SettingLanguageLayer::createElements() {
    ScreenParts::addBackMenu(this, ScreenParts::getMenuColours().color2, [this](auto*) { listenerMenu(); });

    auto* menu = ScreenParts::addMenu(this, ScreenParts::fromCentre(0, 2));
    for (int index = 0; index < kLanguageCount; ++index) {
        auto* item =
            ScreenParts::createButton(ScreenParts::createButtonImage(getImage(index, false), kButtonMargin),
                                      ScreenParts::createButtonImage(getImage(index, true), kButtonMargin),
                                      [this, index](auto*) { listenerSettingMenu(index); });
        // showMark finds the button again by this tag.
        item->setTag(index);
        menu->addChild(item);
    }
    menu->alignChildrenToGrid(4, {91, 41});
    menu->alignBounding(XQAlignBounding::centre);
    languageMenu = menu;
}

void SettingLanguageLayer::changeLanguage(int index) {
    // A negative index means that no button is marked yet, so there is no old mark to remove.
    if (currentIndex >= 0) showMark(currentIndex, false);
    showMark(index, true);
    currentIndex = index;

    const std::string code = kLanguageCodes[index];
    AppData& data = getData();
    // The code goes to the settings, the preferences and the system utilities, and the three must
    // change together or they would disagree about the language.
    data.getSettingData()->setUserLanguageCode(code);
    engine::preferences().setString(StoredKey::language, code);
    XQSystemUtils::setSystemLanguageCode(code);
    data.setupLanguageTextData();
    data.saveSettingData();
}

// The marked button keeps its pressed look.
void SettingLanguageLayer::showMark(int index, bool isMarked) const {
    const auto* item = static_cast<engine::MenuItem*>(languageMenu->getChildByTag(index));
    // Only the normal picture is swapped. The casts are unchecked, so each button's normal image
    // has to be an XQSprite.
    static_cast<XQSprite*>(item->getNormalImage())->replaceSkinByFile(getImage(index, isMarked));
}

void SettingLanguageLayer::listenerMenu() {
    ScreenParts::playTouchSound();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::setting);
}

void SettingLanguageLayer::listenerSettingMenu(int index) {
    ScreenParts::playTouchSound();
    // Tapping the language in use only plays the sound, which spares setting up the texts and
    // saving again.
    if (index != currentIndex) changeLanguage(index);
}
