/*
 * Turns the rows of a creature's days.tsv into one level file a day. addDays checks the heading
 * and walks the rows, and addDay checks a whole row before it adds a file, so a row with a mistake
 * is reported and leaves no level while the rows after it go on.
 */
#include "bake/creatures/Days.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/creatures/MapFile.h"

namespace bake {
namespace {

// The heading must match to the letter, and its names stand in the order of Column, so a new
// column has to be added to both.
constexpr std::string_view kHeading = "day\tgauge\tseconds\tthrows\tweak\troom";
constexpr std::string_view kNone = "-";
constexpr const char* kWeakPointBody = "guideWeak";
constexpr const char* kWeakPointPicture = "game_guideWeakPoint.png";

enum Column { kDay, kGauge, kSeconds, kThrows, kWeak, kRoom, kColumnCount };

// The number is part of the item's name, so a gauge of 30 becomes "ruleGauge30". A count of 0 adds
// nothing.
void addRule(MapFile& level, const std::string& rule, int count) {
    if (count > 0) level.addItem(rule, rule + std::to_string(count));
}

// The first part that has the place carries the mark, pinned to that part's pivot so that it moves
// with it. False means that no part of the figure has it.
bool addWeakPoint(MapFile& level, const Figure& figure, const std::string& place) {
    for (const Part& part : figure.parts) {
        if (!part.weakPlaces.contains(place)) continue;
        const std::string id = "weak_" + place;
        level.addItem(id, kWeakPointBody, kWeakPointPicture, part.weakPlaces.at(place));
        level.pin(part.name + "." + kPivotPoint, id + ".centre");
        return true;
    }
    return false;
}

bool addDay(int day, std::string_view row, const Place& place, const Creature& creature, Bakery& bakery) {
    Problems& problems = bakery.getProblems();
    const std::vector<std::string_view> cells = split(row, '\t');
    // The cell count is tested first, since the columns are read by index afterwards. The day must
    // equal the row's position, so days run from 1 without gaps.
    if (cells.size() != kColumnCount || parseCount(cells[kDay]) != day) {
        return problems.report(place, fmt::format("expected the six cells of day {}", day));
    }
    // Exactly one of the two cells holds a count and the other is "-". Seconds of 30 with throws
    // of 5 satisfies neither test and is refused.
    const bool isTimed = parseCount(cells[kSeconds]) > 0 && cells[kThrows] == kNone;
    const bool isCounted = parseCount(cells[kThrows]) > 0 && cells[kSeconds] == kNone;
    if (parseCount(cells[kGauge]) == 0 || !(isTimed || isCounted)) {
        return problems.report(place, "a day needs a gauge, and either seconds or throws");
    }
    if (cells[kRoom] != kNone && parseCount(cells[kRoom]) == 0) {
        return problems.report(place, "the room is a number of pixels, or -");
    }

    // Levels are built on the first look only.
    const Look& look = creature.looks.front();
    MapFile level(creature, look);
    addRule(level, "ruleGauge", parseCount(cells[kGauge]));
    addRule(level, "ruleTimer", parseCount(cells[kSeconds]));
    addRule(level, "ruleSpear", parseCount(cells[kThrows]));
    addRule(level, "ruleRoom", parseCount(cells[kRoom]));
    const std::vector<std::string_view> weakPlaces = split(cells[kWeak] == kNone ? "" : cells[kWeak], ',');
    for (const std::string_view name : weakPlaces) {
        if (std::ranges::count(weakPlaces, name) > 1 ||
            !addWeakPoint(level, look.figure, std::string(name))) {
            return problems.report(
                place, fmt::format("the weak place \"{}\" is not drawn, or is named twice", name));
        }
    }
    // The last character of the id goes into the file name: for an id ending in "B", day 7 is
    // app_xml/mB_007.xml.
    const char theme = creature.id.back();
    bakery.addFile(fmt::format("app_xml/m{}_{:03}.xml", theme, day), level.getText(), place);
    return true;
}

}  // namespace

void addDays(const std::string& path, const Creature& creature, Bakery& bakery) {
    const std::optional<std::string> text = readFile(path);
    // The file is optional, and a creature without one simply gets no levels.
    if (!text) return;
    const std::vector<std::string_view> rows = split(*text, '\n');
    if (rows.empty() || rows[0] != kHeading) {
        bakery.getProblems().report({path, 1}, fmt::format("the first line must be \"{}\"", kHeading));
        return;
    }
    for (std::size_t day = 1; day < rows.size(); ++day) {
        const int line = 1 + std::count(text->data(), &rows[day].front(), '\n');
        addDay(day, rows[day], {path, line}, creature, bakery);
    }
}

}  // namespace bake
