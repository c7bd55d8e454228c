// Plays all of the game's sound: effects with cooldowns, and music that fades and changes.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

class XQScheduler;

// Volumes run from 0 to 1 and times are in seconds.
class XQAudio : public engine::Object {
public:
    using ReplaceFileMap = std::map<std::string, std::string, std::less<>>;

    static XQAudio* getInstance();
    bool init();

    bool getIsMuteFX() const { return isMuteFX; }
    // Effects that are already sounding play on.
    void setIsMuteFX(bool mute) { isMuteFX = mute; }
    bool getIsMuteBGM() const { return isMuteBGM; }
    void setIsMuteBGM(bool mute);
    // The music is stopped rather than paused.
    bool getIsExitBGM() const { return isExitBGM; }
    bool getIsPlayedBGM() const { return isPlayedBGM; }
    // Files to play in place of others; an empty value replaces nothing.
    ReplaceFileMap& getReplaceFileMp() { return replaceFileMp; }

    // The same file stays silent for the cooldown.
    void playFX(std::string_view file, float volume = 1, float cooldown = 0);
    // Fills the format's "%i" with a random number from 1 to count.
    void playFXRendom(std::string_view format, int count, float volume = 1, float cooldown = 0);

    // Music always loops; the flag is only remembered.
    void playBGM(std::string_view file, float volume = 1, bool loop = true);
    void stopBGM();
    void pauseBGM();
    void pauseBGM(float delay);
    // Continues paused music, or starts stopped music again.
    void resumeBGM();
    void resumeBGM(float delay);
    // Changes of 0.05 or less are dropped, except to exactly 0 or 1.
    void setBGMVolume(float volume);
    void fadeToBGM(float duration, float volume, bool stopAtEnd = false);
    // Fades the music out, waits for the gap and fades the new file in.
    void changeBGM(std::string_view file, float volume = 1, bool loop = true, float fade = 0.1F,
                   float gap = 0);

    // For going to the background and back; the music then starts from its beginning.
    void pauseBGMForSystem();
    void resumeBGMForSystem();

private:
    std::string getReplacedFile(std::string_view file) const;
    void replayBGM();

    bool isMuteFX = false;
    bool isMuteBGM = false;
    bool isExitBGM = false;
    bool isPlayedBGM = false;
    ReplaceFileMap replaceFileMp;
    bool bgmLoop = true;
    float bgmVolume = 1;
    std::string bgmFile;
    engine::Retained<XQScheduler> audioScheduler;  // Its own, so that pausing the shared one leaves it alone.
    std::set<std::string> coolingFiles;
};
