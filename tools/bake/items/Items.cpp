/*
 * Turns the SVG files of the items folder into pictures and body records. For each file, the
 * viewBox becomes a canvas and the children with a class become outlines and named points; the
 * root's data-kind then chooses what is made from the file's groups. Groups in one file share its
 * canvas and marks, so they differ only in their art and id. The canvas keeps the drawing's
 * downward y, while outlines and points have y upward, and signs change where the two meet.
 */
#include "bake/items/Items.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/Content.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// One menu picture of a weapon: the prefix of its name, and the side of the square that the
// drawing fills, in points.
struct CardUse {
    const char* prefix;
    int side;
    int foot = 0;  // Empty points below the drawing, which lift it clear of a text.
};

constexpr CardUse kCardUses[] = {
    {"weapon_visual", 112},
    {"popup_contentWeapon", 96, 36},
    {"popup_contentIcon_weapon", 46},
    {"topUI_iconWeapon", 30},
};

// How much of its depth a weapon has sunk in on each impact frame. A weapon that is pulled out stays on the
// first.
constexpr double kSinking[] = {0, 0.45, 0.8, 1};
constexpr double kTendonLength = 5;
constexpr double kQuiverDamping = 12;  // The spring of a stuck weapon does not damp its swing.

// One file: drawings that share a canvas, outlines and points. The canvas is in the drawing's units, y down.
struct Item {
    // Not owned: the tree belongs to the drawings' store, which must outlive the item.
    const XmlElement* root = nullptr;
    Vec corner;
    Vec size;
    std::vector<Fixture> fixtures;
    // The outlines of a weapon that lies loose or is held; the solid ones serve if the file marks
    // none.
    std::vector<Fixture> fallenFixtures;
    std::map<std::string, Vec> points;

    std::string getViewBox() const { return fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y); }
    // A record whose origin is that point of the drawing.
    BodyRecord makeRecord(std::string id, const std::string& picture, const std::vector<Fixture>& outlines,
                          Vec origin = {}) const;
};

BodyRecord Item::makeRecord(std::string id, const std::string& picture, const std::vector<Fixture>& outlines,
                            Vec origin) const {
    BodyRecord record{.id = std::move(id),
                      .image = picture + ".png",
                      .linearDamping = 0.1,
                      .angularDamping = 1.5,
                      .fixtures = outlines};
    // The anchor is the origin's share of the canvas, from the left and from the bottom. With the
    // viewBox "-20 -60 40 80" and the origin at zero it is (20 / 40, 20 / 80), or (0.5, 0.25). The
    // corner's y is added, not subtracted, because it points down and the origin's y up.
    record.anchor = {(origin.x - corner.x) / size.x, (origin.y + corner.y + size.y) / size.y};
    // Outlines and points must move by the same origin as the anchor, or they would part from the
    // picture.
    for (Fixture& fixture : record.fixtures) {
        for (Vec& point : fixture.points) point = point - origin;
    }
    for (const auto& [name, point] : points) record.points[name] = point - origin;
    return record;
}

void readMark(const XmlElement& mark, Item& item, Problems& problems) {
    const std::string kind = mark.get("class");
    std::optional<Fixture> shape = readFixture(mark, problems);
    if (!shape) return;
    shape->isSensor = kind == "sensor";
    shape->restitution = 0.3;
    if (kind == "point") {
        // Whatever shape marks the point, its first point counts. A second mark of the same name
        // replaces the first.
        item.points[mark.get("data-name")] = shape->points.front();
    } else if (kind == "fallen") {
        item.fallenFixtures.push_back(*shape);
    } else if (kind == "solid" || kind == "sensor") {
        item.fixtures.push_back(*shape);
    } else {
        problems.report(mark.place, "a mark's class is solid, sensor, fallen or point");
    }
}

std::optional<Item> readItem(const XmlElement& root, Problems& problems) {
    const std::vector<Vec> box = parsePoints(root.get("viewBox"));
    const auto isWhole = [](double length) { return length >= 1 && length == std::floor(length); };
    // The parsed size has a negative height because its y is flipped, hence the minus. Whole
    // lengths are needed since they become the picture's size as integers.
    if (box.size() != 2 || !isWhole(box[1].x) || !isWhole(-box[1].y)) {
        problems.report(root.place, "an item needs a viewBox whose size is in whole points");
        return std::nullopt;
    }
    Item item{.root = &root, .corner = {box[0].x, -box[0].y}, .size = {box[1].x, -box[1].y}};
    for (const XmlElement& child : root.children) {
        // Children without a class, such as the drawings themselves, are passed over here and
        // taken up by addItem.
        if (child.find("class")) readMark(child, item, problems);
    }
    // Sensors are left out of this fallback, so a fallen item gets solid outlines alone.
    if (item.fallenFixtures.empty()) {
        for (const Fixture& fixture : item.fixtures) {
            if (!fixture.isSensor) item.fallenFixtures.push_back(fixture);
        }
    }
    return item;
}

Picture makePicture(const Item& item, const std::string& name, const std::string& markup,
                    const Place& source) {
    return Picture::fromSvg(name + ".png", static_cast<int>(item.size.x), static_cast<int>(item.size.y),
                            wrapSvg(markup, item.getViewBox()), source);
}

