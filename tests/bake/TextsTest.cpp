/*
 * Checks the pictures made from the game's texts: that the baked resources hold each picture in
 * each language and density, that typesetting keeps and fits the letters, and that the bake stops
 * with one clear complaint when a table, a button, an alert or a glossary term is at fault. The
 * tests of complaints share one path: they write a small layout and its tables into a temporary
 * folder, read them into a bakery and run it. Since they compare the whole list of messages, each
 * faulty table may hold only the one fault.
 */
#include "bake/texts/Texts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bake/core/Bakery.h"
#include "bake/core/Files.h"
#include "bake/pictures/Gallery.h"
#include "bake/texts/Typesetter.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const bake::TextBox kBox{.width = 440, .height = 18, .size = 13};

// Typesetting yields either a picture or something else, and std::get throws on the latter, so a
// text that cannot be set fails the calling test.
bake::Picture set(const std::string& text) {
    return std::get<bake::Picture>(bake::typeset(text, kBox, {"en", "Noto Sans"}));
}

// Every text picture that the screens ask for.
std::vector<std::string> listTextPictures() {
    // With the loops below this comes to 14 + 7 + 54 + 52 = 127 names. The list is kept by hand,
    // so a new text picture must be added here to be checked.
    std::vector<std::string> names = {
        "main_title3",      "main_label",          "theme_titleWeapon",    "theme_titleTraining",
        "popup_btnGet_txt", "popup_btnDouble_txt", "popup_labelBestScore", "popup_labelTotalScore",
        "popup_labelRank",  "popup_messageRetry",  "popup_messageNewBest", "gameGuide_txt1",
        "gameGuide_txt2",   "gameGuide_txt3"};
    for (const char* card : {"ProgressBonus", "ProgressBonus2", "AdsBonus", "WeakPoints", "LimitTime",
                             "GivenWeapons", "InfoThemeLock"}) {
        names.push_back(fmt::format("popup_content{}_txt", card));
    }
    // The letter advances every three weapons and the digit runs from 1 to 3: weapon 0 is A1,
    // weapon 4 is B2 and weapon 26 is I3.
    for (int weapon = 0; weapon < 27; ++weapon) {
        const std::string id = fmt::format("{:c}{}", 'A' + weapon / 3, weapon % 3 + 1);
        names.insert(names.end(), {"weapon_name" + id, "popup_contentWeapon" + id + "_txt"});
    }
    for (int theme = 1; theme <= 4; ++theme) {
        names.push_back(fmt::format("theme_titleTheme{}", theme));
        for (const char* line : {"1_1", "1_2", "2_1", "2_2", "3_1", "3_2"}) {
            for (const char* story : {"begin", "ending"}) {
                names.push_back(fmt::format("gameStoryT{}_{}Txt{}", theme, story, line));
            }
        }
    }
    return names;
}

}  // namespace

TEST(TextsTest, EveryTextIsBakedInEveryLanguageAndDensity) {
    const std::vector<std::string> names = listTextPictures();
    for (const std::string code :
         {"en", "ko", "ja", "zh-SC", "zh-TC", "id", "ru", "es", "pt-BR", "de", "fr", "it", "ar", "tr"}) {
        // English pictures carry no prefix, while Korean ones start with "@ko_". The search below
        // includes the opening quotation mark, so that a prefixed name cannot pass for the English
        // one.
        const std::string prefix = code == "en" ? "" : "@" + code + "_";
        EXPECT_THAT(bake::readFile(fmt::format("{}/app_xml/alignTextImage_{}.xml", resourceFolder(), code)),
                    testing::Optional(HasSubstr('"' + prefix + "popup_labelRank.png")));
        for (const bake::Density& density : bake::kDensities) {
            for (const std::string& name : names) {
                const std::string path =
                    fmt::format("{}/{}/{}{}.png", resourceFolder(), density.folder, prefix, name);
                // Stops at the first missing file, as a language that was not baked would
                // otherwise report all 127 names at each density.
                ASSERT_TRUE(bake::readFile(path)) << path;
            }
        }
    }
}

