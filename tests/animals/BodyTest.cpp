// What the animals' tables do to them: speeds, moves, label effects, joints, hits and death.
#include "AnimalTest.h"
#include "animals/ActorAnimalHead.h"
#include "animals/NamePattern.h"
#include "animals/Species.h"
#include "app/SoundEffects.h"
#include "data/AppData.h"
#include "velmoraCppLibs/box2d/XQJointData.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BodyTest : public AnimalTest {
protected:
    // Long enough for every effect of one pass.
    void playOut(const std::string& label, bool reverse = false) {
        // One pass of 60 frames takes a second at a rate of 60, and 1.2 seconds leave room for
        // effects that finish just after it.
        animal->play(label, 0, reverse);
        runFor(1.2F);
    }

    // The eye is the last child of the head's skin. That skin must have a child at all, so theme
    // 0, whose head has no eye, must not be asked.
    engine::Sprite* getEye() const {
        return dynamic_cast<engine::Sprite*>(
            animal->getHeadActor()->getActorSkin()->getChildren().back().get());
    }
};

TEST(NamePatternTest, AStarOpensEitherEndOfAnyAlternative) {
    // A star may stand for nothing, as "Horn" shows against "*Horn*". An end without a star is
    // strict: "sidewalk" does not begin with "walk", "animalArmA12" goes on after "ArmA1", and
    // "attack1_run" is longer than "attack1".
    constexpr const char* kPattern = "attack1|walk*|*ArmA1|*Horn*";
    for (const char* name : {"attack1", "walking", "animalArmA1", "Horn", "animalHornB1"})
        EXPECT_TRUE(matchesPattern(name, kPattern)) << name;
    for (const char* name : {"", "attack1_run", "sidewalk", "animalArmA12"})
        EXPECT_FALSE(matchesPattern(name, kPattern)) << name;
}

TEST_F(BodyTest, ALabelCarriesTheAnimalByItsMove) {
    struct Case {
        int theme;
        const char* label;
        bool isReversed;
        float scale;
        bool hasHuntFailed;
        // The x reached after one pass from 0. Its sign cannot be told from the direction of play
        // alone: theme 0's reversed walking ends at 20, but theme 3's reversed attack2 at -40.
        float move;
    };
    // Size stretches a move: theme 1's attack1 goes 80 at scale 1 and 120 at scale 2.4, the
    // largest that the field allows.
    for (const Case& each : {Case{0, "attack2", false, 2.4F, false, -60},
                             {0, "walking", true, 1, true, 20},
                             {1, "attack1", false, 1, false, -80},
                             {1, "attack1", false, 2.4F, false, -120},
                             {1, "attack2", false, 1, true, -30},
                             {1, "defense3_step", false, 1, true, -36},
                             {1, "defense1", false, 1, false, 0},
                             {2, "defense3_down", true, 2.4F, false, 35},
                             {2, "walking", false, 1.5F, true, -30},
                             {2, "attack3_run", false, 1, false, -40},
                             {3, "attack2", true, 1, false, -40},
                             {3, "attack1_kickEnd", true, 2.4F, false, 100},
                             {3, "attack3_catch", false, 1, false, -70},
                             {4, "attack1_kickEnd", true, 1, false, 60},
                             {4, "attack3_catchEnd", true, 2.4F, false, 80},
                             {4, "attack1_run", false, 2, true, -180}}) {
        field->scale = each.scale;
        field->hunter.isFailHunting = each.hasHuntFailed;
        buildAnimal(each.theme);
        playOut(each.label, each.isReversed);
        EXPECT_THAT(animal->getPosition(), IsNear({each.move, 0})) << each.theme << ' ' << each.label;
    }
}

