// What a tick and a frame of the busiest round cost, and a tick of a round full of stuck weapons.
#include "Figures.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

#include "BareFrame.h"
#include "BareWorld.h"
#include "Measuring.h"
#include "actors/Field.h"
#include "animals/ClipActorAnimal.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"
#include "support/Driving.h"
#include "support/FieldQueries.h"
#include "support/HeadlessGame.h"
#include "support/TestPlayer.h"
#include "support/ThrowPlanner.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

namespace {

constexpr std::string_view kBusiestWeapon = "D3";
constexpr std::string_view kStuckWeapon = "A1";
constexpr int kTicks = 30'000;
constexpr int kFrames = 1'000;
constexpr int kStuckWeapons = 60;
constexpr int kMostThrows = 300;  // Some glance off, or off the weapons already stuck.
constexpr int kStuckTicks = 10'000;
// One tick in this many is played untimed, for a copy of its world to be stepped bare.
constexpr int kFloorSampling = 25;

// What the game's calls of b2World::Step have taken since the tick began.
struct StepRecord {
    Microseconds inRealSteps{};  // Of a length above 0; the rest only test contacts.
    float seconds = 0;           // Of the last real step.
    int velocityIterations = 0;
    int positionIterations = 0;
} steps;

struct TickTimes {
    std::vector<Microseconds> ticks;
    Microseconds inRealSteps{};
    Microseconds inFloors{};
    int floors = 0;

    Microseconds getTotal() const { return std::reduce(ticks.begin(), ticks.end()); }
    Microseconds getMean() const { return getTotal() / static_cast<double>(ticks.size()); }
    double getOverFloor() const { return getMean() / (inFloors / floors); }
};

int getWeaponNumber(std::string_view id) {
    const auto& weapons = AppData::getInstance()->getInventoryData()->getWeaponDataVec();
    return static_cast<int>(std::ranges::find(weapons, id, &kWeaponData::weaponID) - weapons.begin()) + 1;
}

// A timed tick, or now and then an untimed one whose world is copied first and, once the game has
// posed its parts, stepped bare as far as the game's one real step goes.
void timeTick(int tick, TickTimes& times) {
    if (tick % kFloorSampling != 0) {
        steps = {};
        times.ticks.push_back(timeOf([] { runTicks(1); }));
        times.inRealSteps += steps.inRealSteps;
        return;
    }
    BareWorld floor(*findMap()->getWorld());
    floor.prepare();
    runTicks(1);
    times.inFloors +=
        timeOf([&] { floor.poseAndStep(steps.seconds, steps.velocityIterations, steps.positionIterations); });
    ++times.floors;
}

// Plays the round again and again with a hunter who does nothing but throw. `tick` must run one tick;
// the player's thinking lies outside it.
template <class Tick>
void playBusiestRound(int ticks, const Tick& tick) {
    for (std::uint32_t seed = 1; ticks > 0; ++seed) {
        engine::seedRandom(seed);
        showRound(kThemeCount - 1, kLastLevel, getWeaponNumber(kBusiestWeapon));
        TestPlayer player({.seed = seed, .stepsBack = false});
        player.waitForStart();
        for (; ticks > 0 && !findMap()->getIsGameFinished(); --ticks) {
            player.act();
            tick();
        }
    }
}

// The last day with a gauge that no number of throws empties, and an animal that stands and idles
// within reach.
void showEndlessLastDay() {
    AppData* data = AppData::getInstance();
    data->getInventoryData()->setSelectedWeapon(getWeaponNumber(kStuckWeapon));
    data->setCurrentTheme(kThemeCount - 1);
    data->setCurrentLevel(kLastLevel);
    data->loadMapData();
    auto& items = data->getCurrentMapData()->getDisplayDataVec();
    std::erase_if(items, [](const XQDisplayData* item) { return item->getBodyID().starts_with("rule"); });
    XQDisplayData* gauge = items.emplace_back(XQDisplayData::create());
    gauge->setBodyID("ruleGauge99999999");
    gauge->setDisplayID("ruleGauge99999999");
    // The game's own switch would load the day afresh.
    SceneDirector::getInstance()->XQSceneDirector::changeScene(SceneKey::game);
    finishSceneChange();

    TestPlayer().waitForStart();
    MapLayer& map = *findMap();
    ClipActorAnimal& animal = *map.getClipAnimal();
    animal.setIsAutoBrain(false);
    animal.removeLabelList();
    animal.addLabel("base", XQSpriteClip::kForever);
    animal.bookLabelList();
    runUntil([&animal] { return animal.getCurrentLabel() == "base"; }, 5);
    animal.setPosition(
        {map.getClipHunter()->getPosition().x + 180 + 60 * map.getAnimalScale(), getGroundLine()});
    runTicks(2);
}

int countStuck() {
    const MapLayer& map = *findMap();
    return map.getAnimalHeadWeapon() + map.getAnimalBodyWeapon();
}

// Throws at the animal's soft parts until the weapons stuck in it are many enough.
bool stickWeapons(int count) {
    for (int throws = 0; throws < kMostThrows && countStuck() < count; ++throws) {
        TestPlayer player;
        player.draw();
        const std::optional<Throw> best =
            ThrowPlanner(*findMap()).findBest([](const auto& impact) { return impact.isHard ? 0.0F : 1.0F; });
        if (!best) return false;
        player.makeThrow(*best);
        runFor(0.5F);
    }
    return countStuck() >= count;
}

}  // namespace

