// The animals' views for menus.
#include <fmt/core.h>

#include "AnimalTest.h"
#include "animals/ClipSpriteAnimalT0.h"
#include "data/AppData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

namespace {

class ViewTest : public AnimalTest {
protected:
    // Fills AppData with a clip and a body, head and bubble for five themes. Theme 0's parts are
    // filed under "Camp4" although the camp number is set to 9: getShownCampNumber is expected to
    // show 9 as 4, which the camp test confirms.
    ViewTest() {
        folder.writePicture("game_decoAnimalShadowA1.png", 100, 20);
        for (int theme = 0; theme <= 4; ++theme) {
            const std::string id = fmt::format("animalT{}", theme);
            data.getClipDataMp().insert(id, makeClip(id));
            const std::string suffix = theme == 0 ? "Camp4" : "";
            addItem(id + suffix, fmt::format("{}BodyA1{}", id, suffix), {0, 40});
            addItem(id + suffix, fmt::format("{}HeadA1{}", id, suffix), {-20, 40});
            addItem(id + suffix, "bubble", {-25, 70});
        }
        data.getCampNumberVec() = {9};
    }

    ~ViewTest() override {
        if (view) view->destroy();
    }

    // Makes the record with its first item. Only names that begin with "animal" get body data with
    // an "eye" joint; "bubble" and "strayPart" go without.
    void addItem(const std::string& recordName, const std::string& bodyID, engine::Vec2 position) {
        if (!data.getAssembleDataMp().find(recordName))
            data.getAssembleDataMp().insert(recordName, XQMapData::create());
        XQDisplayData* item = XQDisplayData::create();
        item->setBodyID(bodyID);
        item->setImagePath("game_part.png");
        item->setPosition(position);
        data.getAssembleDataMp().find(recordName)->getDisplayDataVec().emplace_back(item);
        if (!bodyID.starts_with("animal")) return;

        XQBodyData* body = XQBodyData::create();
        body->getJointPointMp()["eye"] = {-4, 3};
        data.getBodyDataMp().insert(bodyID, body);
    }

    void showView(int theme, float scale = 1) {
        view = ClipSpriteAnimal::createForTheme(theme, field, getLook());
        view->setPosition({200, 100});
        view->setClipScale(scale);
        view->assembleSkin(0);
        view->assembleShadow(-90, {10, 20, 30});
        view->startAutoUpdate();
        view->play("base", -1);
    }

    // Reads the camp number at each call, so a number changed within a test reaches the next
    // showView.
    AnimalLook getLook() {
        return {data.getTables(), ClipSpriteAnimal::getShownCampNumber(data.getCampNumberVec())};
    }

