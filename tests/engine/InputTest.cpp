/*
 * Sends touches through the input dispatcher and checks who hears them and in what order.
 * InputTest hangs named listeners on nodes and collects what they hear in one list, so a single
 * comparison covers both order and silence. MenuTest puts two items in a menu and collects the x
 * of each pressed one, which tells them apart.
 */
#include "engine/input/Input.h"

#include "engine/scene/Menu.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Decides what onBegan answers: pass returns false and hears no end; claim and swallow return
// true, and swallow also keeps the touch from listeners further down.
enum class Does { pass, claim, swallow };

class InputTest : public EngineTest {
protected:
    engine::TouchListener* listen(engine::Node* parent, int z, const std::string& name, Does does) {
        auto* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto* listener = engine::TouchListener::create();
        listener->swallows = does == Does::swallow;
        listener->onBegan = [=, this](const engine::Touch&) {
            heard.push_back(name);
            return does != Does::pass;
        };
        listener->onEnded = [=, this](const engine::Touch&) { heard.push_back(name + " up"); };
        engine::input().addListener(listener, node);
        return listener;
    }

    engine::Scene* scene = show();
    std::vector<std::string> heard;
};

class MenuTest : public EngineTest {
protected:
    MenuTest() {
        for (const float x : {100.0F, 200.0F}) {
            auto* image = engine::Node::create();
            image->setContentSize({40, 20});
            auto* item = engine::MenuItem::create(image, engine::Node::create(), [this](auto* sender) {
                pressed.push_back(sender->getPosition().x);
            });
            item->setPosition({x, 100});
            menu->addChild(item);
        }
        scene = show(menu);
    }

    engine::Menu* menu = engine::Menu::create();
    engine::Scene* scene = nullptr;
    std::vector<float> pressed;
};

}  // namespace

// Listeners hear in the reverse of drawing order: a later sibling first, a child before its
// parent, but one with negative z after it. behind swallows, so hidden hears nothing. child
// passes, so it gets no end, and the disabled off swallows nothing despite its z of 9.
TEST_F(InputTest, TheTopmostHearsFirstAndMayClaimOrSwallow) {
    listen(scene, -2, "hidden", Does::claim);
    listen(scene, 0, "parent", Does::claim);
    listen(scene->getChildByName("parent"), -1, "behind", Does::swallow);
    listen(scene->getChildByName("parent"), 0, "child", Does::pass);
    listen(scene, 0, "later", Does::claim);
    listen(scene, 9, "off", Does::swallow)->setEnabled(false);
    tap({1, 1});
    EXPECT_THAT(heard,
                ElementsAre("later", "child", "parent", "behind", "later up", "parent up", "behind up"));
}

TEST_F(InputTest, OneListenerFollowsSeveralTouchesByAddress) {
    std::vector<const engine::Touch*> seen;
    auto* listener = listen(scene, 0, "map", Does::swallow);
    listener->onBegan = [&](const engine::Touch& touch) { return seen.emplace_back(&touch) != nullptr; };
    listener->onEnded = [&](const engine::Touch& touch) { seen.push_back(&touch); };
    engine::input().beginTouch(0, {1, 1});
    engine::input().beginTouch(1, {2, 2});
    engine::input().endTouch(0, {3, 3});
    engine::input().endTouch(1, {4, 4});
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_NE(seen[0], seen[1]);
    // Each end must come at the address its begin had, even with two fingers down at once.
    EXPECT_THAT(seen, ElementsAre(seen[0], seen[1], seen[0], seen[1]));
}

TEST_F(InputTest, AHandlerRemovesNodesAndListenersDuringDispatch) {
    listen(scene, 0, "below", Does::claim);
    // The handler removes its own listener and node while it runs. Nothing may follow: below hears
    // no begin, and top hears no end though it claimed the touch.
    listen(scene, 1, "top", Does::claim)->onBegan = [&](const engine::Touch&) {
        scene->removeAllChildren();
        engine::input().removeAllListeners();
        return true;
    };
    tap({1, 1});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, MultiTouchListenersHearWhatIsNotSwallowed) {
    auto* multi = engine::MultiTouchListener::create();
    multi->onEnded = [&](engine::Touches touches) { heard.push_back(std::to_string(touches.size())); };
    engine::input().addListener(multi, scene);
    tap({1, 1});
    listen(scene, 0, "top", Does::swallow);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("1", "top", "top up"));
}

TEST_F(MenuTest, ThePressedStateFollowsTheFinger) {
    engine::input().beginTouch(0, {81, 91});
    const engine::MenuItem* first = menu->getSelectedItem();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getSelectedImage()->getIsVisible());
    engine::input().moveTouch(0, {200, 100});
    EXPECT_TRUE(first->getNormalImage()->getIsVisible());
    // A second finger on the first item, while the first finger is still down, must press nothing.
    engine::input().beginTouch(1, {100, 100});
    engine::input().endTouch(1, {100, 100});
    engine::input().endTouch(0, {200, 100});

    // The items span 80 to 120 and 180 to 220. One drag ends in the gap between them and the other
    // begins there, so neither presses an item.
    drag({100, 100}, {150, 100});
    drag({150, 100}, {100, 100});
    EXPECT_THAT(pressed, ElementsAre(200));
}

TEST_F(MenuTest, InvisibleOrDisabledItRefusesButTransparentItActs) {
    scene->setVisible(false);
    tap({100, 100});
    scene->setVisible(true);
    menu->setEnabled(false);
    tap({100, 100});
    menu->setEnabled(true);
    menu->setOpacity(0);
    tap({200, 100});
    EXPECT_THAT(pressed, ElementsAre(200));
}

TEST_F(MenuTest, ANewTouchRecoversFromAMissedEnd) {
    struct Deaf : engine::Menu {
        void onTouchEnded(const engine::Touch& touch) override {
            // exchange gives true once and then false, so only the first end is lost.
            if (!std::exchange(missesNext, false)) Menu::onTouchEnded(touch);
        }
        bool missesNext = true;
    };
    auto* deaf = engine::create<Deaf>();
    // Loops over a copy, as detaching an item changes the menu's own list.
    for (engine::Node* item : engine::Node::Children(menu->getChildren())) {
        item->detachFromParent();
        deaf->addChild(item);
    }
    scene->addChild(deaf);
    tap({100, 100});
    tap({200, 100});
    // The second tap begins with the first item still selected; it must press only its own item
    // and leave the first unselected.
    EXPECT_THAT(pressed, ElementsAre(200));
    EXPECT_FALSE(dynamic_cast<engine::MenuItem&>(*deaf->getChildren().front()).getIsSelected());
}
