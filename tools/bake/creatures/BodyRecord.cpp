/*
 * Turns outlines and body settings into the markup of the body data file. `BodyTable` writes each
 * record to text as it is added and keeps only that text, by identifier, until `addJob` joins it
 * all. `readFixture` and `parsePoints` work the other way, from a drawing's markup to points with
 * y up. Both ways in share one test of what a sound shape is.
 */
#include "bake/creatures/BodyRecord.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr const char* kShapeRule = "an outline is a circle, or a convex polygon of 3 to 8 separate points";
constexpr int kAnchorDecimals = 5;

// The radius alone decides the kind: above zero it is a circle and needs exactly one point,
// otherwise the points are judged as a polygon.
bool isSound(const Fixture& fixture) {
    return fixture.radius > 0 ? fixture.points.size() == 1 : isSoundPolygon(fixture.points);
}

std::string writePoint(Vec point) {
    return fmt::format(R"(x="{}" y="{}")", formatNumber(point.x), formatNumber(point.y));
}

std::string writeFixture(const Fixture& fixture) {
    const bool isCircle = fixture.radius > 0;
    std::string markup = fmt::format(
        "    <fixture shape=\"{}\" density=\"{}\" friction=\"{}\" restitution=\"{}\" isSensor=\"{}\">",
        isCircle ? "circle" : "polygon", fixture.density, fixture.friction, fixture.restitution,
        fixture.isSensor);
    const std::string radius = isCircle ? fmt::format(" radius=\"{}\"", formatNumber(fixture.radius)) : "";
    for (Vec point : fixture.points) markup += fmt::format("<path {}{}/>", writePoint(point), radius);
    return markup + "</fixture>\n";
}

std::string writeBody(const BodyRecord& body) {
    // The anchor is a fraction of the image and so needs more decimals than a length: on an image
    // 1000 wide, 0.33 for a third would be off by more than 3 pixels.
    std::string markup = fmt::format(
        "  <body bodyID=\"{}\" image=\"{}\" anchorX=\"{}\" anchorY=\"{}\" type=\"{}\" gravityScale=\"{}\" "
        "linearDamping=\"{}\" angularDamping=\"{}\" allowSleep=\"{}\" bullet=\"false\" "
        "fixedRotation=\"false\" "
        "shadowLength=\"0\" thickness=\"0\">\n",
        escapeXml(body.id), escapeXml(body.image), formatNumber(body.anchor.x, kAnchorDecimals),
        formatNumber(body.anchor.y, kAnchorDecimals), body.isDynamic ? "dynamic" : "static",
        body.gravityScale, body.linearDamping, body.angularDamping, body.allowSleep);
    for (const auto& [name, point] : body.points) {
        markup += fmt::format("    <point name=\"{}\" {}/>\n", escapeXml(name), writePoint(point));
    }
    for (const Fixture& fixture : body.fixtures) markup += writeFixture(fixture);
    return markup + "  </body>\n";
}

}  // namespace

void BodyTable::add(const BodyRecord& record, const Place& source) {
    if (!std::ranges::all_of(record.fixtures, isSound)) {
        problems.report(source, kShapeRule);
    } else if (!markupById.emplace(record.id, writeBody(record)).second) {
        problems.report(source, fmt::format("there is already a body \"{}\"", record.id));
    }
}

void BodyTable::addJob(Bakery& bakery) const {
    if (markupById.empty()) return;
    std::string markup = "<bodies>\n";
    // The map is sorted by identifier, so the file does not depend on the order in which bodies
    // were added.
    for (const auto& [id, body] : markupById) markup += body;
    bakery.addFile("app_xml/bodyData.xml", markup + "</bodies>\n");
}

std::optional<Fixture> readFixture(const XmlElement& element, Problems& problems) {
    Fixture fixture;
    if (element.name == "circle") {
        fixture.points = parsePoints(element.get("cx", "0") + " " + element.get("cy", "0"));
        // A missing or unreadable radius becomes 0, so the lone centre is then judged as a polygon
        // and refused.
        fixture.radius = parseNumber(element.get("r")).value_or(0);
    } else {
        fixture.points = parsePoints(element.get("points"));
    }
    if (isSound(fixture)) return fixture;
    problems.report(element.place, kShapeRule);
    return std::nullopt;
}

std::vector<Vec> parsePoints(const std::string& text) {
    // Commas become blanks and `split` drops empty pieces, so "10,20 30,-5" and "10, 20, 30, -5"
    // both give (10, -20) and (30, 5). An odd count of numbers gives an empty list.
    const std::string spaced = replaceAll(text, ",", " ");
    const std::vector<std::string_view> words = split(spaced, ' ');
    if (words.size() % 2 != 0) return {};
    std::vector<Vec> points;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::optional<double> x = parseNumber(words[i]);
        const std::optional<double> y = parseNumber(words[i + 1]);
        if (!x || !y) return {};
        points.push_back({*x, -*y});
    }
    return points;
}

std::string formatNumber(double value, int decimals) {
    // With two decimals 12.346 becomes 12.35. A value such as -0.001 rounds to -0, as does the
    // negated zero that `parsePoints` makes.
    const double unit = std::pow(10.0, decimals);
    return fmt::format("{}", std::round(value * unit) / unit + 0.0);  // Adding zero turns -0 into 0.
}

}  // namespace bake
