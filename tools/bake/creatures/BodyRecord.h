// The physics bodies of every kind of content, gathered into the game's one body data file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Bakery.h"
#include "bake/core/Xml.h"
#include "bake/creatures/Geometry.h"

namespace bake {

// A polygon, or a circle when it has a radius.
struct Fixture {
    Outline points;  // A circle has one, its centre.
    double radius = 0;
    bool isSensor = false;
    double density = 1;
    double friction = 0.6;
    double restitution = 0.1;
};

// Lengths are design pixels from the body's origin, y up.
struct BodyRecord {
    std::string id;
    std::string image;
    Vec anchor{0.5, 0.5};  // Where the origin lies in the image, from its lower left corner.
    bool isDynamic = true;
    double gravityScale = 1;
    double linearDamping = 0;
    double angularDamping = 0;
    bool allowSleep = true;
    std::map<std::string, Vec> points;
    std::vector<Fixture> fixtures;
};

class BodyTable {
public:
    explicit BodyTable(Problems& problems) : problems(problems) {}

    // Reports an identifier that is taken, and shapes that Box2D would refuse.
    void add(const BodyRecord& record, const Place& source);

    // Call once, after the last record has been added.
    void addJob(Bakery& bakery) const;

private:
    Problems& problems;
    std::map<std::string, std::string> markupById;
};

// Reads a <polygon> or <circle>, turning the drawing's y to run up. Reports what is not a sound shape.
std::optional<Fixture> readFixture(const XmlElement& element, Problems& problems);

// Reads "x y" or "x,y x,y ...", turning y likewise. Empty when the text is anything else.
std::vector<Vec> parsePoints(const std::string& text);

// At most `decimals` decimals, and no needless ones.
std::string formatNumber(double value, int decimals = 2);

}  // namespace bake
