/*
 * Records sound requests and plays nothing, though it reports success to the engine. The state
 * follows a small machine: playMusic() starts from any state, while pausing and resuming act only
 * on music that is playing or paused.
 */
#include "support/RecordingAudio.h"

#include "engine/audio/Audio.h"

namespace {

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

RecordingAudio& RecordingAudio::install() {
    auto device = std::make_unique<RecordingAudio>();
    // Taken before the move, which hands over the pointer but leaves the object where it is, so
    // the reference holds as long as the engine keeps the device.
    RecordingAudio& installed = *device;
    engine::audio().setDevice(std::move(device));
    return installed;
}

bool RecordingAudio::preloadEffect(const std::string& path) {
    preloaded.insert(nameOf(path));
    return true;
}

bool RecordingAudio::playEffect(const std::string& path, float gain) {
    effects.push_back(nameOf(path));
    lastGain = gain;
    return true;
}

void RecordingAudio::unloadEffect(const std::string& path) {
    preloaded.erase(nameOf(path));
}

bool RecordingAudio::playMusic(const std::string& path) {
    music = nameOf(path);
    musicState = MusicState::playing;
    ++musicStarts;
    return true;
}

void RecordingAudio::pauseMusic() {
    if (musicState == MusicState::playing) musicState = MusicState::paused;
}

void RecordingAudio::resumeMusic() {
    // Resuming after a stop leaves the music stopped.
    if (musicState == MusicState::paused) musicState = MusicState::playing;
}

void RecordingAudio::end() {
    // The played effects, the music's name and the number of starts stay readable afterwards.
    preloaded.clear();
    stopMusic();
}
