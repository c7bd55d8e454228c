/*
 * Turns requests for effects and music into engine calls, subject to the mute flags. Two flags
 * carry the music's state: isPlayedBGM is set while it sounds, and isExitBGM tells stopped from
 * paused, which decides whether resuming continues or starts over. The last file and volume are
 * remembered, so music requested while muted can start on unmuting. Cooldowns, delays and fades
 * run on audioScheduler, so init has to come first.
 */
#include "velmoraCppLibs/audio/XQAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/Immortal.h"

namespace {

constexpr float kSilentVolume = 0.01F;
constexpr float kVolumeStep = 0.05F;  // Spares the device a new volume on every tick of a fade.

// Seconds after the old music has faded out.
constexpr double kPreloadDelay = 0.01;
constexpr double kStartDelay = 0.1;

}  // namespace

XQAudio* XQAudio::getInstance() {
    static auto* const instance = createImmortal<XQAudio>();
    return instance;
}

bool XQAudio::init() {
    audioScheduler = XQScheduler::create();
    return true;
}

void XQAudio::setIsMuteBGM(bool mute) {
    isMuteBGM = mute;
    if (mute) {
        stopBGM();
    } else {
        resumeBGM();
    }
}

std::string XQAudio::getReplacedFile(std::string_view file) const {
    const auto found = replaceFileMp.find(file);
    return found == replaceFileMp.end() || found->second.empty() ? std::string(file) : found->second;
}

void XQAudio::playFX(std::string_view file, float volume, float cooldown) {
    // The cooldown is kept under the replaced name, so two names that map to one file share it.
    const std::string played = getReplacedFile(file);
    if (isMuteFX || volume <= kSilentVolume || coolingFiles.contains(played)) return;
    engine::audio().playEffect(played, std::min(volume, 1.0F));
    if (cooldown <= 0) return;
    coolingFiles.insert(played);
    audioScheduler->scheduleOnce([this, played] { coolingFiles.erase(played); }, cooldown);
}

void XQAudio::playFXRendom(std::string_view format, int count, float volume, float cooldown) {
    playFX(engine::formatNumbered(format, engine::randomBelow(count) + 1), volume, cooldown);
}

void XQAudio::playBGM(std::string_view file, float volume, bool loop) {
    bgmFile = getReplacedFile(file);
    bgmVolume = volume;
    bgmLoop = loop;
    replayBGM();
}

void XQAudio::replayBGM() {
    if (isMuteBGM) {
        if (isPlayedBGM) stopBGM();
        // Muted music counts as stopped, so that unmuting makes resumeBGM start the remembered
        // file.
        isExitBGM = true;
        return;
    }
    // The volume goes first, lest music that should fade in begin with a burst.
    engine::audio().setMusicVolume(bgmVolume);
    engine::audio().playMusic(bgmFile);
    isPlayedBGM = true;
    isExitBGM = false;
}

void XQAudio::stopBGM() {
    engine::audio().stopMusic();
    isExitBGM = true;
    isPlayedBGM = false;
}

void XQAudio::pauseBGM() {
    if (!isPlayedBGM) return;
    engine::audio().pauseMusic();
    isPlayedBGM = false;
}

void XQAudio::pauseBGM(float delay) {
    audioScheduler->scheduleOnce([this] { pauseBGM(); }, delay);
}

void XQAudio::resumeBGM() {
    if (isMuteBGM || isPlayedBGM) return;
    if (!isExitBGM) {
        // A fade may have gone on during the pause.
        engine::audio().setMusicVolume(bgmVolume);
        engine::audio().resumeMusic();
        isPlayedBGM = true;
    } else if (!bgmFile.empty()) {
        replayBGM();
    }
}

void XQAudio::resumeBGM(float delay) {
    audioScheduler->scheduleOnce([this] { resumeBGM(); }, delay);
}

void XQAudio::setBGMVolume(float volume) {
    if (volume == bgmVolume) return;
    // Measured from the last accepted volume, so small steps add up: in a fade from 1, 0.96 is
    // dropped and 0.94 goes through.
    if (std::abs(volume - bgmVolume) <= kVolumeStep && volume != 0 && volume != 1) return;
    bgmVolume = volume;
    // While nothing sounds the volume is just remembered, for replayBGM or resumeBGM to apply.
    if (isPlayedBGM) engine::audio().setMusicVolume(volume);
}

void XQAudio::fadeToBGM(float duration, float volume, bool stopAtEnd) {
    const auto step = [this, volume, stopAtEnd](float value) {
        setBGMVolume(value);
        // An exact comparison, so the music stops on the step that delivers the target value
        // itself.
        if (stopAtEnd && value == volume) stopBGM();
    };
    audioScheduler->scheduleTween(step, duration, bgmVolume, volume, TweenEase::linear, 0,
                                  "XQAudio::fadeToBGM");
}

void XQAudio::changeBGM(std::string_view file, float volume, bool loop, float fade, float gap) {
    // The delays below include the fade even when no music is playing. With the defaults the
    // preload comes after 0.11 seconds and the new music after 0.2.
    if (isPlayedBGM) fadeToBGM(fade, 0, true);
    audioScheduler->scheduleOnce([played = getReplacedFile(file)] { engine::audio().preloadMusic(played); },
                                 static_cast<float>(fade + kPreloadDelay), "XQAudio::changeBGM_preload");
    // The name is copied into a string, as the caller's view may be gone when the delay ends.
    audioScheduler->scheduleOnce(
        [this, asked = std::string(file), volume, loop, fade] {
            // Starting at 0 also sets bgmVolume to 0, which the fade on the next line takes as its
            // starting point.
            playBGM(asked, 0, loop);
            fadeToBGM(fade, volume);
        },
        static_cast<float>(fade + gap + kStartDelay), "XQAudio::changeBGM");
}

void XQAudio::pauseBGMForSystem() {
    // Calling stopBGM here would set isExitBGM, and resumeBGMForSystem would then leave the music
    // off.
    if (!isExitBGM) engine::audio().stopMusic();
}

void XQAudio::resumeBGMForSystem() {
    if (!isExitBGM && !bgmFile.empty()) replayBGM();
}