TEST(TextsTest, ALongLineKeepsAllItsLettersAndIsFittedToItsBox) {
    // Dropped letters would leave the long line short of four times the width of the short one.
    // The tolerance of 6 allows for rounding and for the space at the ends.
    EXPECT_NEAR(set(std::string(32, 'm')).width, 4 * set(std::string(8, 'm')).width, 6);

    const bake::Picture fitted = set(std::string(44, 'm'));
    EXPECT_EQ(fitted.width, kBox.width);
    // At 4 pixels to the point, the ink should span about 4 * 439 = 1756 pixels: the line is
    // narrowed to fill the box, neither cut off nor shrunk further than needed.
    EXPECT_NEAR(fitted.render(4)->findVisibleArea().width, 4 * (kBox.width - 1), 2);
}

// The lines of a text are laid out one by one, and each must still run the text's way. Right to left, the
// question mark that follows the name stands on its left; were the second line laid out left to right, the
// first text would look like the second, whose mark comes before the name.
TEST(TextsTest, EveryLineOfARightToLeftTextRunsRightToLeft) {
    const auto render = [](const std::string& text) {
        const bake::TextBox box{.width = 440, .height = 40, .size = 13};
        const auto picture =
            std::get<bake::Picture>(bake::typeset(text, box, {"ar", "Noto Sans Arabic, Noto Sans"}));
        return picture.render(2)->pixels;
    };
    EXPECT_NE(render("هل تريد|Google Play؟"), render("هل تريد|؟Google Play"));
}

TEST(TextsTest, AFaultyTableIsNamedWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"a1\tOne\nok\tOK\n", "en.tsv: \"a2\" is missing"},
        {"a1\tOne\na2\tTwo\n\na1\tAgain\nok\tOK\n", "en.tsv:4: \"a1\" is unknown or given twice"},
        {"a1\tOne\na2\t\U000FFFF0\nok\tOK\n", "en.tsv:2: \"a2\" cannot be set: no installed font"},
        {"a1\tFar more than such a box can hold\na2\tTwo\nok\tOK\n",
         "en.tsv:1: \"a1\" cannot be set: it is too long"},
        {"a1\tOne\na2\tTwo\n", "en.tsv: the alert text \"ok\" is missing"},
        {"a1\tOne\nok\tOK\na2\tTwo\nok\tOK\n", "en.tsv:4: \"ok\" is unknown or given twice"},
    };
    for (const auto& [table, complaint] : cases) {
        const TemporaryFolder folder;
        // The braces in the name stand for a1 and a2, so a complete table holds these two and ok,
        // each exactly once.
        folder.write("texts/layout.toml",
                     "alerts = ['ok']\nfonts.en = 'Noto Sans'\nbox = [{ names = ['a{1,2}'], width = 50, "
                     "height = 20, size = 12 }]");
        folder.write("texts/en.tsv", table);
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readTexts(bakery, {});
        EXPECT_FALSE(bakery.run());
        EXPECT_THAT(bakery.getProblems().getMessages(), ElementsAre(HasSubstr(complaint)));
    }
}

// A button 70 wide, and an icon 14 wide that stands before the label in a row with a gap of 3.
TEST(TextsTest, ALabelKeepsItsMarginInTheButtonItIsDrawnIn) {
    bake::Gallery gallery;
    gallery.add({.name = "button.png", .width = 70, .height = 34});
    gallery.add({.name = "icon.png", .width = 14, .height = 12});
    // The room is what the button leaves: 70 - 2 * 7 = 56 on its own, and 56 - 14 - 3 = 39 after
    // the icon. A margin of 12 leaves only 29 after the icon, which is too little for this label.
    const std::pair<std::string, std::string> cases[] = {
        {"{ picture = 'button', margin = 7 }", ""},
        {"{ picture = 'button', after = 'icon', gap = 3, margin = 7 }", ""},
        {"{ picture = 'button', after = 'icon', gap = 3, margin = 12 }",
         "\"a\" cannot be set: it is too long for button after icon"},
        {"{ picture = 'knob', margin = 7 }", "\"knob\" is no picture"},
        {"{ picture = 'button' }", "needs the margin"},
    };
    for (const auto& [within, complaint] : cases) {
        const TemporaryFolder folder;
        // The box gives no width of its own, so the limit has to come from the button. The doubled
        // braces are how fmt writes single ones.
        folder.write("texts/layout.toml", fmt::format("fonts.en = 'Noto Sans'\nbox = [{{ names = ['a'], "
                                                      "height = 18, size = 12.5, within = [{}] }}]",
                                                      within));
        folder.write("texts/en.tsv", "a\tDoubled\n");
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readTexts(bakery, gallery);
        EXPECT_EQ(bakery.run(), complaint.empty()) << within;
        if (!complaint.empty()) {
            EXPECT_THAT(bakery.getProblems().getMessages(), ElementsAre(HasSubstr(complaint))) << within;
            continue;
        }
        // The half skin has one pixel to the point, so the measured width compares directly with
        // the room.
        const std::optional<bake::Image> label =
            bake::Image::fromPng(bake::readFile(folder.pathOf("baked/app_skin/half/a.png")).value_or(""));
        ASSERT_TRUE(label) << within;
        const int room = within.find("icon") == std::string::npos ? 70 - 2 * 7 : 70 - 2 * 7 - 14 - 3;
        EXPECT_LE(label->findVisibleArea().width, room) << within;
        // The label must also make use of its room. Beside the icon that means between 31.2 and
        // 39, less than the 44.8 it must exceed on its own, so it really is set smaller there.
        EXPECT_GT(label->findVisibleArea().width, room * 0.8) << within;
    }
}

