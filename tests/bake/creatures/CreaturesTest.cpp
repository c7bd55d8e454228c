/*
 * Bakes one small made-up creature from four source texts and checks the result twice: as the
 * model in memory, with its bones per frame, and as the XML and PNG files written for the game.
 * The fixture bakes the sound sources before every test; tests that need other input alter a copy
 * and bake again into the same folder. The expected numbers follow from the coordinates in the
 * source texts, so changing one of those means working the numbers out anew.
 */
#include "bake/creatures/Creatures.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Content.h"
#include "bake/core/Text.h"
#include "bake/creatures/Creature.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Heights are negative here, as y points down in SVG, with the ground at 0. The fault cases below
// name lines of this text, such as 10 for the polygon, so a line added or removed shifts them.
// LegB1 comes before both the part it copies and its parent, so reading can't depend on their
// order.
constexpr const char* kDrawing = R"(<svg viewBox="-40 -70 80 75">
<g id="LegB1" data-parent="BodyA1" data-copy="LegA1" data-offset="6 0" data-shade="0.5"/>
<g id="BodyA1" data-pivot="0 -40">
  <rect x="-10" y="-50" width="30" height="16" fill="#804020"/>
  <circle class="weak" data-name="back" cx="5" cy="-50"/>
  <circle class="bubble" cx="0" cy="-60"/>
</g>
<g id="HeadA1" data-parent="BodyA1" data-pivot="-10 -45">
  <circle cx="-18" cy="-48" r="9"/>
  <polygon class="solid" points="-27,-48 -18,-57 -9,-48 -18,-39"/>
  <circle class="point" data-name="eye" cx="-20" cy="-50"/>
  <circle class="spring" cx="-10" cy="-55"/>
</g>
<g id="LegA1" data-parent="BodyA1" data-pivot="0 -38"><rect x="-3" y="-38" width="6" height="18" fill="#804020"/></g>
<g id="LegA2" data-parent="LegA1" data-pivot="0 -20"><rect x="-3" y="-20" width="6" height="18"/></g>
<g id="LegA3" data-parent="LegA2" data-pivot="0 -2"><rect x="-6" y="-4" width="9" height="4"/></g>
</svg>)";

// HeadA1 has no entry under limits, yet a fault case below expects it to be held between -90 and
// 10.
constexpr const char* kRig = R"([[look]]
drawing = "animal.svg"
pictures = { "game_" = 1, "game@200x_" = 2 }
[limb]
leg = { parts = ["LegA1", "LegA2", "LegA3"] }
[chain]
neck = { parts = ["HeadA1"], lag = 3 }
[limits]
BodyA1 = [-10, 90]
"Leg?1" = [-120, 80]
"Leg?2" = [0, 90]
[needs]
parts = ["HeadA1"]
points = ["HeadA1.eye"]
[needs.labels]
attack = { strikes = "15+" }
)";

// A pose lists x, y and angle, and y counts upwards: -3 lowers the body. Label retreat has no
// frames of its own and takes them from attack in reverse.
constexpr const char* kClip = R"([pose.base]
BodyA1 = [0, -3]
[label.attack]
frames = 21
travel = -10
keys = [{ at = 11, HeadA1 = -60, BodyA1 = [2, -5, 8] }]
steps = [{ limb = "leg", at = [9, 17], lift = 4 }]
[label.run]
frames = 20
loop = true
travel = -20
gait = { stance = 0.5, lift = 4, phase = { leg = 0 } }
[label.retreat]
reverse = "attack"
)";

// A hyphen leaves a column empty. Day 1 is limited by seconds and day 2 by throws, so both kinds
// of limit are covered.
constexpr const char* kDays =
    "day\tgauge\tseconds\tthrows\tweak\troom\n1\t100\t60\t-\t-\t-\n2\t150\t-\t20\tback\t40\n";

class CreaturesTest : public testing::Test {
protected:
    using Sources = std::map<std::string, std::string>;

