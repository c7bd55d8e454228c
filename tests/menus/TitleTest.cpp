/*
 * Follows the launch from the intro to the title and on to the theme scene. The fixture launches
 * the game without finishing the loading, so that the intro can still be seen; the test ends the
 * loading itself.
 */
#include "engine/scene/Label.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"

namespace {

class TitleTest : public GameTest {
protected:
    void SetUp() override { launchGame(); }

    // Counts the prompts instead of finding one, since a second copy lying exactly over the first
    // would otherwise go unnoticed.
    static int countPrompts() {
        int count = 0;
        visitShownNodes([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->getFrame() && sprite->getFrame()->getName() == "main_label.png") ++count;
        });
        return count;
    }
};

}  // namespace

TEST_F(TitleTest, TheIntroShowsTheVersionAndGivesWayToATitleThatWaitsForATap) {
    runFor(0.2F);
    EXPECT_NE(findPicture("intro_logo.png"), nullptr);
    std::string version;
    visitShownNodes([&](engine::Node& node) {
        // Keeps the text of the last label visited.
        if (const auto* label = dynamic_cast<engine::Label*>(&node)) version = label->getText();
    });
    EXPECT_EQ(version, "v 2.0.0");

    finishLoading();
    ASSERT_TRUE(runUntil([] { return findPicture("main_label.png") != nullptr; }, 3));
    runFor(2);
    EXPECT_EQ(countPrompts(), 1);
    EXPECT_EQ(findPicture("common_countA2_percent.png"), nullptr);

    // A touch that travels 101 points is no tap, while one of 100 still is. The failing one comes
    // first, because the other leaves the title.
    drag({100, 100}, {201, 100});
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::title);
    drag({100, 100}, {200, 100});
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::theme);
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}
