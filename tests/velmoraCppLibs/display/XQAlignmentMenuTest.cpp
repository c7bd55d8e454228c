#include "velmoraCppLibs/display/XQAlignmentMenu.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "velmoraCppLibs/display/XQAlignmentWriggleMenu.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQLayer.h"

using testing::ElementsAre;

class XQAlignmentMenuTest : public EngineTest {
protected:
    static constexpr engine::Vec2 kOnA{20, 20};
    static constexpr engine::Vec2 kOnB{120, 20};
    static constexpr engine::Vec2 kOnNothing{300, 200};

    XQAlignmentMenuTest() {
        addItem("a");
        addItem("b");
        menu->alignChildrenToGrid(2, {100, 0});
        show(menu);
    }

    void addItem(const std::string& name) {
        auto* item =
            XQMenuItemSprite::create(XQSprite::createWithTextureSize({40, 40}), nullptr,
                                     [=, this](engine::MenuItem*) { events.push_back("press " + name); });
        item->setMenuOverCallback([=, this] { events.push_back("over " + name); });
        item->setMenuOutCallback([=, this] { events.push_back("out " + name); });
        menu->addChild(item);
    }

    long countPresses() const {
        return std::count_if(events.begin(), events.end(),
                             [](const auto& event) { return event.starts_with("press"); });
    }

    XQAlignmentMenu* menu = XQAlignmentWriggleMenu::create();
    std::vector<std::string> events;
};

TEST_F(XQAlignmentMenuTest, APressMakesTheWholeMenuDeafForTheTouchDelay) {
    tap(kOnA);
    menu->stopAllActions();
    runFor(0.15F);
    tap(kOnB);
    EXPECT_EQ(countPresses(), 1);
    runFor(0.05F);
    menu->setTouchDelay(0);
    tap(kOnB);
    tap(kOnA);
    EXPECT_EQ(countPresses(), 3);
}

TEST_F(XQAlignmentMenuTest, EveryOverIsFollowedByOneOut) {
    drag(kOnA, kOnB);
    EXPECT_THAT(events, ElementsAre("over a", "out a", "over b", "out b", "press b"));

    events.clear();
    runFor(0.3F);
    drag(kOnB, kOnNothing);
    engine::input().beginTouch(0, kOnA);
    engine::input().cancelTouch(0);
    EXPECT_THAT(events, ElementsAre("over b", "out b", "over a", "out a"));
}

TEST_F(XQAlignmentMenuTest, AMenuSwitchedOffUnderTheFingerPressesNothingAndDoesNotLock) {
    engine::input().beginTouch(0, kOnA);
    menu->setEnabled(false);
    engine::input().endTouch(0, kOnA);
    menu->setEnabled(true);
    tap(kOnB);
    EXPECT_THAT(events, ElementsAre("over a", "out a", "over b", "out b", "press b"));
}

TEST_F(XQAlignmentMenuTest, ADirectlyDisabledMenuLetsTouchesThrough) {
    XQLayer* below = XQLayer::create();
    below->setTouchPointCallback([this](engine::Vec2) { events.emplace_back("below"); });
    menu->getParent()->addChild(below, -1);
    menu->setDirectDisabled(true);
    tap(kOnA);
    EXPECT_THAT(events, ElementsAre("below"));
}

TEST_F(XQAlignmentMenuTest, ThePressedItemWrigglesBeforeItIsReleased) {
    const engine::Node* item = menu->getChildren()[0];
    engine::input().beginTouch(0, kOnA);
    runTicks(4);
    EXPECT_GT(item->getScale(), 1.1F);
    runFor(0.8F);
    EXPECT_EQ(item->getScale(), 1);
}
