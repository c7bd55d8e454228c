// Short effects and one looping music track, by file name. A missing or damaged file is logged
// once and gives silence. Gains and volumes run from 0 to 1.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    // For effects that a loading to come preloads, while a scene shows: read on a thread of their own.
    void prepareEffects(std::span<const char* const> files);
    void preloadEffect(std::string_view file);
    void playEffect(std::string_view file, float gain);
    void unloadEffect(std::string_view file);

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file);
    void stopMusic() { device->stopMusic(); }
    void pauseMusic() { device->pauseMusic(); }
    void resumeMusic() { device->resumeMusic(); }
    void setMusicVolume(float volume) { device->setMusicVolume(volume); }

    void endPreparing() { device->endPreparing(); }
    // Frees the device until the next use.
    void end() { device->end(); }

    // Null goes back to the silent one.
    void setDevice(std::unique_ptr<AudioDevice> value);

private:
    std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>();
};

Audio& audio();

}  // namespace engine