    // Returns the problems.
    std::vector<std::string> bake(const Sources& files) {
        folder.write("content/palette.toml", "");
        for (const auto& [name, text] : files) folder.write("content/creatures/animalT9/" + name, text);
        Bakery bakery({.contentFolder = folder.pathOf("content"), .resourceFolder = folder.pathOf("out")});
        Content content(bakery);
        readCreatures(content);
        content.bodies.addJob(bakery);
        content.gallery.addJobs(bakery);
        bakery.run();
        // The run above only leaves files behind, so the creature is read once more to give the
        // tests its bones and travel.
        creature = readCreature(folder.pathOf("content/creatures/animalT9"), content);
        return bakery.getProblems().getMessages();
    }

    void SetUp() override { ASSERT_THAT(bake(sources), testing::IsEmpty()); }

    const std::vector<Frame>& getFrames(const char* label) const {
        return creature->labels.at(findNamed(creature->labels, label).value()).frames;
    }

    // Frames count from 1 as in the clip, hence frame - 1. The bones of a frame are in the order
    // of the skeleton, so an index found there serves here. An unknown label or part throws.
    Placement find(const char* label, int frame, const char* part) const {
        return getFrames(label).at(frame - 1).bones.at(findNamed(creature->skeleton.bones, part).value());
    }

    // Bone positions are relative to the moving creature. Adding the travel made so far gives the
    // place on the ground, which stays constant while a foot is planted.
    double findFootOnGround(const char* label, int frame) const {
        return find(label, frame, "LegA3").position.x + getFrames(label).at(frame - 1).travel;
    }

    Image readPicture(const std::string& name) const {
        return Image::fromPng(folder.read("out/app_skin/half/" + name)).value();
    }

    const Sources sources{
        {"animal.svg", kDrawing}, {"rig.toml", kRig}, {"clip.toml", kClip}, {"days.tsv", kDays}};
    TemporaryFolder folder;
    std::optional<Creature> creature;
};

TEST_F(CreaturesTest, AFootStaysPlantedExceptWhileItSteps) {
    // The step lasts from frame 9 to 17, so the foot rests at 0 up to 9 and at the full travel of
    // -10 from 17 on. Its pivot lies 2 above the ground.
    for (int frame : {1, 5, 9, 17, 19, 21}) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(findFootOnGround("attack", frame), frame <= 9 ? 0 : -10, 0.01);
        EXPECT_NEAR(find("attack", frame, "LegA3").position.y, 2, 0.01);
    }
    // Frame 13 is halfway between 9 and 17, where the lift of 4 is fully added: 2 + 4 = 6.
    EXPECT_NEAR(find("attack", 13, "LegA3").position.y, 6, 0.01);
    EXPECT_NEAR(find("attack", 1, "LegA3").angle, 0, 0.01);
    // The hip sinks from 38 to 35, so two bones of 18 each have to span 33 and the knee must bend
    // to one side.
    EXPECT_LT(find("attack", 1, "LegA2").position.x, 0) << "the knee folds the way its limits allow";
}

TEST_F(CreaturesTest, AHockFoldsWithItsLimbAndTheFootStaysPlantedUnderAnEasedTravel) {
    Sources bird = sources;
    std::string& drawing = bird["animal.svg"];
    // The quote in the search text tells the foot's pivot, 0 -2, from the knee's, 0 -20, which
    // comes earlier.
    drawing.replace(drawing.find("0 -2\""), 4, "0 -10");
    drawing.insert(drawing.rfind("</svg>"),
                   R"(<g id="LegA4" data-parent="LegA3" data-pivot="0 -2"><circle cy="-2" r="2"/></g>)");
    std::string& rig = bird["rig.toml"];
    // The hock turns the joint by this many degrees for each point of sinking: -4 times 3 gives
    // the -12 expected below.
    rig.replace(rig.find("\"LegA3\"]"), 8, R"("LegA3", "LegA4"], hock = -4)");
    std::string& clip = bird["clip.toml"];
    clip.insert(clip.find("travel = -10"), "travelPower = 2\n");
    ASSERT_THAT(bake(bird), testing::IsEmpty());

    // The base pose sinks by 3.
    EXPECT_NEAR(find("attack", 1, "LegA3").angle - find("attack", 1, "LegA2").angle, -12, 0.01);
    // Index 5 is frame 6, which is (6 - 1) / (21 - 1) = 0.25 of the way. With a travelPower of 2
    // that is squared, so the travel is -0.625 where an even one would be -2.5.
    const double travel = getFrames("attack").at(5).travel;
    EXPECT_NEAR(travel, -10 * 0.25 * 0.25, 0.01);
    EXPECT_NEAR(find("attack", 6, "LegA4").position.x + travel, 0, 0.01);
}

