// Finds the throw that does most for a round, by trying the dotted guide at many angles and powers.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/kWeaponData.h"
#include "engine/core/Geometry.h"

class MapLayer;
class XQActor;

struct Throw {
    float angle = 70;  // Degrees from straight up, 10 to 110.
    float power = 8;   // Up to 8.
};

// It looks at the field once, when it is made, which should be with the weapon drawn back.
class ThrowPlanner {
public:
    // Where a flight first meets the animal.
    struct Impact {
        const XQActor* part = nullptr;
        engine::Vec2 point;
        bool isHard = false;
        int ticks = 0;  // Of flight.
    };
    using Worth = std::function<float(const Impact&)>;

    // `animalSpeed` is in pixels a tick; the throw is to leave in `ticksToRelease`.
    explicit ThrowPlanner(MapLayer& map, float animalSpeed = 0, int ticksToRelease = 0);

    // Weak points first, then the head. Nothing when no throw would be of use.
    std::optional<Throw> findBest() const;
    // The hit that lands soonest, wherever it lands.
    std::optional<Throw> findQuickest() const;
    // The throw whose near misses are worth most, too.
    std::optional<Throw> findBest(const Worth& getWorth) const;

private:
    std::optional<Impact> trace(Throw attempt) const;
    std::optional<Impact> findImpact(engine::Vec2 from, engine::Vec2 to) const;
    float getUsualWorth(const Impact& impact) const;

    MapLayer& map;
    kWeaponData weapon;
    float animalSpeed;
    int ticksToRelease;
    engine::Rect animalBounds;
    std::vector<engine::Vec2> weakPoints;
};
