// A loop of music: parts that each play one recipe of the kit to a line of notes.
#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Samples.h"

namespace bake {

struct Stereo {
    Samples left;
    Samples right;
};

class Score {
public:
    Score(const Fields& fields, const Recipes& kit);

    // What rings on past the end is heard at the start, so the loop has no seam.
    Stereo play(const Recipes& kit) const;

private:
    struct Note {
        int step = 0;
        int steps = 1;
        double tune = 1;
        double level = 1;
    };

    struct Line {
        std::string recipe;
        double level = 1;
        double pan = 0;  // -1 is left.
        std::vector<Note> notes;
    };

    Line readLine(const Fields& fields, const Recipes& kit) const;
    std::vector<Note> readNotes(const Fields& fields, int& stepCount) const;
    Samples playLine(const Line& line, const Recipes& kit) const;

    int bars;
    int stepsPerBar;
    double stepSeconds;
    double room;
    std::vector<Line> lines;
};

}  // namespace bake
