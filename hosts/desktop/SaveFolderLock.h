// Keeps a second run of the game off the save folder that a first one plays on: each would write its own
// progress over the other's, and the player would find a day, a gift or ivory gone. The system holds the
// locks for the process, so they also end with a crash.
#pragma once

#include <string>
#include <system_error>

class SaveFolderLock {
public:
    enum class Outcome {
        taken,
        held,        // By another run.
        unsaveable,  // Neither lock can be taken, nor can anything be saved there: the saving tells.
        failed,      // The game could save there, but cannot lock it.
        notFolder,   // A file stands at the path, or on the way to it.
    };

    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    // Makes the folder if need be.
    Outcome take(const std::string& folder);
    // Why the last take failed.
    std::error_code getProblem() const { return problem; }

private:
    void release();

    int folderDescriptor = -1;
    int fileDescriptor = -1;
    std::error_code problem;
};
