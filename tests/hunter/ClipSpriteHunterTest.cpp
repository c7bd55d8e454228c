/*
 * Drives the sprite hunter on a bare stage, from the drag through the throw to the recovery.
 * showHunter has to come first, as the aiming helpers work on the hunter it builds, and calling it
 * again replaces him, his stage and his notes together. aimFor drags tick by tick and leaves him
 * drawing, so a test can choose the moment of the release, while throwAt goes through the whole
 * throw.
 */
#include "hunter/ClipSpriteHunter.h"

#include <algorithm>

#include "hunter/ClipSpriteMainHunter.h"
#include "support/GameTest.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

// Notes what he does and then hands each call on to the real hunter, whose behaviour stays the
// same.
class WatchedHunter : public ClipSpriteHunter {
public:
    void throwWeapon(float force, float angle) override {
        // Kept relative to the aim: a projectile thrown at 82.5 under an aim of 80 is noted as
        // 2.5.
        spread.push_back(angle - getWeaponAng());
        ClipSpriteHunter::throwWeapon(force, angle);
    }
    void onStarted() override {
        // He stands in base before and after a throw, so leaving it out keeps just the labels of
        // the throw.
        if (getCurrentLabel() != "base") labels.push_back(getCurrentLabel());
        ClipSpriteHunter::onStarted();
    }

    std::vector<float> spread;
    std::vector<std::string> labels;
};

class ClipSpriteHunterTest : public GameTest {
protected:
    template <class View>
    engine::Retained<View> build(const std::string& weaponID, float scale) {
        stage = engine::Node::create();
        show(stage);
        const HunterLook look{data().getTables(), data().getInventoryData()->getSelectedCostume(),
                              data().getCurrentThemeColorData().color2};
        auto view = engine::make<View>(data().getClipDataMp().find("hunter"), stage, look);
        view->setClipScale(scale);
        view->setPosition({200, 60});
        // The ID must be one of the inventory's weapons, since the result of the search is used
        // without a look at whether it found one.
        view->setupWeapon(*std::ranges::find(data().getInventoryData()->getWeaponDataVec(), weaponID,
                                             &kWeaponData::weaponID));
        view->assembleShadow(-90, engine::kBlack);
        view->startAutoUpdate();
        view->play("base", XQSpriteClip::kForever);
        return view;
    }

    void showHunter(const std::string& weaponID, float scale = 1) {
        hunter = build<WatchedHunter>(weaponID, scale);
    }

    void aimFor(int ticks, float angle) {
        hunter->animateReady({}, false);
        // An angle of 0 pulls straight down by 70. Other angles turn this pull without changing
        // its length.
        const engine::Vec2 pull = XQMathUtils::getRotatePoint({0, -70}, -XQMathUtils::toRadians(angle));
        for (int tick = 0; tick < ticks; ++tick) {
            // The weapon moves with the hand during the draw, so its place is read anew each tick
            // to keep the pull the same.
            hunter->animateDrag(hunter->getWeaponSprite()->getPosition() + pull);
            runTicks(1);
        }
    }

    void throwAt(float angle) {
        aimFor(40, angle);
        hunter->animateShoot();
        runFor(1.5F);
    }

    engine::Retained<engine::Node> stage;
    engine::Retained<WatchedHunter> hunter;
};

TEST_F(ClipSpriteHunterTest, EveryCostumeWeaponAndScaleHasItsPictures) {
    int costume = 0;
    for (const kWeaponData& weapon : data().getInventoryData()->getWeaponDataVec()) {
        for (const float scale : {1.0F, 1.5F}) {
            // Counts hunters rather than costumes: 0 and 1 wear costume 1, 2 and 3 costume 2, and
            // 8 is back at 1. Each weapon is thus seen at both scales in the same costume. The
            // choice must precede showHunter, which reads it while building.
            data().getInventoryData()->setSelectedCostume(costume / 2 % 4 + 1);
            ++costume;
            showHunter(weapon.weaponID, scale);
            aimFor(30, 60);
            hunter->animateShoot();
        }
    }
    EXPECT_NE(build<ClipSpriteMainHunter>("A1", 2)->getWeaponSprite(), nullptr);
    // A missing picture shows up as an error in the log, not as a failed call, so the log decides.
    EXPECT_THAT(log.getErrors(),
                testing::Not(testing::Contains(testing::ContainsRegex("[Hh]unter|[Ww]eapon.*png|record"))));
}

TEST_F(ClipSpriteHunterTest, TheAimChoosesTheThrowLabel) {
    showHunter("B1");
    // 49 and 51 stand on either side of the change from throw2 to throw3.
    for (const auto& [angle, label] :
         {std::pair{10.0F, "throw1"}, {49.0F, "throw2"}, {51.0F, "throw3"}, {110.0F, "throw4"}}) {
        throwAt(angle);
        EXPECT_NEAR(hunter->getWeaponAng(), angle, 0.1);
        // Taking the labels also empties them, so the next angle is judged by its own throw alone.
        EXPECT_THAT(std::exchange(hunter->labels, {}), ElementsAre("throwReady", label, "throwup"));
    }
}

