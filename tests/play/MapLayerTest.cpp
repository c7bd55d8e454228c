/*
 * Checks how the records of a level become a round, and how fingers, walking and the view work
 * once it runs. The first group changes the rules, items or joints of a day through showDay, which
 * applies them before the scene is built, and then compares the Box2D world, the counters and the
 * error log. The second group sends touches by finger number and watches the hunter's label and
 * position. Both read the hunter, the animal and the map afresh after a new day, since each
 * showDay changes the scene.
 */
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "play/PlayTest.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

using testing::HasSubstr;

class MapLayerTest : public PlayTest {
protected:
    static constexpr engine::Vec2 kOpenField{450, 40};

    // Aims 50 above the hunter's position and converts it through the map, so the point stays
    // right after the view has moved.
    static engine::Vec2 getHunterOnScreen() {
        return map().toWorld(hunter().getPosition() + engine::Vec2{0, 50});
    }

    // Adds the record to the level and returns it, so that a caller can still change its limits
    // before the round is built from it.
    static XQJointData* addJoint(XQMapData& level, const std::string& type, const std::string& start,
                                 const std::string& end) {
        XQJointData* joint = level.getJointDataVec().emplace_back(XQJointData::create());
        joint->setJointType(type);
        joint->setStartID(start);
        joint->setEndID(end);
        joint->setUpperAngle(10);
        return joint;
    }

    // How far in degrees the hinge from `parent` lets `part` turn; 360 for an open one, 0 for none.
    static float getHingeWidth(const XQActor& parent, const XQActor& part) {
        // Box2D lists a body's joints as edges, and `other` is the body at the far end. Joints of
        // another type or to another body are passed over.
        for (const b2JointEdge* edge = part.getBody()->GetJointList(); edge; edge = edge->next) {
            if (edge->joint->GetType() != e_revoluteJoint || edge->other != parent.getBody()) continue;
            const auto& hinge = static_cast<const b2RevoluteJoint&>(*edge->joint);
            if (!hinge.IsLimitEnabled()) return 360;
            // The limits are in radians: from -0.785 to 0.785 gives about 90 degrees.
            return XQMathUtils::toDegrees(hinge.GetUpperLimit() - hinge.GetLowerLimit());
        }
        return 0;
    }

    // Changes each joint that ends at the given point to a range from -7 to 7, a width of 14
    // degrees.
    static void narrowHinge(XQMapData& parts, const std::string& end) {
        for (XQJointData* joint : parts.getJointDataVec()) {
            if (joint->getEndID() != end) continue;
            joint->setLowerAngle(-7);
            joint->setUpperAngle(7);
        }
    }
};

TEST_F(MapLayerTest, TheHingesOfTheAnimalAndTheHunterTakeTheLimitsOfTheirRecords) {
    const auto getElbows = [] {
        return std::pair{
            getHingeWidth(*animal().getActor("animalT1ArmA1"), *animal().getActor("animalT1ArmA2")),
            getHingeWidth(*hunter().getActor("hunterArmA1"), *hunter().getActor("hunterArmA2"))};
    };
    showDay({});
    const auto [animalElbow, hunterElbow] = getElbows();
    EXPECT_NEAR(animalElbow, 90, 0.01F);
    EXPECT_NEAR(hunterElbow, 145, 0.01F);

    // The hunter's joints come from his own assembly record, the animal's from the level. The
    // level is loaded again inside showDay, so its joints have to be narrowed in the edit, while
    // the hunter's are narrowed beforehand.
    narrowHinge(*data().getAssembleDataMp().find("hunter"), "ArmA2.pivot");
    showDay({.edit = [](XQMapData& level) { narrowHinge(level, "ArmA2.pivot"); }});
    const auto [narrowAnimalElbow, narrowHunterElbow] = getElbows();
    EXPECT_NEAR(narrowAnimalElbow, 14, 0.01F);
    EXPECT_NEAR(narrowHunterElbow, 14, 0.01F);
}

