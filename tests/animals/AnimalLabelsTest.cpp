/*
 * Holds the animals' tables against the clips they drive, so that a label misspelt in either shows
 * up as an error. Baked clips are loaded through AppData and compared with the traits of the same
 * theme, in names as well as in travel; hand-made traits and emptied labels then show what a
 * mismatch logs. The check reports both by its return value and in the error log, and the tests
 * read both.
 */
#include "animals/AnimalLabels.h"

#include <algorithm>
#include <variant>

#include <fmt/format.h>

#include "animals/NamePattern.h"
#include "animals/Species.h"
#include "data/AppData.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

namespace {

class AnimalLabelsTest : public EngineTest {
protected:
    // The clip of a theme's animal as the bake wrote it; null when it cannot be read.
    static XQClipData* loadBakedClip(int theme) {
        // The root and the search path must be set before the load, as the clip's file is named
        // without a folder.
        engine::files().setRoot(resourceFolder());
        engine::files().setSearchPaths({"app_xml"});
        AppData::getInstance()->loadClipData(fmt::format("clipData_animalT{}.xml", theme));
        return AppData::getInstance()->getClipDataMp().find(fmt::format("animalT{}", theme));
    }
};

TEST_F(AnimalLabelsTest, EachBakedClipHasALabelForEveryNameInItsAnimalsTables) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        const XQClipData* clip = loadBakedClip(theme);
        ASSERT_TRUE(clip);
        // A table that listed next to nothing would pass the check below without proving anything.
        EXPECT_GT(listLabelNames(getSpeciesOfTheme(theme).traits).size(), 2);
        EXPECT_TRUE(checkAnimalLabels(getSpeciesOfTheme(theme).traits, *clip));
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

bool hasMove(const AnimalTraits& traits, std::string_view label) {
    // A label may match several rows, and one move among the cues of any of them is enough.
    return std::ranges::any_of(traits.labelCues, [label](const cue::LabelCues& row) {
        return matchesPattern(label, row.pattern) && std::ranges::any_of(row.cues, [](const cue::Cue& each) {
                   return std::holds_alternative<cue::Move>(each.effect);
               });
    });
}

// The clip's travel is the one length of a move, and the animal's feet stay where they stand only if its code
// carries it along in every label that travels, and in no other.
TEST_F(AnimalLabelsTest, TheAnimalIsCarriedInEveryLabelThatItsClipTravelsAndInNoOther) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        const XQClipData* clip = loadBakedClip(theme);
        ASSERT_TRUE(clip);
        const AnimalTraits& traits = getSpeciesOfTheme(theme).traits;
        int travelling = 0;
        for (const auto& [label, frames] : clip->getFramesMp()) {
            const bool travels = clip->getTravel(label) != 0;
            travelling += travels ? 1 : 0;
            EXPECT_EQ(hasMove(traits, label), travels) << label;
            if (findRow(traits.moves, label)) {
                EXPECT_TRUE(travels) << label << " grows a move that its clip does not travel";
            }
        }
        // A clip whose travels were all read as zero would agree with a table without moves; three
        // travelling labels rule that out.
        EXPECT_GE(travelling, 3);
    }
}

TEST_F(AnimalLabelsTest, ANameThatMatchesNoLabelIsLoggedWithTheClip) {
    const AnimalTraits traits{
        .rates = {{"walking|defense3*", 60}},
        .moves = {{"attack1", -40}},
        .labelCues = {{"*_end", {cue::now(cue::SoundIfStillPlaying{.label = "attack3_start"})}}}};
    // Alternatives in a pattern are listed name by name with their stars kept, and the sound cue
    // adds the label that it asks about.
    EXPECT_THAT(listLabelNames(traits),
                testing::ElementsAre("walking", "defense3*", "attack1", "*_end", "attack3_start"));

    auto clip = engine::make<XQClipData>();
    clip->setID("animalT9");
    // "attack1_end" does not stand in for "attack1", which has no star, while "defense3_up" does
    // satisfy "defense3*".
    for (const char* label : {"walking", "defense3_up", "attack1_end", "attack3_start"})
        clip->getFramesMp()[label] = {engine::make<XQFrameData>()};
    // A label that is present but has no frames counts as missing, so this one is logged beside
    // attack1.
    clip->getFramesMp()["attack3_start"].clear();

    EXPECT_FALSE(checkAnimalLabels(traits, *clip));
    EXPECT_THAT(log.getErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("animalT9 has no label attack1,"),
                                              testing::HasSubstr("animalT9 has no label attack3_start,")));
}

TEST_F(AnimalLabelsTest, ALabelThatTheCodePlaysAndTheClipLacksIsNamedWithTheClip) {
    XQClipData* clip = loadBakedClip(4);
    ASSERT_TRUE(clip);
    EXPECT_THAT(getSpeciesT4().traits.labels, testing::Contains(testing::StrEq("finish1_end")));
    clip->getFramesMp()["finish1_end"].clear();

    // The wrong name goes into a copy, so the shared traits of the species stay as they are.
    AnimalTraits misspelt = getSpeciesT4().traits;
    misspelt.labels.push_back("attack3_cathcEnd");
    EXPECT_FALSE(checkAnimalLabels(misspelt, *clip));
    EXPECT_THAT(log.getErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("animalT4 has no label finish1_end,"),
                                              testing::HasSubstr("animalT4 has no label attack3_cathcEnd,")));
}

}  // namespace
