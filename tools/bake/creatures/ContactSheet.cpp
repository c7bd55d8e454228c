/*
 * Turns the frames of a creature's labels into PNG sheets, with a text report beside them. Control
 * starts in writeContactSheets, which reads the creature, picks one look and makes a Sheet for the
 * rest pose and for each wanted label. A Sheet first measures all frames of its label, so that
 * draw can give its cells one common size, and chooseCells says which frames get a cell. Figures
 * count y upwards and SVG counts it downwards, so heights and angles change sign wherever markup
 * is written.
 */
#include "bake/creatures/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/Content.h"
#include "bake/core/Files.h"
#include "bake/creatures/Report.h"

namespace bake {
namespace {

constexpr double kSheetWidth = 2000;  // In pixels.
constexpr double kRestZoom = 5;
constexpr int kUsualPictureCount = 20;
constexpr double kTickSpacing = 10;

// Lays frames out as one SVG document.
class Sheet {
public:
    // The room grows over all frames of the label, not just the ones drawn later, so a cell's size
    // does not depend on which frames are chosen.
    Sheet(const Creature& creature, const Look& look, const SheetRequest& request, const Label& label)
        : creature(creature), look(look), request(request), label(label) {
        for (const Frame& frame : label.frames) {
            for (const Part& part : look.figure.parts) makeRoom(part, getPlacement(part, frame));
        }
    }

    // Each cell is a frame number, and whether its outlines are shown.
    std::string draw(const std::vector<std::pair<int, bool>>& cells, double zoom) const {
        // As many cells go side by side as fit the sheet's width, cut down to a whole number, but
        // at least one. At zoom 2 and a cell 150 wide, 2000 / 2 / 150 is 6.67, so 6 columns, and
        // 20 cells then need (20 + 5) / 6 = 4 rows.
        const Vec size = room.upper - room.lower;
        const std::size_t columns = std::clamp<std::size_t>(kSheetWidth / zoom / size.x, 1, cells.size());
        const std::size_t rows = (cells.size() + columns - 1) / columns;
        std::string markup =
            fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", escapeXml(request.ground));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::size_t row = i / columns;
            // The shift brings the room's upper left corner to the corner of the cell. A point at
            // height room.upper.y is drawn at -room.upper.y, which this shift takes to the top
            // edge of its row.
            markup += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                                  i % columns * size.x - room.lower.x, row * size.y + room.upper.y,
                                  drawCell(cells[i].first, cells[i].second));
        }
        const Vec whole{columns * size.x, rows * size.y};
        const std::string svg = wrapSvg(markup, fmt::format("0 0 {} {}", whole.x, whole.y));
        const std::optional<Image> image =
            Picture::fromSvg("", whole.x * zoom, whole.y * zoom, svg, {}).render(1);
        // A failed render becomes an empty string, which writeContactSheets reports as a file that
        // cannot be written.
        return image ? image->toPng() : "";
    }

private:
    // A part without a bone, such as a sensor, rides on its parent: the offset between the two
    // drawn pivots is carried by the parent's placement, and the parent's angle is taken over. The
    // call repeats up the parents until one has a bone. A part with neither bone nor parent stays
    // at its drawn pivot.
    Placement getPlacement(const Part& part, const Frame& frame) const {
        if (const auto bone = findNamed(creature.skeleton.bones, part.name)) return frame.bones[*bone];
        const Part* parent = look.figure.findParent(part);
        if (!parent) return {part.pivot};
        const Placement carrier = getPlacement(*parent, frame);
        return {carrier.apply(part.pivot - parent->pivot), carrier.angle};
    }

    void makeRoom(const Part& part, const Placement& placement) {
        constexpr double kMargin = 7;
        std::vector<Fixture> shapes = part.fixtures;
        // A part with no fixtures still needs room for its art, so the lower and upper corners of
        // its ink stand in for a shape.
        if (shapes.empty()) shapes.push_back({.points = {part.ink.lower, part.ink.upper}});
        for (const Fixture& shape : shapes) {
            for (Vec corner : placeFixture(shape, part, placement)) {
                room.lower = {std::min(room.lower.x, corner.x - kMargin),
                              std::min(room.lower.y, corner.y - kMargin)};
                room.upper = {std::max(room.upper.x, corner.x + kMargin),
                              std::max(room.upper.y, corner.y + kMargin)};
            }
        }
    }

    std::string drawCell(int number, bool showsOutlines) const {
        // Frame numbers start at 1, as on the sheet and in strikesAt, while the vector starts at
        // 0.
        const Frame& frame = label.frames[number - 1];
        std::string art = drawGround(frame.travel);
        // The marks are gathered apart from the art and added after it, because SVG paints in
        // order and a later part would otherwise cover the outlines of an earlier one.
        std::string marks;
        for (const Part& part : look.figure.parts) {
            const Placement placement = getPlacement(part, frame);
            // SVG applies these from right to left: the drawn pivot goes to the origin, the part
            // turns about it, and the pivot then goes to its place in the frame. In another order
            // the part would swing about the wrong point.
            const std::string group = fmt::format(
                R"svg(<g transform="translate({} {}) rotate({}) translate({} {})">)svg", placement.position.x,
                -placement.position.y, -placement.angle, -part.pivot.x, part.pivot.y);
            art += group + part.art + drawEye(part) + "</g>";
            if (showsOutlines) marks += group + drawMarks(part) + "</g>";
        }
        return art + marks +
               fmt::format(
                   R"(<text x="{}" y="{}" font-family="sans-serif" font-size="9" fill="{}">{}{}</text>)",
                   room.lower.x + 3, 10 - room.upper.y, label.strikesAt(number) ? "#e00000" : "#000000",
                   number, label.strikesAt(number) ? " strike" : "");
    }