TEST_F(CreaturesTest, AGaitHoldsTheFootThroughItsStanceAndJoinsUp) {
    // Half of the 20 frame loop is stance, so the foot holds from frame 1 until frame 11.
    for (int frame = 2; frame <= 11; ++frame) {
        EXPECT_NEAR(findFootOnGround("run", frame), findFootOnGround("run", 1), 0.01) << frame;
    }
    // The swing lasts from frame 11 to where frame 21 would be, which is frame 1 again. Its middle
    // is 16, with the foot at 2 + 4 = 6.
    EXPECT_NEAR(find("run", 16, "LegA3").position.y, 6, 0.01);
    EXPECT_LT((find("run", 20, "LegA3").position - find("run", 1, "LegA3").position).length(), 2);
}

TEST_F(CreaturesTest, AChainTrailsButStillEndsOnThePose) {
    // The key at frame 11 reaches the head 3 frames late, at 14. Angles include the parent's turn,
    // so the body's 8 and the head's -60 give -52.
    EXPECT_NEAR(find("attack", 14, "HeadA1").angle, 8 - 60, 0.01);
    EXPECT_NEAR(find("attack", 21, "HeadA1").angle, 0, 0.01);
    // Frame 14 of 21 played backwards is frame 22 - 14 = 8.
    EXPECT_NEAR(find("retreat", 8, "HeadA1").angle, 8 - 60, 0.01);
}

