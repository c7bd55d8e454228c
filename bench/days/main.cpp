// Plays every day of one theme many times, and prints how the rounds ended for each run of ten days.
// It fails when a day is never won, is won by doing nothing, or has a round that does not end.
// With --newcomer, one who plays for the first time plays the first days instead, and each day is printed.
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "data/AppData.h"
#include "data/Progress.h"
#include "engine/scene/Director.h"
#include "support/FairTrial.h"
#include "support/FakeJava.h"
#include "support/HeadlessGame.h"
#include "support/Paths.h"

namespace {

constexpr int kDaysInRun = 10;
constexpr int kMostSeeds = 200;  // That a day is given to be won once.
constexpr int kNewcomerDays = 10;
constexpr int kNewcomerRounds = 100;

struct Options {
    int theme = 1;
    int rounds = 10;
    bool showsEachDay = false;
    bool isNewcomer = false;
    int lastDay = kLastLevel;
    std::string resources = resourceFolder();
};

// Counts how rounds ended, and prints the shares as whole percentages. Rounds that did not end
// count in the total but have no column, so the three shares can add up to less than 100.
class Tally {
public:
    void add(RoundEnd end) {
        ++counts[end];
        ++total;
    }
    // Not const, because the map's operator[] adds a zero for an end that has not been seen yet.
    int getCount(RoundEnd end) { return counts[end]; }

    void print(int theme, int firstDay, int lastDay) {
        const auto& weapons = AppData::getInstance()->getInventoryData()->getWeaponDataVec();
        // Weapons are numbered from 1 and the vector from 0, hence the 1 taken off below. The line
        // names the weapon earned by the last day of the run.
        fmt::print("theme {} days {:3}-{:<3}  weapon {}  won {:3} %  struck {:3} %  ran out {:3} %\n", theme,
                   firstDay, lastDay, weapons[getEarnedWeapon(theme, lastDay) - 1].weaponID,
                   getPercent(RoundEnd::won), getPercent(RoundEnd::struck), getPercent(RoundEnd::ranOut));
    }

private:
    // Adding half the total rounds to the nearest: 2 of 3 gives (200 + 1) / 3 = 67, where plain
    // division gives 66. The total must not be 0, so print() needs at least one add() before it.
    int getPercent(RoundEnd end) { return (100 * counts[end] + total / 2) / total; }

    std::map<RoundEnd, int> counts;
    int total = 0;
};

// Goes on from the first seed that playTheme() has not played. With 10 rounds that leaves seeds 10
// to 199; with 200 it leaves none, and the answer is false. These rounds are not tallied, so they
// do not change the printed shares.
bool isWonOnLaterSeed(const Options& options, int day) {
    for (int seed = options.rounds; seed < kMostSeeds; ++seed) {
        if (playDay(options.theme, day, seed) == RoundEnd::won) return true;
    }
    return false;
}

// Null when all is well.
const char* findFault(const Options& options, int day, Tally& rounds) {
    const RoundEnd idle = watchDay(options.theme, day);
    if (idle == RoundEnd::won) return "is won by doing nothing";
    if (idle == RoundEnd::neverEnded || rounds.getCount(RoundEnd::neverEnded) > 0) return "did not end";
    // The extra seeds come last and only for a day without a win, as they can take up to
    // kMostSeeds less the rounds already played.
    if (rounds.getCount(RoundEnd::won) == 0 && !isWonOnLaterSeed(options, day)) return "was never won";
    return nullptr;
}

// Adds each end to two tallies: the day's, which is judged, and the run's, which is printed. A
// fault is printed and remembered but does not stop the sweep, so one call reports the faults of
// all the days.
bool playTheme(const Options& options) {
    bool isSound = true;
    Tally run;
    for (int day = 1; day <= options.lastDay; ++day) {
        Tally rounds;
        for (int seed = 0; seed < options.rounds; ++seed) {
            const RoundEnd end = playDay(options.theme, day, seed);
            rounds.add(end);
            run.add(end);
        }
        if (const char* fault = findFault(options, day, rounds)) {
            fmt::print("theme {} day {} {}\n", options.theme, day, fault);
            isSound = false;
        }

        if (options.showsEachDay) {
            rounds.print(options.theme, day, day);
        } else if (day % kDaysInRun == 0) {
            // Prints the finished run and leaves an empty tally for the next: at day 20 the line
            // covers days 11 to 20.
            std::exchange(run, {}).print(options.theme, day - kDaysInRun + 1, day);
        }
    }
    return isSound;
}

// Measures without judging: there is no fault to find here, so main() returns 0 after it.
void playAsNewcomer(const Options& options) {
    for (int day = 1; day <= options.lastDay; ++day) {
        int wins = 0;
        for (int seed = 0; seed < options.rounds; ++seed) {
            wins += playDay(options.theme, day, seed, Player::newcomer) == RoundEnd::won ? 1 : 0;
        }
        fmt::print("newcomer {} day {} won {} %\n", options.theme, day,
                   (100 * wins + options.rounds / 2) / options.rounds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Measures how hard the days of a theme are.");
    parser.add_option("theme", options.theme)->required()->check(CLI::Range(1, kThemeCount - 1));
    parser.add_option("--rounds", options.rounds, "Rounds of each day; 10 by default")
        ->check(CLI::Range(1, kMostSeeds));
    parser.add_flag("--each-day", options.showsEachDay, "Print a line for each day");
    parser.add_flag("--newcomer", options.isNewcomer,
                    "One who plays for the first time plays the first days");
    parser.add_option("--last-day", options.lastDay, "The last day played")->check(CLI::Range(1, kLastLevel));
    parser.add_option("--resources", options.resources,
                      "The baked resources; the release build's by default");
    CLI11_PARSE(parser, argc, argv);
    if (options.isNewcomer) {
        // The newcomer's defaults apply after parsing, and only to options that were not given.
        // Asking for the count, not the value, keeps an explicit "--rounds 10" at 10.
        if (parser.count("--rounds") == 0) options.rounds = kNewcomerRounds;
        if (parser.count("--last-day") == 0) options.lastDay = kNewcomerDays;
    }

    // Made before the game is launched, and destroyed when main() returns, after the director has
    // shut down.
    const FakeJava java;
    launchGame(kDesktopFrame, options.resources);
    finishLoading();
    bool isSound = true;
    if (options.isNewcomer) {
        playAsNewcomer(options);
    } else {
        isSound = playTheme(options);
    }
    engine::director().shutDown();
    return isSound ? 0 : 1;
}
