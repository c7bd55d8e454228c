#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "engine/io/Files.h"
#include "play/MapLayer.h"
#include "support/FieldQueries.h"
#include "support/GameTest.h"
#include "support/Paths.h"
#include "support/TestPlayer.h"
#include "whole/Storm.h"

namespace fs = std::filesystem;

namespace {

// What becomes of a resource, by its name and content: a new content, or nothing to leave it out.
using Harm = std::function<std::optional<std::string>(const std::string& name, const std::string& content)>;

// The resources are linked into the test's folder, where those whose names hold the text are harmed.
class HarmedResourcesTest : public GameTest {
protected:
    void launchWith(const char* harmedNames, const Harm& harm) {
        for (const char* part : {"app_xml", "app_sound", "app_skin/hd2"}) {
            fs::create_directories(folder.pathOf(part));
            for (const auto& file : fs::directory_iterator(fs::path(resourceFolder()) / part)) {
                const std::string name = part + ("/" + file.path().filename().string());
                if (name.find(harmedNames) == std::string::npos) {
                    fs::create_symlink(file, folder.pathOf(name));
                } else if (const auto content = harm(name, engine::readWholeFile(file.path()).value_or(""))) {
                    folder.write(name, *content);
                }
            }
        }
        launchGame(kDesktopFrame, folder.getPath());
        finishLoading();
    }
};

enum class Loss { removed, cutShort };

using Breakage = std::tuple<const char*, Loss>;

class BrokenResourcesTest : public HarmedResourcesTest, public testing::WithParamInterface<Breakage> {
protected:
    void SetUp() override {
        const auto& [text, loss] = GetParam();
        launchWith(text,
                   [loss](const std::string& name, const std::string& content) -> std::optional<std::string> {
                       if (loss == Loss::removed) return std::nullopt;
                       // Half of a text file still has sound records; of a picture the silent renderer reads
                       // only the start.
                       return content.substr(0, name.ends_with(".png") ? 10 : content.size() / 2);
                   });
    }
};

}  // namespace

