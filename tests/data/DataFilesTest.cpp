/*
 * Writes small XML files into a test folder, loads them through data() and compares the records
 * that come out with the numbers in the text. Bodies, clips and maps go the same way: a loader
 * fills a container held by data(), and the test reads it by name or by index. Maps also depend on
 * the current theme and day, which make up the file name. What the loaders object to lands in log,
 * in the order of the loads.
 */
#include "support/DataTest.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

namespace {

using DataFilesTest = DataTest;

// Elements outside a body, such as the stray point at the top, must leave no trace in the bodies
// read. The body leg stands twice in the file, and the later one wins.
TEST_F(DataFilesTest, BodiesAreReadWithTheirPointsFixturesAndShapes) {
    folder.write("bodyData.xml", R"(<bodies>
      <point name="stray"/><fixture shape="circle"/><path radius="9"/>
      <body bodyID="leg" type="dynamic"/>
      <body bodyID="head" image="head.png" type="dynamic" angularDamping="1" linearDamping="2" shadowLength="3"
            thickness="4" gravityScale="12.5kg" allowSleep="true" bullet="TRUE" anchorX="0.25" anchorY="0.75">
        <point name="neck" x="1" y="1"/><point name="neck" x="-2" y="3"/>
        <fixture shape="polygon" density="2" friction="0.5" restitution="0.25" isSensor="true">
          <path x="0" y="0"/><path x="9" y="0"/><path x="0" y="9"/>
        </fixture>
        <fixture shape="edge"><path mode="anchor"/><path mode="control"/><path mode="odd"/></fixture>
        <fixture shape="box"><path width="1" height="1"/><path x="5" y="6" width="7" height="8"/></fixture>
      </body>
      <body bodyID="leg" type="Dynamic"><path x="1"/></body>
    </bodies>)");
    data().loadBodyData();
    // Names come out sorted, and the doubled leg counts once.
    ASSERT_THAT(data().getBodyDataMp().getNames(), ElementsAre("head", "leg"));

    const XQBodyData& head = *data().getBodyDataMp().find("head");
    // A number is read as far as it goes, so 12.5kg gives 12.5. A flag must be written in lower
    // case: allowSleep is set, while TRUE leaves bullet false.
    EXPECT_THAT(std::tuple(head.getImagePath(), head.getBodyType(), head.getAngularDamping(),
                           head.getLinearDamping(), head.getShadowLength(), head.getThickness(),
                           head.getGravityScale(), head.getAllowSleep(), head.getBullet()),
                FieldsAre("head.png", b2_dynamicBody, 1, 2, 3, 4, 12.5, true, false));
    EXPECT_EQ(head.getAnchorPoint(), engine::Vec2(0.25, 0.75));
    EXPECT_THAT(head.getJointPointMp(), ElementsAre(Pair("neck", engine::Vec2(-2, 3))));
    const XQFixtureDataVec& fixtures = head.getFixtureDataVec();
    ASSERT_EQ(fixtures.size(), 3);
    EXPECT_THAT(std::tuple(fixtures[0]->getDensity(), fixtures[0]->getFriction(),
                           fixtures[0]->getRestitution(), fixtures[0]->getIsSensor()),
                FieldsAre(2, 0.5, 0.25, true));
    EXPECT_EQ(fixtures[0]->getShapeDataVec().size(), 3);
    // An edge takes the paths with mode anchor and control; mode odd gives no shape, so three
    // paths leave two.
    EXPECT_EQ(fixtures[1]->getShapeDataVec().size(), 2);
    EXPECT_EQ(fixtures[1]->getDensity(), 0);
    // A box has one shape even when it lists two paths; the last path wins, giving 7 by 8 and not
    // 1 by 1.
    ASSERT_EQ(fixtures[2]->getShapeDataVec().size(), 1);
    EXPECT_EQ(fixtures[2]->getShapeDataVec()[0]->getSize(), engine::Size(7, 8));

    const XQBodyData& leg = *data().getBodyDataMp().find("leg");
    // Type names are matched by case, so the second leg's Dynamic falls back to a static body. The
    // first leg would have given b2_dynamicBody.
    EXPECT_THAT(std::tuple(leg.getBodyType(), leg.getGravityScale(), leg.getAllowSleep()),
                FieldsAre(b2_staticBody, 0, false));
    EXPECT_THAT(leg.getFixtureDataVec(), IsEmpty());
}

// In a label, | parts the frames, @ the props of a frame, = a prop's name from its values, and a
// comma the values, each a letter, a colon and a number. A malformed piece is dropped without
// spoiling its neighbours.
TEST_F(DataFilesTest, FramesAreScaledAndTurnedAndMalformedPartsSkipped) {
    folder.write("clips.xml", R"(<clips>
      <frames label="stray">a=x:4</frames>
      <clip id="deer" labelCount="2" rate="30">
        <frames label="walk" travel="-42.5">|head=x:40,y:-8,r:10@arm=y:2||a=@=x:4@b=x:4=y:4@c=x,y:,z:5,x:4:9</frames>
        <frames label="rest">|</frames>
      </clip>
    </clips>)");
    data().loadClipData("clips.xml");
    const XQClipData* clip = data().getClipDataMp().find("deer");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getRate(), 30);
    EXPECT_THAT(clip->getFramesMp(), ElementsAre(Pair("rest", IsEmpty()), Key("walk")));
    EXPECT_EQ(clip->getTravel("walk"), -42.5F);
    EXPECT_EQ(clip->getTravel("rest"), 0);

