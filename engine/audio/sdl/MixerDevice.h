// Plays through SDL_mixer. Without a sound device it says so once and stays silent.
#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerDevice : public AudioDevice {
public:
    MixerDevice() = default;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() override { close(); }

    void prepareEffects(const std::vector<std::string>& paths) override;
    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, float gain) override;
    void unloadEffect(const std::string& path) override;
    void endPreparing() override;

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void end() override { close(); }

private:
    enum class State { closed, open, absent };

    using Effects = std::map<std::string, Mix_Chunk*>;

    bool open();
    void close();
    Mix_Chunk* takePrepared(const std::string& path);

    Effects effects;  // Null for a damaged file.
    std::future<Effects> preparing;
    Effects prepared;  // Read on the thread, not yet taken.
    std::map<std::string, Mix_Music*> tracks;
    State state = State::closed;
    float musicVolume = 1;
};

}  // namespace engine
