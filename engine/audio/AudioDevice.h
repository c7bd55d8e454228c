// The sound back end. This base is the silent one; files are given by their full paths.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Those that load a file return false when it is damaged.
    // Reads the effects on a thread of its own, for their preloading to take in its turn.
    virtual void prepareEffects(const std::vector<std::string>& /*paths*/) {}
    virtual bool preloadEffect(const std::string& /*path*/) { return true; }
    virtual bool playEffect(const std::string& /*path*/, float /*gain*/) { return true; }
    virtual void unloadEffect(const std::string& /*path*/) {}
    // Waits for the effects being read ahead, which are kept for their preloading: after it no thread of
    // the device's reads.
    virtual void endPreparing() {}

    virtual bool preloadMusic(const std::string& /*path*/) { return true; }
    virtual bool playMusic(const std::string& /*path*/) { return true; }
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    // Frees the device and all that is loaded. It opens again on its next use.
    virtual void end() {}
};

}  // namespace engine