TEST_F(BodyTest, TheCloseAttackStandsForAQuarterAndThenLungesWithDustAQuakeAndACry) {
    writeSounds({"animal_step1.wav", "animalT1_attack1.wav"});
    buildAnimal(1);
    animal->play("attack2");
    runFor(0.22F);
    EXPECT_EQ(animal->getPosition().x, 0);
    EXPECT_THAT(field->dust, ElementsAre(IsNear({80, 5})));
    EXPECT_THAT(sound.effects, IsEmpty());

    // The quake is seen as the field's parent being lifted by more than 6. Waiting for it, and not
    // for a set moment, leaves its timing free within 0.45 seconds.
    EXPECT_TRUE(runUntil([&] { return field->getParent()->getPosition().y > 6; }, 0.45F));
    runFor(0.1F);
    EXPECT_LT(animal->getPosition().x, -10);
    EXPECT_THAT(sound.effects, ElementsAre("animal_step1.wav", "animalT1_attack1.wav"));
}

// The start's cry is chosen when it comes, by the label then playing.
TEST_F(BodyTest, TheCatRoarsOnlyWhenItsRunStartIsStillPlaying) {
    writeSounds({"animalT4_attack3.wav", "animalT4_voice1.wav"});
    const struct {
        const char* label;
        const char* cutBy;  // At a fifth of the label, before its cry.
        const char* cry;
    } cases[] = {{"attack3_start", nullptr, "animalT4_attack3.wav"},
                 {"attack3_start", "attack3_end", "animalT4_voice1.wav"},
                 {"attack3_kick", nullptr, "animalT4_voice1.wav"}};
    for (const auto& [label, cutBy, cry] : cases) {
        buildAnimal(4);
        sound.effects.clear();
        animal->play(label);
        // Taken before any cut, so both waits are measured against the first label: the cut falls
        // at 0.2 of its length and the listening ends at 0.5, by when the cry has been chosen.
        const float seconds = animal->getCurrentDuration();
        runFor(0.2F * seconds);
        if (cutBy) animal->play(cutBy);
        runFor(0.3F * seconds);
        EXPECT_THAT(sound.effects, ElementsAre(cry)) << label << ' ' << (cutBy ? cutBy : "");
    }
}

TEST_F(BodyTest, EverySoundOfTheTablesIsOneThatTheGameLoads) {
    const std::vector<const char*> listed = listSoundEffects();
    const std::vector<std::string> loaded(listed.begin(), listed.end());
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const AnimalTraits& traits = getSpeciesOfTheme(theme).traits;
        std::vector<std::string> files{traits.voice.deathCry, traits.voice.shakeGrunt};
        for (const auto& row : traits.labelCues) {
            for (const auto& each : row.cues) {
                if (const auto* played = std::get_if<cue::Sound>(&each.effect))
                    files.emplace_back(played->file);
                // Either file may be heard, depending on what is playing when the cue comes, so
                // both must be loaded.
                if (const auto* pick = std::get_if<cue::SoundIfStillPlaying>(&each.effect))
                    files.insert(files.end(), {pick->still.file, pick->otherwise.file});
            }
        }
        EXPECT_THAT(files, testing::Each(testing::AnyOfArray(loaded)));
    }
}

TEST_F(BodyTest, LabelsSpeedUpWithTheLevelOrTheDamage) {
    struct Case {
        int theme;
        const char* label;
        int damage;
        float rate;
    };
    // A pass lasts 60 frames over the rate: theme 0's walk takes 60 / 180 = 0.33 seconds unhurt
    // and 60 / 300 = 0.2 after 9000 damage, while its shakeBody still takes a full second at that
    // damage.
    for (const auto& [theme, label, damage, rate] : {Case{0, "walking", 0, 180},
                                                     {0, "attack1", 2500, 120},
                                                     {0, "walking", 9000, 300},
                                                     {0, "shakeBody", 9000, 60},
                                                     {1, "walking", 9000, 60},
                                                     {2, "attack3_run", 0, 130},
                                                     {2, "attack3_ready", 0, 70},
                                                     {2, "walking", 0, 65},
                                                     {3, "attack3_act", 0, 70},
                                                     {4, "attack3_run", 0, 110}}) {
        field->damage = damage;
        makeAnimal(theme);
        animal->play(label);
        EXPECT_NEAR(animal->getCurrentDuration(), kLabelFrames / rate, 1e-4) << theme << ' ' << label;
    }
}

