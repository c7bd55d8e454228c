/*
 * Checks the baked sounds twice over: the finished files, decoded through SDL_mixer and then
 * measured for loudness, peak, clicks and length, and the baking itself, which must refuse a
 * faulty recipe and say where the fault lies. The first tests read files from the resource folder,
 * so the sounds must have been baked beforehand. The last one bakes small recipes in a temporary
 * folder.
 */
#include "bake/sounds/Sounds.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "app/SoundEffects.h"
#include "bake/core/Bakery.h"
#include "bake/core/Files.h"
#include "bake/core/Toml.h"
#include "bake/sounds/Figures.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

namespace {

constexpr double kSeamLimit = 4;  // As levels.toml sets it.

// Hears the baked files as the game's mixer does.
class BakedSoundsTest : public testing::Test {
protected:
    // The driver must be named before the mixer opens, so that no sound card is needed. The mixer
    // converts what it loads to the format it was opened with, and decode relies on that being one
    // channel of floats.
    BakedSoundsTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Mix_OpenAudio(bake::kSampleRate, AUDIO_F32SYS, 1, 1024);
    }
    ~BakedSoundsTest() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // The chunk's length is in bytes, hence the division. The samples are copied before the chunk
    // is freed, and a file that cannot be loaded gives an empty sound.
    static bake::Samples decode(const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV((resourceFolder() + "/app_sound/" + file).c_str());
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        bake::Samples sound(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return sound;
    }
};

}  // namespace

TEST_F(BakedSoundsTest, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    for (const char* file : listSoundEffects()) {
        SCOPED_TRACE(file);
        const bake::Samples sound = decode(file);
        ASSERT_FALSE(sound.empty());
        EXPECT_THAT(bake::measureLoudness(sound, 0.08), AllOf(Gt(0.03), Lt(0.25)));
        EXPECT_LT(bake::measurePeak(sound), 0.9);
        // A sound that starts or ends away from zero jumps from or to silence, which is heard as a
        // click.
        EXPECT_LT(std::abs(sound.front()) + std::abs(sound.back()), 0.002);
    }
    EXPECT_LT(decode("menu_slide.wav").size(), bake::toSampleCount(0.04));
}

TEST_F(BakedSoundsTest, EveryLoopIsLongEnoughAndHasNoGapAtItsSeam) {
    for (const std::string name : {"main", "gameT0", "gameT1", "gameT2", "gameT3", "gameT4"}) {
        SCOPED_TRACE(name);
        const bake::Samples music = decode("bgm_" + name + ".mp3");
        ASSERT_GE(music.size(), bake::toSampleCount(20));
        EXPECT_THAT(bake::measureLoudness(music, 2), AllOf(Gt(0.05), Lt(0.1)));
        EXPECT_LT(bake::measurePeak(music), 0.9);
        // The encoder does not know that the file loops, so the seam is judged again as the game decodes it.
        const bake::Samples* channels[] = {&music};
        // A missing seam figure counts as infinite, so it fails the test and does not pass
        // unnoticed.
        EXPECT_LT(bake::measureFigures(channels, true).seam.value_or(INFINITY), kSeamLimit);

        // Any padding that the encoder added and the decoder kept would be heard as a gap.
        bake::Problems problems;
        const auto score = bake::readToml(sourcePath("content/sounds/music/bgm_" + name + ".toml"), problems);
        ASSERT_TRUE(score);
        // Ten bars of 2 seconds, for example, must decode to exactly 20 seconds of samples. A
        // missing key gives a length of 0, which no music that passed the 20 second check can
        // match.
        const double seconds = (*score)["bars"].value_or(0) * (*score)["barSeconds"].value_or(0.0);
        EXPECT_EQ(music.size(), bake::toSampleCount(seconds));
    }
}

TEST(SoundsTest, ABadRecipeIsNamedWithItsLineAndReason) {
    const std::string head = "bars = 10\nstepsPerBar = 2\nbarSeconds = 2\n[[line]]\nplay = 'beep'\n";
    const struct {
        std::string file, content, complaint;
    } cases[] = {
        {"effects/a.toml", "[a]\nlayers = [{ play = 'boop' }]", "a.toml:2: there is no \"boop\""},
        {"effects/a.toml", "[a]\nlayers = [{ length = 1 }]", "a.toml:2: this wave needs a pitch"},
        {"music/b.toml", head + "notes = 'A4 H4'", "b.toml:6: \"H4\" is not a note"},
        {"music/b.toml", head + "notes = 'A4 - | x | x x'", "b.toml:6: bar 2 is not 2 steps long"},
    };
    for (const auto& [file, content, complaint] : cases) {
        const TemporaryFolder folder;
        folder.write("sounds/kit.toml", "[beep]\nlayers = [{ pitch = 440 }]");
        folder.write("sounds/levels.toml",
                     bake::readFile(sourcePath("content/sounds/levels.toml")).value_or(""));
        folder.write("sounds/" + file, content);
        bake::Bakery bakery({.contentFolder = folder.getPath(), .resourceFolder = folder.pathOf("baked")});
        bake::readSounds(bakery);
        EXPECT_FALSE(bakery.run());
        EXPECT_THAT(bakery.getProblems().getMessages(), testing::ElementsAre(HasSubstr(complaint)));
    }
}
