/*
 * Buys, equips and looks at weapons on their screen, with the ivory set to the exact amounts where
 * the outcome changes. showWith() puts the amount into the saved record before the scene is built,
 * and openAxeCard() brings the axe to the middle and opens its card. From there the tests pay,
 * fall short, close the card or rebuild the screen halfway. What was bought is checked on the
 * screen and again in the record loaded afresh.
 */
#include "engine/input/Input.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "ui/IvoryUI.h"

namespace {

// The place of whichever weapon is in the middle, so the same tap serves after any drag.
constexpr engine::Vec2 kSelectedCard{284, 150};
constexpr int kStoneAxe = 4;  // Costs 2000.

class WeaponScreenTest : public GameTest {
protected:
    // Saving and loading again makes the record and the memory agree before the screen reads the
    // amount.
    static void showWith(int ivory) {
        inventory().setIvory(ivory);
        data().saveInventoryData();
        data().loadInventoryData();
        showScene(SceneKey::weapon);
    }

    // Without a fling: the finger rests before it lifts.
    static void dragByCards(int count) {
        // A card is 50 points wide to the finger. Three cards on end at 500 - 150 = 350; a
        // negative count drags to the right, to 650 for -3.
        const engine::Vec2 end(500 - 50 * static_cast<float>(count), 280);
        engine::input().beginTouch(0, {500, 280});
        engine::input().moveTouch(0, end);
        runFor(0.3F);
        engine::input().endTouch(0, end);
    }

    // Expects the first weapon to be in the middle, as the distance is counted from there: axe 4
    // is three cards on.
    static void openAxeCard() {
        dragByCards(kStoneAxe - 1);
        tap(kSelectedCard);
        runFor(0.5F);
        ASSERT_NE(findPicture("popup_contentWeaponB1.png"), nullptr);
    }

    static InventoryData& inventory() { return *data().getInventoryData(); }
};

}  // namespace

TEST_F(WeaponScreenTest, AWeaponIsBoughtWithExactlyItsPriceAndEquipped) {
    showWith(2000);
    openAxeCard();
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    runFor(0.4F);
    // Pressed while the purchase is still being shown, when the back key must not leave the
    // screen.
    pressBackKey();
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::weapon);
    runFor(2);
    EXPECT_EQ(IvoryUI::findInScene()->getTotalIvory(), 0);
    ASSERT_NE(findPicture("weapon_bubbleCheck.png"), nullptr);
    EXPECT_NEAR(getMiddleOf(*findPicture("weapon_bubbleCheck.png")).x, kSelectedCard.x, 2);

    // Replaces the memory with the saved record, so the payment and the choice are both known to
    // be stored.
    data().loadInventoryData();
    EXPECT_EQ(inventory().getIvory(), 0);
    EXPECT_EQ(inventory().getSelectedWeapon(), kStoneAxe);

    dragByCards(-(kStoneAxe - 1));
    // A weapon already owned needs no card: the tap equips it and goes back to the themes.
    tap(kSelectedCard);
    EXPECT_EQ(inventory().getSelectedWeapon(), 1);
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::theme);
}

TEST_F(WeaponScreenTest, OneIvoryShortBuysNothing) {
    showWith(1999);
    openAxeCard();
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    ASSERT_EQ(java.alerts.size(), 1U);
    // The price is 2000, so 1999 lacks exactly 1. The amount and the weapon must both stay as they
    // were.
    EXPECT_THAT(java.alerts[0].message, testing::StartsWith("You are missing 1 ivory"));
    FakeJava::answerAlert();
    ASSERT_TRUE(tapButton("popup_btnClose.png"));
    runFor(2);
    EXPECT_EQ(inventory().getIvory(), 1999);
    EXPECT_EQ(inventory().getSelectedWeapon(), 1);
}

TEST_F(WeaponScreenTest, TheNameOpensAnOwnedWeaponsCardWhichATapOutsideCloses) {
    showWith(0);
    tap({284, 50});
    runFor(0.5F);
    ASSERT_NE(findButton("popup_btnCheck.png"), nullptr);
    // Neither a drag outside the card nor a tap on it closes it; only the tap outside further down
    // does.
    drag({10, 200}, {50, 200});
    tap({284, 250});
    runFor(0.5F);
    ASSERT_NE(scenes().getTopPopup(), nullptr);
    tap({10, 200});
    runFor(0.5F);
    EXPECT_EQ(scenes().getTopPopup(), nullptr);
}

TEST_F(WeaponScreenTest, TheCounterShowsIvoryThatNoResultHasCounted) {
    // Added in memory without saving, and the screen must show it all the same.
    inventory().addIvory(100);
    showScene(SceneKey::weapon);
    EXPECT_EQ(IvoryUI::findInScene()->getTotalIvory(), 100);
}

TEST_F(WeaponScreenTest, ANewScreenSizeDuringAPurchaseLeavesAWorkingScreen) {
    showWith(2000);
    openAxeCard();
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    // Short enough to fall within the purchase, so the screen is rebuilt while it is running. The
    // back key working afterwards shows that the block on it was not left behind.
    runFor(0.25F);
    engine::director().changeScreenSize(1280, 900);
    runFor(2);
    EXPECT_NE(findPicture("weapon_nameB1.png"), nullptr);
    pressBackKey();
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::theme);
}
