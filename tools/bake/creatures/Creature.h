// Everything that one folder of content/creatures says, read, checked and animated.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/creatures/Animator.h"
#include "bake/creatures/Figure.h"

namespace bake {

struct Look {
    Figure figure;
    std::string suffix;
    std::map<std::string, double> scalesByPrefix;  // A picture of each part for each.
    bool isPicturesOnly = false;
    int room = 0;  // Pixels that a round with this look starts it further off.
};

struct Label {
    std::string name;
    Place place;
    std::vector<Frame> frames;
    std::vector<FrameSpan> strikes;
    double travel = 0;  // Pixels that the game moves the creature for one pass, at scale 1.

    bool strikesAt(int frame) const;
};

// What all of a creature's bodies have in common.
struct Material {
    double friction = 0;
    double restitution = 0;
    double linearDamping = 0;
    double angularDamping = 0;
};

struct Creature {
    std::string id;
    bool isCentred = false;
    Material material;
    std::vector<Look> looks;
    Skeleton skeleton;
    std::vector<Label> labels;

    // The name that the game knows a part by, whatever the look.
    std::string getBodyId(const Part& part) const {
        return part.kind == PartKind::body ? id + part.name : part.name;
    }
};

// Reports whatever is wrong. Empty when that leaves nothing to show.
std::optional<Creature> readCreature(const std::string& folder, Content& content);

}  // namespace bake
