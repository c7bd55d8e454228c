#include "bake/sounds/Levels.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "bake/core/Bakery.h"
#include "bake/sounds/Sounds.h"
#include "support/TemporaryFolder.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kLevels = R"(
peak = -1
offset = -60
seam = 4
[kind.effect]
loudness = [-26, -21]
[kind.music]
loudness = [-26, -21]
)";

bake::Samples tone(double hertz, double amplitude, double seconds) {
    bake::Samples sound(bake::toSampleCount(seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / bake::kSampleRate;
        sound[i] = static_cast<float>(amplitude * std::sin(phase));
    }
    return sound;
}

double loudnessOf(std::initializer_list<const bake::Samples*> channels) {
    return bake::measureIntegratedLoudness({channels.begin(), channels.size()});
}

bake::Levels readLevels(const char* text, bake::Problems& problems) {
    const TemporaryFolder folder;
    const std::optional<toml::table> table = bake::readToml(folder.write("levels.toml", text), problems);
    bool hasFailed = false;
    return table ? bake::Levels(bake::Fields(*table, problems, hasFailed)) : bake::Levels();
}

}  // namespace

// A sine at -20 dBFS reads -20 LUFS on two channels. On one it reads 3.01 LU less, as the standard's
// 1 kHz sine at full scale in one channel reads -3.01 LUFS.
TEST(LoudnessTest, ReadsASineOfKnownLoudnessAsTheStandardDoes) {
    const bake::Samples sine = tone(997, 0.1, 10);
    EXPECT_NEAR(loudnessOf({&sine, &sine}), -20.0, 0.05);
    EXPECT_NEAR(loudnessOf({&sine}), -23.01, 0.05);
}

TEST(LoudnessTest, WeighsWhatTheEarHearsAndGatesOutSilence) {
    const bake::Samples sine = tone(997, 0.1, 10);
    bake::Samples withSilence = tone(997, 0.1, 10);
    withSilence.resize(withSilence.size() * 2);
    // Ungated, half silence would read 3 LU down; here only the blocks across the edge count a little.
    EXPECT_NEAR(loudnessOf({&withSilence}), loudnessOf({&sine}), 0.15);

    // The weighting cuts what lies under 40 Hz and lifts what lies over 2 kHz by about 4 dB.
    const bake::Samples rumble = tone(20, 0.1, 10);
    EXPECT_LT(loudnessOf({&rumble}), loudnessOf({&sine}) - 10);
    const bake::Samples whistle = tone(4000, 0.1, 10);
    EXPECT_NEAR(loudnessOf({&whistle}), loudnessOf({&sine}) + 3.3, 0.3);
    const bake::Samples silence(bake::toSampleCount(1));
    EXPECT_EQ(loudnessOf({&silence}), -INFINITY);

    // A sound briefer than a block reads as one block with silence after it.
    const bake::Samples brief = tone(997, 0.1, 0.1);
    EXPECT_NEAR(loudnessOf({&brief}), loudnessOf({&sine}) - 6.02, 0.1);
}

TEST(SoundLevelsTest, EachFigureOffItsLevelsIsNamedWithTheSound) {
    bake::Problems problems;
    const bake::Levels levels = readLevels(kLevels, problems);
    ASSERT_TRUE(problems.getIsEmpty());

    // A whole number of hertz fills a second with whole periods, so it loops without a seam.
    const bake::Samples good = tone(997, 0.1, 1);
    bake::Samples quiet = tone(997, 0.001, 1);
    bake::Samples clipped = tone(997, 1.5, 1);
    for (float& sample : clipped) sample = std::clamp(sample, -1.0F, 1.0F);
    bake::Samples offset = good;
    for (float& sample : offset) sample += 0.01F;
    const bake::Samples clicking = tone(997.25, 0.1, 1);

    const struct {
        const bake::Samples& sound;
        const char* fault;
    } cases[] = {
        {quiet, "is -63.0 LUFS, quieter than a sound of kind \"music\" may be (-26 to -21 LUFS)"},
        {clipped, "clips, peaking at 0.0 dBFS"},
        {offset, "has a DC offset of -40.0 dBFS"},
        {clicking, "clicks where it loops"},
    };
    for (const auto& [sound, fault] : cases) {
        SCOPED_TRACE(fault);
        const bake::Samples* channels[] = {&sound};
        const std::vector<std::string> faults =
            levels.judge("bgm_test", "music", bake::measureFigures(channels, true));
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr("bgm_test "), HasSubstr(fault))));
    }
    const bake::Samples* channels[] = {&good};
    EXPECT_THAT(levels.judge("bgm_test", "music", bake::measureFigures(channels, true)), IsEmpty());
}

TEST(SoundLevelsTest, ASoundOffItsBandStopsTheBakeAtItsRecipe) {
    const struct {
        std::string recipe, complaint, figure;
    } cases[] = {
        {"[tap]\nloudness = -30\nlayers = [{ play = 'beep' }]", "a.toml:1: tap is -", "LUFS, quieter"},
        {"[tap]\nkind = 'cry'\nlayers = [{ play = 'beep' }]", "a.toml:2: there is no kind \"cry\"", ""},
    };
    for (const auto& [recipe, complaint, figure] : cases) {
        const TemporaryFolder folder;
        folder.write("sounds/levels.toml", kLevels);
        folder.write("sounds/kit.toml", "[beep]\nlayers = [{ pitch = 440, length = 0.3 }]");
        folder.write("sounds/effects/a.toml", recipe);
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readSounds(bakery);
        EXPECT_FALSE(bakery.run());
        EXPECT_THAT(bakery.getProblems().getMessages(),
                    ElementsAre(AllOf(HasSubstr(complaint), HasSubstr(figure))));
    }
}
