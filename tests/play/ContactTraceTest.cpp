// The collision hooks of a round see the same contacts, in the same order and with the same values,
// however the world's contacts are updated while a weapon flies.
#include <fmt/format.h>

#include <memory>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "data/Progress.h"
#include "engine/core/Random.h"
#include "play/PlayTest.h"
#include "ui/SceneKey.h"
#include "velmoraCppLibs/box2d/XQContactListener.h"
#include "velmoraCppLibs/box2d/XQFixtureData.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

using Trace = std::vector<std::string>;

std::string describe(b2Fixture* fixture) {
    const XQActor* actor = XQActor::fromBody(fixture->GetBody());
    const auto* data = reinterpret_cast<const XQFixtureData*>(fixture->GetUserData().pointer);
    const b2Vec2 place = fixture->GetBody()->GetPosition();
    return fmt::format("{}#{} at ({}, {})", actor ? actor->getDisplayID() : "none",
                       data ? data->getIndex() : -1, place.x, place.y);
}

// A line that holds the call's fixtures, where their bodies stand and what the record carries. Floats are
// written in full, so that a call made one test of contacts late shows.
std::string describe(std::string_view hook, const xqContactData& contact) {
    return fmt::format("{} {} / {}: point ({}, {}) velocity {} impulses {} {}", hook,
                       describe(contact.fixtureA), describe(contact.fixtureB), contact.collidePoint.x,
                       contact.collidePoint.y, contact.collideVelocity, contact.normalImpulse,
                       contact.tangentImpulse);
}

// Records every hook call of the round on show from now on, for as long as its world lasts.
std::shared_ptr<const Trace> traceHooks(bool isNarrowing) {
    findMap()->setIsNarrowingRetests(isNarrowing);
    auto calls = std::make_shared<Trace>();
    XQContactListener& listener = *findMap()->getContactListener();
    listener.addBeginListener(
        [calls](xqContactData& contact) { calls->push_back(describe("begin", contact)); });
    listener.addEndListener([calls](xqContactData& contact) { calls->push_back(describe("end", contact)); });
    listener.addPreSolveListener(
        [calls](xqContactData& contact) { calls->push_back(describe("preSolve", contact)); });
    listener.addPostSolveListener(
        [calls](xqContactData& contact) { calls->push_back(describe("postSolve", contact)); });
    return calls;
}

class ContactTraceTest : public PlayTest {
protected:
    // Plays a round from its seed with every retest of contacts stepping the whole world, then with the
    // retests narrowed to the weapon's contacts, and expects the hooks to have seen the same both times.
    // The round starts its trace once the hunt is on, and plays.
    template <class Round>
    static void expectSameNarrowed(const Round& round) {
        const Trace first = traceOf(round, false);
        const Trace second = traceOf(round, true);
        ASSERT_GT(first.size(), 50U);
        const auto [differs, against] = std::ranges::mismatch(first, second);
        ASSERT_TRUE(differs == first.end() && against == second.end())
            << "call " << differs - first.begin() << " of " << first.size() << " and " << second.size()
            << ":\n"
            << (differs == first.end() ? "none" : *differs) << "\n"
            << (against == second.end() ? "none" : *against);
    }

    // Each play starts from the title, as the first did, for the fade out of a round to draw no chance.
    template <class Round>
    static Trace traceOf(const Round& round, bool isNarrowing) {
        scenes().XQSceneDirector::changeScene(SceneKey::title);
        finishSceneChange();
        engine::seedRandom(5);
        return round(isNarrowing);
    }
};

// Seven stones a throw on the last day, which hit the animal and the ground and roll among each other.
TEST_F(ContactTraceTest, StonesThrownAtTheAnimal) {
    expectSameNarrowed([](bool isNarrowing) {
        showDay({.theme = kThemeCount - 1, .number = kLastLevel, .weapon = "D3", .rules = {"ruleGauge9000"}});
        TestPlayer player({.seed = 5, .stepsBack = false});
        player.waitForStart();
        auto trace = traceHooks(isNarrowing);
        // By the world's own time, as a round may start it part of a tick later than another.
        bool isOver = false;
        map().getWorldScheduler()->scheduleOnce([&isOver] { isOver = true; }, 20);
        while (!isOver && !map().getIsGameFinished()) {
            player.act();
            runTicks(1);
        }
        return Trace(*trace);
    });
}

// Spears that fly among a crowd of spears stuck in the animal, and stick among them.
TEST_F(ContactTraceTest, SpearsThrownAmongStuckSpears) {
    expectSameNarrowed([](bool isNarrowing) {
        startStillDay({.weapon = "A1", .rules = {"ruleGauge9000", "ruleSpear30"}});
        auto trace = traceHooks(isNarrowing);
        for (const char* part :
             {"Body", "HeadA1", "Body", "Horn", "Body", "Body", "HeadA1", "Body", "Body", "Body"}) {
            throwAt(part);
            runFor(0.5F);
        }
        return Trace(*trace);
    });
}

}  // namespace