TEST_F(MapLayerTest, RulesAddUpAndBrokenItemsAreLoggedAndSkipped) {
    showDay({});
    // The untouched day gives the counts that the spoiled one is measured against.
    const int joints = map().getWorld()->GetJointCount();
    const std::size_t parts = findActors(map(), "animal").size();

    const auto spoil = [](XQMapData& level) {
        const std::string item = level.getDisplayDataVec().front()->getDisplayID();
        addItem(level, "guideWeakOfNoRecord", "stranger");
        addItem(level, "animalT1BodyA1", item);
        addJoint(level, "prismatic", item, "");                          // Sound: it slides along the world.
        addJoint(level, "prismatic", item, "")->setLowerTranslation(5);  // It slides without its limits.
    };
    showDay({.rules = {"ruleTimer20", "ruleTimer15", "ruleSpear", "ruleGauge-4"}, .edit = spoil});

    // Two timers add up: 20 + 15 = 35.
    EXPECT_EQ(map().getCounters().getPlayedTime(), 35);
    // A rule without a number, a negative one and a weak point without a record must each add
    // nothing. The day's own rules are already gone, as showDay replaces them.
    EXPECT_EQ(map().getTotalWeaponCount() + map().getCounters().getTotalGauge() +
                  map().getCounters().getTotalWeakCount(),
              0);
    // The item with an identifier already in use adds no part.
    EXPECT_EQ(findActors(map(), "animal").size(), parts);
    // Both sliding joints are made, even the one whose limits cross; that one just loses its
    // limits.
    EXPECT_EQ(map().getWorld()->GetJointCount(), joints + 2);
    EXPECT_THAT(getErrors(),
                testing::IsSupersetOf(
                    {HasSubstr("ruleSpear"), HasSubstr("ruleGauge-4"), HasSubstr("guideWeakOfNoRecord"),
                     HasSubstr("DisplayID is already used!"), HasSubstr("limits that cross")}));
}

// The creature would fall apart, and might never strike nor be missed.
TEST_F(MapLayerTest, AJointThatCannotBeMadeRefusesTheRound) {
    // Each case pairs a spoiled joint with a text that the log must contain: an unknown start, a
    // known item without the named point, an unknown end, and a joint type that is refused.
    const std::pair<const char*, std::function<void(XQMapData&, const std::string&)>> spoils[] = {
        {"nobody.hip",
         [](XQMapData& level, const std::string& item) {
             addJoint(level, "revolute", "nobody.hip", item + ".hip");
         }},
        {"noSuchPoint",
         [](XQMapData& level, const std::string& item) {
             addJoint(level, "revolute", item + ".noSuchPoint", "");
         }},
        {"nobodyElse",
         [](XQMapData& level, const std::string&) {
             addJoint(level, "distance", level.getJointDataVec().front()->getStartID(), "nobodyElse.hip");
         }},
        {"weld", [](XQMapData& level, const std::string& item) { addJoint(level, "weld", item, item); }},
    };
    for (const auto& [named, spoil] : spoils) {
        // Errors pile up over the cases. Without this count, the refusal logged for an earlier
        // case would satisfy the check for a later one.
        const std::size_t errorsBefore = getErrors().size();
        showDay({.edit = [&](XQMapData& level) {
            spoil(level, level.getDisplayDataVec().front()->getDisplayID());
        }});
        EXPECT_FALSE(findMap()) << named;
        const std::vector<std::string> errors = getErrors();
        EXPECT_THAT(std::vector(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()),
                    testing::IsSupersetOf({HasSubstr(named), HasSubstr("The round cannot start")}))
            << named;
    }
}

TEST_F(MapLayerTest, TheDaysRoomStartsTheAnimalThatMuchFurtherOff) {
    const auto getStart = [](const std::vector<std::string>& rules) {
        // The same seed before each day gives the same random choices, so the two distances differ
        // by the rules alone.
        engine::seedRandom(1);
        showDay({.rules = rules});
        TestPlayer().waitForStart();
        return animal().getPosition().x - hunter().getPosition().x;
    };
    const float usual = getStart({"ruleGauge20"});
    // The rooms add up as the timers do: 100 + 20 = 120.
    EXPECT_NEAR(getStart({"ruleGauge20", "ruleRoom100", "ruleRoom20"}) - usual, 120, 0.01F);
}

