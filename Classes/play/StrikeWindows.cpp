/*
 * Holds a fixed table that says, for each theme's animal, in which frames of which animation a
 * strike lands, how hard it knocks and, where a row says so, whom it hits and in which play
 * direction it counts. Nothing is computed here: a lookup by theme hands out one list, and
 * matching a row against the animal's current frame is left to the caller.
 */
#include "play/StrikeWindows.h"

#include <array>

#include "animals/AnimalLabels.h"
#include "data/Progress.h"

// Frames without a row have no window: in the charger's list attack3Ready stops at 31 and resumes
// at 46, so 32 to 45 match nothing, and walking has rows only in the wooden target's list. Rows
// for one label may also overlap when they differ in victim: the bird's attack2 seizes the hunter
// in frames 17 to 25 and tosses weapons in 19 to 31. Direction splits rows in the same way: in the
// cat's attack1KickEnd, frame 12 has a row only for reversed play, and frame 30 only for forward
// play.
const std::vector<StrikeWindow>& getStrikeWindows(int theme) {
    // Built on the first call and kept until the program ends. A list's place is its theme number,
    // from 0 for the wooden target to 4 for the cat, so lists must not be reordered, and a theme
    // added to kThemeCount without a list here would get an empty one. Keep the order of rows too:
    // the wooden target's attack2 has strong for 20 to 50 ahead of low for every frame, so a
    // search that takes the first match finds strong at frame 30 and low at frame 10, but would
    // find low at both if the rows were swapped.
    static const std::array<std::vector<StrikeWindow>, kThemeCount> windows{{
        // The wooden target.
        {
            {AnimalLabel::attack1, kEveryFrame, Knock::low},
            {AnimalLabel::attack2, {20, 50}, Knock::strong},
            {AnimalLabel::attack2, kEveryFrame, Knock::low},
            {AnimalLabel::defense1, kEveryFrame, Knock::lifting},
            {AnimalLabel::defense2, {1, 30}, Knock::lifting},
            {AnimalLabel::defense2, from(31), Knock::low},
            {AnimalLabel::defense3, {1, 20}, Knock::lifting},
            {AnimalLabel::defense3, from(21), Knock::low},
            {AnimalLabel::shakeBody, {1, 8}, Knock::lifting},
            {AnimalLabel::shakeBody, from(9), Knock::low},
            {AnimalLabel::walking, kEveryFrame, Knock::nudge, Victim::hunter},
            {AnimalLabel::walking, kEveryFrame, Knock::low, Victim::weapon},
        },
        // The giant.
        {
            {AnimalLabel::attack1, from(45), Knock::low},
            {AnimalLabel::attack2, {30, 39}, Knock::strong},
            {AnimalLabel::defense2, {9, 15}, Knock::lifting},
            {AnimalLabel::defense2, {68, 72}, Knock::low},
            {AnimalLabel::defense3Up, {24, 26}, Knock::lifting},
            {AnimalLabel::defense3Step, kEveryFrame, Knock::low},
            {AnimalLabel::defense3Down, from(35), Knock::low},
            {AnimalLabel::shakeHead, {3, 6}, Knock::lifting},
            {AnimalLabel::shakeHead, {10, 12}, Knock::low},
        },
        // The charger.
        {
            {AnimalLabel::attack1, {15, 45}, Knock::lifting},
            {AnimalLabel::attack1, kEveryFrame, Knock::low},
            {AnimalLabel::attack2, {1, 14}, Knock::low, Victim::weapon},
            {AnimalLabel::attack2, {15, 29}, Knock::strong},
            {AnimalLabel::attack2, {30, 42}, Knock::lifting},
            {AnimalLabel::attack2, from(43), Knock::low},
            {AnimalLabel::attack3Ready, {1, 15}, Knock::low},
            {AnimalLabel::attack3Ready, {16, 31}, Knock::lifting},
            {AnimalLabel::attack3Ready, from(46), Knock::low},
            {AnimalLabel::defense1, {8, 16}, Knock::low},
            {AnimalLabel::defense2, {7, 20}, Knock::lifting},
            {AnimalLabel::defense2, from(63), Knock::low},
            {AnimalLabel::defense3Up, kEveryFrame, Knock::lifting},
            {AnimalLabel::defense3Step1, kEveryFrame, Knock::lifting},
            {AnimalLabel::defense3Step2, kEveryFrame, Knock::lifting},
            {AnimalLabel::defense3Down, kEveryFrame, Knock::lifting},
            {AnimalLabel::shakeHead, {3, 6}, Knock::lifting},
            {AnimalLabel::shakeHead, {10, 12}, Knock::low},
        },
        // The bird.
        {
            {AnimalLabel::attack1Start, kEveryFrame, Knock::low},
            {AnimalLabel::attack1Run, from(10), Knock::clipping},
            {AnimalLabel::attack1KickEnd, {7, 13}, Knock::strong, Victim::both, PlayDirection::forward},
            {AnimalLabel::attack1KickEnd, from(13), Knock::strong, Victim::both, PlayDirection::reversed},
            {AnimalLabel::attack1KickEnd, {14, 37}, Knock::low},
            {AnimalLabel::attack2, {17, 25}, Knock::seize, Victim::hunter},
            {AnimalLabel::attack2, {19, 31}, Knock::toss, Victim::weapon},
            {AnimalLabel::attack3Act, kEveryFrame, Knock::low},
            {AnimalLabel::attack3Catch, {23, 31}, Knock::seize, Victim::hunter},
            {AnimalLabel::attack3Catch, {25, 43}, Knock::toss, Victim::weapon},
            {AnimalLabel::defense1, from(11), Knock::low},
            {AnimalLabel::defense2Start, {10, 30}, Knock::low},
            {AnimalLabel::defense3, from(23), Knock::low},
            {AnimalLabel::shakeHead, {3, 7}, Knock::low},
            {AnimalLabel::shakeHead, {8, 12}, Knock::clipping},
        },
        // The cat.
        {
            {AnimalLabel::attack1Start, kEveryFrame, Knock::low},
            {AnimalLabel::attack1Run, from(18), Knock::clipping},
            {AnimalLabel::attack1KickEnd, from(16), Knock::low, Victim::both, PlayDirection::forward},
            {AnimalLabel::attack1KickEnd, {10, 22}, Knock::strong, Victim::both, PlayDirection::reversed},
            {AnimalLabel::attack2, {22, 31}, Knock::seize, Victim::hunter, PlayDirection::forward},
            {AnimalLabel::attack2, {22, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
            {AnimalLabel::attack3Jump, from(35), Knock::low},
            {AnimalLabel::attack3CatchEnd, {23, 31}, Knock::seize, Victim::hunter, PlayDirection::forward},
            {AnimalLabel::attack3CatchEnd, {23, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
            {AnimalLabel::defense1, {17, 40}, Knock::low},
            {AnimalLabel::defense2, {8, 23}, Knock::strong, Victim::both, PlayDirection::forward},
            {AnimalLabel::defense2, {1, 23}, Knock::strong, Victim::both, PlayDirection::reversed},
            {AnimalLabel::defense2, from(42), Knock::low},
            {AnimalLabel::defense3, from(56), Knock::low},
            {AnimalLabel::shakeHead, {3, 7}, Knock::low},
            {AnimalLabel::shakeHead, {8, 12}, Knock::clipping},
        },
    }};
    // The index is checked: a theme outside the table, negative ones included, throws
    // std::out_of_range. The caller gets a reference into the static table, which stays valid
    // between calls.
    return windows.at(theme);
}
