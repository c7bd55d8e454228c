// What the game as a whole costs: its start, its changes of scene and its memory.
#include "Figures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <malloc.h>

#include "Measuring.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "hosts/desktop/TickClock.h"
#include "support/Driving.h"
#include "support/FakeJava.h"
#include "support/HeadlessGame.h"
#include "support/TestPlayer.h"

namespace {

constexpr const char* kScreens[] = {
    SceneKey::title, SceneKey::setting, SceneKey::language, SceneKey::theme,  SceneKey::weapon,
    SceneKey::level, SceneKey::game,    SceneKey::tutorial, SceneKey::ending,
};

constexpr int kSecondsOnScreen = 20;  // For a story to turn its pages.
constexpr int kSecondsOnResult = 5;
constexpr int kWarmUpRounds = 20;
constexpr int kLastRound = 220;

// "VmRSS:" is what the process holds now, and "VmHWM:" the most that it has held.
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

void watch(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        runFor(1);
        drawFrame();
    }
}

void openEveryDay() {
    for (const auto& theme : AppData::getInstance()->getThemeDataVec()) {
        theme->setIsUnlock(true);
        theme->setEnableLevel(kEndingLevel);
    }
}

// The camp has no strip of days and no ending.
bool hasScreen(int theme, std::string_view key) {
    return theme != kTrainingTheme || (key != SceneKey::level && key != SceneKey::ending);
}

// At its slowest: from the bare intro, with none of its pictures in the cache.
Milliseconds timeScene(int theme, const char* key) {
    showScene(SceneKey::intro);
    engine::textureCache().removeUnused();
    AppData* data = AppData::getInstance();
    data->setCurrentTheme(theme);
    data->setCurrentLevel(theme == kTrainingTheme ? 1 : kLastLevel);
    data->setIsTutorialStory(true);
    return timeOf([key] {
        SceneDirector::getInstance()->changeScene(key);
        runTicks(1);  // In which it enters.
    });
}

// The warm-up takes in every theme and camp, and any 27 rounds every weapon.
void playRounds(FakeJava& java, int first, int last) {
    const int weapons =
        static_cast<int>(AppData::getInstance()->getInventoryData()->getWeaponDataVec().size());
    const int camps = static_cast<int>(AppData::getInstance()->getCampNumberVec().size());
    for (int round = first; round <= last; ++round) {
        const int theme = round % kThemeCount;
        const int dayOrCamp = 1 + (theme == kTrainingTheme ? round % camps : round * 7 % kLastLevel);
        engine::seedRandom(round);
        showRound(theme, dayOrCamp, 1 + round % weapons);
        drawFrame();
        TestPlayer().playRound();
        watch(kSecondsOnResult);
        java.takeCalls("");  // Or its record would grow.
    }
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

void measureScenes() {
    launchWithDevices();
    finishLoading();
    openEveryDay();

    Milliseconds slowest{};
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (const char* key : kScreens) {
            if (!hasScreen(theme, key)) continue;
            slowest = std::max(slowest, timeScene(theme, key));
            watch(kSecondsOnScreen);
        }
    }
    printFigure("scene_ms", slowest.count());

    // Going straight from screen to screen, two scenes' pictures are held at once.
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (const char* key : kScreens) {
            if (!hasScreen(theme, key)) continue;
            AppData::getInstance()->setCurrentTheme(theme);
            showScene(key);
            watch(kSecondsOnScreen);
        }
    }
    printFigure("peak_mb", getMegabytes("VmHWM:"));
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

void startAndExit() {
    launchWithDevices();
    const SceneDirector* scenes = SceneDirector::getInstance();
    TickClock clock(std::chrono::steady_clock::now());
    while (scenes->getCountXMLTotal() == 0 || scenes->getCountXMLLoaded() < scenes->getCountXMLTotal()) {
        std::this_thread::sleep_until(clock.getNextTick());
        runTicks(clock.takeDueTicks(std::chrono::steady_clock::now()));
        drawFrame();
    }
    std::_Exit(EXIT_SUCCESS);
}
