#include "engine/render/gl/TextLayout.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/Paths.h"

namespace {

// The width and type size of an alert's message on the desktop, at one pixel a point.
const engine::TextStyle kMessage{.size = 14, .wrapWidth = 264};

// The text of a system alert, as the game hands it over.
std::string readAlertText(const std::string& language, const std::string& key) {
    std::ifstream table(sourcePath("content/texts/" + language + ".tsv"));
    for (std::string row; std::getline(table, row);) {
        if (row.starts_with(key + "\t")) return row.substr(key.size() + 1);
    }
    ADD_FAILURE() << language << " has no " << key;
    return {};
}

std::string fillIn(std::string text, const std::string& mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// The question mark (U+061F) is itself an Arabic letter to the bidirectional rules, so it can stand on the
// wrong side of the name only on a line that runs left to right.
TEST(TextLayoutTest, EveryLineOfARightToLeftParagraphRunsRightToLeft) {
    const std::string question =
        fillIn(readAlertText("ar", "textRestoreMessage"), "%s", "Google\u00A0Play\u00A0Game");
    const engine::TextLayout layout(question, kMessage);
    const std::vector<engine::TextLayout::Line> lines = layout.getLines();
    ASSERT_GT(lines.size(), 1U) << "The question should wrap";
    for (const auto& line : lines) EXPECT_TRUE(line.isRightToLeft) << line.text;

    // The question mark ends the sentence, on the left of the name it follows.
    const std::size_t mark = question.rfind("؟");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_LE(layout.getCharacterBox(mark).right(), layout.getCharacterBox(question.find("Google")).left());
}

TEST(TextLayoutTest, JapaneseAndKoreanBreakOnlyBetweenWords) {
    const std::string ivory = fillIn(readAlertText("ja", "textMissingIvory"), "%i", "1200");
    bool isWrapped = false;
    for (const float width : {120.0F, 180.0F, 264.0F}) {
        const engine::TextLayout layout(ivory, {.size = 14, .wrapWidth = width});
        const auto lines = layout.getLines();
        isWrapped = isWrapped || lines.size() > 1;
        for (const auto& line : lines) EXPECT_FALSE(line.text.ends_with("あ")) << width << ": " << line.text;
    }
    EXPECT_TRUE(isWrapped);

    const std::string korean = readAlertText("ko", "textSaveUnreadableMessage");
    const engine::TextLayout layout(korean, kMessage);
    const auto lines = layout.getLines();
    ASSERT_GT(lines.size(), 1U);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].text.ends_with(" ")) << lines[i].text;
}

TEST(TextLayoutTest, ChineseStillBreaksBetweenCharacters) {
    const std::string chinese = readAlertText("zh-SC", "textSaveUnreadableMessage");
    EXPECT_GT(engine::TextLayout(chinese, kMessage).getLines().size(), 1U);
}

}  // namespace