    const XQFrameDataVec& walk = clip->getFrames("walk");
    // The leading | and the doubled || make empty frames, which are dropped and not numbered, so
    // the last frame gets number 2.
    ASSERT_EQ(walk.size(), 2);
    // Positions are a quarter of the file's numbers, 40 and -8 giving 10 and -2, and the rotation
    // changes its sign.
    EXPECT_EQ(walk[0]->getProp("head")->getPosition(), engine::Vec2(10, -2));
    EXPECT_EQ(walk[0]->getProp("head")->getRotation(), -10);
    EXPECT_EQ(walk[0]->getProp("arm")->getPosition(), engine::Vec2(0, 0.5));
    EXPECT_EQ(walk[1]->getNo(), 2);
    // a has no values, the next piece no name and b a second =, so c alone remains.
    ASSERT_THAT(walk[1]->getPropDataMp(), ElementsAre(Key("c")));
    // Of c's values x has no number, y: is empty and z is unknown; x:4:9 is read as 4, which
    // scaled gives 1.
    EXPECT_EQ(walk[1]->getProp("c")->getPosition(), engine::Vec2(1, 0));
}

TEST_F(DataFilesTest, AMapsElementsCountWhereverTheyStand) {
    folder.write("m2_007.xml", R"(<day>
      <item displayID="ruleTimer60" bodyID="b" type="t" image="i.png" x="1" y="2" rotation="3" deep="4.9"/>
      <map x="5" width="600" height="320" bgSky="sky.png" back="no.png"><group>
        <joint jointType="revolute" startID="a.p" endID="b.p" lowerAngle="-10" upperAngle="20" motorSpeed="3" enableLimit="true" length="9"/>
        <joint jointType="prismatic" lowerTranslation="1" upperTranslation="2" maxMotorForce="3" enableMotor="true"/>
        <joint jointType="distance" frequencyHz="4" dampingRatio="0.5" length="9" motorSpeed="3"/>
        <joint jointType="Revolute" collideConnected="true" lowerAngle="-10"/>
      </group></map>
      <motion displayID="a" move="up"/>
    </day>)");
    EXPECT_EQ(data().getCurrentMapData(), nullptr);
    // Theme 2 and level 7 select m2_007.xml, the level padded to three digits.
    data().setCurrentTheme(2);
    data().setCurrentLevel(7);
    data().loadMapData();

    const XQMapData& map = *data().getCurrentMapData();
    EXPECT_THAT(std::tuple(map.getX(), map.getY(), map.getWidth(), map.getHeight()),
                FieldsAre(5, 0, 600, 320));
    EXPECT_THAT(map.getBgImageMp(), ElementsAre(Pair("bgSky", "sky.png")));
    const XQDisplayData& item = *map.getDisplayDataVec().at(0);
    // deep is a whole number: 4.9 is cut to 4, not rounded to 5.
    EXPECT_THAT(std::tuple(item.getDisplayID(), item.getBodyID(), item.getType(), item.getImagePath(),
                           item.getPosition(), item.getRotation(), item.getDeep()),
                FieldsAre("ruleTimer60", "b", "t", "i.png", engine::Vec2(1, 2), 3, 4));
    EXPECT_EQ(map.getMotionDataVec().at(0)->getMove(), "up");

    ASSERT_EQ(map.getJointDataVec().size(), 4);
    const XQJointData& hinge = *map.getJointDataVec()[0];
    // A joint reads the attributes of its own type, so a revolute one ignores length and leaves it
    // at 0.
    EXPECT_THAT(std::tuple(hinge.getStartID(), hinge.getEndID(), hinge.getLowerAngle(), hinge.getUpperAngle(),
                           hinge.getMotorSpeed(), hinge.getEnableLimit(), hinge.getLength()),
                FieldsAre("a.p", "b.p", -10, 20, 3, true, 0));
    const XQJointData& slide = *map.getJointDataVec()[1];
    EXPECT_THAT(std::tuple(slide.getLowerTranslation(), slide.getUpperTranslation(), slide.getMaxMotorForce(),
                           slide.getEnableMotor()),
                FieldsAre(1, 2, 3, true));
    const XQJointData& rope = *map.getJointDataVec()[2];
    EXPECT_THAT(
        std::tuple(rope.getFrequencyHz(), rope.getDampingRatio(), rope.getLength(), rope.getMotorSpeed()),
        FieldsAre(4, 0.5, 9, 0));
    // Revolute with a capital matches no type: the joint is kept and its collideConnected read,
    // but lowerAngle stays 0.
    EXPECT_TRUE(map.getJointDataVec()[3]->getCollideConnected());
    EXPECT_EQ(map.getJointDataVec()[3]->getLowerAngle(), 0);
}

