// Keeps a second run of the game off the save folder that a first one plays on: each would write its own
// progress over the other's, and the player would find a day, a gift or ivory gone. The system holds the
// lock for the process, so it also ends with a crash.
#pragma once

#include <string>

class SaveFolderLock {
public:
    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    // Makes the folder if need be. False only when another run holds it: a folder that cannot be
    // locked at all is left to the saving, which tells the player what it cannot do.
    bool take(const std::string& folder);

private:
    int descriptor = -1;
};
