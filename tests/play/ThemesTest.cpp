// Each of the four animals in real rounds, at its smallest and its largest.
#include <box2d/b2_body.h>
#include <fmt/core.h>

#include "engine/core/Random.h"
#include "play/PlayTest.h"

namespace {

using testing::IsEmpty;

struct Hunt {
    int theme;
    int day;
};

class ThemesTest : public PlayTest, public testing::WithParamInterface<Hunt> {
protected:
    // The base set-up comes first, since the settings changed here belong to the game that it
    // launches.
    void SetUp() override {
        PlayTest::SetUp();
        data().getSettingData()->setIsRating(true);  // Or a win of day 100 brings up an alert.
    }

    // Theme and day always come from the test's parameter and replace what the caller put in. The
    // weapon, rules and edit are kept.
    static void showHunt(int seed, Day day = {}) {
        engine::seedRandom(seed);
        day.theme = GetParam().theme;
        day.number = GetParam().day;
        showDay(day);
    }

    // A failed ASSERT leaves only this function, and the calling test goes on.
    static void waitForStart() {
        const auto isStarted = [] {
            if (scenes().getTopPopup()) pressBackKey();
            return map().getIsGameStarted();
        };
        ASSERT_TRUE(runUntil(isStarted, 5));
    }

    static engine::Vec2 getAnimalPlace(std::string_view part) {
        return getPlaceOf(*animal().getActor(fmt::format("animalT{}{}", GetParam().theme, part)));
    }

    // Also ends when the animal's trunk has passed to the left of the hunter without striking, or
    // after 90 seconds. Callers have to look at getIsDeath themselves.
    static void waitForStrike() {
        runUntil(
            [] { return hunter().getIsDeath() || getAnimalPlace("BodyA1").x < hunter().getPosition().x; },
            90);
    }
};

// The displayed items and the joints go together, so no joint is left tied to a weak point that
// was removed. The gauge alone then decides when the animal is spent.
void dropWeakPoints(XQMapData& level) {
    std::erase_if(level.getDisplayDataVec(),
                  [](const XQDisplayData* item) { return item->getBodyID().starts_with("guideWeak"); });
    std::erase_if(level.getJointDataVec(),
                  [](const XQJointData* joint) { return joint->getEndID().starts_with("weak_"); });
}

TEST_P(ThemesTest, IsWonWithinSomeTriesAndLostByStandingStill) {
    constexpr int kMostTries = 30;
    // Stops at the first win, so the animal looked at below is the one from the won round.
    for (int seed = 1; seed <= kMostTries && !data().getIsPlayedGameSuccess(); ++seed) {
        showHunt(seed, {.weapon = GetParam().day == 1 ? "A1" : "H3"});
        ASSERT_TRUE(TestPlayer().playRound());
    }
    EXPECT_TRUE(data().getIsPlayedGameSuccess());
    EXPECT_TRUE(animal().getIsDeath());

    // The same hunt again without a touch: the hunter stands until he has lost.
    showHunt(1);
    waitForStart();
    ASSERT_TRUE(runUntilFinished(200));
    EXPECT_FALSE(data().getIsPlayedGameSuccess());
    EXPECT_THAT(getErrors(), IsEmpty());
}

TEST_P(ThemesTest, AStandingHunterIsStruckButNeverBeforeTheStart) {
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        showHunt(seed, {.rules = {"ruleGauge100"}});
        waitForStart();
        EXPECT_FALSE(hunter().getIsDeath());
        waitForStrike();
        EXPECT_TRUE(hunter().getIsDeath());
    }
}

TEST_P(ThemesTest, TheDeadAnimalLandsInOnePieceAndLiesStill) {
    // Only rounds in which the animal died count. Four such rounds have to come within 12 seeds,
    // so at most 8 may go the other way.
    for (int seed = 1, kills = 0; kills < 4; ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_LE(seed, 12) << "The animal wins too often";
        showHunt(seed, {.rules = {"ruleGauge30"}, .edit = dropWeakPoints});
        ASSERT_TRUE(TestPlayer().playRound(30));
        if (!animal().getIsDeath()) continue;
        ++kills;
        ASSERT_TRUE(map().getIsAnimalHowlDrop());

        // Four seconds to fall and come to rest before the places and speeds are measured.
        runFor(4);
        const float scale = map().getAnimalScale();
        const engine::Vec2 trunk = getAnimalPlace("BodyA1");
        // The limits grow with the animal's scale, so that one set of numbers fits the smallest
        // and the largest.
        EXPECT_LT(trunk.y - getGroundLine(), 42 * scale);
        for (const XQActor* part : findActors(map(), "animal")) {
            SCOPED_TRACE(part->getBodyID());
            EXPECT_LT((getPlaceOf(*part) - trunk).length(), 110 * scale);
            EXPECT_GT(getPlaceOf(*part).y, getGroundLine() - 5);
            EXPECT_LT(part->getBody()->GetLinearVelocity().Length(), 0.2F);
        }
    }
}