TEST_F(DataFilesTest, TrainingReadsTheNextCampAndAKeyFilesAMapAsACreature) {
    folder.write("assemble_animalT0Camp3.xml", "<map width='33'/>");
    // Training takes the first number of this list, 3, for the file name.
    data().getCampNumberVec() = {3, 1, 4, 2};
    data().loadMapData();
    // A second load of the same camp must not add a second map, hence the size of 1 below.
    data().loadMapData();
    data().loadAssembleData("assemble_animalT0Camp3.xml", "camp");
    ASSERT_EQ(data().getMapDataVec().size(), 1);
    EXPECT_EQ(data().getCurrentMapData()->getWidth(), 33);
    EXPECT_EQ(data().getAssembleDataMp().find("camp")->getWidth(), 33);
}

TEST_F(DataFilesTest, ANumberBeyondItsRangeTakesTheNearestBoundAndIsLoggedWithItsLine) {
    // 1e39 is too large for a float and 3e38 just fits, so both an overflow and a merely huge
    // number are tried.
    folder.write("bodyData.xml", R"(<bodies>
      <body bodyID="rock" type="dynamic" gravityScale="nan" linearDamping="-2" angularDamping="1">
        <fixture shape="box" density="-1"><path width="-20" height="1e39" angle="45"/></fixture>
        <fixture shape="circle" restitution="0.5"><path x="3e38" radius="0"/></fixture>
      </body>
    </bodies>)");
    folder.write("m1_001.xml", R"(<day>
      <item displayID="rock" deep="99999999999" rotation="-inf"/>
      <joint jointType="revolute" lowerAngle="30" upperAngle="-30"/>
      <joint jointType="prismatic" lowerTranslation="9" upperTranslation="1e30"/>
    </day>)");
    folder.write("clips.xml", "<clips>\n<clip id='slow' rate='0'/></clips>");
    data().loadBodyData();
    data().setCurrentTheme(1);
    data().loadMapData();
    data().loadClipData("clips.xml");

    const XQBodyData& rock = *data().getBodyDataMp().find("rock");
    // Damping has a lower bound of 0, so -2 becomes 0; nan has no nearest bound and gives 0 for
    // gravityScale.
    EXPECT_THAT(std::tuple(rock.getGravityScale(), rock.getLinearDamping(), rock.getAngularDamping()),
                FieldsAre(0, 0, 1));
    const XQFixtureDataVec& fixtures = rock.getFixtureDataVec();
    const XQShapeData& box = *fixtures.at(0)->getShapeDataVec().at(0);
    EXPECT_THAT(std::tuple(fixtures[0]->getDensity(), box.getSize(), box.getAngle()),
                FieldsAre(0, engine::Size(0, 1000), 45));
    const XQShapeData& circle = *fixtures.at(1)->getShapeDataVec().at(0);
    EXPECT_THAT(std::tuple(circle.getPosition(), circle.getRadius(), fixtures[1]->getRestitution()),
                FieldsAre(engine::Vec2(500, 0), 0.5, 0.5));

    const XQMapData& map = *data().getCurrentMapData();
    EXPECT_THAT(
        std::tuple(map.getDisplayDataVec().at(0)->getDeep(), map.getDisplayDataVec()[0]->getRotation()),
        FieldsAre(100000, -3600));
    ASSERT_EQ(map.getJointDataVec().size(), 2);
    EXPECT_EQ(map.getJointDataVec()[1]->getUpperTranslation(), 10000);
    EXPECT_EQ(data().getClipDataMp().find("slow")->getRate(), 1);

    // The match is exact, so values in range, such as angularDamping, must log nothing. Within an
    // element the lines follow the order of reading, not that of the attributes in the file:
    // linearDamping comes before gravityScale.
    EXPECT_THAT(log.getErrors(),
                ElementsAre(HasSubstr("bodyData.xml:2: linearDamping"),
                            HasSubstr("bodyData.xml:2: gravityScale"), HasSubstr("bodyData.xml:3: density"),
                            HasSubstr("bodyData.xml:3: width"), HasSubstr("bodyData.xml:3: height"),
                            HasSubstr("bodyData.xml:4: x"), HasSubstr("bodyData.xml:4: radius"),
                            HasSubstr("m1_001.xml:2: rotation"), HasSubstr("m1_001.xml:2: deep"),
                            HasSubstr("m1_001.xml:3: the joint's lower limit is above"),
                            HasSubstr("m1_001.xml:4: upperTranslation"), HasSubstr("clips.xml:2: rate")));
}

