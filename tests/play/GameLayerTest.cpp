/*
 * Plays rounds through the game layer and checks what surrounds the fight: the numbers on screen,
 * the pause, the return from the background, the rate prompt and a change of screen size. Tests
 * show a day, act through touches, keys or throws, let game time pass with runFor or runUntil, and
 * read the state back. A second fixture renders in software and samples pixels, because the drawn
 * look of the gauge can't be read from the counters.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/io/Url.h"
#include "engine/scene/Director.h"
#include "play/PlayTest.h"
#include "support/ScreenQueries.h"
#include "support/Screenshot.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

using testing::ElementsAre;

class GameLayerTest : public PlayTest {
protected:
    static engine::Vec2 getPauseButton() {
        return {engine::windowSize().width - 22, engine::windowSize().height - 56};
    }

    // The numbers of the HUD that can be seen.
    static std::vector<std::string> readHud() {
        // The texts come in the order of the layer's children, and the tests compare them with
        // ElementsAre, so a new order of the children changes their result.
        std::vector<std::string> texts;
        for (engine::Node* child : game().getChildren()) {
            const auto* number = dynamic_cast<XQAlignmentImageFont*>(child);
            // Whether a number is seen is judged by the opacity of its first child, so each number
            // must have at least one child here.
            if (number && number->getChildren().front()->getOpacity() > 0)
                texts.push_back(number->getTextOutput());
        }
        return texts;
    }
};

TEST_F(GameLayerTest, TheHudComesWithTheRoundFollowsItAndGoes) {
    showDay({.rules = {"ruleGauge40", "ruleSpear12"}});
    EXPECT_THAT(readHud(), testing::IsEmpty());
    startStillDay({.rules = {"ruleGauge40", "ruleSpear12"}});
    runFor(0.6F);
    EXPECT_THAT(readHud(), ElementsAre("12", "40/40"));

    throwAt("Body");
    runFor(0.5F);
    // One throw takes one of the 12 spears, and a body hit with the default weapon takes 10 off
    // the gauge of 40.
    EXPECT_THAT(readHud(), ElementsAre("11", "30/40"));

    ASSERT_TRUE(TestPlayer().playRound(20));
    runFor(2.4F);
    EXPECT_THAT(readHud(), testing::IsEmpty());
}

TEST_F(GameLayerTest, TheClockWidensElevenAlwaysAndAHundredAndElevenOnlyOnceItRuns) {
    const auto findClock = [] {
        // If several numbers without a slash exist, the last one wins. The days below have no
        // ruleSpear, whose count would be such a number too.
        const XQAlignmentImageFont* clock = nullptr;
        for (engine::Node* child : game().getChildren()) {
            const auto* number = dynamic_cast<XQAlignmentImageFont*>(child);
            if (number && number->getTextOutput().find('/') == std::string::npos)
                clock = number;  // Not the gauge.
        }
        return clock;
    };
    // The pair 111 and 112 is the point of the table. A clock that starts on 111 keeps the plain
    // spacing of 1, while one that starts on 112 reads 111 a second later and must then have 2.
    const struct {
        const char* rule;
        const char* shown;  // At the end of the count-up, or once the clock gets there.
        float spacing;
    } cases[] = {{"ruleTimer11", "11", 4},
                 {"ruleTimer111", "111", 1},
                 {"ruleTimer112", "111", 2},
                 {"ruleTimer130", "130", 1}};
    for (const auto& [rule, shown, spacing] : cases) {
        SCOPED_TRACE(rule);
        showDay({.rules = {"ruleGauge100", rule}});
        TestPlayer().waitForStart();
        runFor(0.55F);  // The count-up takes half a second, and the clock's first second has not passed.
        ASSERT_NE(findClock(), nullptr);
        EXPECT_TRUE(runUntil([&] { return findClock()->getTextOutput() == shown; }, 2));
        EXPECT_EQ(findClock()->getFontSpacing(), spacing);
    }
}

TEST_F(GameLayerTest, PausingStopsTheClockAndTakesADrawnWeaponBack) {
    startStillDay({.rules = {"ruleGauge100", "ruleTimer30"}});
    runFor(0.5F);
    TestPlayer player;
    // The weapon stays drawn while the pause button is tapped. The release comes during the pause
    // and must not turn into a throw.
    player.draw();
    tap(getPauseButton());
    ASSERT_TRUE(game().getIsGamePaused());
    const int seconds = map().getCounters().getPlayedTime();
    player.release();
    runFor(3);
    EXPECT_EQ(map().getCounters().getPlayedTime(), seconds);

    tap(engine::windowSize().centre());
    runFor(2.5F);
    EXPECT_FALSE(game().getIsGamePaused());
    // The played time counts down from the 30 of the rule, so a smaller number shows that the
    // clock runs again.
    EXPECT_LT(map().getCounters().getPlayedTime(), seconds);
    EXPECT_EQ(hunter().getCurrentLabel(), "base");
    EXPECT_THAT(hunter().getLiveChainShootVec(), testing::IsEmpty());
}

TEST_F(GameLayerTest, TheBackKeyTogglesThePauseAndTheStartWaitsForIt) {
    showDay({.rules = {"ruleGauge100"}});
    pressBackKey();
    // The start needs less than the 2 seconds allowed for it below, so 3 seconds without one show
    // that the pause holds it back.
    runFor(3);
    EXPECT_TRUE(game().getIsGamePaused());
    EXPECT_FALSE(map().getIsGameStarted());
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return map().getIsGameStarted(); }, 2));
}

TEST_F(GameLayerTest, ARoundComesBackFromTheBackgroundPaused) {
    startStillDay({.rules = {"ruleGauge100", "ruleTimer30"}});
    engine::director().enterBackground();
    engine::director().enterForeground();
    const int seconds = map().getCounters().getPlayedTime();
    runFor(3);
    EXPECT_TRUE(game().getIsGamePaused());
    EXPECT_EQ(map().getCounters().getPlayedTime(), seconds);

    tap(engine::windowSize().centre());
    EXPECT_TRUE(runUntil([&] { return map().getCounters().getPlayedTime() < seconds; }, 3));
}

TEST_F(GameLayerTest, OnlyAYesToTheRatePromptOpensTheStore) {
    std::vector<std::string> opened;
    engine::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    data().setStoreAppURL("store:spearfall");
    showDay({});
    // The order matters: -2 is the refusal and -1 the yes. The check at the top of the second pass
    // shows that the refusal left the flag off.
    for (const int button : {-2, -1}) {
        EXPECT_FALSE(data().getSettingData()->getIsRating());
        game().showRateAlert();
        // The answer is handed straight to the callback, as no native alert is there to be tapped.
        XQSystemUtils::showAlertNativeCallback(button);
        runFor(1);
    }
    EXPECT_TRUE(data().getSettingData()->getIsRating());
    EXPECT_THAT(opened, ElementsAre("store:spearfall"));
}

TEST_F(GameLayerTest, ANewScreenSizeAfterATrainingRoundBringsTheNextCampsOwnTarget) {
    const auto getTargetPictures = [] {
        std::vector<std::string> pictures;
        for (const XQActor* part : findActors(map(), "animal")) pictures.push_back(part->getImagePath());
        return pictures;
    };
    showRound(kTrainingTheme, 1);
    ASSERT_TRUE(TestPlayer().playRound());
    engine::director().changeScreenSize(1280, 900);
    runFor(0.1F);
    const std::vector<std::string> rebuilt = getTargetPictures();

    showScene(SceneKey::game);
    // The round began in camp 1. Were that still the camp, equal pictures would not show that the
    // rebuilt screen had moved on.
    EXPECT_NE(data().getCampNumberVec().front(), 1);
    EXPECT_EQ(rebuilt, getTargetPictures());
}

class HudPixelsTest : public PlayTest {
protected:
    void SetUp() override {
        // The renderer has to be chosen before the common set-up launches the game.
        useSoftwareGl(kDesktopFrame);
        PlayTest::SetUp();
    }

    // The share of the points along the line, one each half design point, that show the colour rather
    // than the other.
    static float getShareOf(engine::Rgb colour, engine::Rgb other, float y, float fromX, float toX) {
        const auto distance = [](engine::Rgb a, engine::Rgb b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        int shown = 0;
        int count = 0;
        for (float x = fromX; x < toX; x += 0.5F, ++count) {
            const engine::Rgb pixel = pixelAt({x, y});
            // A point counts if it is nearer to the colour than to the other and less than 60
            // away. With distances of 50 and 70 it counts; with 50 and 40, or with 70 and 200, it
            // does not.
            if (distance(pixel, colour) < std::min(distance(pixel, other), 60)) ++shown;
        }
        // The span must not be empty, or this divides zero by zero. From 10 to 12 there are four
        // points: 10, 10.5, 11 and 11.5.
        return static_cast<float>(shown) / static_cast<float>(count);
    }
};

TEST_F(HudPixelsTest, TheGaugeShowsItsLevelThroughTheWeakPointMarks) {
    startStillDay({.number = 50, .rules = {"ruleGauge20"}});
    ASSERT_EQ(map().getCounters().getTotalWeakCount(), 3);
    throwAt("Body");
    runFor(1);
    ASSERT_EQ(map().getCounters().getPlayedGauge(), 10);

    // The bar is drawn over its back, scaled down to what is left.
    const engine::Sprite& bar = *findPicture("topUI_damageGauge.png");
    const engine::Vec2 start = bar.toWorld({0, bar.getContentSize().height / 2});
    const float level = bar.toWorld({bar.getContentSize().width, 0}).x;
    // Half of the gauge is left, 10 of 20, so the whole bar is twice as long as the part in view.
    // A bar from 100 to a level of 150 would end at 200.
    const float end = start.x + 2 * (level - start.x);
    const kThemeColorData& colours = data().getCurrentThemeColorData();
    // Marks that hid the bar left a fifth of its empty half in view, through the middle of the marks.
    for (const float y : {start.y - 3, start.y, start.y + 3}) {
        SCOPED_TRACE(y);
        // The ends are kept 3 points clear of the bar's edges, so that blended pixels there don't
        // sway the share.
        EXPECT_GT(getShareOf(colours.color2, colours.color4, y, start.x + 3, level - 3), 1 / 3.0F);
        EXPECT_GT(getShareOf(colours.color4, colours.color2, y, level + 3, end - 3), 1 / 3.0F);
    }
}

}  // namespace
