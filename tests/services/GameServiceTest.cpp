/*
 * Checks what passes between the game's records and the game service: scores and achievements go
 * out, while loaded scores and ranks come back through callbacks. Some tests call the service
 * directly; others change the records and let AppData work out what has to be sent. Recorded calls
 * are cleared when they are taken, so an expectation sees only what was sent since the last one.
 */
#include "support/DataTest.h"
#include "velmoraCppLibs/service/XQGameService.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameServiceTest : public DataTest {
protected:
    // The connection has to be requested first, because an answer without a request is ignored.
    // The map holds the percentages that the player already has on the service's side.
    void signIn(const std::map<std::string, float>& achievements = {}) {
        service.connect();
        FakeJava::signIn(achievements);
        ASSERT_TRUE(service.getIsConnected());
    }

    // The name is matched from its start: "save" takes scores and achievements alike, and an empty
    // string takes every call to the class.
    std::vector<std::string> takeCalls(const std::string& method) {
        return java.takeCalls("XQJGameServiceGoogle." + method);
    }

    XQGameService& service = *XQGameService::getInstance();
};

TEST_F(GameServiceTest, WhatIsSavedOfflineGoesOutAtTheSignInIfItIsARise) {
    service.saveScore(10, "s1");
    service.saveScore(20, "s1");
    for (const char* key : {"h100", "h500", "w50"}) service.saveAchievement(40, key);
    service.saveAchievement(0, "bm");
    EXPECT_THAT(takeCalls("save"), IsEmpty());

    // Only the score of 20 goes out, as it replaced the 10. Of the achievements saved at 40, h100
    // is held back because the service has 60, h500 rises from 30, and w50 is not known there yet.
    // The zero for bm is no rise.
    signIn({{"h100", 60}, {"h500", 30}});
    EXPECT_THAT(takeCalls("save"),
                ElementsAre("saveScore(20, score_theme1)", "saveAchievement(40, headshots_500)",
                            "saveAchievement(40, weak_points_50)"));

    // 150 is cut to 100, so the second call brings no rise and a single message goes out.
    service.saveAchievement(150, "bm");
    service.saveAchievement(100, "bm");
    EXPECT_THAT(takeCalls("save"), ElementsAre("saveAchievement(100, daily_rewards)"));
}

TEST_F(GameServiceTest, AnswersThatNobodyAskedForAreIgnored) {
    service.loadScoreCallback(5);
    service.loadAchievementCallback("unknown", 50);
    FakeJava::signIn();
    EXPECT_FALSE(service.getIsConnected());
    EXPECT_THAT(service.getAchievementMp(), IsEmpty());

    // When the Java side lacks this method, the whole request is dropped and no connection is
    // attempted.
    java.missingMethods.insert("XQJGameServiceGoogle.setEnableConnectErrorMessage");
    service.connectWithErrorMessage();
    EXPECT_THAT(takeCalls(""), IsEmpty());
}

TEST_F(GameServiceTest, LoadsGoOutOneAtATimeAndOneMadeInACallbackJoinsTheBack) {
    std::vector<int> scores;
    const auto keep = [&](int score) { scores.push_back(score); };
    // The callback of s0 asks for s2 while s1 is already waiting, so the order is s0, s1, s2. The
    // first answer is not kept, which leaves 10 and 20.
    service.loadScore([&](int) { service.loadScore(keep, "s2"); }, "s0");
    service.loadScore(keep, "s1");
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_THAT(takeCalls("load"), ElementsAre("loadScore(score_theme" + std::to_string(turn) + ")"));
        service.loadScoreCallback(turn * 10);
        // The next load goes out a moment after the answer, not within the callback.
        runFor(0.15F);
    }
    EXPECT_THAT(scores, ElementsAre(10, 20));
}

