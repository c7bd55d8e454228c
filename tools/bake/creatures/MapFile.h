// Writes the format that assemble files and level files share: placed items, and the joints between them.
#pragma once

#include <string>

#include "bake/creatures/Creature.h"

namespace bake {

// Every part's record has this point at its origin.
constexpr const char* kPivotPoint = "pivot";

// The point that a spring of `part` has on both of the bodies that it joins.
std::string getSpringPoint(const Part& part, std::size_t index);

// What the records and items of a look call a part, and its picture.
std::string getRecordId(const Creature& creature, const Look& look, const Part& part);
std::string getPictureName(const Creature& creature, const Look& look, const Part& part,
                           const std::string& prefix = "game_");

class MapFile {
public:
    // Starts with the creature's parts in the rest pose, and their joints.
    MapFile(const Creature& creature, const Look& look);

    void addItem(const std::string& displayId, const std::string& bodyId, const std::string& image = "",
                 Vec position = {});

    // Holds the end item's centre to the start, which is given as "item.point", and keeps it from turning.
    void pin(const std::string& start, const std::string& end);

    std::string getText() const;

private:
    void addJoint(const char* type, const std::string& start, const std::string& end,
                  const std::string& settings);
    void addHinge(const std::string& start, const std::string& end, AngleRange range);
    void addJoints(const Creature& creature, const Figure& figure, const Part& part);

    std::string items;
    std::string joints;
    int itemCount = 0;
};

}  // namespace bake
