// Plays through SDL_mixer. Without a sound device it says so once and stays silent.
#pragma once

#include <map>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerDevice : public AudioDevice {
public:
    MixerDevice() = default;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() override { close(); }

    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, float gain) override;
    void unloadEffect(const std::string& path) override;

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void end() override { close(); }

private:
    enum class State { closed, open, absent };

    bool open();
    void close();

    std::map<std::string, Mix_Chunk*> effects;  // Null for a damaged file.
    std::map<std::string, Mix_Music*> tracks;
    State state = State::closed;
    float musicVolume = 1;
};

}  // namespace engine
