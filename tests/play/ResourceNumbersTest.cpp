/*
 * Plays rounds on baked resources whose numbers have been pushed out of range, to check that the
 * game survives them and that its log names the place. A shared fixture fills the test's folder
 * with links to the baked files and with the changed texts, then launches the game on that folder.
 * One suite changes a single chosen number per run and expects its file and line in the log. The
 * other changes up to twelve seeded picks in each of six files. Both edit the texts in SetUp,
 * because the folder must be complete before the launch.
 */
#include <filesystem>
#include <map>
#include <random>
#include <ranges>
#include <regex>

#include <fmt/core.h>

#include "engine/io/Files.h"
#include "support/FieldQueries.h"
#include "support/GameTest.h"
#include "support/Paths.h"
#include "support/TestPlayer.h"

namespace fs = std::filesystem;

namespace {

// One number of a baked file changed: after the first match of `anchor`, the first match of `pattern`
// becomes `replacement`.
struct Mutation {
    // A name within app_xml, without the folder, which SetUp puts in front when it hands over the
    // changed text.
    const char* file;
    // Plain text for std::string::find, not a regex. The pattern's search begins at the anchor's
    // first character, so the pattern may match the anchor itself, as "<map>" does for the anchor
    // "<map".
    const char* anchor;
    const char* pattern;
    // Goes in literally for the whole match, so it has to repeat the attribute's name and quotes
    // as well as the new number.
    const char* replacement;
    int day = 1;  // Of the first theme, the day that is played.
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be shown as raw bytes.
void PrintTo(const Mutation& mutation, std::ostream* out) {
    *out << mutation.file << " " << mutation.anchor << " " << mutation.replacement;
}

// The baked resources, linked into the test's folder, where the files that the test changes are written.
class ChangedResourcesTest : public GameTest {
protected:
    // Keeps the inherited set-up from running, since the game is launched by launchWith once the
    // folder has been filled.
    void SetUp() override {}

    // Keys are paths below the resource root, such as "app_xml/bodyData.xml". Each of them has to
    // lie in a folder that the loop creates or that the write can reach.
    void launchWith(const std::map<std::string, std::string>& changedFiles) {
        for (const char* part : {"app_xml", "app_sound", "app_skin/hd2"}) {
            fs::create_directories(folder.pathOf(part));
            for (const auto& file : fs::directory_iterator(fs::path(resourceFolder()) / part)) {
                const std::string name = part + ("/" + file.path().filename().string());
                // A changed file gets no link: a plain write to a symbolic link goes through to
                // its target, which here would be the baked file itself.
                if (!changedFiles.contains(name)) fs::create_symlink(file.path(), folder.pathOf(name));
            }
        }
        for (const auto& [name, text] : changedFiles) folder.write(name, text);
        launchGame(kDesktopFrame, folder.getPath());
        finishLoading();
    }

    // value() throws when the file gives no text, so a wrong name fails the test instead of
    // passing on an empty string.
    static std::string readBaked(const std::string& file) {
        return engine::readWholeFile(fs::path(resourceFolder()) / "app_xml" / file).value();
    }

    static int getLineAt(const std::string& text, std::string::const_iterator at) {
        return static_cast<int>(std::count(text.cbegin(), at, '\n')) + 1;
    }
};

class ResourceNumbersTest : public ChangedResourcesTest, public testing::WithParamInterface<Mutation> {
protected:
    // Runs before the test's body, and a failed ASSERT here keeps the body from running. A
    // mutation whose anchor or pattern no longer fits the baked file therefore fails instead of
    // testing nothing.
    void SetUp() override {
        const Mutation& mutation = GetParam();
        std::string text = readBaked(mutation.file);
        const std::size_t anchor = text.find(mutation.anchor);
        ASSERT_NE(anchor, std::string::npos) << mutation.anchor;
        std::smatch match;
        // Starting at the anchor picks the right record: many bodies have a density, and the first
        // one from the anchor on belongs to the body that is meant.
        const auto from = text.cbegin() + static_cast<std::ptrdiff_t>(anchor);
        ASSERT_TRUE(std::regex_search(from, text.cend(), match, std::regex(mutation.pattern)));
        // Worked out before the replacement, because the match holds iterators into the text and
        // replace() invalidates them. The line stays true afterwards, since no replacement
        // contains a line break.
        mutatedPlace = fmt::format("{}:{}", mutation.file, getLineAt(text, match[0].first));
        text.replace(static_cast<std::size_t>(match[0].first - text.cbegin()), match.length(0),
                     mutation.replacement);
        launchWith({{std::string("app_xml/") + mutation.file, text}});
    }