TEST_F(ClipSpriteHunterTest, FurtherProjectilesSpreadInPairsAndABowNeedsOneDrawForAll) {
    const auto near = [](float offset) { return FloatNear(offset, 0.001F); };
    showHunter("D2");
    throwAt(80);
    // With an aim of 80 the five leave at 80, 82.5, 77.5, 85 and 75, in whatever order. Each plays
    // the throw label again, unlike the bow's two arrows below, which share one.
    EXPECT_THAT(hunter->spread,
                testing::UnorderedElementsAre(near(0), near(2.5F), near(-2.5F), near(5), near(-5)));
    EXPECT_EQ(std::ranges::count(hunter->labels, "throw4"), 5);

    showHunter("H2");
    throwAt(80);
    EXPECT_THAT(hunter->spread, ElementsAre(near(0), testing::AnyOf(near(4), near(-4))));
    EXPECT_EQ(std::ranges::count(hunter->labels, "throw4"), 1);
}

TEST_F(ClipSpriteHunterTest, ThePictureFliesAlongTheDotsAndIsThenRemoved) {
    showHunter("A1", 1.5F);
    aimFor(40, 50);
    const XQSprite* guide = hunter->getWeaponGuide();
    ASSERT_TRUE(guide->getIsVisible());
    // The children from before the release, so that the picture added by it can be told apart as
    // the one not among them.
    const engine::Node::Children before = stage->getChildren();
    hunter->animateShoot();
    const auto flying = *std::ranges::find_if(
        stage->getChildren(), [&](const auto& child) { return std::ranges::count(before, child) == 0; });

    // The dots stand one tick of flight apart, and their positions are relative to the guide.
    for (const engine::Node* dot : guide->getChildren()) {
        runTicks(1);
        EXPECT_THAT(flying->getPosition(), IsNear(guide->getPosition() + dot->getPosition()));
    }
    runTicks(6);
    EXPECT_EQ(flying->getParent(), nullptr);
}

TEST_F(ClipSpriteHunterTest, AnEarlyReleaseBacksOffAndASecondReleaseIsIgnored) {
    // Each of these releases comes before its weapon is drawn, for H3 even after 15 ticks, so
    // nothing may fly.
    for (const auto& [weapon, ticks] : {std::pair{"A3", 1}, {"H3", 1}, {"H3", 15}, {"I1", 8}}) {
        showHunter(weapon);
        aimFor(ticks, 60);
        hunter->animateShoot();
        runFor(0.6F);
        EXPECT_THAT(hunter->spread, IsEmpty()) << weapon;
        EXPECT_EQ(hunter->getCurrentLabel(), "base") << weapon;
    }

    showHunter("A3");
    aimFor(40, 60);
    hunter->animateShoot();
    // The second release falls into the throw of three, and must neither add projectiles nor cut
    // the throw short.
    runTicks(7);
    hunter->animateShoot();
    runFor(1.5F);
    EXPECT_EQ(hunter->spread.size(), 3U);
}

TEST_F(ClipSpriteHunterTest, AThrownWeaponGrowsBackIntoTheHandAtItsOwnSize) {
    showHunter("A1", 0.8F);
    aimFor(40, 60);
    hunter->animateShoot();
    EXPECT_EQ(hunter->getWeaponSprite()->getOpacity(), 0);
    runFor(1);
    EXPECT_EQ(hunter->getWeaponSprite()->getOpacity(), 255);
    // Growing back must end at the clip's scale of 0.8, not at 1.
    EXPECT_FLOAT_EQ(hunter->getWeaponSprite()->getScale(), 0.8F);
}

TEST_F(ClipSpriteHunterTest, TheBowArmFollowsTheAimAndTheArrowShowsOnlyInTheDraw) {
    showHunter("H1");
    for (const float angle : {15.0F, 60.0F, 105.0F}) {
        EXPECT_EQ(hunter->getWeaponSprite()->getOpacity(), 0);
        aimFor(40, angle);
        // The aim counts from upright, so 90 less the measured direction makes them comparable: an
        // aim of 60 belongs to a direction of 30.
        const float armAngle = 90 - XQMathUtils::getDegree(hunter->getSprite("hunterHandA1")->getPosition(),
                                                           hunter->getSprite("hunterHandB1")->getPosition());
        EXPECT_NEAR(armAngle, angle, 3);
        EXPECT_EQ(hunter->getWeaponSprite()->getOpacity(), 255);
        // Backing off without a throw brings him to rest, so the next angle again starts with the
        // arrow hidden.
        hunter->animateReadyBack();
        runFor(0.6F);
        EXPECT_TRUE(hunter->getIsSpriteInClip("hunterHandB1"));
    }
}

TEST_F(ClipSpriteHunterTest, TheBlowgunStaysInTheHandAndIsReloadedInTheMiddleOfTheRecovery) {
    showHunter("I1");
    const auto countShown = [this] {
        return std::ranges::count_if(stage->getChildren(), &engine::Node::getIsVisible);
    };
    // Counted before the draw, so that the later counts show just what the throw has added.
    const auto usuallyShown = countShown();
    aimFor(40, 60);
    hunter->animateShoot();
    EXPECT_EQ(hunter->getWeaponSprite()->getOpacity(), 255);

    // The spare dart shows from frame 10 to frame 20, so both edges are tried from either side.
    // Jumping to a frame takes no game time, which keeps the thrown dart in flight for every
    // count.
    for (const auto& [frame, spares] : {std::pair{9, 0}, {10, 1}, {20, 1}, {21, 0}}) {
        hunter->gotoAndPlay("throwup", frame);
        EXPECT_EQ(countShown(), usuallyShown + 1 + spares) << frame;  // The dart is in the air.
    }
}

}  // namespace
