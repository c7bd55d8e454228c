// A line of text for each step of a storm, with what a change of the game's code could alter: the
// scene, the round's counters, every body of the world, the contacts that the collision hooks
// received since the last line, the stored records and the ivory. Two runs of one seed that behave
// alike write the same bytes.
#pragma once

#include <fstream>
#include <string>

class StormTrace {
public:
    // Makes the file's folder if need be. Listens to the contacts of every world from here on, until it
    // goes.
    explicit StormTrace(const std::string& path);
    StormTrace(const StormTrace&) = delete;
    StormTrace& operator=(const StormTrace&) = delete;
    ~StormTrace();

    void write(long tick);

private:
    std::ofstream out;
};