// A label is one line of the file, and a damaged one may hold thousands of numbers.
TEST_F(DataFilesTest, AClipsNumbersBeyondTheirRangesAreHeldToThemAndToldInALineForEachLabel) {
    folder.write("clips.xml", R"(<clips>
      <clip id="deer" rate="30">
        <frames label="walk">head=x:4e6,y:-9e9,r:nan|head=x:4@arm=r:inf|arm=x:-4001</frames>
        <frames label="rest">head=x:4000,y:-4000,r:3600</frames>
        <frames label="leap">head=y:1e39</frames>
      </clip>
    </clips>)");
    data().loadClipData("clips.xml");
    const XQClipData& clip = *data().getClipDataMp().find("deer");
    // Five are in walk (4e6, -9e9, nan, inf, -4001) and one in leap. The numbers in rest sit
    // exactly on the bounds and do not count.
    EXPECT_EQ(clip.getHeldNumberCount(), 6);
    const XQFrameDataVec& walk = clip.getFrames("walk");
    // The bound of 4000 applies before scaling: 4e6 becomes 4000 and then 1000.
    EXPECT_EQ(walk.at(0)->getProp("head")->getPosition(), engine::Vec2(1000, -1000));
    EXPECT_EQ(walk[0]->getProp("head")->getRotation(), 0);
    EXPECT_EQ(walk.at(1)->getProp("arm")->getRotation(), -3600);
    EXPECT_EQ(walk.at(2)->getProp("arm")->getPosition(), engine::Vec2(-1000, 0));
    EXPECT_THAT(log.getErrors(),
                ElementsAre(AllOf(HasSubstr("clips.xml:3: the label walk of the clip deer"),
                                  HasSubstr("5 in all, the first x 4e6")),
                            AllOf(HasSubstr("clips.xml:5: the label leap"), HasSubstr("1 in all"))));
}

TEST_F(DataFilesTest, ADamagedOrMissingFileIsLoggedAndKeepsWhatWasComplete) {
    folder.write("clips.xml",
                 "<clips><clip id='whole' rate='30'/>\n<clip id='cut' rate='30'>\n<frames label=");
    data().loadClipData("clips.xml");
    // A body from earlier shows that a load whose file is missing still empties the container.
    data().getBodyDataMp().insert("stale", XQBodyData::create());
    data().loadBodyData();
    data().setCurrentTheme(1);
    data().loadMapData();

    EXPECT_THAT(data().getClipDataMp().getNames(), ElementsAre("whole"));
    EXPECT_THAT(data().getBodyDataMp().getNames(), IsEmpty());
    // A missing map file still leaves a current map, an empty one, so there is no null to meet
    // here.
    EXPECT_THAT(data().getCurrentMapData()->getDisplayDataVec(), IsEmpty());
    EXPECT_THAT(log.getErrors(), ElementsAre(AllOf(HasSubstr("clips.xml"), HasSubstr("3")),
                                             HasSubstr("bodyData.xml"), HasSubstr("m1_001.xml")));
}

}  // namespace