TEST_F(BodyTest, AShakeShedsMoreWeaponsTheMoreAreStuck) {
    buildAnimal(1);
    // The pairs sit on both sides of each step: 5 stuck weapons shed one, 6 and 15 shed two, and
    // 16 shed three.
    for (const auto& [stuck, shed] : {std::pair{5, 1}, {6, 2}, {15, 2}, {16, 3}}) {
        field->headWeapons = 2;
        // Two weapons are in the head and the rest in the body, so the count that decides has to
        // be the sum of both.
        field->bodyWeapons = stuck - 2;
        field->drops.clear();
        playOut("shakeBody");
        EXPECT_EQ(field->drops.size(), shed) << stuck;
        for (const auto& drop : field->drops) {
            EXPECT_THAT(drop.velocity, IsNear({0, 4}, 2));
            EXPECT_NEAR(drop.spin, 0, 6);
        }
    }
}

// A hinge keeps the limits of its record, but for the camps, whose record leaves the barrow free.
TEST_F(BodyTest, JointsTakeTheFirstRowThatMatchesTheirEndPart) {
    // The limits as a joint's record would give them. A case that expects them back is one where
    // the animal leaves the hinge as recorded.
    constexpr engine::Vec2 kRecorded{-12, 34};
    struct Case {
        int theme;
        int camp;
        const char* endID;
        engine::Vec2 limits;
        float frequency;
    };
    for (const auto& [theme, camp, endID, limits, frequency] : {Case{0, 0, "animalT0BodyA1", kRecorded, 7},
                                                                {0, 2, "animalT0BodyA1", {-60, 50}, 20},
                                                                {0, 3, "animalT0HeadA2", {-45, 45}, 25},
                                                                {0, 4, "animalT0HeadA2", {-40, 30}, 20},
                                                                {0, 4, "animalT0HornB1", {0, 0}, 30},
                                                                {1, 0, "animalT1NoseA4", kRecorded, 4},
                                                                {2, 0, "animalT2LegB2", kRecorded, 1},
                                                                {3, 0, "animalT3FurNeckA1", kRecorded, 4},
                                                                {3, 0, "animalT3LegB3", kRecorded, 3},
                                                                {4, 0, "animalT4HeadA1", kRecorded, 4}}) {
        SCOPED_TRACE(endID);
        makeAnimal(theme, camp);
        engine::Vec2 range = kRecorded;
        animal->setupJointRevoluteAngle("animalBodyA1", endID, range);
        EXPECT_EQ(range, limits);

        XQJointData* joint = XQJointData::create();
        // Theme 0 outside a camp expects this 7 back. Every other case expects another number, so
        // a joint that was left alone would fail there.
        joint->setFrequencyHz(7);
        joint->setCollideConnected(true);
        animal->setupJointDistanceInfo("animalBodyA1", endID, joint);
        EXPECT_EQ(joint->getFrequencyHz(), frequency);
        EXPECT_EQ(joint->getCollideConnected(), camp != 2);
    }
}

TEST_F(BodyTest, AHitMakesTheAnimalWinceAndScreamAndOnlyAShockCounts) {
    writeSounds({"animalT1_scream1.wav", "animalT1_scream2.wav"});
    buildAnimal(1);
    animal->animateDamage({}, false);
    runFor(0.5F);
    EXPECT_EQ(animal->getShockCount(), 0);
    EXPECT_THAT(sound.effects, ElementsAre(testing::StartsWith("animalT1_scream")));

    animal->animateDamage({}, true);
    EXPECT_EQ(animal->getShockCount(), 1);
    // The hurt eye lasts about a second: it still shows 0.9 seconds after the shock and has
    // changed back by 1.1.
    runFor(0.9F);
    EXPECT_THAT(getEye()->getFrame()->getName(), testing::HasSubstr("eyeB1"));
    runFor(0.2F);
    EXPECT_THAT(getEye()->getFrame()->getName(), testing::HasSubstr("eyeA1"));
}