// An alert's button 100 wide with a margin of 8, and messages wrapped at 120, in Japanese, which breaks
// only between words.
TEST(TextsTest, AlertTextsFitTheButtonsAndLinesThatTheGameDrawsThemIn) {
    // The margins leave 100 - 2 * 8 = 84 points, and the nine full-width letters of the second
    // label take about 9 * 13 = 117. In the first message the zero-width space marks where the
    // line may break. The last message has no such mark, so all 24 letters count as one word of
    // about 336 points against a line of 120.
    const std::pair<std::string, std::string> cases[] = {
        {"ok\tはい\nmessage\tあと%i個\u200b必要です。\n", ""},
        {"ok\tアンロックするには\nmessage\tあと\n",
         "\"ok\" keeps less than 8 points clear on either side of its button"},
        {"ok\tはい\nmessage\tこの武器をアンロックするには象牙があと必要です。\n",
         "\"message\" has a word too wide for a line"},
    };
    for (const auto& [table, complaint] : cases) {
        const TemporaryFolder folder;
        folder.write("texts/layout.toml",
                     "alerts = ['ok', 'message']\nfonts.ja = 'Noto Sans CJK JP'\n"
                     "alertBox = { buttons = ['ok'], buttonWidth = 100, buttonSize = 13, buttonMargin = 8, "
                     "messageWidth = 120, messageSize = 14, titleSize = 17 }");
        folder.write("texts/ja.tsv", table);
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readTexts(bakery, {});
        EXPECT_EQ(bakery.run(), complaint.empty()) << table;
        if (!complaint.empty()) {
            EXPECT_THAT(bakery.getProblems().getMessages(), ElementsAre(HasSubstr(complaint))) << table;
        }
    }
}

TEST(TextsTest, EveryTextNamesTheGlossarysTermsAsTheGlossaryDoes) {
    // The English hint contains the term, so the German hint must contain the glossary's German
    // word for it. Case does not matter on either side: "training camp" counts as the term, and
    // "ÜBUNGSLAGER" satisfies it.
    const std::pair<std::string, std::string> cases[] = {
        {"title\tÜbungslager\nhint\tIm Übungslager gibt es mehr.\n", ""},
        {"title\tÜbungslager\nhint\tIm Trainingslager gibt es mehr.\n",
         "de.tsv:2: \"hint\" should call Training Camp \"Übungslager\""},
        {"title\tÜbungslager\nhint\tMehr im ÜBUNGSLAGER und am Tag danach.\n", ""},
    };
    for (const auto& [table, complaint] : cases) {
        const TemporaryFolder folder;
        folder.write("texts/layout.toml",
                     "fonts.en = 'Noto Sans'\nfonts.de = 'Noto Sans'\n"
                     "box = [{ names = ['title', 'hint'], width = 300, height = 20, size = 12 }]");
        // The header row ties each column to a language, and the complaint quotes the English
        // column as the term's name and the German one as the wording wanted.
        folder.write("texts/glossary.tsv", "# Terms\nterm\ten\tde\ncamp\tTraining Camp\tÜbungslager\n");
        folder.write("texts/en.tsv", "title\tTraining Camp\nhint\tMore in the training camp.\n");
        // Only the German table varies. The English one stays correct, so a complaint can come
        // from the translation alone.
        folder.write("texts/de.tsv", table);
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readTexts(bakery, {});
        EXPECT_EQ(bakery.run(), complaint.empty()) << table;
        if (!complaint.empty()) {
            EXPECT_THAT(bakery.getProblems().getMessages(), ElementsAre(HasSubstr(complaint))) << table;
        }
    }
}
