// The frames that miss: every frame, tick and draw, from the launch's first through a tour of every screen,
// popup and round, each timed as the host makes it.
#include "Figures.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Measuring.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "popups/PopupReward.h"
#include "popups/PopupThemeUnlock.h"
#include "popups/PopupWeapon.h"
#include "support/Driving.h"
#include "support/FakeJava.h"
#include "support/FieldQueries.h"
#include "support/TestPlayer.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSecondsOnScreen = 1;
constexpr float kSecondsOfPopup = 1;  // Long enough for it to slide in, or out.
constexpr float kSecondsOfRound = 20;
constexpr float kSecondsOnResult = 3;
constexpr float kPatience = 10;       // Seconds of game time, for loading or a change of scene.
constexpr float kSecondsOfTitle = 2;  // Until its prompt shows, once loading is over.

constexpr int kLongestShown = 8;

class FrameWatch {
public:
    // What the tour shows now, for the frames that miss to be told apart.
    void setPlace(std::string place) { now = std::move(place); }

    // The call, if any, opens the frame's tick.
    void frame(const std::function<void()>& first = {}) {
        const Milliseconds took = timeOf([&first] { runFrame(first); });
        longest = std::max(longest, took);
        if (took > kFrameTime) ++misses;
        Milliseconds& worst = worstByPlace[now];
        worst = std::max(worst, took);
        ++frames;
    }

    void framesFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) frame();
    }

    void framesUntil(const std::function<bool()>& isDone) {
        for (int i = 0; i < static_cast<int>(kPatience * kFramesPerSecond) && !isDone(); ++i) frame();
    }

    // The longest frames go to the error stream, each with where it fell.
    void print() const {
        const double minutes = frames / static_cast<double>(kFramesPerSecond * 60);
        printFigure("hitch_ms", longest.count());
        printFigure("hitches_per_min", misses / minutes);

        std::vector<std::pair<Milliseconds, std::string>> worst;
        worst.reserve(worstByPlace.size());
        for (const auto& [place, took] : worstByPlace) worst.emplace_back(took, place);
        std::ranges::sort(worst, std::greater());
        worst.resize(std::min<std::size_t>(worst.size(), kLongestShown));
        for (const auto& [took, place] : worst)
            fmt::print(stderr, "longest frame {:.1f} ms: {}\n", took.count(), place);
    }

private:
    std::string now = "launch";
    std::map<std::string, Milliseconds> worstByPlace;
    Milliseconds longest{};
    int misses = 0;
    long frames = 0;
};

bool getIsLoaded() {
    const SceneDirector* scenes = SceneDirector::getInstance();
    return scenes->getCountXMLTotal() > 0 && scenes->getCountXMLLoaded() == scenes->getCountXMLTotal() &&
           !engine::director().getIsReplacingScene();
}

// The popup is built in the frame that opens it, as a tap's answer builds it.
void showPopupFor(FrameWatch& watch, const std::function<XQLayer*()>& create, std::string_view name) {
    watch.setPlace(fmt::format("popup {}", name));
    watch.frame([&create] { XQSceneDirector::getFinalInstance()->showPopupTween(create()); });
    watch.framesFor(kSecondsOfPopup);
    watch.frame([] { XQSceneDirector::getFinalInstance()->hidePopupTween(); });
    watch.framesFor(kSecondsOfPopup);
}

void playRoundFor(FrameWatch& watch, int theme) {
    TestPlayer player({.seed = static_cast<std::uint32_t>(theme + 1)});
    MapLayer* map = findMap();
    for (int i = 0; i < static_cast<int>(kSecondsOfRound * kFramesPerSecond) && !map->getIsGameFinished();
         ++i) {
        player.act();
        watch.frame();
    }
    if (map->getIsGameFinished()) {
        watch.framesFor(kSecondsOnResult);
        return;
    }
    watch.setPlace("pause");
    watch.frame([] { SceneDirector::getInstance()->getRound()->showPauseUI(); });
    watch.framesFor(kSecondsOfPopup);
    watch.frame([] { SceneDirector::getInstance()->getRound()->hidePauseUI(); });
    watch.framesFor(kSecondsOfPopup);
}

// The popups that the screen opens, each shown and closed; a round is played for a while.
void openPopupsOf(FrameWatch& watch, int theme, std::string_view key) {
    if (key == SceneKey::theme) {
        showPopupFor(watch, [] { return PopupReward::create(PopupRewardType::Daily); }, "daily gift");
        showPopupFor(watch, [] { return PopupThemeUnlock::create(); }, "theme unlock");
    } else if (key == SceneKey::weapon) {
        const int weapons =
            static_cast<int>(AppData::getInstance()->getInventoryData()->getWeaponDataVec().size());
        showPopupFor(watch, [&] { return PopupWeapon::create(theme * 5 % weapons); }, "weapon");
        showPopupFor(watch, [] { return PopupReward::create(PopupRewardType::Ads); }, "reward");
    } else if (key == SceneKey::game) {
        playRoundFor(watch, theme);
    }
    watch.setPlace("processing");
    watch.frame([] { SceneDirector::getInstance()->showProcessing(); });
    watch.framesFor(kSecondsOfPopup);
    watch.frame([] { SceneDirector::getInstance()->hideProcessing(); });
    watch.framesFor(kSecondsOfPopup);
}

void visit(FrameWatch& watch, int theme, const char* key) {
    chooseScreenOf(theme);
    engine::seedRandom(theme);
    watch.setPlace(fmt::format("change to {} of theme {}", key, theme));
    watch.frame([key] { SceneDirector::getInstance()->changeScene(key); });
    watch.framesUntil([] { return !engine::director().getIsReplacingScene(); });
    watch.setPlace(fmt::format("{} of theme {}", key, theme));
    watch.framesFor(kSecondsOnScreen);
    openPopupsOf(watch, theme, key);
}

}  // namespace

void measureHitches(FakeJava& java) {
    launchWithDevices();
    FrameWatch watch;
    watch.framesUntil(getIsLoaded);
    watch.setPlace("title");
    watch.framesFor(kSecondsOfTitle);
    openEveryDay();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (const char* key : kTourScreens) {
            if (hasScreen(theme, key)) visit(watch, theme, key);
            java.takeCalls("");  // Or its record would grow.
        }
    }
    watch.print();
}
