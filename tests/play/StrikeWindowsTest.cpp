/*
 * Compares the strike windows in the code with the frames marked in each animal's rig, and with
 * the labels and lengths of its clips. The fixture loads the baked clip of one theme and the
 * windows for the same theme. One test asks the rules frame by frame and expects exactly the
 * marked set, and the other checks that no window names an unknown label or runs past its clip.
 */
#include "play/StrikeWindows.h"

#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "animals/AnimalLabels.h"
#include "data/AppData.h"
#include "data/Progress.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

namespace {

using Frames = std::set<int>;

// The frames of a label that its rig marks as striking the hunter: "all", "45+" or "30-39", by commas.
Frames readMarks(const std::string& marks, int frameCount) {
    Frames frames;
    // Group 2 is the start of an open span, groups 3 and 4 are the two ends of a closed one, and
    // for "all" none of them is set.
    static const std::regex kSpan(R"(\s*(all|(\d+)\+|(\d+)-(\d+))\s*)");
    for (const auto& text : marks | std::views::split(',')) {
        std::smatch match;
        const std::string span(text.begin(), text.end());
        if (!std::regex_match(span, match, kSpan)) {
            // Reports the span and goes on, so the rest of the marks are still read.
            ADD_FAILURE() << "\"" << span << "\" is not a window of frames";
            continue;
        }
        // The defaults cover "all". With 60 frames, "45+" moves only the start and gives 45 to 60,
        // while "30-39" sets both ends, which are included.
        int first = 1;
        int last = frameCount;
        if (match[2].matched) first = std::stoi(match[2]);
        if (match[3].matched) std::tie(first, last) = std::pair(std::stoi(match[3]), std::stoi(match[4]));
        for (int frame = first; frame <= last; ++frame) frames.insert(frame);
    }
    return frames;
}

// The `strikes` of each label in the rig's needs.
std::map<std::string, std::string> readRigMarks(int theme) {
    const auto rig =
        engine::readWholeFile(sourcePath(fmt::format("content/creatures/animalT{}/rig.toml", theme)));
    EXPECT_TRUE(rig);
    std::map<std::string, std::string> marks;
    // Takes a label only when its name, brace and strikes stand on one line, as in: attack = {
    // strikes = "30-39" }.
    static const std::regex kStrikes(R"re(^(\w+) = \{.*strikes = "([^"]*)")re");
    std::istringstream lines(rig.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch match; std::regex_search(line, match, kStrikes)) marks[match[1]] = match[2];
    }
    return marks;
}

class StrikeWindowsTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The root and the search path have to be set before the clip is loaded, because its file
        // is named without a folder.
        engine::files().setRoot(resourceFolder());
        engine::files().setSearchPaths({"app_xml"});
        AppData::getInstance()->loadClipData(fmt::format("clipData_animalT{}.xml", GetParam()));
        clip = AppData::getInstance()->getClipDataMp().find(fmt::format("animalT{}", GetParam()));
        ASSERT_TRUE(clip);
        rules.windows = getStrikeWindows(GetParam());
    }

    // Points into the data that AppData holds, so it is not freed here.
    const XQClipData* clip = nullptr;
    MapRules rules;
};

INSTANTIATE_TEST_SUITE_P(Themes, StrikeWindowsTest, testing::Range(0, kThemeCount));

// The rig marks the frames in which the label, played forwards, strikes the hunter; its frame counts
// are checked as it is baked.
TEST_P(StrikeWindowsTest, TheRigMarksTheFramesInWhichTheAnimalStrikesTheHunter) {
    const std::map<std::string, std::string> marks = readRigMarks(GetParam());
    // Without this, a rig whose lines no longer fit the pattern would give no marks, and the
    // comparison would tell little about why.
    EXPECT_GT(marks.size(), 5);
    for (const auto& [label, frames] : clip->getFramesMp()) {
        SCOPED_TRACE(label);
        const int frameCount = static_cast<int>(frames.size());
        Frames striking;
        // Frames are counted from 1, in the marks as in the windows.
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (rules.findWindow(Victim::hunter, label, frame, false)) striking.insert(frame);
        }
        const auto mark = marks.find(label);
        // A label without a mark must not strike in any frame, so a window too many fails just
        // like one too few.
        EXPECT_EQ(striking, mark == marks.end() ? Frames{} : readMarks(mark->second, frameCount));
    }
}

TEST_P(StrikeWindowsTest, EachWindowLiesWithinALabelThatTheAnimalsCodeNames) {
    const std::vector<const char*>& labels = getTraitsOfTheme(GetParam()).labels;
    for (const StrikeWindow& window : rules.windows) {
        SCOPED_TRACE(window.label);
        EXPECT_THAT(labels, testing::Contains(testing::StrEq(window.label)));
        const auto frameCount = static_cast<int>(clip->getFrames(window.label).size());
        EXPECT_LE(window.frames.first, frameCount);
        // An open end is stored as kEveryFrame.last, which is no real frame and so is not held
        // against the clip's length.
        if (window.frames.last != kEveryFrame.last) {
            EXPECT_LE(window.frames.last, frameCount);
        }
    }
}

}  // namespace
