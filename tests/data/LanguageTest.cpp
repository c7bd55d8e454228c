/*
 * Checks which language the game speaks and where its texts come from. The player's choice goes
 * before the device's code, which a fake Java side answers here. data() holds the texts of one
 * language at a time and has to set them up again after a change. Before launch a separate
 * function works from a save's path and the device's code alone.
 */
#include <set>

#include "data/LanguageTexts.h"
#include "engine/io/Preferences.h"
#include "support/DataTest.h"

using testing::ElementsAre;

namespace {

using LanguageTest = DataTest;

// The first tag decides for most codes, whether -, _ or @ ends it. Chinese needs a region or
// script to be told apart, so plain zh falls to English, as does Portuguese outside Brazil. The
// code in is the older one for Indonesian.
TEST_F(LanguageTest, WithoutAChoiceTheDeviceDecides) {
    // A code counts only whole: "kok" is Konkani, "frr" North Frisian and "arn" Mapudungun.
    const std::pair<std::string, const char*> cases[] = {
        {"ko", "ko"},
        {"ko-KR", "ko"},
        {"ko_KR.UTF-8", "ko"},
        {"ko@latin", "ko"},
        {"zh_TW", "zh-TC"},
        {"zh-Hant-HK", "zh-TC"},
        {"zh-Hans-CN", "zh-SC"},
        {"in_ID", "id"},
        {"pt_BR", "pt-BR"},
        {"pt_PT", "en"},
        {"zh", "en"},
        {"", "en"},
        {"kok_IN", "en"},
        {"frr_DE", "en"},
        {"arn_CL", "en"},
        {"ind", "en"},
        {"dea", "en"},
    };
    // An empty choice means none, which sends the question to the device.
    settings().setUserLanguageCode("");
    for (const auto& [device, code] : cases) {
        java.answers["XQJSystemUtils.getSystemLanguageCode"] = device;
        EXPECT_EQ(data().getCurrentLanguageCode(), code) << device;
    }
}

TEST_F(LanguageTest, SwitchingReplacesTheTextsAndTheListOfLoweredPictures) {
    folder.write("alignTextImage_ar.xml",
                 "<l><item image='@ar_popup_label1.png'/><item image='@ar_title.png'/></l>");
    engine::preferences().setString("_lancode", "ar");
    EXPECT_EQ(data().getLanguageTextData().textYes, "نعم");
    EXPECT_THAT(java.takeCalls("XQJSystemUtils.set"), ElementsAre("setSystemLanguageCode(ar)"));
    EXPECT_EQ(data().getLanguageFileName("title.png"), "@ar_title.png");
    EXPECT_EQ(data().getTextImageAlignY("@ar_title.png"), -2);
    EXPECT_EQ(data().getTextImageAlignY("@ar_popup_message.png"), -2.5);
    // Being listed gives -2 and a popup name gives -2.5, so this picture, which has both, gets
    // -4.5.
    EXPECT_EQ(data().getTextImageAlignY("@ar_popup_label1.png"), -4.5);

    settings().setUserLanguageCode("en");
    // This call swaps the texts for those of the new code and drops the Arabic list, so the
    // title's offset returns to 0.
    data().setupLanguageTextData();
    EXPECT_EQ(data().getLanguageTextData().textYes, "Yes");
    EXPECT_EQ(data().getLanguageFileName("title.png"), "title.png");
    EXPECT_EQ(data().getTextImageAlignY("@ar_title.png"), 0);

    settings().setUserLanguageCode("xx");
    data().setupLanguageTextData();
    EXPECT_EQ(data().getLanguageTextData().textYes, "Yes");
}

TEST_F(LanguageTest, AlertTextsComeAsTheLanguagesFileHasThemAndAStrangeCodeFindsNone) {
    // The escaped ampersand comes out as a plain one, and %s stays unfilled for the caller. A text
    // that the file lacks is left empty and logged, while an unknown name is passed over.
    folder.write("alertTexts_xx.xml", R"(<alertTexts><text name="textYes" value="Ja &amp; ja"/>
        <text name="textNo" value="%s nein"/><text name="textUnheardOf" value="?"/></alertTexts>)");
    const auto texts = findLanguageTexts("xx");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->textYes, "Ja & ja");
    EXPECT_EQ(texts->textNo, "%s nein");
    EXPECT_EQ(texts->textOK, "");
    EXPECT_THAT(log.getErrors(),
                testing::Contains(testing::HasSubstr("alertTexts_xx.xml has no text \"textOK\"")));

