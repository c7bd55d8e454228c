#include "animals/AnimalLabels.h"

#include <fmt/format.h>

#include "data/AppData.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

namespace {

using AnimalLabelsTest = EngineTest;

TEST_F(AnimalLabelsTest, EachBakedClipHasALabelForEveryNameInItsAnimalsTables) {
    engine::files().setRoot(resourceFolder());
    engine::files().setSearchPaths({"app_xml"});
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        AppData::getInstance()->loadClipData(fmt::format("clipData_animalT{}.xml", theme));
        const XQClipData* clip =
            AppData::getInstance()->getClipDataMp().find(fmt::format("animalT{}", theme));
        ASSERT_TRUE(clip);
        EXPECT_GT(listLabelNames(getTraitsOfTheme(theme)).size(), 2);
        EXPECT_TRUE(checkAnimalLabels(getTraitsOfTheme(theme), *clip));
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(AnimalLabelsTest, ANameThatMatchesNoLabelIsLoggedWithTheClip) {
    const AnimalTraits traits{
        .rates = {{"walking|defense3*", 60}},
        .moves = {{"attack1", -40}},
        .labelCues = {{"*_end", {cue::now(cue::SoundIfStillPlaying{.label = "attack3_start"})}}}};
    EXPECT_THAT(listLabelNames(traits),
                testing::ElementsAre("walking", "defense3*", "attack1", "*_end", "attack3_start"));

    auto clip = engine::make<XQClipData>();
    clip->setID("animalT9");
    for (const char* label : {"walking", "defense3_up", "attack1_end", "attack3_start"})
        clip->getFramesMp()[label] = {engine::make<XQFrameData>()};
    clip->getFramesMp()["attack3_start"].clear();

    EXPECT_FALSE(checkAnimalLabels(traits, *clip));
    EXPECT_THAT(log.getErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("animalT9 has no label attack1,"),
                                              testing::HasSubstr("animalT9 has no label attack3_start,")));
}

TEST_F(AnimalLabelsTest, ALabelThatTheCodePlaysAndTheClipLacksIsNamedWithTheClip) {
    engine::files().setRoot(resourceFolder());
    engine::files().setSearchPaths({"app_xml"});
    AppData::getInstance()->loadClipData("clipData_animalT4.xml");
    XQClipData* clip = AppData::getInstance()->getClipDataMp().find("animalT4");
    ASSERT_TRUE(clip);
    EXPECT_THAT(getTraitsT4().labels, testing::Contains(testing::StrEq("finish1_end")));
    clip->getFramesMp()["finish1_end"].clear();

    AnimalTraits misspelt = getTraitsT4();
    misspelt.labels.push_back("attack3_cathcEnd");
    EXPECT_FALSE(checkAnimalLabels(misspelt, *clip));
    EXPECT_THAT(log.getErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("animalT4 has no label finish1_end,"),
                                              testing::HasSubstr("animalT4 has no label attack3_cathcEnd,")));
}

}  // namespace
