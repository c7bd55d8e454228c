/*
 * Checks the species' strike windows against the marks in the creatures' rig files and against a
 * table of exact frames. For one theme at a time, the fixture loads the clip data, which gives the
 * labels and their frame counts; readRigMarks takes the `strikes` texts out of rig.toml, and
 * readMarks turns such a text into a set of frame numbers. That set has to equal the frames for
 * which findWindow finds a window. The other tests keep the windows within their labels and pin
 * where one knock ends and the next begins.
 */
#include "animals/Species.h"

#include <map>
#include <optional>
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
    // Frames count from 1, and both ends of a span belong to it. With 50 frames, "45+" gives 45 to
    // 50 and "30-39" gives ten frames. A written end is not cut to frameCount: "45-60" would hold
    // frames that the caller never asks about, so its comparison fails.
    Frames frames;
    // Group 2 is filled only by the "45+" form, groups 3 and 4 only by "30-39"; "all" keeps the
    // default bounds. A lone number does not match, so a single frame is written "30-30".
    static const std::regex kSpan(R"(\s*(all|(\d+)\+|(\d+)-(\d+))\s*)");
    for (const auto& text : marks | std::views::split(',')) {
        std::smatch match;
        // `match` points into this string, so the piece is copied into one that lives while the
        // groups are read.
        const std::string span(text.begin(), text.end());
        if (!std::regex_match(span, match, kSpan)) {
            ADD_FAILURE() << "\"" << span << "\" is not a window of frames";
            continue;
        }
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
    // A missing file is reported without stopping: the text is then taken as empty and no marks
    // are returned.
    EXPECT_TRUE(rig);
    std::map<std::string, std::string> marks;
    // The label and its table must share a line: `walking = { strikes = "all" }` gives "walking"
    // and "all". The pattern contains `)"`, which would end a plain raw string, hence the "re"
    // delimiter.
    static const std::regex kStrikes(R"re(^(\w+) = \{.*strikes = "([^"]*)")re");
    std::istringstream lines(rig.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch match; std::regex_search(line, match, kStrikes)) marks[match[1]] = match[2];
    }
    return marks;
}

class StrikeWindowsTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The root and search path come first, because the clip file is named without its folder. A
    // failed ASSERT_TRUE here makes GoogleTest skip the test's body, so the tests use `clip`
    // unchecked.
    void SetUp() override {
        engine::files().setRoot(resourceFolder());
        engine::files().setSearchPaths({"app_xml"});
        AppData::getInstance()->loadClipData(fmt::format("clipData_animalT{}.xml", GetParam()));
        clip = AppData::getInstance()->getClipDataMp().find(fmt::format("animalT{}", GetParam()));
        ASSERT_TRUE(clip);
    }

    const XQClipData* clip = nullptr;
    // A reference must be bound while the fixture is built; GoogleTest has set the parameter by
    // then.
    const Species& species = getSpeciesOfTheme(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Themes, StrikeWindowsTest, testing::Range(0, kThemeCount));

// The rig marks the frames in which the label, played forwards, strikes the hunter; its frame counts
// are checked as it is baked.
TEST_P(StrikeWindowsTest, TheRigMarksTheFramesInWhichTheAnimalStrikesTheHunter) {
    const std::map<std::string, std::string> marks = readRigMarks(GetParam());
    // Asks for at least six marked labels, so a rig whose lines no longer fit kStrikes shows up
    // here at once.
    EXPECT_GT(marks.size(), 5);
    for (const auto& [label, frames] : clip->getFramesMp()) {
        SCOPED_TRACE(label);
        const int frameCount = static_cast<int>(frames.size());
        Frames striking;
        for (int frame = 1; frame <= frameCount; ++frame) {
            // Only the presence of a window counts, not its knock: in theme 0's attack2, frame 19
            // is low and frame 20 strong, yet both are just striking. The table further down tells
            // them apart.
            if (species.findWindow(Victim::hunter, label, frame, false)) striking.insert(frame);
        }
        const auto mark = marks.find(label);
        // A label without a mark must have no striking frame, so a window that the rig does not
        // mention fails too.
        EXPECT_EQ(striking, mark == marks.end() ? Frames{} : readMarks(mark->second, frameCount));
    }
}

TEST_P(StrikeWindowsTest, EachWindowLiesWithinALabelThatTheAnimalsCodeNames) {
    const std::vector<const char*>& labels = species.traits.labels;
    for (const StrikeWindow& window : species.windows) {
        SCOPED_TRACE(window.label);
        // The labels are C strings; StrEq compares their text, where plain equality would compare
        // addresses.
        EXPECT_THAT(labels, testing::Contains(testing::StrEq(window.label)));
        const auto frameCount = static_cast<int>(clip->getFrames(window.label).size());
        EXPECT_LE(window.frames.first, frameCount);
        // kEveryFrame.last stands for an open end, so only a written end is held to the label's
        // length.
        if (window.frames.last != kEveryFrame.last) {
            EXPECT_LE(window.frames.last, frameCount);
        }
    }
}

// The rigs mark only the frames in which a label played forwards strikes the hunter. These hold the rest:
// where one knock gives way to another, the windows for weapons in the ground, and those played backwards.
TEST(StrikeWindowsEdgesTest, EachWindowBeginsAndEndsOnItsFrames) {
    // Neighbouring frames pin a border: theme 0's attack2 is low at 19, strong at 20 and 50 and
    // low again at 51, so moving either end of the strong window by one frame fails a row. Other
    // rows part the victims or the directions: theme 2's attack2 at 14 strikes a weapon but not
    // the hunter, and theme 4's attack2, which tosses weapons from 22 to 31, has no window at 25
    // when reversed.
    constexpr std::optional<Knock> kNone;
    const Victim hunter = Victim::hunter;
    const Victim weapon = Victim::weapon;
    const struct {
        int theme;
        const char* label;
        int frame;
        Victim victim;
        bool isReversed;
        std::optional<Knock> knock;
    } cases[] = {
        {0, AnimalLabel::attack2, 19, hunter, false, Knock::low},
        {0, AnimalLabel::attack2, 20, hunter, false, Knock::strong},
        {0, AnimalLabel::attack2, 50, hunter, false, Knock::strong},
        {0, AnimalLabel::attack2, 51, hunter, false, Knock::low},
        {0, AnimalLabel::defense2, 30, hunter, false, Knock::lifting},
        {0, AnimalLabel::defense2, 31, hunter, false, Knock::low},
        {0, AnimalLabel::defense3, 20, hunter, false, Knock::lifting},
        {0, AnimalLabel::defense3, 21, hunter, false, Knock::low},
        {0, AnimalLabel::shakeBody, 8, hunter, false, Knock::lifting},
        {0, AnimalLabel::shakeBody, 9, hunter, false, Knock::low},
        {0, AnimalLabel::walking, 1, hunter, false, Knock::nudge},
        {0, AnimalLabel::walking, 1, weapon, false, Knock::low},
        {2, AnimalLabel::attack1, 14, hunter, false, Knock::low},
        {2, AnimalLabel::attack1, 15, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack1, 45, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack1, 46, hunter, false, Knock::low},
        {2, AnimalLabel::attack2, 1, weapon, false, Knock::low},
        {2, AnimalLabel::attack2, 14, weapon, false, Knock::low},
        {2, AnimalLabel::attack2, 14, hunter, false, kNone},
        {2, AnimalLabel::attack2, 15, weapon, false, Knock::strong},
        {2, AnimalLabel::attack2, 29, hunter, false, Knock::strong},
        {2, AnimalLabel::attack2, 30, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack2, 42, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack2, 43, hunter, false, Knock::low},
        {2, AnimalLabel::attack3Ready, 15, hunter, false, Knock::low},
        {2, AnimalLabel::attack3Ready, 16, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack3Ready, 31, hunter, false, Knock::lifting},
        {2, AnimalLabel::attack3Ready, 46, hunter, false, Knock::low},
        {3, AnimalLabel::attack1KickEnd, 13, hunter, false, Knock::strong},
        {3, AnimalLabel::attack1KickEnd, 14, hunter, false, Knock::low},
        {3, AnimalLabel::attack1KickEnd, 12, hunter, true, kNone},
        {3, AnimalLabel::attack1KickEnd, 13, hunter, true, Knock::strong},
        {3, AnimalLabel::attack1KickEnd, 40, weapon, true, Knock::strong},
        {3, AnimalLabel::attack2, 17, hunter, false, Knock::seize},
        {3, AnimalLabel::attack2, 18, weapon, false, kNone},
        {3, AnimalLabel::attack2, 19, weapon, false, Knock::toss},
        {3, AnimalLabel::attack2, 31, weapon, false, Knock::toss},
        {3, AnimalLabel::attack2, 32, weapon, false, kNone},
        {3, AnimalLabel::attack3Catch, 24, weapon, false, kNone},
        {3, AnimalLabel::attack3Catch, 25, weapon, false, Knock::toss},
        {3, AnimalLabel::attack3Catch, 43, weapon, false, Knock::toss},
        {3, AnimalLabel::attack3Catch, 44, weapon, false, kNone},
        {3, AnimalLabel::shakeHead, 7, hunter, false, Knock::low},
        {3, AnimalLabel::shakeHead, 8, hunter, false, Knock::clipping},
        {4, AnimalLabel::attack1KickEnd, 9, hunter, true, kNone},
        {4, AnimalLabel::attack1KickEnd, 10, hunter, true, Knock::strong},
        {4, AnimalLabel::attack1KickEnd, 22, weapon, true, Knock::strong},
        {4, AnimalLabel::attack1KickEnd, 23, hunter, true, kNone},
        {4, AnimalLabel::attack2, 21, weapon, false, kNone},
        {4, AnimalLabel::attack2, 22, weapon, false, Knock::toss},
        {4, AnimalLabel::attack2, 31, weapon, false, Knock::toss},
        {4, AnimalLabel::attack2, 32, weapon, false, kNone},
        {4, AnimalLabel::attack2, 25, weapon, true, kNone},
        {4, AnimalLabel::attack2, 25, hunter, true, kNone},
        {4, AnimalLabel::attack3CatchEnd, 22, weapon, false, kNone},
        {4, AnimalLabel::attack3CatchEnd, 23, weapon, false, Knock::toss},
        {4, AnimalLabel::attack3CatchEnd, 31, weapon, false, Knock::toss},
        {4, AnimalLabel::attack3CatchEnd, 32, weapon, false, kNone},
        {4, AnimalLabel::defense2, 1, hunter, true, Knock::strong},
        {4, AnimalLabel::defense2, 23, weapon, true, Knock::strong},
        {4, AnimalLabel::defense2, 24, hunter, true, kNone},
        {4, AnimalLabel::defense2, 42, hunter, true, Knock::low},
        {4, AnimalLabel::shakeHead, 7, hunter, false, Knock::low},
        {4, AnimalLabel::shakeHead, 8, hunter, false, Knock::clipping},
    };
    // Bound by position, so these names must follow the order of the struct's fields.
    for (const auto& [theme, label, frame, victim, isReversed, knock] : cases) {
        const StrikeWindow* window = getSpeciesOfTheme(theme).findWindow(victim, label, frame, isReversed);
        // A missing window becomes an empty optional, which equals kNone and differs from any
        // knock.
        const std::optional<Knock> found = window ? std::optional(window->knock) : kNone;
        EXPECT_TRUE(found == knock) << "theme " << theme << ", " << label << " frame " << frame
                                    << (victim == weapon ? " on a weapon" : "")
                                    << (isReversed ? " backwards" : "");
    }
}

}  // namespace
