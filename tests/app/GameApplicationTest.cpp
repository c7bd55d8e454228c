/*
 * Launches the game on screens of different sizes and checks how the design size, the skin folder
 * and the content scale follow from each. The first suite launches afresh for each screen; the
 * others send size reports to a game that is already running, or not yet launched, and watch
 * whether it heeds them.
 */
#include <fmt/format.h>

#include "app/Launch.h"
#include "engine/io/Files.h"
#include "support/DataTest.h"

namespace {

struct Screen {
    engine::Size frame;
    engine::Size design;
    const char* skin;
    float scale;
};

// On 1024x768 a design 320 high would be only about 427 wide, so the design is 512 wide and 384
// high. On 1080x1920 a width of 512 gives 512 * 1920 / 1080 = 910.
constexpr Screen kScreens[] = {
    {{1280, 720}, {568, 320}, "app_skin/hd2", 4}, {{1136, 640}, {568, 320}, "app_skin/hd", 2},
    {{800, 480}, {532, 320}, "app_skin/hd", 2},   {{480, 320}, {480, 320}, "app_skin/half", 1},
    {{1024, 768}, {512, 384}, "app_skin/hd", 2},  {{2960, 1440}, {658, 320}, "app_skin/hd2", 4},
    {{1080, 1920}, {512, 910}, "app_skin/hd", 2},
};

class LaunchTest : public DataTest, public testing::WithParamInterface<Screen> {};

TEST_P(LaunchTest, FitsTheDesignAndTheSkinToTheScreen) {
    launch(GetParam().frame);
    EXPECT_EQ(engine::windowSize(), GetParam().design);
    EXPECT_EQ(engine::director().getContentScale(), GetParam().scale);
    EXPECT_THAT(
        engine::files().getSearchPaths(),
        testing::ElementsAre(GetParam().skin, "app_sound", "app_xml", "app_etc", "app_skinGuide", "fonts"));
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::intro);
}

// The frame names the test, as in 1280x720, so two rows must not share a frame.
INSTANTIATE_TEST_SUITE_P(, LaunchTest, testing::ValuesIn(kScreens), [](const auto& info) {
    return fmt::format("{}x{}", info.param.frame.width, info.param.frame.height);
});

using GameApplicationTest = DataTest;

TEST_F(GameApplicationTest, OnlyARealChangeOfSizeRebuildsTheScene) {
    const struct {
        int width, height;
        bool counts;
        engine::Size design;
    } reports[] = {
        {2962, 1444, false, {658, 320}}, {2960, 1300, false, {658, 320}}, {0, 1080, false, {658, 320}},
        {1920, 1080, true, {512, 288}},  // Narrower than the design before it.
        {1920, 1200, true, {512, 320}},  {1080, 1920, true, {512, 910}},
    };
    launch({2960, 1440});
    finishLoading();
    // The rows run in order on one game, so each starts from the size that the last counted report
    // left.
    for (const auto& [width, height, counts, design] : reports) {
        // Retaining the old scene keeps its address in use, so a new scene cannot be mistaken for
        // it.
        const engine::Retained<engine::Scene> before = engine::director().getRunningScene();
        engine::director().changeScreenSize(width, height);
        runTicks(1);
        EXPECT_EQ(engine::director().getRunningScene() != before, counts) << width << " " << height;
        EXPECT_EQ(engine::windowSize(), design);
    }
    EXPECT_FALSE(engine::director().getIsFading());
    EXPECT_EQ(scenes().getPrevSceneKey(), SceneKey::intro);
    // The scale stays as launch set it, though a launch at 1080x1920 would choose 2.
    EXPECT_EQ(engine::director().getContentScale(), 4);
}

TEST_F(GameApplicationTest, ASizeReportedBeforeLaunchIsIgnored) {
    // Had the early report counted, the design would be 512x384.
    initApplication();
    engine::director().changeScreenSize(1024, 768);
    engine::director().launch();
    runTicks(2);
    EXPECT_EQ(engine::windowSize(), engine::Size(568, 320));
}

}  // namespace
