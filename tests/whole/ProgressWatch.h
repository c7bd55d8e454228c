// Looks at the player's progress after every step of a storm and fails the test when something that
// no play may do has happened: ivory gone without a purchase, a day or a theme closed again, a bought
// weapon gone, a daily gift within 12 hours of the last, or a save on disk that does not read back as
// the state that wrote it.
#pragma once

#include <functional>
#include <map>
#include <optional>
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
    void checkDailyGift(const Progress& now) const;
    void checkDisk(long tick);
    bool readDiskIfChanged();

    std::string saveFile;
    Progress last;

    std::string diskContent;
    Stored onDisk;
    long diskWrites = 0;  // The changes of the file that the watch has seen.
    // The look that first found the disk without what the game last saved, while it is so.
    struct Sighting {
        long tick;
        long diskWrites;
    };
    std::optional<Sighting> behind;
};
