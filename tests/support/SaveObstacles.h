// What can stand in the way of a save file on a player's machine, and how each is taken away again.
#pragma once

#include <string>
#include <vector>

struct SaveObstacle {
    const char* name;
    void (*put)(const std::string& path);
    void (*clear)(const std::string& path);
    // Whether what was there before is still there, as it was.
    bool (*isUntouched)(const std::string& path) = nullptr;
    // It holds only while the test acts without root's rights (see Unprivileged).
    bool isWithoutRights = false;
};

// In the way of writing a save that was read: the save is there when they are put.
std::vector<SaveObstacle> getWriteObstacles();
// In the way of reading a save.
std::vector<SaveObstacle> getReadObstacles();
