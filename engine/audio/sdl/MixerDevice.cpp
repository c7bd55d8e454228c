#include "engine/audio/sdl/MixerDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Threads.h"
#include "engine/io/MutedErrors.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kLoopForever = -1;

// The mixer converts a sound in a buffer sized for the conversion's widest step, twice what a mono
// sound keeps once it is stereo. What it keeps is all that a loaded sound holds from then on.
Mix_Chunk* trimmed(Mix_Chunk* effect) {
    if (effect && effect->allocated && effect->alen > 0) {
        if (void* kept = SDL_realloc(effect->abuf, effect->alen)) effect->abuf = static_cast<Uint8*>(kept);
    }
    return effect;
}

// A sound read on another thread is copied into blocks of this one, which keeps it, so that the reading
// thread's heap is left with nothing and is given back. Samples in a block as large as those that the hosts
// give pages of their own are in no thread's heap, and are kept where they are: most of the sounds' bytes,
// which the drawing thread would otherwise copy in the start-up's frame.
Mix_Chunk* ownedHere(Mix_Chunk* effect) {
    if (!effect || !effect->allocated) return effect;
    const bool isCopied = effect->alen < kLargestHeapBlock;
    auto* copy = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* samples = isCopied ? static_cast<Uint8*>(SDL_malloc(effect->alen)) : effect->abuf;
    if (!copy || !samples) {
        SDL_free(copy);
        if (isCopied) SDL_free(samples);
        return effect;
    }
    *copy = *effect;
    if (isCopied) {
        std::memcpy(samples, effect->abuf, effect->alen);
    } else {
        effect->allocated = 0;  // The copy frees them.
    }
    copy->abuf = samples;
    Mix_FreeChunk(effect);
    return copy;
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

bool startAudio() {
    const MutedErrors muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

}  // namespace

bool MixerDevice::open() {
    if (state != State::closed) return state == State::open;
    if (!startAudio()) {
        logInfo("No sound device ({}); playing silently.", SDL_GetError());
        state = State::absent;
        return false;
    }
    state = State::open;
    Mix_AllocateChannels(kVoices);
    Mix_VolumeMusic(toMixerVolume(musicVolume));
    return true;
}

void MixerDevice::close() {
    if (state != State::open) return;
    state = State::closed;
    Mix_HaltMusic();
    endPreparing();
    for (const auto& [path, effect] : std::exchange(prepared, {})) Mix_FreeChunk(effect);
    for (const auto& [path, effect] : std::exchange(effects, {})) Mix_FreeChunk(effect);
    for (const auto& [path, track] : std::exchange(tracks, {})) Mix_FreeMusic(track);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::prepareEffects(const std::vector<std::string>& paths) {
    if (!open() || preparing.valid()) return;
    // Owned by the device, whose close waits for it.
    preparing = std::async(std::launch::async, [paths] {
        nameThisThread("effect reader");
        Effects read;
        for (const std::string& path : paths) read.emplace(path, trimmed(Mix_LoadWAV(path.c_str())));
        SDL_TLSCleanup();  // The thread's record of SDL's errors, which SDL frees only for threads of its
                           // own.
        return read;
    });
}

void MixerDevice::endPreparing() {
    if (preparing.valid()) prepared.merge(preparing.get());
}

Mix_Chunk* MixerDevice::takePrepared(const std::string& path) {
    endPreparing();
    if (auto read = prepared.extract(path)) return ownedHere(read.mapped());
    return trimmed(Mix_LoadWAV(path.c_str()));
}

bool MixerDevice::preloadEffect(const std::string& path) {
    if (!open()) return true;
    if (!effects.contains(path)) effects[path] = takePrepared(path);
    return effects[path] != nullptr;
}

bool MixerDevice::playEffect(const std::string& path, float gain) {
    if (!preloadEffect(path)) return false;
    if (state != State::open) return true;

    // The volume is set first, or the sound would start at that of the voice's last one.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = std::max(Mix_GroupOldest(-1), 0);
    Mix_Volume(voice, toMixerVolume(gain));
    Mix_PlayChannel(voice, effects[path], 0);
    return true;
}

void MixerDevice::unloadEffect(const std::string& path) {
    if (const auto effect = effects.extract(path)) Mix_FreeChunk(effect.mapped());
}

bool MixerDevice::preloadMusic(const std::string& path) {
    if (!open()) return true;
    if (!tracks.contains(path)) tracks[path] = Mix_LoadMUS(path.c_str());
    return tracks[path] != nullptr;
}

bool MixerDevice::playMusic(const std::string& path) {
    return preloadMusic(path) && (state != State::open || Mix_PlayMusic(tracks[path], kLoopForever) == 0);
}

void MixerDevice::stopMusic() {
    if (state == State::open) Mix_HaltMusic();
}

void MixerDevice::pauseMusic() {
    if (state == State::open) Mix_PauseMusic();
}

void MixerDevice::resumeMusic() {
    if (state == State::open) Mix_ResumeMusic();
}

void MixerDevice::setMusicVolume(float volume) {
    musicVolume = volume;
    if (state == State::open) Mix_VolumeMusic(toMixerVolume(volume));
}

}  // namespace engine
