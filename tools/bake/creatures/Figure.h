// A creature's drawing, taken apart. Every position is in the rest pose, from the clip's origin, y up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/creatures/BodyRecord.h"

namespace bake {

struct Content;

enum class PartKind { body, prop, sensor };

struct Spring {
    std::string otherPart;
    Vec position;
};

struct Box {
    Vec lower;
    Vec upper;
};

struct Part {
    std::string name;
    Place place;
    PartKind kind = PartKind::body;
    std::string parent;
    bool hasJoint = false;
    Vec pivot;
    std::string art;  // Plain SVG markup.
    Box ink;          // Around the art, in whole points.
    std::vector<Fixture> fixtures;
    std::map<std::string, Vec> points;
    std::vector<Spring> springs;
    std::map<std::string, Vec> weakPlaces;
    std::optional<Vec> bubble;
};

struct Figure {
    std::vector<Part> parts;  // Back to front.

    const Part* find(std::string_view name) const;
    const Part* findParent(const Part& part) const { return find(part.parent); }

    // The game's joint limits expect chains to run from the head to the body, and from there outwards.
    bool isJoinedHeadFirst(const Part& part) const;
};

// Pivots and parents that the drawing leaves out are those of `model`, which may be null.
std::optional<Figure> readFigure(const std::string& path, const Figure* model, Content& content);

// A document that shows the art within `box`.
std::string frameArt(const std::string& art, const Box& box);

}  // namespace bake