TEST_P(ThemesTest, LeavingFreesEverythingOnTheScreen) {
    showHunt(1);
    TestPlayer().playRound(6);
    std::vector<engine::Retained<engine::Node>> nodes{&game()};
    // Goes by index because the vector grows inside the loop, which would invalidate iterators.
    // Appending children behind their parents also gives the order that the release below needs.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (engine::Node* child : nodes[i]->getChildren()) nodes.emplace_back(child);
    }

    showScene(SceneKey::title);
    runTicks(1);
    // Parents come first, and each frees its hold on its children as it goes.
    for (engine::Retained<engine::Node>& node : nodes) {
        ASSERT_EQ(node->getReferenceCount(), 1);
        node = nullptr;
    }
}

// The bird and the cat.
class CarryingOffTest : public ThemesTest {};

TEST_P(CarryingOffTest, ACaughtHunterIsCarriedOffInTheJaws) {
    const auto getHunterPlace = [] { return getPlaceOf(*hunter().getActor("hunterBodyA1")); };
    // Some strikes are no catch, and an animal may stay to shake him until the result is shown.
    float carried = 0;
    // Ends as soon as one catch has been carried 100 to the left. If no seed brings a catch,
    // carried stays 0 and the last check fails.
    for (int seed = 1; seed <= 20 && carried < 100; ++seed) {
        SCOPED_TRACE(seed);
        showHunt(seed, {.rules = {"ruleGauge100"}});
        waitForStart();
        waitForStrike();
        // Passes over rounds in which the hunter escaped or was struck by another attack.
        if (!hunter().getIsDeath() || !animal().getCurrentLabel().starts_with("attack3_catch")) continue;

        const float caughtAt = getHunterPlace().x;
        ASSERT_TRUE(runUntil([] { return game().getIsGameCompleted(); }, 5));
        // He hangs at the near jaw's mouth, in front of the head, where he is not hidden behind it.
        const XQActor& jaw = *animal().getActor(
            fmt::format("animalT{}{}", GetParam().theme, GetParam().theme == 3 ? "BeakA1" : "TeethA1"));
        EXPECT_LT((getHunterPlace() - jaw.getKeepingPointInSkin("mouth0")).length(),
                  10 + 10 * map().getAnimalScale());
        // Smaller x is further left, the way the animal runs, so he hangs ahead of the head.
        EXPECT_LT(getHunterPlace().x, getAnimalPlace("HeadA1").x);
        // Positive for a move to the left: caught at 500 and now at 380 gives 120, which ends the
        // loop.
        carried = caughtAt - getHunterPlace().x;
    }
    EXPECT_GE(carried, 100);
    EXPECT_THAT(getErrors(), IsEmpty());
}

// Gives each run a readable name such as Theme3Day100, in which only letters and digits may stand.
std::string getName(const testing::TestParamInfo<Hunt>& run) {
    return fmt::format("Theme{}Day{}", run.param.theme, run.param.day);
}

constexpr Hunt kHunts[] = {{1, 1}, {1, 100}, {2, 1}, {2, 100}, {3, 1}, {3, 100}, {4, 1}, {4, 100}};
constexpr Hunt kCatches[] = {{3, 1}, {3, 100}, {4, 1}, {4, 100}};

INSTANTIATE_TEST_SUITE_P(Hunts, ThemesTest, testing::ValuesIn(kHunts), getName);
// CarryingOffTest inherits the fixture but not the tests written for ThemesTest, so only its own
// test runs with these parameters.
INSTANTIATE_TEST_SUITE_P(Hunts, CarryingOffTest, testing::ValuesIn(kCatches), getName);

}  // namespace
