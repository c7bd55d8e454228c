/*
 * Looks up each named sound and hands its full path to the current device. Loading and playing go
 * through one helper, which logs a file that isn't found or that the device turns down; preparing
 * and unloading make no such report. The device is never null, as the silent base class fills in
 * when there is no other.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

template <class Use>
bool withSoundFile(std::string_view file, Use use) {
    const std::string path = files().find(file);
    if (!path.empty() && use(path)) return true;
    logErrorOnce(fmt::format("{} sound: {}", path.empty() ? "Missing" : "Damaged", file));
    return false;
}

}  // namespace

void Audio::prepareEffects(std::span<const char* const> files) {
    std::vector<std::string> paths;
    for (const char* file : files) {
        if (std::string path = engine::files().find(file); !path.empty()) paths.push_back(std::move(path));
    }
    device->prepareEffects(paths);
}

void Audio::preloadEffect(std::string_view file) {
    withSoundFile(file, [&](const std::string& path) { return device->preloadEffect(path); });
}

void Audio::playEffect(std::string_view file, float gain) {
    withSoundFile(file, [&](const std::string& path) { return device->playEffect(path, gain); });
}

void Audio::unloadEffect(std::string_view file) {
    device->unloadEffect(files().find(file));
}

void Audio::preloadMusic(std::string_view file) {
    withSoundFile(file, [&](const std::string& path) { return device->preloadMusic(path); });
}

void Audio::playMusic(std::string_view file) {
    // When the new track can't be played, the old one is stopped too, or it would run on in its
    // place.
    if (!withSoundFile(file, [&](const std::string& path) { return device->playMusic(path); })) stopMusic();
}

void Audio::setDevice(std::unique_ptr<AudioDevice> value) {
    device = value ? std::move(value) : std::make_unique<AudioDevice>();
}

Audio& audio() {
    static auto* global = new Audio;
    return *global;
}

}  // namespace engine