TEST_P(BrokenResourcesTest, TheFileIsNamedInTheLogAndTheGameGoesOn) {
    Storm storm(java, 1);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        data().getThemeDataVec()[theme]->setEnableLevel(std::max(theme, 1) * 10);
        for (const char* key : {SceneKey::language, SceneKey::setting, SceneKey::theme, SceneKey::weapon,
                                SceneKey::level, SceneKey::ending, SceneKey::tutorial}) {
            data().setCurrentTheme(theme == kTrainingTheme ? 1 : theme);
            data().setIsTutorialStory(theme % 2 == 1);
            showScene(key);
            runFor(7);
        }
        showRound(theme, theme == kTrainingTheme ? 4 : 9, 27 - 3 * theme);
        storm.rage(20);
        ASSERT_TRUE(storm.findWayToTitle())
            << "theme " << theme << ": stuck in " << scenes().getCurrentSceneKey();
    }
    EXPECT_THAT(log.getErrors(), testing::Contains(testing::HasSubstr(std::get<0>(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenResourcesTest,
                         testing::Combine(testing::Values("game_", "game@", "main", "popup_", "common_",
                                                          "theme_", "level_", "weapon_", "setting",
                                                          "gameStory", "gameGuide", "topUI"),
                                          testing::Values(Loss::removed)));

INSTANTIATE_TEST_SUITE_P(Data, BrokenResourcesTest,
                         testing::Combine(testing::Values("@effect_game.", "bodyData", "assemble_hunter",
                                                          "assemble_animal", "clipData_hunter",
                                                          "clipData_animal", "_009.xml", "alignTextImage"),
                                          testing::Values(Loss::removed, Loss::cutShort)));

namespace {

// A hunter's record cut short before its joints leaves his parts lying apart, and his hit sensor on the
// ground: the camp's cart would never knock him down, and a run in which he holds his throws never end.
class HunterInPiecesTest : public HarmedResourcesTest {
protected:
    void SetUp() override {
        launchWith("assemble_hunter", [](const std::string&, const std::string& content) {
            return std::regex_replace(content, std::regex(R"(<joint [^>]*>)"), "");
        });
    }
};

}  // namespace

TEST_F(HunterInPiecesTest, HisRoundIsRefusedWithTheAlert) {
    const std::size_t alertsBefore = java.alerts.size();
    showRound(kTrainingTheme, 1);
    EXPECT_FALSE(findMap());
    EXPECT_TRUE(runUntil([&] { return java.alerts.size() > alertsBefore; }, 3));
    EXPECT_THAT(log.getErrors(),
                testing::Contains(testing::HasSubstr("sensorHunterHit is joined to nothing")));
}

namespace {

// Data that reads without a fault, every value within its range, but that no round can be played with: each
// pattern is replaced wherever it stands, in every file whose name holds the text.
struct Misstatement {
    const char* name;
    const char* files;
    const char* pattern;
    const char* replacement;
};

void PrintTo(const Misstatement& misstatement, std::ostream* out) {
    *out << misstatement.name;
}

class MisstatedResourcesTest : public HarmedResourcesTest, public testing::WithParamInterface<Misstatement> {
protected:
    void SetUp() override {
        const Misstatement& misstatement = GetParam();
        launchWith(misstatement.files, [&](const std::string&, const std::string& content) {
            return std::regex_replace(content, std::regex(misstatement.pattern), misstatement.replacement);
        });
    }

    // Whether the round on show comes to its result while the test player plays it, or is refused with
    // the alert and leaves the play scene.
    ::testing::AssertionResult endsOrIsRefused(std::uint32_t seed) {
        if (findMap()) {
            TestPlayer player({.seed = seed, .aimError = 4});
            if (player.playRound(kLongestRound)) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the round went on past " << kLongestRound << " s";
        }
        const std::size_t alertsBefore = java.alerts.size();
        if (!runUntil([&] { return java.alerts.size() > alertsBefore && !findMap(); }, 3))
            return ::testing::AssertionFailure() << "no round and no alert";
        const FakeJava::Alert& alert = java.alerts.back();
        const kLanguageTextData texts = data().getLanguageTextData();
        if (alert.title != texts.textDataErrorTitle || alert.message != texts.textRoundDataErrorMessage)
            return ::testing::AssertionFailure()
                   << "the alert said \"" << alert.title << "\", \"" << alert.message << "\"";
        return ::testing::AssertionSuccess();
    }

    static constexpr float kLongestRound = 300;  // Seconds; far more than any day of the test player.
};

}  // namespace

TEST_P(MisstatedResourcesTest, EveryRoundEndsByItsRulesOrIsRefusedWithTheAlert) {
    for (int camp = 1; camp <= 4; ++camp) {
        showRound(kTrainingTheme, camp);
        EXPECT_TRUE(endsOrIsRefused(camp)) << "camp " << camp;
    }
    for (int theme = 1; theme < kThemeCount; ++theme) {
        showRound(theme, 9 + theme);
        EXPECT_TRUE(endsOrIsRefused(theme)) << "theme " << theme;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, MisstatedResourcesTest,
    testing::Values(Misstatement{"massless", "bodyData", R"(density="[^"]*")", R"(density="0")"},
                    Misstatement{"unknownBodyType", "bodyData", R"(type="dynamic")", R"(type="Dynamic")"},
                    Misstatement{"jointsWithoutEnds", ".xml", R"( (startID|endID)="[^"]*")", ""},
                    Misstatement{"unknownJointType", ".xml", R"(jointType="revolute")",
                                 R"(jointType="hinge")"},
                    Misstatement{"crossedLimits", ".xml", R"(lowerAngle="[^"]*" upperAngle="[^"]*")",
                                 R"(lowerAngle="900" upperAngle="-900")"}),
    [](const testing::TestParamInfo<Misstatement>& info) { return info.param.name; });

namespace {

// A creature's clip file harmed so that its frames cannot move him as a round needs.
struct ClipHarm {
    const char* name;
    const char* files;
    Harm harm;
};

void PrintTo(const ClipHarm& harm, std::ostream* out) {
    *out << harm.name;
}

Harm replaceEach(const char* pattern, const char* replacement) {
    return [=](const std::string&, const std::string& content) {
        return std::regex_replace(content, std::regex(pattern), replacement);
    };
}

Harm replaceFirst(const char* pattern, const char* replacement) {
    return [=](const std::string&, const std::string& content) {
        return std::regex_replace(content, std::regex(pattern), replacement,
                                  std::regex_constants::format_first_only);
    };
}

class UnmovingCreatureTest : public HarmedResourcesTest, public testing::WithParamInterface<ClipHarm> {
protected:
    void SetUp() override {
        launchWith(GetParam().files, [&](const std::string& name, const std::string& content) {
            labelCount += countLabels(content);
            return GetParam().harm(name, content);
        });
    }

    static std::size_t countLabels(const std::string& content) {
        const std::regex label("<frames ");
        return static_cast<std::size_t>(std::distance(
            std::sregex_iterator(content.begin(), content.end(), label), std::sregex_iterator()));
    }

    std::size_t labelCount = 0;  // Of the harmed files.
};

}  // namespace

// The camps and the last day of the third theme have no time limit: played, they would never end.
TEST_P(UnmovingCreatureTest, TheDayIsRefusedWithTheAlertAndTheLogSaysOnceWhy) {
    // A file's numbers beyond their ranges are told by the label, not one by one.
    EXPECT_LE(log.getErrors().size(), labelCount);
    const kLanguageTextData texts = data().getLanguageTextData();
    for (const auto& [theme, day] : {std::pair(kTrainingTheme, 1), std::pair(3, 30)}) {
        const std::size_t errorsBefore = log.getErrors().size();
        const std::size_t alertsBefore = java.alerts.size();
        showRound(theme, day);
        EXPECT_FALSE(findMap());
        ASSERT_TRUE(runUntil([&] { return java.alerts.size() > alertsBefore; }, 3)) << "theme " << theme;
        EXPECT_EQ(java.alerts.back().title, texts.textDataErrorTitle);
        EXPECT_EQ(java.alerts.back().message, texts.textRoundDataErrorMessage);
        const std::vector<std::string> errors = log.getErrors();
        EXPECT_THAT(std::vector(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()),
                    testing::ElementsAre(testing::HasSubstr("The round cannot start with the clip ")))
            << "theme " << theme;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, UnmovingCreatureTest,
    testing::Values(
        ClipHarm{"hunterFlungApart", "clipData_hunter", replaceEach(R"(([xyr]):(-?[0-9.]+))", "$1:$2e6")},
        ClipHarm{"hunterOneNumber", "clipData_hunter",
                 replaceFirst(R"(hunterBodyA1=x:[-0-9.]*)", "hunterBodyA1=x:3e38")},
        ClipHarm{"hunterNamesUnreadable", "clipData_hunter",
                 replaceEach(R"(([A-Za-z0-9_]+)=([xyr]:))", "$1~$2")},
        ClipHarm{"hunterWeaponUnplaced", "clipData_hunter", replaceEach("weaponA1=", "weaponB1=")},
        ClipHarm{"animalFlungApart", "clipData_animal", replaceEach(R"(([xyr]):(-?[0-9.]+))", "$1:$2e6")},
        ClipHarm{"animalOneNumber", "clipData_animal", replaceFirst(R"(r:[-0-9.]*)", "r:nan")},
        ClipHarm{"animalNamesUnreadable", "clipData_animal",
                 replaceEach(R"(([A-Za-z0-9_]+)=([xyr]:))", "$1~$2")}),
    [](const testing::TestParamInfo<ClipHarm>& info) { return info.param.name; });