    AppData& data = *AppData::getInstance();
    engine::Retained<ClipSpriteAnimal> view;
};

TEST_F(ViewTest, ShadowAndBubbleFollowTheScaledFigure) {
    showView(4, 0.9F);
    EXPECT_THAT(view->getShadowSprite()->getPosition(), IsNear({200, 100}));
    EXPECT_FLOAT_EQ(view->getShadowSprite()->getScaleX(), 1.17F);

    const XQSprite* bubble = view->getSprite("bubble");
    EXPECT_FALSE(bubble->getIsVisible());
    view->showDamageBubble(1);
    // The offset is the plain difference of the assembled places, (-25, 70) less (-20, 40),
    // without the view's scale of 0.9.
    EXPECT_THAT(bubble->getPosition(),
                IsNear(view->getSprite("animalT4HeadA1")->getPosition() + engine::Vec2{-5, 30}));
    runFor(0.6F);
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_EQ(bubble->getScale(), 1);
}

TEST_F(ViewTest, ACampHoldsItsHeadOnTheTurningBodyWhateverTheFramesSay) {
    data.getClipDataMp()
        .find("animalT0")
        ->getFramesMp()["base"][0]
        ->getPropDataMp()["animalT0BodyA1"]
        ->setRotation(90);
    showView(0, 2);
    EXPECT_EQ(dynamic_cast<ClipSpriteAnimalT0&>(*view).getCampNumber(), 4);
    const XQSprite* head = view->getSprite("animalT0HeadA1");
    // The head is assembled 20 to the left of the body at (0, 40). The body's turn by 90 degrees
    // brings it 20 above, to (0, 60); doubled and moved by the view's (200, 100), that is (200,
    // 220).
    EXPECT_THAT(head->getPosition(), IsNear({200, 220}));
    EXPECT_EQ(head->getRotation(), 90);
}

TEST_F(ViewTest, BeingPickedPlaysAGestureWithItsSoundsAndReturnsToRest) {
    const std::vector<std::vector<std::string>> soundsByTheme = {
        {"animalT0_voice1.wav"},
        {"animalT1_voice3.wav", "animal_step2.wav"},
        {"animalT2_voice3.wav", "animal_step2.wav"},
        {"animalT3_voice2.wav", "animalT3_voice3.wav", "animalT3_voice3.wav", "animalT3_voice3.wav"},
        {"animalT4_voice2.wav", "animal_step2.wav"},
    };
    for (const auto& sounds : soundsByTheme) writeSounds(sounds);
    for (int theme = 0; theme <= 4; ++theme) {
        showView(theme);
        // Forgets what showing the view may have played, since the list is compared whole, with
        // order and repeats.
        sound.effects.clear();
        view->getClipData()->setRate(5);  // As a round may leave it.
        view->animateSelecting();
        EXPECT_TRUE(runUntil([&] { return view->getCurrentLabel() == "base"; }, 5.1F)) << theme;
        runFor(0.1F);
        EXPECT_EQ(sound.effects, soundsByTheme[theme]);
        view->destroy();
    }
}

// A gesture's delayed step is replaced by the next one's only where both are timed under one key.
TEST_F(ViewTest, AGestureThatFollowsAnotherKeepsOrCutsItsStepByTheirKeys) {
    writeSounds({"animalT1_voice2.wav", "animalT1_voice3.wav", "animalT2_voice2.wav", "animalT2_voice3.wav",
                 "animal_step2.wav"});
    // The second gesture starts while the first one's step is still pending. In theme 1 it
    // replaces that step, which leaves one sound; in theme 2 both steps are heard. The 1.2 s that
    // follow are long enough for either.
    const struct {
        int theme;
        long steps;
    } cases[] = {{1, 1}, {2, 2}};
    for (const auto& [theme, steps] : cases) {
        showView(theme);
        sound.effects.clear();
        view->play("defense1", 0);
        runFor(0.5F);  // Of its 1 s, before its step.
        view->play("defense2", 0);
        runFor(1.2F);
        EXPECT_EQ(std::ranges::count(sound.effects, "animal_step2.wav"), steps) << theme;
        view->destroy();
    }
}

TEST_F(ViewTest, TheEyeBlinksInItsOwnPhaseAndPausesWithTheView) {
    showView(4);
    const auto& eye = dynamic_cast<engine::Sprite&>(*view->getSprite("animalT4HeadA1")->getChildren().back());
    EXPECT_THAT(eye.getPosition(), IsNear({-4, 3}));
    view->pause();
    runFor(1);
    // A second passes under pause and the eye is still at an early frame; the same second after
    // resume takes it to 13.
    EXPECT_THAT(eye.getFrame()->getName(), testing::ContainsRegex("eyeA1_0[56]"));
    view->resume();
    runFor(1);
    EXPECT_THAT(eye.getFrame()->getName(), testing::HasSubstr("eyeA1_13"));
}

TEST_F(ViewTest, WhatIsMissingIsLoggedAndLeftOut) {
    addItem("animalT1", "strayPart", {});
    std::erase_if(data.getAssembleDataMp().find("animalT1")->getDisplayDataVec(),
                  [](const auto& item) { return item->getBodyID() == "bubble"; });
    // Without its joint the head has no place for an eye. The view must still show, and take the
    // bubble and pause calls, with one log entry for each missing thing.
    data.getBodyDataMp().find("animalT1HeadA1")->getJointPointMp().clear();
    showView(1);
    view->showDamageBubble(1);
    view->pause();
    for (const char* name : {"\"eye\"", "strayPart", "bubble"}) EXPECT_EQ(log.count(name), 1) << name;
    EXPECT_THAT(view->getBodySprite()->getPosition(), IsNear({200, 140}));
    view->destroy();

    // Only camp 4 was assembled, so the record for camp 2 is missing and its name is logged.
    data.getCampNumberVec() = {2};
    showView(0);
    EXPECT_EQ(log.count("animalT0Camp2"), 1);

    // Comes last, because without clips no further view can be made.
    data.getClipDataMp().clear();
    EXPECT_EQ(ClipSpriteAnimal::createForTheme(1, field, getLook()), nullptr);
}

}  // namespace
