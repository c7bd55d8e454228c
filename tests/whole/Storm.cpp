/*
 * Plays the game at random from a seed: each step does one weighted deed, lets some ticks pass and
 * calls the watcher. Time moves only through pass(), which also plays the Java side: it turns the
 * calls the game made into answers, queues them with a random delay and hands them back between
 * ticks. The random numbers all come from the one dice, so adding, dropping or reordering a roll
 * changes everything that follows for a given seed.
 */
#include "whole/Storm.h"

#include <algorithm>
#include <limits>

#include "app/SceneDirector.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "support/Driving.h"
#include "support/FakeJava.h"
#include "support/FieldQueries.h"
#include "support/ScreenQueries.h"
#include "support/TestPlayer.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr int kTicksPerSecond = 60;
constexpr int kPatienceTicks = 600 * kTicksPerSecond;
constexpr int kLongestRoundTicks = 20 * kTicksPerSecond;  // At a stretch, before something else happens.

SceneDirector& scenes() {
    return *SceneDirector::getInstance();
}

bool getIsRoundOn() {
    // A map may still be found while its scene is being replaced, and that no longer counts as a
    // round.
    return findMap() && !findMap()->getIsGameFinished() && !engine::director().getIsReplacingScene();
}

}  // namespace

Storm::Storm(FakeJava& java, unsigned seed, std::function<void(long)> afterEachStep)
    : java(java), dice(seed), afterEachStep(std::move(afterEachStep)) {}

void Storm::rage(float seconds) {
    const long end = tick + static_cast<long>(seconds * kTicksPerSecond);
    while (tick < end) {
        act();
        // One step in four waits up to 179 ticks, the others up to 19. Zero is possible, so two
        // deeds can fall within the same tick.
        pass(below(4) == 0 ? below(3 * kTicksPerSecond) : below(20));
        if (afterEachStep) afterEachStep(tick);
    }
}

void Storm::act() {
    const std::pair<int, std::function<void()>> deeds[] = {
        {22, [this] { tapAButton(); }},
        {20, [] { tap(engine::windowSize().centre()); }},
        {8, [this] { tap(anywhere()); }},
        {14, [this] { swipe(); }},
        {8, [this] { fumble(); }},
        {15, [this] { playForAWhile(); }},
        {5, pressBackKey},
        {4, [this] { visitBackground(); }},
        {1, [this] { changeScreenSize(); }},
        {3, [this] { java.answers["XQJAdsUnity.getIsReadyReward"] = below(3) > 0; }},
    };
    // The shares add up to 100, so every roll finds a deed. A roll of 45 goes to 23, then 3, then
    // -5, and so picks the third, a tap anywhere.
    int percent = below(100);
    for (const auto& [share, deed] : deeds) {
        percent -= share;
        if (percent < 0) return deed();
    }
}

void Storm::tapAButton() {
    std::vector<engine::Vec2> buttons;
    visitShownNodes([&](engine::Node& node) {
        if (dynamic_cast<engine::MenuItem*>(&node)) buttons.push_back(getMiddleOf(node));
    });
    // The check for an empty list is needed, as below(0) would divide by zero.
    if (!buttons.empty()) tap(buttons[below(static_cast<int>(buttons.size()))]);
}

void Storm::swipe() {
    const engine::Vec2 from = anywhere();
    const engine::Vec2 to = anywhere();
    drag(from, to, 1 + below(20));
}

// Further fingers come down, move and lift on their own, and may stay down through anything.
void Storm::fumble() {
    // Finger 2 or 3. Nothing tracks which are down, so a move or a lift may come for a finger that
    // never touched.
    const int finger = 2 + below(2);
    switch (below(4)) {
        case 0: engine::input().beginTouch(finger, anywhere()); break;
        case 1: engine::input().moveTouch(finger, anywhere()); break;
        case 2: engine::input().endTouch(finger, anywhere()); break;
        default: engine::input().cancelTouch(finger); break;
    }
}

void Storm::playForAWhile() {
    if (!getIsRoundOn()) return;
    // Held for the whole loop, so that a later map cannot take the same address and pass for this
    // one in the comparison.
    const engine::Retained<MapLayer> map = findMap();
    TestPlayer player({.seed = static_cast<std::uint32_t>(dice()), .aimError = 4});
    for (int left = below(kLongestRoundTicks); left > 0 && getIsRoundOn() && findMap() == map; --left) {
        player.act();
        pass(1);
    }
}

// The notice of the return comes, or a touch on the stopped screen does its work.
void Storm::visitBackground() {
    engine::director().enterBackground();
    // Up to 4 ticks run while the game is away, and answers from Java can arrive in them.
    pass(below(5));
    if (below(3) == 0) pressBackKey();
    if (below(3) == 0) tap(anywhere());
    engine::director().enterForeground();
}