TEST_F(BodyTest, ALargeAnimalsEyeIsDrawnAtTwiceTheSizeAndPausesWithTheHead) {
    field->scale = 1.5F;
    buildAnimal(2);
    // Twice the head's "eye" point at (-4, 3): at scale 1.5 the eye comes from the "@200x" frames,
    // and its place is doubled to match.
    EXPECT_THAT(getEye()->getPosition(), IsNear({-8, 6}));
    animal->getHeadActor()->pauseSkins();
    runFor(0.3F);
    EXPECT_EQ(getEye()->getFrame()->getName(), "@effect_game@200x_animalFace_eyeA1_01.png");
    animal->getHeadActor()->resumeSkins();
    runFor(1);
    // The eye goes on from frame 1, where the pause held it, and not from where the clock would
    // be. Twelve frames pass in the next second, which gives frame 13.
    EXPECT_EQ(getEye()->getFrame()->getName(), "@effect_game@200x_animalFace_eyeA1_13.png");
}

TEST_F(BodyTest, TheTargetsHeadHasNoEyeAndEachHitMakesItCleverer) {
    buildAnimal(0);
    animal->getHeadActor()->pauseSkins();
    animal->getHeadActor()->resumeSkins();
    EXPECT_THAT(animal->getHeadActor()->getActorSkin()->getChildren(), IsEmpty());

    animal->animateDamage({}, false);
    EXPECT_FLOAT_EQ(animal->getIQFactor(), 0.635F);
    // One hit lifts the factor to 0.635, and twenty more take it to its ceiling, exactly 1.
    for (int hit = 0; hit < 20; ++hit) animal->animateDamage({}, false);
    EXPECT_EQ(animal->getIQFactor(), 1);
}

TEST_F(BodyTest, TheChargerSnortsFromItsNostril) {
    buildAnimal(2);
    playOut("defense2");
    const auto* steam = dynamic_cast<engine::Sprite*>(field->getChildren().back().get());
    // The head at (-30, 50) plus its "naris" point at (-10, 0).
    EXPECT_THAT(steam->getPosition(), IsNear({-40, 50}));
    EXPECT_EQ(steam->getFrame()->getName(), "@effect_game_steam_27.png");
}

TEST_F(BodyTest, DeathLoosensTheHeadFirstAndThenStopsTheBodyAndItsMove) {
    for (int theme = 0; theme <= 4; ++theme) {
        SCOPED_TRACE(theme);
        buildAnimal(theme, {"NeckA1", "HeadA2"});
        animal->play("walking", -1);
        animal->setIsAutoBrain(true);
        animal->animateDeath({});
        // A second death and a late shock are added to show that neither upsets the sequence that
        // the first death started.
        animal->animateDeath({});
        animal->animateDamage({}, true);
        EXPECT_EQ(animal->getShockCount(), 1);
        EXPECT_FALSE(animal->getIsAutoBrain());

        // At 0.5 seconds the head already turns, while the trunk is still kinematic, a body that
        // Box2D moves by its velocity and not by forces. The neck goes loose with the head in
        // themes 3 and 4 and stays kinematic like the trunk in the others.
        runFor(0.5F);
        EXPECT_LT(getPart("HeadA1")->getBody()->GetAngle(), 0);
        EXPECT_EQ(getPart("HeadA2")->getBody()->GetAngularVelocity() > 0,
                  theme == 4);  // The cat's jaw drops.
        EXPECT_EQ(getPart("NeckA1")->getBody()->GetType(), theme >= 3 ? b2_dynamicBody : b2_kinematicBody);
        EXPECT_EQ(getPart("BodyA1")->getBody()->GetType(), b2_kinematicBody);

        runFor(0.45F);
        // By 0.95 seconds the trunk is dynamic too, and from here on the animal's position has to
        // stand still, although the walk was started without an end.
        EXPECT_EQ(getPart("BodyA1")->getBody()->GetType(), b2_dynamicBody);
        const engine::Vec2 resting = animal->getPosition();
        runFor(0.5F);
        EXPECT_EQ(animal->getPosition(), resting);
        if (theme > 0) {
            EXPECT_EQ(getEye()->getFrame()->getName(), "@effect_game_animalFace_eyeB1_22.png");
        }
    }
}

