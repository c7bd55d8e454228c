// What the game as a whole costs: its changes of scene and its memory.
#include "Figures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>

#include "Measuring.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "play/MapLayer.h"
#include "support/Driving.h"
#include "support/FakeJava.h"
#include "support/FieldQueries.h"
#include "support/HeadlessGame.h"
#include "support/TestPlayer.h"

namespace {

constexpr int kSecondsOnScreen = 20;  // For a story to turn its pages.
constexpr int kSecondsOnResult = 5;
constexpr int kWarmUpRounds = 20;
constexpr int kLastRound = 220;
constexpr int kSwitchRuns = 5;
constexpr int kTicksPerSecond = 60;
constexpr int kTourTicks = 20 * 60 * kTicksPerSecond;  // Twenty minutes of game time.
constexpr int kLongestRound = 300 * kTicksPerSecond;
constexpr int kTicksPerTourFrame = 4;

// "VmRSS:" is what the process holds now.
double getMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    if (!engine::check(static_cast<bool>(status >> kilobytes), "The memory in use cannot be read")) {
        std::_Exit(EXIT_FAILURE);
    }
    return kilobytes / 1024;
}

// A frame a second is enough to hold what drawing holds.
void watch(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        runFor(1);
        drawFrame();
    }
}

// What is drawn, not how often, decides what drawing holds; so a tour draws fewer frames than the
// host's 60 a second, and is done sooner.
int tourTicks = 0;

void runTourTicks(int count) {
    for (int i = 0; i < count; ++i) {
        runTicks(1);
        if (++tourTicks % kTicksPerTourFrame == 0) drawFrame();
    }
}

// The longest frame, its tick and its draw, from the call for the scene until its fade is over and its
// first frame of its own is drawn. At its slowest: from the bare intro, with none of its pictures in the
// cache. In the game a touch or a timer calls for the scene within a tick, so building the scene counts
// in the first frame.
Milliseconds timeSwitch(int theme, const char* key) {
    showScene(SceneKey::intro);
    engine::textureCache().removeUnused();
    drawFrame();
    chooseScreenOf(theme);
    Milliseconds longest =
        timeOf([key] { runFrame([key] { SceneDirector::getInstance()->changeScene(key); }); });
    bool isOver = false;
    while (!isOver) {
        isOver = !engine::director().getIsReplacingScene();
        longest = std::max<Milliseconds>(longest, timeOf([] { runFrame(); }));
    }
    return longest;
}

Milliseconds timeSwitches() {
    Milliseconds longest{};
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (const char* key : kTourScreens) {
            if (hasScreen(theme, key)) longest = std::max(longest, timeSwitch(theme, key));
        }
    }
    return longest;
}

// Any 27 rounds take in every weapon, and any five every theme.
void showRoundOfTour(int round) {
    const int weapons =
        static_cast<int>(AppData::getInstance()->getInventoryData()->getWeaponDataVec().size());
    const int camps = static_cast<int>(AppData::getInstance()->getCampNumberVec().size());
    const int theme = round % kThemeCount;
    const int dayOrCamp = 1 + (theme == kTrainingTheme ? round % camps : round * 7 % kLastLevel);
    engine::seedRandom(round);
    showRound(theme, dayOrCamp, 1 + round % weapons);
}

void playRounds(FakeJava& java, int first, int last) {
    for (int round = first; round <= last; ++round) {
        showRoundOfTour(round);
        drawFrame();
        TestPlayer().playRound();
        watch(kSecondsOnResult);
        java.takeCalls("");  // Or its record would grow.
    }
}

void playTourRound(int round) {
    showRoundOfTour(round);
    TestPlayer player({.seed = static_cast<std::uint32_t>(round)});
    for (int ticks = 0; !findMap()->getIsGameFinished() && ticks < kLongestRound; ++ticks) {
        player.act();
        runTourTicks(1);
    }
    runTourTicks(kSecondsOnResult * kTicksPerSecond);
}

// Shows the screen of each theme in turn, each frame of the switch drawn.
void visitTourScreen(int visit) {
    constexpr int kScreenCount = static_cast<int>(std::size(kTourScreens));
    const int theme = visit / kScreenCount % kThemeCount;
    const char* key = kTourScreens[visit % kScreenCount];
    if (!hasScreen(theme, key)) return;
    chooseScreenOf(theme);
    runFrame([key] { SceneDirector::getInstance()->changeScene(key); });
    for (++tourTicks; engine::director().getIsReplacingScene(); ++tourTicks) runFrame();
    runTourTicks(kSecondsOnScreen * kTicksPerSecond);
}

// Memory is compared on one and the same screen, as screens differ by more than any leak would. Freed pages
// that the allocator keeps for reuse, tens of megabytes after large pictures, are handed back first.
double getMegabytesAtRest() {
    showScene(SceneKey::intro);
    engine::textureCache().removeUnused();
    drawFrame();
    malloc_trim(0);
    return getMegabytes("VmRSS:");
}

}  // namespace

void measureSwitches() {
    launchWithDevices();
    finishLoading();
    watchTitleUntilPrompt();
    openEveryDay();

    std::vector<Milliseconds> runs(kSwitchRuns);
    std::ranges::generate(runs, timeSwitches);
    std::ranges::sort(runs);
    printFigure("switch_ms", runs[runs.size() / 2].count());
    printFigure("switch_max_ms", runs.back().count());
}

void measureTour(FakeJava& java) {
    launchWithDevices();
    finishLoading();
    openEveryDay();
    for (int round = 1; tourTicks < kTourTicks; ++round) {
        playTourRound(round);
        visitTourScreen(round);
        java.takeCalls("");
    }
    printFigure("rss_mb", getMegabytes("VmRSS:"));
}

void measureGrowth(FakeJava& java) {
    // With threads, Mesa keeps up to some 30 MB of past frames' pictures, as their timing falls.
    setenv("LP_NUM_THREADS", "0", 1);
    launchWithDevices();
    finishLoading();
    playRounds(java, 1, kWarmUpRounds);
    const double before = getMegabytesAtRest();
    playRounds(java, kWarmUpRounds + 1, kLastRound);
    printFigure("growth_mb", getMegabytesAtRest() - before);
}