void Storm::changeScreenSize() {
    constexpr std::pair<int, int> kSizes[] = {
        {1280, 720}, {1024, 768}, {2400, 1080}, {480, 320}, {720, 1280}};
    const auto [width, height] = kSizes[below(std::size(kSizes))];
    engine::director().changeScreenSize(width, height);
}

void Storm::pass(int ticks) {
    for (; ticks > 0; --ticks, ++tick) {
        hearJavaCalls();
        // At most one answer is given per tick, the first queued among those due; a second one due
        // now waits for the next tick.
        const auto due =
            std::ranges::find_if(answers, [this](const Answer& answer) { return answer.dueTick <= tick; });
        if (due != answers.end()) {
            // Moved out first because erasing destroys the entry, and erased before the call so
            // that it is given only once.
            const auto give = std::move(due->give);
            answers.erase(due);
            give();
        }
        runTicks(1);
    }
}

void Storm::hearJavaCalls() {
    for (; alertsSeen < java.alerts.size(); ++alertsSeen) {
        // The code, -1 to -3, is rolled when the alert is heard, not when it is answered.
        answerWithin(120, [code = -1 - below(3)] { XQSystemUtils::showAlertNativeCallback(code); });
    }
    XQGameService* service = XQGameService::getInstance();
    for (const std::string& call : java.takeCalls("")) {
        const auto is = [&](const char* method) { return call.find(method) != std::string::npos; };
        if (is("Unity.show")) playAd(XQAdsUnity::getInstance());
        if (is("Admob.show")) playAd(XQAdsAdmob::getInstance());
        if (is("AppLovin.show")) playAd(XQAdsAppLovin::getInstance());
        if (is(".connect(")) answerWithin(600, [service] { service->connectCallback(); });
        if (is(".loadScore("))
            answerWithin(300,
                         [service, score = below(120'000) - 1000] { service->loadScoreCallback(score); });
        if (is(".loadRank("))
            answerWithin(300, [service, rank = below(5000) - 10] { service->loadRankCallback(rank); });
        if (is(".loadAchievement(")) {
            for (const auto& [identifier, key] : service->getKeyMp()) {
                // Deliberately wild values: one in ten is not a number, the rest run from -30 to
                // 129. Unlike the other answers, these are given at once.
                const float percent = below(10) == 0 ? std::numeric_limits<float>::quiet_NaN()
                                                     : static_cast<float>(below(160) - 30);
                service->loadAchievementCallback(identifier, percent);
            }
            service->loadAchievementCallbackFinish();
        }
    }
}

// The reward may come before the ad ends, long after it, or never.
void Storm::playAd(XQAdsBridge* network) {
    // The two delays are rolled separately: with 200 and 30 ticks, the reward comes 170 ticks
    // before the end.
    answerWithin(240, [network] { network->stopProcess(); });
    if (below(4) > 0) answerWithin(480, [network] { network->rewardCallback(); });
}

void Storm::answerWithin(int ticks, std::function<void()> give) {
    answers.push_back({tick + below(ticks), std::move(give)});
}

bool Storm::findWayToTitle() {
    // Fingers left down by fumble() are lifted before the way back begins.
    engine::input().cancelAllTouches();
    const long end = tick + kPatienceTicks;
    while (tick < end) {
        pass(kTicksPerSecond);
        if (afterEachStep) afterEachStep(tick);
        // No step is taken while answers are outstanding, so success also means that none is left
        // to arrive on the title.
        if (!answers.empty()) continue;
        if (scenes().getCurrentSceneKey() == SceneKey::title && !scenes().getIsHoldBackKey()) return true;
        stepTowardsTitle();
    }
    return false;
}

// The back key leads there from everywhere but a round, where it only pauses and unpauses.
void Storm::stepTowardsTitle() {
    // Once the round is finished, playForAWhile() returns at once, and the second that the caller
    // passes each time moves the game on.
    if (scenes().getRound() && !scenes().getTopPopup()) {
        playForAWhile();
    } else {
        pressBackKey();
    }
}

int Storm::below(int bound) {
    // Gives 0 to bound - 1; the bound must be positive.
    return static_cast<int>(dice() % static_cast<unsigned>(bound));
}

engine::Vec2 Storm::anywhere() {
    const engine::Size window = engine::windowSize();
    // Braces fix the order of the rolls, x before y, which plain function arguments would not.
    return {static_cast<float>(below(static_cast<int>(window.width))),
            static_cast<float>(below(static_cast<int>(window.height)))};
}