    folder.write("sub/alertTexts_en.xml", "<alertTexts/>");
    // An empty, unknown or path-like code finds nothing here; there is no fallback to English at
    // this level.
    for (const char* code : {"", "yy", "../alertTexts_xx", "sub/alertTexts_en", "/etc/x"})
        EXPECT_FALSE(findLanguageTexts(code)) << code;
}

// Another run may be playing on the save, so it is only read: a damaged one stays where it is.
TEST_F(LanguageTest, BeforeLaunchTheSavesChoiceSpeaksElseTheDevicesAndTheSaveIsOnlyRead) {
    folder.write("app_xml/alertTexts_de.xml",
                 R"(<alertTexts><text name="textOK" value="Gut"/></alertTexts>)");
    folder.write("app_xml/alertTexts_en.xml", R"(<alertTexts><text name="textOK" value="OK"/></alertTexts>)");
    const std::string chosen = folder.write("chosen", "preferences 1\n_lancode\tde\nend\n");
    const std::string strange = folder.write("strange", "preferences 1\n_lancode\t../x\nend\n");
    // The closing end line is absent, which makes this save a damaged one.
    const std::string damaged = folder.write("damaged", "preferences 1\n_lancode\tde");
    const struct {
        std::string save;
        const char* device;
        const char* ok;
    } cases[] = {
        {chosen, "ko_KR", "Gut"},
        {folder.pathOf("none"), "de_AT.UTF-8", "Gut"},
        {folder.pathOf("none"), "kok_IN", "OK"},
        {strange, "de", "OK"},
        {damaged, "ko", "OK"},
    };
    // A saved code that names no language leads to English and not to the device's German.
    for (const auto& [save, device, ok] : cases)
        EXPECT_EQ(findTextsBeforeLaunch(save, device).textOK, ok) << save << " " << device;
    EXPECT_EQ(folder.read("damaged"), "preferences 1\n_lancode\tde");
}

// Screens fill these in printf-style, so a stray or missing conversion would be a fault there.
TEST_F(LanguageTest, EveryLanguageHasItsOwnTextsWithTheirPlaceholders) {
    // A text left untranslated would equal another language's and shrink this set below 14 * 8 =
    // 112.
    std::set<std::string> distinct;
    for (const std::string code :
         {"en", "ko", "ja", "zh-SC", "zh-TC", "id", "ru", "es", "pt-BR", "de", "fr", "it", "ar", "tr"}) {
        const auto texts = findLanguageTexts(code);
        ASSERT_TRUE(texts) << code;
        EXPECT_THAT(texts->textMissingIvory, testing::MatchesRegex("[^%]*%i[^%]*"));
        // The French text has no placeholder, so a percent sign must not occur in it at all.
        EXPECT_THAT(texts->textRestoreMessage,
                    testing::MatchesRegex(code == "fr" ? "[^%]+" : "[^%]*%s[^%]*"));
        for (const std::string* text :
             {&texts->textCheckInternet, &texts->textSaveUnreadableTitle, &texts->textSaveUnreadableMessage,
              &texts->textSaveFailedTitle, &texts->textSaveFailedMessage, &texts->textSaveKeptTitle,
              &texts->textSaveKeptMessage, &texts->textRoundDataErrorMessage}) {
            distinct.insert(*text);
        }
    }
    EXPECT_EQ(distinct.size(), 14 * 8);
}

}  // namespace