// The clip scales positions by 4 with y upwards: at the key the body's pivot is at 2 and 40 - 5 =
// 35, written as 8 and 140. Angles stay as they are.
TEST_F(CreaturesTest, FilesUseTheGamesUnitsAndJoinTheHeadFirst) {
    // The game moves the creature by a label's travel, backwards for a label that plays another reversed.
    EXPECT_THAT(folder.read("out/app_xml/clipData_animalT9.xml"),
                AllOf(HasSubstr("animalT9BodyA1=x:8,y:140,r:8@"),
                      HasSubstr(R"(<frames label="attack" travel="-10">)"),
                      HasSubstr(R"(<frames label="retreat" travel="10">)"),
                      HasSubstr(R"(<frames label="run" travel="-20">)")));
    // Points are offsets from the part's pivot, unscaled: -20 - -10 = -10, and -50 - -45 = -5,
    // which turns into 5 with y upwards.
    EXPECT_THAT(folder.read("out/app_xml/bodyData.xml"), HasSubstr(R"(<point name="eye" x="-10" y="5"/>)"));
    EXPECT_THAT(folder.read("out/app_xml/assemble_animalT9.xml"),
                AllOf(HasSubstr(R"("revolute" startID="HeadA1.pivot" endID="BodyA1.)"),
                      HasSubstr(R"("distance" startID="HeadA1.)"),
                      HasSubstr(R"(startID="BodyA1.LegA1" endID="LegA1.)"), HasSubstr(R"(bodyID="bubble")")));
    EXPECT_THAT(folder.read("out/app_xml/m9_002.xml"),
                AllOf(HasSubstr("ruleGauge150"), HasSubstr("ruleSpear20"), HasSubstr("ruleRoom40"),
                      Not(HasSubstr("ruleTimer")), HasSubstr(R"(startID="BodyA1.pivot" endID="weak_back.)")));
}

// With the margin the picture is 32 by 18, so the anchor is (10 + 1) / 32 = 0.34375 and (6 + 1) /
// 18 = 0.38889.
TEST_F(CreaturesTest, PicturesAreTrimmedAroundTheAnchorAndCopiesAreShaded) {
    // The body is 30 by 16 with a margin of 1, and its pivot lies 10 and 6 from its lower left corner.
    EXPECT_THAT(folder.read("out/app_xml/bodyData.xml"),
                HasSubstr(R"(image="game_animalT9BodyA1.png" anchorX="0.34375" anchorY="0.38889")"));
    EXPECT_EQ(readPicture("game_animalT9BodyA1.png").width, 32);
    EXPECT_EQ(readPicture("game@200x_animalT9BodyA1.png").width, 64);
    // A shade of 0.5 halves each colour channel of the copied leg, 804020 to 402010, and leaves
    // alpha alone.
    EXPECT_EQ(readPicture("game_animalT9LegB1.png").at(4, 10), 0xff402010);
}

TEST_F(CreaturesTest, APartWithoutAnOutlineGetsOneFromItsArt) {
    // LegB1 copies the rectangle of LegA1, from -3 to 3, moved by 6: 3 to 9, at heights of 20 to
    // 38.
    const std::vector<Fixture>& fixtures = creature->looks[0].figure.find("LegB1")->fixtures;
    ASSERT_EQ(fixtures.size(), 1);
    using testing::FieldsAre;
    EXPECT_THAT(fixtures[0].points, testing::UnorderedElementsAre(FieldsAre(3, 20), FieldsAre(9, 20),
                                                                  FieldsAre(9, 38), FieldsAre(3, 38)));
}

TEST_F(CreaturesTest, FaultsAreReportedWithFileLineAndReason) {
    const struct {
        const char* file;
        const char* sound;
        const char* faulty;
        const char* message;
    } cases[] = {
        {"animal.svg", "-18,-39", "-18,-52", "animal.svg:10: an outline is a circle, or a convex"},
        {"animal.svg", R"(data-parent="LegA2")", R"(data-parent="Shin")",
         "animal.svg:16: there is no part \"Shin\""},
        {"animal.svg", R"("BodyA1" data-pivot="0 -40")", R"("BodyA1" data-parent="LegA3" data-pivot="0 -40")",
         "animal.svg:3: the parents go round"},
        {"animal.svg", "\"eye\"", "\"ear\"", "rig.toml:14: the point \"HeadA1.eye\" is missing"},
        {"rig.toml", "15+", "21+", "rig.toml:16: \"attack\" has 21 frames and needs 22"},
        {"rig.toml", "attack =", "bite =", "rig.toml:16: the label \"bite\" is missing"},
        {"clip.toml", "HeadA1 = -60", "HeadA1 = 20",
         "clip.toml:6: \"HeadA1\" turns from -90 to 10, not to 20"},
        {"clip.toml", "HeadA1 = -60", "Haed = 0", "clip.toml:6: \"Haed\" is not a part"},
        {"clip.toml", "at = 11", "at = 22", "clip.toml:6: a key is \"at\" a frame"},
        {"clip.toml", "travel = -10", "travle = -10", "clip.toml:5: \"travle\" means nothing"},
        {"days.tsv", "-\t20", "60\t20", "days.tsv:3: a day needs a gauge, and either"},
        {"days.tsv", "back", "rump", "days.tsv:3: the weak place \"rump\""},
        {"days.tsv", "\t40", "\tfar", "days.tsv:3: the room is a number of pixels, or -"},
    };
    for (const auto& fault : cases) {
        // Starts from all the sound sources each time, so baking also overwrites the file that the
        // previous case spoiled.
        Sources files = sources;
        files[fault.file] = replaceAll(files[fault.file], fault.sound, fault.faulty);
        // Looks for one message among possibly several, because a single fault may lead to others.
        EXPECT_THAT(bake(files), Contains(HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace bake
