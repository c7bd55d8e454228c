// The days of each hunt as they are baked. `scripts/bench days` measures how hard they are.
#include <algorithm>

#include "animals/Species.h"
#include "engine/core/Random.h"
#include "play/PlayTest.h"
#include "support/FairTrial.h"

namespace {

class DaysTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DaysTest, EveryDayStartsWithAGaugeAndOneLimit) {
    int lastGauge = 0;
    for (int day = 1; day <= kLastLevel; ++day) {
        SCOPED_TRACE(day);
        showRound(GetParam(), day);
        ASSERT_NE(findMap(), nullptr);
        TestPlayer().waitForStart();

        EXPECT_GE(map().getCounters().getTotalGauge(), std::max(lastGauge, 1));
        lastGauge = map().getCounters().getTotalGauge();
        EXPECT_NE(map().getCounters().getTotalTime() > 0, map().getTotalWeaponCount() > 0);
        EXPECT_EQ(map().getCounters().getTotalWeakCount() > 0, day % 10 == 0 || day % 10 >= 7);
        EXPECT_EQ(std::ssize(findActors(map(), "guideWeak")), map().getCounters().getTotalWeakCount());
    }
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

// A name in the rules that no part of the animal bears is a rule that never holds.
TEST_P(DaysTest, EachNameInTheRulesGivesItsRoleToAPartOfTheAnimal) {
    struct Role {
        const char* list;
        const Species::Names& names;
        bool PartRoles::* role;
        bool isAnywhere = false;  // In the identifier, rather than at its start.
    };
    showRound(GetParam(), 1);
    const Species& species = map().getSpecies();
    const Role roles[] = {
        {"hardParts", species.hardParts, &PartRoles::isHard, true},
        {"clawedParts", species.clawedParts, &PartRoles::isClawed},
        {"headParts", species.headParts, &PartRoles::isHead},
        {"headshotParts", species.headshotParts, &PartRoles::isHeadshot},
        {"limbs", species.limbs, &PartRoles::isLimb},
        {"landingParts", species.landingParts, &PartRoles::isLanding},
        {"jaws", species.jaws.empty() ? Species::Names{} : Species::Names{species.jaws}, &PartRoles::isJaw},
    };
    for (const Role& role : roles) {
        for (const std::string& name : role.names) {
            const bool isBorne = std::ranges::any_of(animal().getActorMp(), [&](const auto& entry) {
                const auto& part = static_cast<const ActorBase&>(*entry.second);
                const std::string& id = part.getBodyID();
                const bool isNamed =
                    role.isAnywhere ? id.find(name) != std::string::npos : id.starts_with(name);
                return isNamed && part.getRoles().*role.role;
            });
            EXPECT_TRUE(isBorne) << role.list << " names " << name;
        }
    }
}

TEST_P(DaysTest, ASpreadOfDaysCanBeWonButNotByDoingNothing) {
    constexpr int kMostTries = 40;
    for (const int day : {8, 34, 59, 82}) {
        SCOPED_TRACE(day);
        EXPECT_THAT(watchDay(GetParam(), day), testing::AnyOf(RoundEnd::struck, RoundEnd::ranOut));

        RoundEnd end = RoundEnd::struck;
        for (int seed = 0; seed < kMostTries && end != RoundEnd::won; ++seed) {
            end = playDay(GetParam(), day, seed);
            ASSERT_NE(end, RoundEnd::neverEnded);
        }
        EXPECT_EQ(end, RoundEnd::won);
    }
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

// One who plays for the first time watches the field before he throws, and takes his time over the throw. The
// bird of the forest's first day gives a hunter who stands still that long before it can reach him: from its
// usual place its lunge and its kick reached him in under 3 s.
TEST_F(PlayTest, TheForestsFirstDayGivesAHunterWhoStandsStillTheTimeOfANewcomersFirstThrow) {
    constexpr int kForest = 3;
    const PlayerStyle newcomer = getNewcomerStyle();
    const float lookAndThrow = newcomer.firstWait + newcomer.throwSeconds;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::seedRandom(seed);
        showRound(kForest, 1);
        // He only closes the rules card.
        TestPlayer bystander({.firstWait = 2 * lookAndThrow, .stepsBack = false});
        const auto watchUntil = [&bystander](bool (*isDone)(), float seconds) {
            return runUntil(
                [&] {
                    bystander.act();
                    return isDone();
                },
                seconds);
        };
        ASSERT_TRUE(watchUntil([] { return map().getIsGameStarted(); }, 20));
        EXPECT_FALSE(watchUntil([] { return hunter().getIsDeath(); }, lookAndThrow));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, DaysTest, testing::Range(1, kThemeCount), testing::PrintToStringParamName());

}  // namespace
