/*
 * Plays a newcomer's first visit by touch alone, from the title through the story and the first
 * day to the second, and then launches again to see what was kept. The first sitting runs in a
 * forked child, because the game can be launched once in a process and the parent needs its own
 * launch for the second sitting. The two share nothing but the save file in the test's folder.
 * Each helper waits for its scene or picture before it touches anything, so their order is the
 * order of the game.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/io/Preferences.h"
#include "menus/LevelLayer.h"
#include "play/MapLayer.h"
#include "support/FieldQueries.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "support/TestPlayer.h"

namespace {

constexpr engine::Vec2 kMiddle{284, 160};
constexpr engine::Vec2 kRightCard{480, 160};
// Allowed anew for each wait, not for the whole sitting.
constexpr float kPatience = 20;  // Seconds; a story takes 12.5 to offer its button.

class NewPlayerTest : public GameTest {
protected:
    // The game can be launched only once in a process, and the test says in which.
    void SetUp() override {}

    // The preferences are opened on the file before the launch, so that the game starts from what
    // an earlier process left there.
    void launchWithSaveFile() {
        engine::preferences().open(folder.pathOf("progress"));
        GameTest::SetUp();
    }

    static bool waitForScene(const std::string& key) {
        const auto hasArrived = [&key] {
            // The key can match while the scenes are still being exchanged, and a touch given then
            // could be lost, so the exchange must be over too.
            return scenes().getCurrentSceneKey() == key && !engine::director().getIsReplacingScene();
        };
        return runUntil(hasArrived, kPatience);
    }

    static bool waitForPicture(const char* file) {
        return runUntil([file] { return findPicture(file) != nullptr; }, kPatience);
    }

    // A card takes no touch until it has slid in.
    static bool tapOnCard(const char* button) {
        if (!waitForPicture(button)) return false;
        runFor(0.5F);
        return tapButton(button);
    }

    // A failed ASSERT leaves only the helper it stands in. The callers wrap these helpers in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    static void leaveTitle() {
        ASSERT_TRUE(waitForPicture("main_label.png"));
        tap(kMiddle);
        ASSERT_TRUE(waitForScene(SceneKey::theme));
    }

    static void takeDailyReward() {
        ASSERT_TRUE(tapOnCard("popup_btnLeftBg.png"));
        // Waits for the card to be gone, as an open popup would take the next tap from the scene
        // below.
        ASSERT_TRUE(runUntil([] { return scenes().getTopPopup() == nullptr; }, kPatience));
        runFor(0.1F);
    }

    static void followStoryAndGuides() {
        ASSERT_TRUE(waitForScene(SceneKey::tutorial));
        for (const char* text : {"gameStoryT1_beginTxt3_2.png", "gameGuide_txt2.png", "gameGuide_txt3.png"}) {
            ASSERT_TRUE(waitForPicture(text)) << text;
            runFor(1);
            ASSERT_TRUE(tapButton("gameGuide_btnCheck.png")) << text;
        }
    }

    static void winDayAndGoOn() {
        ASSERT_TRUE(waitForScene(SceneKey::game));
        ASSERT_TRUE(TestPlayer().playRound());
        ASSERT_TRUE(waitForPicture("popup_ribbonSuccess.png"));
        ASSERT_TRUE(tapOnCard("popup_btnNext.png"));
        // No touch is given between these two scenes: the strip is passed through and the next day
        // starts by itself.
        ASSERT_TRUE(waitForScene(SceneKey::level));
        ASSERT_TRUE(waitForScene(SceneKey::game));
    }

    void playFirstSitting() {
        launchWithSaveFile();
        ASSERT_NO_FATAL_FAILURE(leaveTitle());
        ASSERT_NO_FATAL_FAILURE(takeDailyReward());
        tap(kRightCard);
        ASSERT_NO_FATAL_FAILURE(followStoryAndGuides());
        ASSERT_NO_FATAL_FAILURE(winDayAndGoOn());
        EXPECT_EQ(data().getCurrentLevel(), 2);
        // The day must really have begun before the process ends, so the second sitting is tested
        // against a day that was reached and not merely chosen.
        EXPECT_TRUE(runUntil([] { return findMap()->getIsGameStarted(); }, kPatience));
        EXPECT_THAT(log.getErrors(), testing::IsEmpty());
    }

    // The other process ends without shutting the game down, so only what was saved on the way is left.
    bool playFirstSittingInAnotherProcess() {
        // Output still in the buffer would be copied by fork() and printed by both processes.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            playFirstSitting();
            std::fflush(stdout);
            // _Exit() runs no destructors or exit handlers and flushes nothing, hence the flush
            // before it. The child's failures are recorded in its own memory only, so the exit
            // code has to carry them.
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        // A status of 0 means a normal exit with EXIT_SUCCESS; a crash leaves another value. A
        // failed fork() returns -1 and gives false without waiting.
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
};

}  // namespace

TEST_F(NewPlayerTest, TouchesAloneLeadFromTheTitleToTheSecondDayWhichIsThereNextTime) {
    ASSERT_TRUE(playFirstSittingInAnotherProcess());

    launchWithSaveFile();
    const InventoryData& inventory = *data().getInventoryData();
    // Both rewards of the first sitting are there, and each was counted once.
    EXPECT_EQ(inventory.getIvory(),
              inventory.getRewardIvoryFromDaily() + inventory.getRewardIvoryFromPlay(1, 1, 0));

    // A swipe demonstration, a reward card or the story would each keep this tap from the strip.
    ASSERT_NO_FATAL_FAILURE(leaveTitle());
    runFor(1);
    tap(kRightCard);
    ASSERT_TRUE(waitForScene(SceneKey::level));
    EXPECT_EQ(dynamic_cast<LevelLayer&>(*scenes().getCurrentScene()->getMainLayer()).getSelected(), 2);
}
