// A sound device that remembers what it was asked to play, by file name without the folder.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

class RecordingAudio : public engine::AudioDevice {
public:
    enum class MusicState { stopped, playing, paused };

    // Becomes the engine's device, which owns it.
    static RecordingAudio& install();

    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, float gain) override;
    void unloadEffect(const std::string& path) override;
    bool playMusic(const std::string& path) override;
    void stopMusic() override { musicState = MusicState::stopped; }
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void end() override;

    std::vector<std::string> effects;
    float lastGain = 0;
    std::set<std::string> preloaded;
    std::string music;
    int musicStarts = 0;
    MusicState musicState = MusicState::stopped;
    float musicVolume = 1;
};
