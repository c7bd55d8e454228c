// Reads what is on the play field. Nothing here needs the test framework.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

class MapLayer;
class XQActor;

// Null outside the play scene.
MapLayer* findMap();

// The live actors whose body identifier begins with the prefix, oldest first.
std::vector<XQActor*> findActors(const MapLayer& map, std::string_view prefix);

// Where its body is, in the map's pixels.
engine::Vec2 getPlaceOf(const XQActor& actor);