// The linker sends the game's calls of b2World::Step to recordStep, so the game needs no clock of its own.
void realStep(b2World* world, float seconds, int velocityIterations,
              int positionIterations) asm("__real_" WORLD_STEP_SYMBOL);
void recordStep(b2World* world, float seconds, int velocityIterations,
                int positionIterations) asm("__wrap_" WORLD_STEP_SYMBOL);

void recordStep(b2World* world, float seconds, int velocityIterations, int positionIterations) {
    if (seconds <= 0) {
        realStep(world, seconds, velocityIterations, positionIterations);
        return;
    }
    steps.inRealSteps += timeOf([&] { realStep(world, seconds, velocityIterations, positionIterations); });
    steps.seconds = seconds;
    steps.velocityIterations = velocityIterations;
    steps.positionIterations = positionIterations;
}

void measureTicks() {
    launchGame();
    finishLoading();

    TickTimes times;
    int tick = 0;
    playBusiestRound(kTicks + kTicks / (kFloorSampling - 1), [&] { timeTick(++tick, times); });

    const Microseconds total = times.getTotal();
    const auto count = static_cast<double>(times.ticks.size());
    std::ranges::sort(times.ticks);
    printFigure("tick_mean_us", total.count() / count);
    printFigure("tick_p99_us", times.ticks[times.ticks.size() * 99 / 100].count());
    printFigure("tick_over_step", total / times.inRealSteps);
    printFigure("tick_over_floor", times.getOverFloor());
}

void measureStuckTicks() {
    launchGame();
    finishLoading();
    engine::seedRandom(1);
    showEndlessLastDay();
    if (!engine::check(stickWeapons(kStuckWeapons), "Too few weapons stick in the animal")) {
        std::_Exit(EXIT_FAILURE);
    }

    TickTimes times;
    for (int tick = 1; tick <= kStuckTicks; ++tick) timeTick(tick, times);
    engine::check(countStuck() >= kStuckWeapons, "The stuck weapons have come loose");
    printFigure("tick_stuck60_us", times.getMean().count());
    printFigure("tick_stuck60_over_floor", times.getOverFloor());
}

void measureDrawing() {
    launchWithDevices();
    finishLoading();
    watchTitleUntilPrompt();

    Milliseconds total{};
    playBusiestRound(kFrames, [&] {
        runTicks(1);
        total += timeOf([] { drawFrame(); });
    });
    printFigure("draw_ms", total.count() / kFrames);

    const BareFrame floor;
    floor.draw();  // The first frame makes the driver's code for it.
    Milliseconds inFloor{};
    for (int frame = 0; frame < kFrames; ++frame) inFloor += timeOf([&floor] { floor.draw(); });
    printFigure("draw_over_floor", total / inFloor);
}
