/*
 * Checks the scenery that moves with the field: the strips of grass and trees, and the falling
 * snow. The pictures are small ones written into the test's folder, and they have to be there
 * before the layer that uses them is created.
 */
#include "play/ScrollingStrip.h"
#include "play/SnowEffectLayer.h"
#include "support/EngineTest.h"

namespace {

class SceneryTest : public EngineTest {};

TEST_F(SceneryTest, GrassOutrunsTheFieldAndAlwaysFillsTheWindow) {
    folder.writePicture("grass.png", 64, 20);
    ScrollingStrip* strip =
        ScrollingStrip::create(GrassStrip{.image = "grass.png", .windows = 2, .speed = 2});
    strip->follow(-100);
    EXPECT_FLOAT_EQ(strip->getPosition().x, -28 - 8);

    // The step of 37 shares no factor with the picture's width of 64, so the strip is tried at
    // many different offsets.
    for (float mapX = -3000; mapX < 3000; mapX += 37) {
        strip->follow(mapX);
        // The strip moves along with the map, so its edge in the window is the map's place plus
        // its own.
        const float left = mapX + strip->getPosition().x;
        EXPECT_LE(left, 0);
        EXPECT_GE(left + strip->getChildren().back()->getBoundingBox().right(), engine::windowSize().width);
    }
}

TEST_F(SceneryTest, AMissingPictureBuildsNoStrip) {
    folder.writePicture("tree1.png", 30, 90);
    EXPECT_EQ(ScrollingStrip::create(GrassStrip{.image = "none.png", .windows = 2}), nullptr);
    EXPECT_EQ(ScrollingStrip::create(TreeStrip{.images = "tree%i.png", .spacing = 100, .leastCount = 8}),
              nullptr);
}

TEST_F(SceneryTest, SnowIsSpreadFromTheStartFallsForEverAndGoesWithItsScene) {
    folder.writePicture("game_decoT0SnowA1.png", 4, 4);
    SnowEffectLayer* snow = SnowEffectLayer::create({});
    show(snow);
    const auto countShownInLowerHalf = [snow] {
        return std::ranges::count_if(snow->getChildren(), [](const engine::Node* flake) {
            return flake->getOpacity() > 0 && flake->getPosition().y < 200;
        });
    };
    // Counted before any time is run, so the flakes must already be spread out and not start from
    // the top.
    EXPECT_GT(countShownInLowerHalf(), 5);
    runFor(30);
    EXPECT_GT(countShownInLowerHalf(), 5);

    const engine::Retained<engine::Node> flake = snow->getChildren().front();
    show();
    runTicks(1);
    // Only the test's own hold is left once the scene has gone.
    EXPECT_EQ(flake->getReferenceCount(), 1);
}

}  // namespace