    // Draws the ground line at height 0 with a longer mark at x = 0, and ticks that slide left as
    // the travel grows, so a foot that stands still should keep its distance to them.
    std::string drawGround(double travel) const {
        std::string path = fmt::format("M{} 0H{}M0 0v7", room.lower.x + 2, room.upper.x - 2);
        // The first tick is the leftmost one inside the room. With room.lower.x at -50 and a
        // travel of 3, ceil(-47 / 10) is -4, so the ticks are at -43, -33 and so on.
        const int first = std::ceil((room.lower.x + travel) / kTickSpacing);
        for (int tick = first; tick * kTickSpacing - travel < room.upper.x; ++tick) {
            path += fmt::format("M{} 0v3", tick * kTickSpacing - travel);
        }
        return fmt::format(
            R"(<path d="{}" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="0.5"/>)", path);
    }

    static std::string drawDot(Vec centre, double radius, const char* paint) {
        return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", centre.x, -centre.y, radius, paint);
    }

    // The game lays its own blinking eye here.
    static std::string drawEye(const Part& part) {
        // A part without a point named "eye" gets no eye. Otherwise the dark dot is drawn after
        // the pale one, to lie on top, and 1 to the left of its centre.
        const auto eye = part.points.find("eye");
        if (eye == part.points.end()) return "";
        return drawDot(eye->second, 3.8, R"(fill="#fff7e4")") +
               drawDot(eye->second - Vec{1, 0}, 2, R"(fill="#2b1d1a")");
    }

    // All marks are in the coordinates of the drawing, since drawCell puts them inside the same
    // group as the part's art.
    static std::string drawMarks(const Part& part) {
        std::string markup = drawDot(part.pivot, 0.8, R"(fill="#fff")");
        for (const Fixture& fixture : part.fixtures) {
            markup += fmt::format(R"(<polygon fill="none" stroke="{}" stroke-width="0.4" points=")",
                                  fixture.isSensor ? "#00e040" : "#00d8ff");
            // The fixture is placed at the part's own pivot, because the group around it already
            // moves and turns it. The frame's placement here would be applied twice.
            for (Vec corner : placeFixture(fixture, part, {part.pivot}))
                markup += fmt::format("{},{} ", corner.x, -corner.y);
            markup += "\"/>";
        }
        for (const auto& [name, point] : part.points) markup += drawDot(point, 0.8, R"(fill="#00e040")");
        for (const Spring& spring : part.springs)
            markup += drawDot(spring.position, 0.8, R"(fill="#ff40ff")");
        for (const auto& [name, place] : part.weakPlaces)
            markup += drawDot(place, 3, R"(fill="none" stroke="#e00000")");
        return markup;
    }

    // These are references, so the creature, look, request and label must outlive the Sheet.
    const Creature& creature;
    const Look& look;
    const SheetRequest& request;
    const Label& label;
    Box room;
};

// Evenly spaced frames, the last, and the first of each strike.
std::vector<std::pair<int, bool>> chooseCells(const Label& label, const SheetRequest& request) {
    // The step is rounded up to keep near the usual count. 45 frames give (45 + 19) / 20 = 3, so
    // frames 1, 4, 7 and on to 43 are shown, and 45 as the last.
    const int count = static_cast<int>(label.frames.size());
    const int every =
        request.every > 0 ? request.every : (count + kUsualPictureCount - 1) / kUsualPictureCount;
    std::vector<std::pair<int, bool>> cells;
    for (int frame = 1; frame <= count; ++frame) {
        // Only the first frame of a run counts. One condition covers all three reasons, so a frame
        // that meets several still gets a single cell.
        const bool opensStrike = label.strikesAt(frame) && !label.strikesAt(frame - 1);
        if ((frame - 1) % every == 0 || frame == count || opensStrike)
            cells.emplace_back(frame, request.showsOutlines);
    }
    return cells;
}

// One frame with each bone at its drawn pivot and no strikes, which lets the rest pose go through
// the same Sheet as a real label.
Label makeRestLabel(const Skeleton& skeleton) {
    Frame frame;
    for (const Bone& bone : skeleton.bones) frame.bones.push_back({bone.pivot});
    return {.frames = {frame}};
}

}  // namespace

void writeContactSheets(const SheetRequest& request, Content& content) {
    Problems& problems = content.bakery.getProblems();
    const std::string source = content.bakery.getContentFolder() + "/creatures/" + request.creature;
    const std::optional<Creature> creature = readCreature(source, content);
    if (!creature) return;
    if (request.look > std::ssize(creature->looks)) {
        problems.report({source}, fmt::format("there is no look {}", request.look));
        return;
    }
    const Look& look = creature->looks[request.look - 1];
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = request.folder + "/" + name;
        if (bytes.empty() || !writeFile(path, bytes)) problems.report({path}, "cannot be written");
    };

    const Label rest = makeRestLabel(creature->skeleton);
    // Both cells show frame 1, first plain and then with outlines, whatever the request says about
    // outlines.
    write("rest.png", Sheet(*creature, look, request, rest).draw({{1, false}, {1, true}}, kRestZoom));
    for (const std::string& name : request.labels) {
        // An unknown label is reported, but the labels that do exist are still drawn.
        if (!findNamed(creature->labels, name))
            problems.report({source}, fmt::format("there is no label \"{}\"", name));
    }
    std::string report = creature->id + "\n";
    for (const Label& label : creature->labels) {
        if (!request.labels.empty() && std::ranges::count(request.labels, label.name) == 0) continue;
        write(label.name + ".png",
              Sheet(*creature, look, request, label).draw(chooseCells(label, request), request.zoom));
        report += writeReport(*creature, look, label);
    }
    write("report.txt", report);
}

}  // namespace bake