TEST_F(BodyTest, AnAnimalWithoutPartsStillTakesHitsAndDies) {
    for (int theme = 0; theme <= 4; ++theme) {
        makeAnimal(theme, 4);
        // makeAnimal leaves out the set-up that buildAnimal does, so it is called here, with no
        // trunk, head or eye to be found.
        animal->setupAnimal();
        // These labels can have effects that reach for a head: camp 4's shake swings it, and theme
        // 2's defense2 puffs steam from it.
        playOut(theme == 0 ? "shakeBody" : "defense2");
        animal->animateDamage({}, true);
        animal->animateDeath({});
        runFor(1.5F);
        EXPECT_FALSE(animal->getIsPlayed()) << theme;
    }
    // A missing part is named in the log once over the animal's whole life, not at each step that
    // wants it.
    EXPECT_EQ(log.count("animalT0BodyA1"), 1);
    EXPECT_EQ(log.count("animalT4HeadA2"), 1);
}

TEST_F(BodyTest, ACampsLoosePartsAreCarriedToTheTrunkAndItsRiderIsUntouchable) {
    writeSounds({"animalT0_camp3.wav"});
    buildAnimal(0, {"HornA1", "GuyArmA1"}, 3);
    animal->setPosition({300, 70});
    animal->play("base", -1);
    runFor(0.2F);
    // The horn was made at (-50, 60), so with the animal at (300, 70) it belongs at (250, 130).
    // The clip gives it no place of its own, as its frames hold just the trunk and the head.
    EXPECT_THAT(getPart("HornA1")->getActorSkin()->getPosition(), IsNear({250, 130}));
    EXPECT_EQ(getPart("HornA1")->getBody()->GetType(), b2_dynamicBody);
    // A disabled body takes no part in Box2D collisions, so nothing can hit this one.
    EXPECT_FALSE(getPart("GuyArmA1")->getBody()->IsEnabled());
    EXPECT_THAT(sound.effects, ElementsAre("animalT0_camp3.wav"));
}

TEST_F(BodyTest, ACampsHeadsSwingAsLabelsStartAndEachShakeGoesTheOtherWay) {
    buildAnimal(0, {"HeadA2"}, 4);
    b2Body* head = getPart("HeadA1")->getBody();
    b2Body* secondHead = getPart("HeadA2")->getBody();
    struct Case {
        const char* label;
        int headTurn;
        int secondHeadTurn;
    };
    const auto signOf = [](float value) { return (value > 0) - (value < 0); };
    // The order of the cases matters, as all five use the same animal: the second shake must turn
    // both heads against the first.
    for (const auto& [label, headTurn, secondHeadTurn] : {Case{"walking", 0, 0},
                                                          {"attack1", 1, 0},
                                                          {"defense2", -1, 0},
                                                          {"shakeBody", 1, 1},
                                                          {"shakeBody", -1, -1}}) {
        // Cleared before each label, so that a swing left over from the last one is not counted.
        head->SetAngularVelocity(0);
        secondHead->SetAngularVelocity(0);
        playOut(label);
        EXPECT_EQ(signOf(head->GetAngularVelocity()), headTurn) << label;
        EXPECT_EQ(signOf(secondHead->GetAngularVelocity()), secondHeadTurn) << label;
    }
}

}  // namespace
