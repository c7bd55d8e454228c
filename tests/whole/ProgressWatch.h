// Looks at the player's progress after every step of a storm and fails the test when something that
// no play may do has happened: ivory gone without a purchase, a day or a theme closed again, a bought
// weapon gone, a second daily gift, or a save on disk that does not read back as the state that wrote it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class ProgressWatch {
public:
    // The save file that the game writes; the progress in memory now is where the watch begins.
    explicit ProgressWatch(std::string saveFile);

    // `tick` counts the storm's ticks: a save must reach the disk within a second of game time.
    void look(long tick);

    // At a quiet moment, does what a new run would: reads the records back from the disk. They must
    // hold the progress that the game showed, so that quitting here would lose nothing.
    void restartFromDisk();

private:
    struct Progress {
        int ivory = 0;
        std::vector<int> weaponPrices;
        std::vector<bool> weaponsOwned;
        std::vector<bool> themesOpen;
        std::vector<int> daysOpen;
        int dailyGiftTaken = 0;  // The device's uptime when the gift was last taken; 0 for never.
        bool isDailyGiftDue = false;
    };
    // The entries of each stored record, by key.
    using Stored = std::map<std::string, std::vector<int>>;

    static Progress readProgress();
    static Stored readStored(const std::function<std::string(const std::string&)>& codeOf);
    static Stored readShownRecords();

    void checkIvory(const Progress& now) const;
    void checkDaysAndWeapons(const Progress& now) const;
    void checkDailyGift(const Progress& now);
    void checkDisk(long tick);
    bool readDiskIfChanged();

    std::string saveFile;
    Progress last;
    int dailyGifts = 0;

    std::string diskContent;
    Stored onDisk;
    long differentSinceTick = -1;  // While the disk differs from what the game last saved.
};
