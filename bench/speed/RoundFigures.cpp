// What a tick and a frame of the busiest round cost.
#include "Figures.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "Measuring.h"
#include "data/AppData.h"
#include "engine/core/Random.h"
#include "play/MapLayer.h"
#include "support/Driving.h"
#include "support/FieldQueries.h"
#include "support/HeadlessGame.h"
#include "support/TestPlayer.h"

class b2World;

namespace {

constexpr std::string_view kBusiestWeapon = "D3";
constexpr int kTicks = 30'000;
constexpr int kFrames = 1'000;

Microseconds timeInPhysics;

int getWeaponNumber(std::string_view id) {
    const auto& weapons = AppData::getInstance()->getInventoryData()->getWeaponDataVec();
    return static_cast<int>(std::ranges::find(weapons, id, &kWeaponData::weaponID) - weapons.begin()) + 1;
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

}  // namespace

// The linker sends the game's calls of b2World::Step to timeStep, so the game needs no clock of its own.
void realStep(b2World* world, float seconds, int velocityIterations,
              int positionIterations) asm("__real_" WORLD_STEP_SYMBOL);
void timeStep(b2World* world, float seconds, int velocityIterations,
              int positionIterations) asm("__wrap_" WORLD_STEP_SYMBOL);

void timeStep(b2World* world, float seconds, int velocityIterations, int positionIterations) {
    timeInPhysics += timeOf([&] { realStep(world, seconds, velocityIterations, positionIterations); });
}

void measureTicks() {
    launchGame();
    finishLoading();

    std::vector<Microseconds> ticks;
    Microseconds physics{};
    playBusiestRound(kTicks, [&] {
        timeInPhysics = {};
        ticks.push_back(timeOf([] { runTicks(1); }));
        physics += timeInPhysics;
    });

    const Microseconds total = std::reduce(ticks.begin(), ticks.end());
    std::ranges::sort(ticks);
    printFigure("tick_mean_us", total.count() / kTicks);
    printFigure("tick_p99_us", ticks[kTicks * 99 / 100].count());
    printFigure("tick_over_physics", total / physics);
}

void measureDrawing() {
    launchWithDevices();
    finishLoading();

    Milliseconds total{};
    playBusiestRound(kFrames, [&] {
        runTicks(1);
        total += timeOf(drawFrame);
    });
    printFigure("draw_ms", total.count() / kFrames);
}