// The root's data-twins lists prefixes separated by spaces. A prefix that yields no twin is
// reported, and the rest are still tried.
void addWithTwins(Content& content, const Item& item, const Picture& picture) {
    content.gallery.add(picture);
    const std::string twins = item.root->get("data-twins", "game@150x_");
    for (const std::string_view prefix : split(twins, ' ')) {
        if (std::optional<Picture> twin = picture.makeTwin(std::string(prefix))) {
            content.gallery.add(std::move(*twin));
        } else {
            content.bakery.getProblems().report(item.root->place,
                                                "a twin needs a prefix like \"game@150x_\"");
        }
    }
}

// The drawing slides forward, and the canvas cuts off what has gone in.
void addImpactFrames(Content& content, const Item& item, const XmlElement& drawing, const std::string& art) {
    // A missing or unreadable depth counts as 0, which makes the frames all alike.
    const double depth = parseNumber(item.root->get("data-sinks", "0")).value_or(0);
    int number = 0;
    for (const double share : kSinking) {
        const std::string name = fmt::format("@effect_game_weapon{}_{:02}", drawing.get("id"), ++number);
        // Negative y is up in SVG, so the tip goes out through the canvas's top edge. With a depth
        // of 40 the shifts are 0, -18, -32 and -40.
        content.gallery.add(makePicture(
            item, name, fmt::format(R"svg(<g transform="translate(0 {})">{}</g>)svg", -depth * share, art),
            drawing.place));
    }
}

// Makes the picture with its twins, the impact frames and up to three records: thrown, dropped
// and, if the file marks a "grip", held. They share one picture and differ in outlines, origin and
// physics.
void addWeapon(Content& content, const Item& item, const XmlElement& drawing) {
    const std::string id = drawing.get("id");
    const std::string picture = "game_weapon" + id;
    const std::string art = content.drawings.flatten(drawing, {});
    addWithTwins(content, item, makePicture(item, picture, art, drawing.place));
    addImpactFrames(content, item, drawing, art);

    // The game moves a projectile itself, and hangs it by these two points when it sticks.
    BodyRecord thrown = item.makeRecord("throwWeapon" + id, picture, item.fixtures);
    thrown.gravityScale = 0;
    thrown.angularDamping = kQuiverDamping;
    // Without an "edge" mark the lookup creates one at the origin, and the tendon is then measured
    // from there.
    thrown.points["tendon"] = thrown.points["edge"] - Vec{0, kTendonLength};
    content.bodies.add(thrown, drawing.place);
    content.bodies.add(item.makeRecord("dropWeapon" + id, picture, item.fallenFixtures), drawing.place);

    // The projectile's origin appears at the held weapon's "edge".
    const auto grip = item.points.find("grip");
    if (grip == item.points.end()) return;
    BodyRecord held = item.makeRecord("weapon" + id, picture, item.fallenFixtures, grip->second);
    // Replaces the "edge" that makeRecord copied: here it is the drawing's origin as seen from the
    // grip. A grip at (0, -12) puts it at (0, 12).
    held.points["edge"] = Vec{} - grip->second;
    content.bodies.add(held, drawing.place);
}

// One file can describe several variants: "#" in the root's data-picture and data-record stands
// for the group's id, so "quiver#" with the id 2 gives "quiver2".
void addGear(Content& content, const Item& item, const XmlElement& drawing) {
    const auto fill = [&](const char* attribute) {
        return replaceAll(item.root->get(attribute), "#", drawing.get("id"));
    };
    const std::string picture = fill("data-picture");
    addWithTwins(content, item,
                 makePicture(item, picture, content.drawings.flatten(drawing, {}), drawing.place));
    content.bodies.add(item.makeRecord(fill("data-record"), picture, item.fixtures), drawing.place);
}

void addCards(Content& content, const Item& item, const XmlElement& drawing) {
    const std::string markup = content.drawings.flatten(drawing, {});
    for (const CardUse& use : kCardUses) {
        const int height = use.side + use.foot;
        Item canvas = item;
        // The canvas grows by the same share as the picture, so the drawing's scale stays and the
        // room is added below. For 96 points with a foot of 36 the factor is 132 / 96, and a
        // height of 100 becomes 137.5.
        canvas.size.y = item.size.y * height / use.side;
        content.gallery.add(Picture::fromSvg(use.prefix + drawing.get("id") + ".png", use.side, height,
                                             wrapSvg(markup, canvas.getViewBox()), drawing.place));
    }
}

void addItem(Content& content, const Item& item) {
    const XmlElement& root = *item.root;
    // Runs one of the functions above on each direct child group; marks and other elements are
    // skipped.
    const auto addEach = [&](auto add) {
        for (const XmlElement& child : root.children) {
            if (child.name == "g") add(content, item, child);
        }
    };
    const std::string kind = root.get("data-kind");
    if (kind == "weapon") {
        addEach(addWeapon);
    } else if (kind == "gear") {
        addEach(addGear);
    } else if (kind == "cards") {
        addEach(addCards);
    } else if (kind == "record") {
        // Makes a body for a picture that is named but not drawn here.
        content.bodies.add(item.makeRecord(root.get("data-record"), root.get("data-picture"), item.fixtures),
                           root.place);
    } else {
        content.bakery.getProblems().report(root.place, "data-kind is weapon, gear, record or cards");
    }
}

}  // namespace

void readItems(Content& content) {
    Problems& problems = content.bakery.getProblems();
    for (const std::string& path : listFiles(content.bakery.getContentFolder() + "/items", ".svg")) {
        const XmlElement* root = content.drawings.open(path);
        // A file that cannot be opened or has no usable viewBox is skipped, and the others are
        // still read.
        const std::optional<Item> item = root ? readItem(*root, problems) : std::nullopt;
        if (item) addItem(content, *item);
    }
}

}  // namespace bake
