/*
 * Drives the shared audio object and checks what reaches the recorder: which effects sounded, and
 * the music's state, volume and number of starts. Running time forward between calls brings
 * cooldowns, delays and fades to the moments under test.
 */
#include "velmoraCppLibs/audio/XQAudio.h"

#include "support/EngineTest.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

using testing::ElementsAre;
using MusicState = RecordingAudio::MusicState;

class XQAudioTest : public EngineTest {
protected:
    XQAudioTest() {
        for (const char* name : {"hit1.wav", "hit2.wav", "old.mp3", "new.mp3"}) folder.write(name, "sound");
    }

    XQAudio* audio = XQAudio::getInstance();
};

TEST_F(XQAudioTest, ACooldownSilencesOnlyItsFileAndOutlastsAPauseOfTheSharedTimers) {
    // The cooldown is 0.5 seconds: the repeat at 0.4 is dropped, and the one at 0.5 sounds
    // although the shared timers are still paused.
    audio->playFX("hit1.wav", 1, 0.5F);
    XQScheduler::getInstance()->pauseAll();
    runFor(0.4F);
    audio->playFX("hit1.wav");
    audio->playFX("hit2.wav");
    runFor(0.1F);
    audio->playFX("hit1.wav");
    EXPECT_THAT(sound.effects, ElementsAre("hit1.wav", "hit2.wav", "hit1.wav"));
}

TEST_F(XQAudioTest, ASkippedEffectStartsNoCooldown) {
    // Too quiet to be played. Had this call or the muted one started its 9-second cooldown, the
    // two calls at the end would be silent; the last also shows that a gain of 3 is held to 1.
    audio->playFX("hit1.wav", 0.01F, 9);
    audio->setIsMuteFX(true);
    audio->playFX("hit1.wav", 1, 9);
    audio->setIsMuteFX(false);
    audio->playFX("hit1.wav", 0.02F);
    audio->playFX("hit1.wav", 3);
    EXPECT_EQ(sound.effects.size(), 2U);
    EXPECT_EQ(sound.lastGain, 1);
}

TEST_F(XQAudioTest, ReplacedAndNumberedFilesArePlayed) {
    // An empty replacement leaves the file's own name in use.
    audio->getReplaceFileMp() = {{"thud.wav", "hit2.wav"}, {"hit1.wav", ""}};
    audio->playFX("thud.wav");
    audio->playFX("hit1.wav");
    EXPECT_THAT(sound.effects, ElementsAre("hit2.wav", "hit1.wav"));

    sound.effects.clear();
    // If both files are equally likely, 20 draws miss one of them about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) audio->playFXRendom("hit%i.wav", 2);
    EXPECT_EQ(sound.effects.size(), 20U);
    EXPECT_THAT(std::set(sound.effects.begin(), sound.effects.end()), ElementsAre("hit1.wav", "hit2.wav"));
}

TEST_F(XQAudioTest, SmallChangesOfVolumeAreDroppedExceptAtTheEnds) {
    audio->playBGM("old.mp3");
    // From 1, a change of 0.03 is dropped but one of 0.06 is heard. The steps from 0.03 to 0 and
    // from 0.98 to 1 are just as small, yet pass because they reach an end.
    const std::pair<float, float> steps[] = {{0.97F, 1}, {0.94F, 0.94F}, {0.03F, 0.03F},
                                             {0, 0},     {0.98F, 0.98F}, {1, 1}};
    for (const auto& [asked, heard] : steps) {
        audio->setBGMVolume(asked);
        EXPECT_EQ(sound.musicVolume, heard) << asked;
    }
}

TEST_F(XQAudioTest, ChangingMusicFadesOutWaitsAndFadesIn) {
    audio->playBGM("old.mp3");
    // This file was never written, so the empty error log at the end shows that the second change
    // replaced the first before it was opened.
    audio->changeBGM("unwanted.mp3");
    audio->changeBGM("new.mp3", 1, true, 1, 2);
    runFor(0.5F);
    EXPECT_NEAR(sound.musicVolume, 0.5F, 0.06F);
    // Three seconds in, the fade of one second and the wait of two are only just over, so the new
    // music is expected in the next tenth.
    runFor(2.5F);
    EXPECT_EQ(sound.musicState, MusicState::stopped);
    runFor(0.1F);
    EXPECT_EQ(sound.music, "new.mp3");
    EXPECT_EQ(sound.musicVolume, 0);
    runFor(1.1F);
    EXPECT_EQ(sound.musicVolume, 1);
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(XQAudioTest, MusicAskedForWhileMutedStartsOnUnmuting) {
    audio->playBGM("old.mp3");
    audio->setIsMuteBGM(true);
    // The request is kept with its volume while muted, and neither kind of resume may start it.
    audio->playBGM("new.mp3", 0.5F);
    audio->resumeBGM();
    audio->resumeBGMForSystem();
    EXPECT_EQ(sound.musicState, MusicState::stopped);

    audio->setIsMuteBGM(false);
    EXPECT_EQ(sound.musicState, MusicState::playing);
    EXPECT_EQ(sound.music, "new.mp3");
    EXPECT_EQ(sound.musicVolume, 0.5F);
}

TEST_F(XQAudioTest, PausedMusicGoesOnAtTheVolumeThatAFadeReachedMeanwhile) {
    audio->playBGM("old.mp3", 0);
    audio->fadeToBGM(1, 1);
    audio->pauseBGM(0.1F);
    // The fade ends during this two-second delay, so the music returns at full volume. A single
    // start shows that it was continued and not begun again.
    audio->resumeBGM(2);
    runFor(1.5F);
    EXPECT_EQ(sound.musicState, MusicState::paused);
    runFor(0.5F);
    EXPECT_EQ(sound.musicState, MusicState::playing);
    EXPECT_EQ(sound.musicStarts, 1);
    EXPECT_EQ(sound.musicVolume, 1);
}

TEST_F(XQAudioTest, OnlyMusicThatWasNotStoppedReturnsFromTheBackground) {
    audio->playBGM("old.mp3");
    // The system's pause stops the music outright, so its return counts as a second start.
    audio->pauseBGMForSystem();
    EXPECT_EQ(sound.musicState, MusicState::stopped);
    audio->resumeBGMForSystem();
    EXPECT_EQ(sound.musicStarts, 2);

    audio->stopBGM();
    audio->pauseBGMForSystem();
    audio->resumeBGMForSystem();
    EXPECT_EQ(sound.musicState, MusicState::stopped);
}