TEST_F(MapLayerTest, ADayWithoutTheAnimalsTrunkLeadsBackToTheLevelStrip) {
    // Registers a plain scene under the level key, so that the back key has somewhere to lead.
    scenes().addSceneMethod(XQScene::create, SceneKey::level);
    showDay({.edit = [](XQMapData& level) {
        std::erase_if(level.getDisplayDataVec(),
                      [](const XQDisplayData* item) { return item->getBodyID() == "animalT1BodyA1"; });
    }});
    pressBackKey();
    runFor(1);
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::level);
    // The missing trunk must be logged once, not again on each later attempt to use it.
    EXPECT_EQ(log.count("animalT1BodyA1"), 1);
}

TEST_F(MapLayerTest, EveryCostumeDressesTheHunterAndKeepsHisPartsNames) {
    for (int costume = 2; costume <= 4; ++costume) {
        data().getInventoryData()->setSelectedCostume(costume);
        showDay({});
        // The part is looked up by its usual name while its picture carries the costume, such as
        // "@T2" for costume 2.
        EXPECT_THAT(hunter().getActor("hunterBodyA1")->getImagePath(),
                    HasSubstr("@T" + std::to_string(costume)));
        EXPECT_TRUE(hunter().getActor("hunterFurA1")->getIsEmptySkin());
    }
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

TEST_F(MapLayerTest, AFingerHeldFromBeforeTheStartWalksBackEvenOnTheHunter) {
    showDay({.rules = {"ruleGauge100"}});
    // The finger goes down before the start and is not lifted, so the round begins with a touch
    // already held.
    engine::input().beginTouch(0, getHunterOnScreen());
    EXPECT_TRUE(runUntil([] { return hunter().getCurrentLabel() == "walking"; }, 3));
    EXPECT_TRUE(map().getIsGameStarted());
    EXPECT_TRUE(hunter().getIsReversePlay());
}

TEST_F(MapLayerTest, ASmallWobbleDoesNotThrowAndOneFingerWalksWhileAnotherAims) {
    startStillDay({});
    // The finger moves 3 along each axis, a little over 4 in all, which is too short to count as
    // aiming.
    drag(getHunterOnScreen() - engine::Vec2{40, 20}, getHunterOnScreen() - engine::Vec2{43, 23}, 30);
    runFor(0.5F);
    EXPECT_THAT(hunter().getLiveChainShootVec(), testing::IsEmpty());

    engine::input().beginTouch(1, kOpenField);
    runFor(0.5F);
    TestPlayer().makeThrow({});
    EXPECT_EQ(hunter().getLiveChainShootVec().size(), 1U);
    // Finger 1 is still down after the throw, so the hunter must take up walking again until it is
    // lifted.
    EXPECT_TRUE(runUntil([] { return hunter().getCurrentLabel() == "walking"; }, 1));
    engine::input().endTouch(1, kOpenField);
    EXPECT_TRUE(runUntil([] { return hunter().getCurrentLabel() == "base"; }, 1));
}

TEST_F(MapLayerTest, TheViewAndTheGroundStayWithAHunterWhoWalksFar) {
    // The day has no timer, so the long walk can't run out of time.
    startStillDay({.rules = {"ruleGauge100"}});
    throwShort();
    const float start = hunter().getPosition().x;
    engine::input().beginTouch(0, kOpenField);
    // In a window 500 wide, the hunter would have to walk 3500 to the left.
    ASSERT_TRUE(
        runUntil([&] { return hunter().getPosition().x < start - 7 * engine::windowSize().width; }, 120));
    engine::input().endTouch(0, kOpenField);
    runFor(2);

    // The hunter's shadow is back at its usual place on the screen, which shows that the view has
    // followed him.
    EXPECT_NEAR(map().toWorld(map().getShadowHunter()->getPosition()).x, 142, 3);
    EXPECT_THAT(findActors(map(), "throwWeapon"), testing::IsEmpty());  // It went with its piece of ground.
    throwShort();
    runFor(0.5F);
    // A spear can stick only where there is ground, so this shows that the ground has followed the
    // hunter too.
    EXPECT_TRUE(static_cast<ActorWeapon*>(findActors(map(), "throwWeapon").at(0))->getIsGroundSnaped());
}

}  // namespace
