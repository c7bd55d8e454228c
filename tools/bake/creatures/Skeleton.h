// The moving parts of a creature, and the numbered channels through which poses and keys set them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/creatures/Geometry.h"

namespace bake {

struct AngleRange {
    double lower = -360;
    double upper = 360;

    bool isOpen() const { return upper - lower >= 720; }
    double clamp(double angle) const { return isOpen() ? angle : std::clamp(angle, lower, upper); }
};

struct Bone {
    std::string name;
    std::string spriteName;  // What the clip file calls it.
    std::optional<std::size_t> parent;
    Vec pivot;
    AngleRange range;  // Of its angle against its parent.
    bool hasAbsoluteAngle = false;
};

// Bones, each the child of the one before, whose first two bend to put the last on a mark.
struct Limb {
    std::string name;
    std::vector<std::size_t> bones;
    int bend = 1;     // 1 when the second bone folds counter-clockwise.
    double give = 0;  // How far the first bone may slide towards a mark that is out of reach.
    double hock = 0;  // Degrees that the third bone turns for each pixel by which the limb is drawn in.
};

// Bones, each the child of the one before, that trail behind what carries them.
struct Chain {
    std::string name;
    std::vector<std::size_t> bones;
    double lag = 0;  // Frames a link.
};

enum class Axis { x, y, r, free };

struct Skeleton {
    static constexpr std::size_t kAxisCount = 4;

    std::vector<Bone> bones;  // Parents come before their children.
    std::vector<Limb> limbs;
    std::vector<Chain> chains;

    std::size_t getChannelCount() const { return (bones.size() + limbs.size()) * kAxisCount; }
    static std::size_t getBoneChannel(std::size_t bone, Axis axis) {
        return bone * kAxisCount + static_cast<std::size_t>(axis);
    }
    std::size_t getLimbChannel(std::size_t limb, Axis axis) const {
        return getBoneChannel(bones.size() + limb, axis);
    }
};

// The index of the first of `things` that has the name.
template <class Thing>
std::optional<std::size_t> findNamed(const std::vector<Thing>& things, std::string_view name) {
    for (std::size_t i = 0; i < things.size(); ++i) {
        if (things[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace bake