TEST_F(GameServiceTest, OnlyChangedScoresAreSentWithTheTotalOfAll) {
    signIn();
    theme(0).setBestScore(500);
    data().updatePlayingLeaderboard();
    // Discards the messages about theme 0, so that sending its unchanged score again would show up
    // below.
    takeCalls("");
    theme(3).setBestScore(2000);
    data().updatePlayingLeaderboard();
    data().updatePlayingLeaderboard();
    // The total is 500 + 2000 = 2500. The repeated update finds nothing changed and adds no
    // messages.
    EXPECT_THAT(takeCalls(""), ElementsAre("saveScore(2000, score_theme3)", "saveScore(2500, score_total)"));
}

TEST_F(GameServiceTest, ProgressIsReportedAsPercentages) {
    signIn();
    theme(2).setEnableLevel(101);
    // Against the four goals, 250 headshots are 250 / 100, capped at 100 percent, then 250 / 500 =
    // 50, 250 / 1000 = 25 and 250 / 10000 = 2.5.
    settings().setCountHitHeadshot(250);
    inventory().setIsUnlockWeapon(27, true);
    data().updateAllGameService();
    EXPECT_THAT(takeCalls("save"),
                ElementsAre("saveAchievement(100, clear_theme2)", "saveAchievement(100, headshots_100)",
                            "saveAchievement(50, headshots_500)", "saveAchievement(25, headshots_1000)",
                            "saveAchievement(2.5, headshots_10000)", "saveAchievement(100, weapon_27)"));
}

TEST_F(GameServiceTest, EveryAchievementAndLeaderboardHasItsOwnIdentifier) {
    signIn();
    for (int index = 0; index < kThemeCount; ++index) {
        // The smallest progress is enough here: a value of zero would not be sent, and its
        // identifier would go unchecked.
        theme(index).setEnableLevel(2);
        theme(index).setBestScore(1);
    }
    settings().setCountHitHeadshot(1);
    settings().setCountHitWeakpoint(1);
    settings().setCountPlayGame(1);
    settings().setCountDailyRewardOrNoAds(1);
    for (int weapon = 1; weapon <= 27; ++weapon) inventory().setIsUnlockWeapon(weapon, true);
    data().updateAllGameService();
    // A key without an identifier would leave the last argument empty, and the call would end in
    // ", )". The number of calls equals the number of keys.
    EXPECT_THAT(takeCalls("save"),
                testing::AllOf(testing::SizeIs(50), testing::Each(testing::Not(testing::EndsWith(", )")))));
    EXPECT_EQ(service.getKeyMp().size(), 50);
}

TEST_F(GameServiceTest, RanksAreLoadedAfterTheSignInAndAskedForTwiceMoreWhileUnknown) {
    theme(0).setBestScore(100);
    theme(1).setEnableLevel(2);
    theme(2).setEnableLevel(2);  // Locked, so not asked for.
    // A request made before the sign-in would still be among the recorded calls and would spoil
    // the list below.
    runFor(3);
    signIn();

    std::vector<std::string> requests;
    // Each request is answered within its second. Theme 0 gets rank 42 and is not asked for again;
    // -1 means no rank, so theme 1 is tried three times in all. The rest of the two minutes shows
    // that no fourth try follows.
    for (int second = 0; second < 120; ++second) {
        runFor(1);
        for (const std::string& request : takeCalls("loadRank")) {
            requests.push_back(request);
            service.loadRankCallback(request == "loadRank(score_theme0)" ? 42 : -1);
        }
    }
    const char* first = "loadRank(score_theme1)";
    EXPECT_THAT(requests, ElementsAre("loadRank(score_theme0)", first, first, first));
    EXPECT_EQ(theme(0).getRank(), 42);
    EXPECT_EQ(theme(1).getRank(), 0);
}

TEST_F(GameServiceTest, AKnownRankIsRefreshedOnlyAfterABetterResult) {
    theme(0).setRank(5);
    theme(0).setBestScore(1000);
    signIn();
    // 800 stays below the best score of 1000 and asks for nothing, not even after the sign-in,
    // since the rank is known. 1234 beats it and causes one request.
    for (int damage : {800, 1234}) {
        data().updateUserGameData({.damage = damage});
        runFor(1.1F);
        EXPECT_EQ(takeCalls("loadRank").size(), damage > 1000 ? 1 : 0);
    }
}

}  // namespace