    std::string mutatedPlace;  // As "file:line".
};

TEST_P(ResourceNumbersTest, TheNumberIsNamedWhereItStandsAndTheDayIsStillPlayed) {
    // The day has to be one that reads the changed file, which is why the cases for m1_007.xml
    // carry a 7 and the others keep day 1.
    showRound(1, GetParam().day);
    ASSERT_EQ(scenes().getCurrentSceneKey(), SceneKey::game);
    TestPlayer().playRound(25);
    EXPECT_TRUE(log.count(mutatedPlace)) << mutatedPlace;
}

// The real days' own numbers, one at a time pushed out of their range: Box2D and the drawing abort on
// some of them.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ResourceNumbersTest,
    testing::Values(
        Mutation{"bodyData.xml", R"(bodyID="animalT1BodyA1")", R"(angularDamping="[^"]*")",
                 R"(angularDamping="-5")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1BodyA1")", R"(gravityScale="[^"]*")",
                 R"(gravityScale="3e38")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1HeadA1")", R"(anchorX="[^"]*")", R"(anchorX="nan")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1BodyA1")", R"(density="[^"]*")", R"(density="-1")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1HeadA1")", R"(density="[^"]*")", R"(density="3e38")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1LegA1")", R"(friction="[^"]*")", R"(friction="inf")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1LegA2")", R"(restitution="[^"]*")",
                 R"(restitution="40")"},
        Mutation{"bodyData.xml", R"(bodyID="hunterHeadA1")", R"(radius="[^"]*")", R"(radius="0")"},
        Mutation{"bodyData.xml", R"(bodyID="hunterHeadA1")", R"(radius="[^"]*")", R"(radius="-3e38")"},
        Mutation{"bodyData.xml", R"(bodyID="hunterBodyA1")", R"(<path x="[^"]*")", R"(<path x="3e38")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1BodyA1")", R"(<path x="[^"]*" y="[^"]*")",
                 R"(<path x="0" y="nan")"},
        Mutation{"bodyData.xml", R"(bodyID="throwWeaponA1")", R"(<path x="[^"]*")", R"(<path x="1e39")"},
        Mutation{"bodyData.xml", R"(bodyID="animalT1BodyA1")", R"(<point name="ArmA1" x="[^"]*")",
                 R"(<point name="ArmA1" x="3e38")"}));

// The first case adds an attribute to a bare "<map>" instead of changing one. The anchor
// endID="weak_face has no closing quote, so it also finds names that go on after "face". The value
// 99999999999 is more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Maps, ResourceNumbersTest,
    testing::Values(
        Mutation{"m1_001.xml", "<map", "<map>", R"(<map width="nan">)"},
        Mutation{"m1_001.xml", R"(displayID="BodyA1")", R"(x="[^"]*")", R"(x="3e38")"},
        Mutation{"m1_001.xml", R"(displayID="HeadA1")", R"(rotation="[^"]*")", R"(rotation="-3e38")"},
        Mutation{"m1_001.xml", R"(displayID="TailA1")", R"(deep="[^"]*")", R"(deep="99999999999")"},
        Mutation{"m1_001.xml", R"(jointType="revolute")", R"(lowerAngle="[^"]*")", R"(lowerAngle="1e30")"},
        Mutation{"m1_001.xml", R"(jointType="revolute")", R"(upperAngle="[^"]*")", R"(upperAngle="nan")"},
        Mutation{"m1_001.xml", R"(jointType="distance")", R"(frequencyHz="[^"]*")", R"(frequencyHz="3e38")"},
        Mutation{"m1_001.xml", R"(jointType="distance")", R"(length="[^"]*")", R"(length="-5")"},
        Mutation{"m1_001.xml", R"(jointType="distance")", R"(dampingRatio="[^"]*")", R"(dampingRatio="nan")"},
        Mutation{"m1_007.xml", R"(endID="weak_face)", R"(lowerAngle="[^"]*")", R"(lowerAngle="-1e30")", 7},
        Mutation{"m1_007.xml", R"(endID="weak_face)", R"(upperAngle="[^"]*")", R"(upperAngle="-1e30")", 7},
        Mutation{"assemble_hunter.xml", R"(displayID="HeadA1")", R"(y="[^"]*")", R"(y="-1e39")"},
        Mutation{"assemble_hunter.xml", R"(jointType="revolute")", R"(upperAngle="[^"]*")",
                 R"(upperAngle="-1e30")"}));

INSTANTIATE_TEST_SUITE_P(
    Clips, ResourceNumbersTest,
    testing::Values(Mutation{"clipData_hunter.xml", "<clip", R"(rate="[^"]*")", R"(rate="0")"},
                    Mutation{"clipData_animalT1.xml", "<clip", R"(rate="[^"]*")", R"(rate="3e38")"}));

// Numbers picked at random from the files of a day and its creatures, all changed at once.
class ResourceSweepTest : public ChangedResourcesTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    static constexpr const char* kFiles[] = {"bodyData.xml",        "m1_001.xml",
                                             "assemble_hunter.xml", "assemble_animalT1.xml",
                                             "clipData_hunter.xml", "clipData_animalT1.xml"};
    struct Extreme {
        const char* text;
        // When true, the log has to name the line. The other values may be valid for some
        // attributes, so of them it is only asked that the game goes on.
        bool isBeyondEveryRange;
    };
    // 1e39 is beyond the largest float, about 3.4e38, while 3e38 still fits but overflows with the
    // next doubling. 1e-45 rounds to the smallest float above zero.
    static constexpr Extreme kExtremes[] = {{"0", false},     {"-1", false},  {"-0.001", false},
                                            {"1e-45", false}, {"1e39", true}, {"-3e38", true},
                                            {"3e38", true},   {"nan", true},  {"-inf", true}};
    // An upper bound: a file with fewer numbers has them all changed. Over the six files that
    // makes at most 72 changes.
    static constexpr int kChangesPerFile = 12;

    // One generator runs through the files in the order of kFiles, so the seed alone decides all
    // the changes, and reordering the list gives each seed other ones.
    void SetUp() override {
        std::mt19937 dice(GetParam());
        std::map<std::string, std::string> changed;
        for (const char* file : kFiles) changed["app_xml/" + std::string(file)] = sweep(file, dice);
        launchWith(changed);
    }

    // A number is an attribute's value, or a value in a clip's frames. Whole numbers are read only up to
    // their first letter or point, and so are left alone.
    std::string sweep(const char* file, std::mt19937& dice) {
        std::string text = readBaked(file);
        // Group 1 is the attribute's name and stays empty after a colon, group 2 is the number:
        // x="12.5" gives "x" and "12.5", and ":3" gives only "3".
        const std::regex number(R"~((?:([A-Za-z]+)="|:)(-?[0-9][0-9.]*))~");
        // Start and length of each number. They are gathered before any change, as the regex
        // iterator reads the text that is changed later.
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        for (auto at = std::sregex_iterator(text.begin(), text.end(), number); at != std::sregex_iterator();
             ++at) {
            if ((*at)[1] != "deep" && (*at)[1] != "labelCount")
                spans.emplace_back(static_cast<std::size_t>(at->position(2)),
                                   static_cast<std::size_t>(at->length(2)));
        }
        std::vector<std::pair<std::size_t, std::size_t>> picked;
        // Sampling from a vector keeps the order of its elements, so the picks come out ascending,
        // and the reversed loop below depends on that.
        std::ranges::sample(spans, std::back_inserter(picked), kChangesPerFile, dice);
        // From the back, so that the places before each change hold.
        for (const auto& [at, length] : picked | std::views::reverse) {
            const Extreme& extreme = kExtremes[dice() % std::size(kExtremes)];
            // The line is taken from the text as it is now. Changes already made lie further back
            // and add no line breaks, so it is also the line in the finished file.
            if (extreme.isBeyondEveryRange)
                places.push_back(fmt::format(
                    "{}:{}", file, getLineAt(text, text.cbegin() + static_cast<std::ptrdiff_t>(at))));
            text.replace(at, length, extreme.text);
        }
        return text;
    }

    std::vector<std::string> places;  // Of the changes that no range can hold.
};

// Reaching the end is the main check, as an abort would take the whole process down. The places
// have to be in the log even when the day was refused and nothing was played.
TEST_P(ResourceSweepTest, NoChangedNumberAbortsTheGame) {
    showRound(1, 1);
    if (findMap()) TestPlayer().playRound(25);  // Unless the day is refused.
    runFor(1);
    for (const std::string& place : places) EXPECT_TRUE(log.count(place)) << place;
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, ResourceSweepTest, testing::Range<std::uint32_t>(1, 9));

}  // namespace
