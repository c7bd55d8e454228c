/*
 * Compiles each creature folder into what the game loads. readCreatures takes every rig.toml in
 * turn, and for each creature that can be read, addLook adds the pictures, body records and
 * assembly of each look, writeClip writes the animation that all looks share, and addDays adds the
 * levels. Pictures and body records must agree on where a part's pivot lies, so both take their
 * bounds from getCanvas.
 */
#include "bake/creatures/Creatures.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/Content.h"
#include "bake/core/Files.h"
#include "bake/creatures/Days.h"
#include "bake/creatures/MapFile.h"

namespace bake {
namespace {

constexpr const char* kBubblePicture = "game_damageBubble.png";
// Clip positions are written in quarters of a point, so 12.5 goes out as 50.
constexpr double kClipUnitsPerPoint = 4;
constexpr int kClipRate = 60;  // The game sets its own for each label.

// The part's art with a clear margin, in an even number of points so that a twin of 150% is whole too.
Box getCanvas(const Creature& creature, const Part& part) {
    constexpr Vec kMargin{1, 1};
    Vec lower = part.ink.lower - kMargin;
    Vec upper = part.ink.upper + kMargin;
    // The canvas reaches equally far on both sides of the pivot, which puts the pivot at its exact
    // middle. With the pivot at 10 and bounds of 4.5 and 13, the longer reach of 5.5 rounds up to
    // 6, and the canvas runs from 4 to 16.
    if (creature.isCentred) {
        const Vec reach{std::ceil(std::max(part.pivot.x - lower.x, upper.x - part.pivot.x)),
                        std::ceil(std::max(part.pivot.y - lower.y, upper.y - part.pivot.y))};
        return {part.pivot - reach, part.pivot + reach};
    }
    // A whole, odd width or height grows by one on its upper side: 13 becomes 14, which at 150% is
    // 21 pixels. An even one stays as it is.
    upper = upper + Vec{std::fmod(upper.x - lower.x, 2), std::fmod(upper.y - lower.y, 2)};
    return {lower, upper};
}

// Adds one picture for each prefix of the look, all cut from the same canvas, so that they differ
// only in scale.
void addPictures(const Creature& creature, const Look& look, const Part& part, Gallery& gallery) {
    const Box canvas = getCanvas(creature, part);
    for (const auto& [prefix, scale] : look.scalesByPrefix) {
        const Vec size = (canvas.upper - canvas.lower) * scale;
        gallery.add(Picture::fromSvg(getPictureName(creature, look, part, prefix), std::lround(size.x),
                                     std::lround(size.y), frameArt(part.art, canvas), part.place));
    }
}

// Its own points, and one for each joint that ends on it.
std::map<std::string, Vec> gatherPoints(const Figure& figure, const Part& part) {
    std::map<std::string, Vec> points = part.points;
    // Written after the part's own points, so it replaces any of the same name. Weak points in
    // Days.cpp are pinned to this point.
    points[kPivotPoint] = part.pivot;
    for (const Part& other : figure.parts) {
        // The parent gets a point named after the child, at the child's pivot, which is the place
        // where the child has its own pivot point. The two bodies can thus be pinned together
        // there.
        if (other.hasJoint && other.parent == part.name) points[other.name] = other.pivot;
        for (std::size_t i = 0; i < other.springs.size(); ++i) {
            const Spring& spring = other.springs[i];
            // A spring is listed with one part but ends on two, so both get its point, under the
            // same name. The spring's index is handed to getSpringPoint to tell a part's springs
            // apart.
            if (&other == &part || spring.otherPart == part.name)
                points[getSpringPoint(other, i)] = spring.position;
        }
    }
    return points;
}

BodyRecord makeRecord(const Creature& creature, const Look& look, const Part& part) {
    BodyRecord record{.id = getRecordId(creature, look, part),
                      .image = getPictureName(creature, look, part),
                      .linearDamping = creature.material.linearDamping,
                      .angularDamping = creature.material.angularDamping,
                      .points = gatherPoints(look.figure, part),
                      .fixtures = part.fixtures};
    // Records count from the part's pivot instead of the drawing's origin. With the pivot at (10,
    // 25), a point at (12, 30) becomes (2, 5). The fixtures below must move by the same amount to
    // stay in line with the points.
    for (auto& [name, point] : record.points) point = point - part.pivot;
    for (Fixture& fixture : record.fixtures) {
        for (Vec& point : fixture.points) point = point - part.pivot;
        fixture.friction = creature.material.friction;
        fixture.restitution = creature.material.restitution;
    }
    if (part.kind == PartKind::sensor) {
        // A clip moves its bodies without waking them, so what is pinned to one must never sleep.
        record.isDynamic = part.hasJoint;
        record.allowSleep = false;
        record.gravityScale = 0;
    } else {
        // The anchor is the pivot as a fraction of the picture: a pivot at 10 on a canvas from 4
        // to 14 gives 0.6. It must come from the same canvas as the picture, or the art would sit
        // beside its body. The margin keeps the divisor above zero even for ink without width.
        const auto [lower, upper] = getCanvas(creature, part);
        record.anchor = {(part.pivot.x - lower.x) / (upper.x - lower.x),
                         (part.pivot.y - lower.y) / (upper.y - lower.y)};
    }
    return record;
}

// A body part gives pictures and a record, a sensor gives a record but no pictures, and a prop
// gives neither. Any of them can bring a bubble.
void addLook(const Creature& creature, const Look& look, Content& content) {
    MapFile assembly(creature, look);
    for (const Part& part : look.figure.parts) {
        if (part.kind == PartKind::body) addPictures(creature, look, part, content.gallery);
        if (part.kind != PartKind::prop && !look.isPicturesOnly) {
            content.bodies.add(makeRecord(creature, look, part), part.place);
        }
        if (part.bubble) assembly.addItem("bubble", "bubble", kBubblePicture, *part.bubble);
    }
    // A look with pictures only adds no records, and the assembly begun above is dropped.
    if (look.isPicturesOnly) return;
    if (look.room > 0) assembly.addItem("ruleRoom", "ruleRoom" + std::to_string(look.room));
    content.bakery.addFile(fmt::format("app_xml/assemble_{}{}.xml", creature.id, look.suffix),
                           assembly.getText());
}

// Bones are parted by "@" and frames by "|", so two frames of two bones read A@B|A@B. The very
// first entry has nothing before it, which the test for empty text sees to.
std::string writeFrames(const Skeleton& skeleton, const Label& label) {
    std::string text;
    for (const Frame& frame : label.frames) {
        // Placements in a frame stand in the same order as the skeleton's bones, so one index
        // serves for both.
        for (std::size_t bone = 0; bone < frame.bones.size(); ++bone) {
            const Vec position = frame.bones[bone].position * kClipUnitsPerPoint;
            if (!text.empty()) text += bone == 0 ? '|' : '@';
            text +=
                fmt::format("{}=x:{},y:{},r:{}", skeleton.bones[bone].spriteName, formatNumber(position.x, 1),
                            formatNumber(position.y, 1), formatNumber(frame.bones[bone].angle));
        }
    }
    return text;
}

std::string writeClip(const Creature& creature) {
    std::string text = fmt::format("<clips>\n<clip id=\"{}\" labelCount=\"{}\" rate=\"{}\">\n",
                                   escapeXml(creature.id), creature.labels.size(), kClipRate);
    for (const Label& label : creature.labels) {
        // The game moves the creature by the travel, which it reads from here.
        const std::string travel =
            label.travel == 0 ? "" : fmt::format(" travel=\"{}\"", formatNumber(label.travel, 1));
        text += fmt::format("<frames label=\"{}\"{}>{}</frames>\n", escapeXml(label.name), travel,
                            escapeXml(writeFrames(creature.skeleton, label)));
    }
    return text + "</clip>\n</clips>\n";
}

}  // namespace

void readCreatures(Content& content) {
    for (const std::string& path : listFiles(content.bakery.getContentFolder() + "/creatures", ".toml")) {
        // The listing also holds other .toml files such as clip.toml, so only rig.toml counts,
        // which takes each folder once.
        if (!path.ends_with("/rig.toml")) continue;
        const std::string folder = path.substr(0, path.rfind('/'));
        const std::optional<Creature> creature = readCreature(folder, content);
        // A creature that cannot be read adds nothing, and the others still go ahead.
        if (!creature) continue;
        for (const Look& look : creature->looks) addLook(*creature, look, content);
        content.bakery.addFile(fmt::format("app_xml/clipData_{}.xml", creature->id), writeClip(*creature),
                               {path});
        addDays(folder + "/days.tsv", *creature, content.bakery);
    }
}

}  // namespace bake
