/*
 * Each run spoils one loaded record, taps the day on the level strip, and expects the game scene
 * to open, refuse the round and give way to the level scene again. SetUp shows the strip before it
 * spoils the data, so the strip is built from whole records. The theme's counts are copied before
 * the tap and compared after the return. The refusal is looked for in the error log, by the name
 * of the damaged part, and in the alert shown to the player.
 */
#include "menus/LevelLayer.h"
#include "play/PlayTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// A loaded record spoiled as a damaged file would leave it, and what the refusal names.
struct Damage {
    const char* name;
    std::function<void(AppData&)> spoil;
    // Has to occur in the same logged error as "The round cannot start", not merely somewhere in
    // the log.
    const char* named;
};

// GoogleTest finds this overload by the type's namespace and prints the case's name when a run
// fails.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The body keeps its entry and loses only its fixtures, so a lookup by its ID still succeeds. The
// ID must exist, since the result is used at once.
void takeShapes(AppData& data, const char* bodyID) {
    data.getBodyDataMp().find(bodyID)->getFixtureDataVec().clear();
}

void takeFrames(AppData& data, const char* clip, const char* label) {
    data.getClipDataMp().find(clip)->getFramesMp().erase(label);
}

class UnplayableRoundTest : public PlayTest, public testing::WithParamInterface<Damage> {
protected:
    static constexpr int kDay = 5;

    void SetUp() override {
        PlayTest::SetUp();
        data().getThemeDataVec()[1]->setEnableLevel(kDay);
        data().setCurrentTheme(1);
        data().setCurrentLevel(kDay);
        showScene(SceneKey::level);
        GetParam().spoil(data());
    }

    // The day's record and the counts of the theme's losses.
    static auto getThemeRecord() {
        // The tuple holds copies, so a snapshot taken before the tap does not follow later changes
        // to the theme.
        const ThemeData& theme = *data().getThemeDataVec()[1];
        return std::tuple(theme.getRetryCount(), theme.getDropCount(), theme.getEnableLevel(),
                          theme.getLastScore(), theme.getBestScore(), theme.getRank());
    }

    static void tapTheDay() {
        // A cast to a reference throws if another layer is current, so a wrong scene fails here
        // and not at the tap.
        const auto& strip = dynamic_cast<LevelLayer&>(*scenes().getCurrentScene()->getMainLayer());
        const LevelContainer* card = strip.getDay(kDay);
        tap(card->getParent()->toWorld(card->getClickArea().centre()));
    }
};

TEST_P(UnplayableRoundTest, TheDayIsRefusedWithAnAlertAndTheStripComesBackWithNothingLost) {
    const auto themeBefore = getThemeRecord();
    tapTheDay();
    // Without this wait the next one would pass at once, because the level scene is still current
    // just after the tap.
    ASSERT_TRUE(runUntil([] { return scenes().getCurrentSceneKey() == SceneKey::game; }, 3));

    ASSERT_TRUE(runUntil([] { return scenes().getCurrentSceneKey() == SceneKey::level; }, 3));
    finishSceneChange();
    EXPECT_EQ(data().getCurrentLevel(), kDay);
    EXPECT_EQ(getThemeRecord(), themeBefore);
    EXPECT_THAT(getErrors(),
                Contains(AllOf(HasSubstr("The round cannot start"), HasSubstr(GetParam().named))));
    // ElementsAre with one matcher also demands that there was exactly one alert.
    EXPECT_THAT(java.alerts,
                ElementsAre(AllOf(Field(&FakeJava::Alert::title, "Game data error!"),
                                  Field(&FakeJava::Alert::message, HasSubstr("cannot be played")))));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, UnplayableRoundTest,
    testing::Values(
        Damage{"hunterTrunk", [](AppData& data) { takeShapes(data, "hunterBodyA1"); }, "hunterBodyA1"},
        Damage{"thrownWeapon", [](AppData& data) { takeShapes(data, "throwWeaponA1"); }, "throwWeaponA1"},
        Damage{"animalTrunk", [](AppData& data) { takeShapes(data, "animalT1BodyA1"); }, "animalT1BodyA1"},
        Damage{"hunterThrow", [](AppData& data) { takeFrames(data, "hunter", "throwReady"); },
               "hunter's label throwReady"},
        Damage{"animalStance", [](AppData& data) { takeFrames(data, "animalT1", "base"); },
               "animalT1's label base"},
        Damage{"hunterClip", [](AppData& data) { data.getClipDataMp().insert("hunter", nullptr); },
               "the hunter's clip"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
