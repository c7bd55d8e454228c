// The numbers of the hit rules that decide what a hit counts for, so that each is stated once and a test
// can hold it.
#pragma once

#include "animals/Species.h"
#include "engine/core/Geometry.h"

// A hit on a part whose roles make it a headshot deals this many times the weapon's power.
inline constexpr int kHeadshotFactor = 3;

// Whether a weak point that the weapon has flown through lies near enough to the point of its hit to be
// taken. The reach, in pixels, grows with the animal's scale.
bool getIsWithinReach(engine::Vec2 weakPoint, engine::Vec2 hitPoint, float animalScale);

// How a window's knock sends the hunter or a weapon in the ground flying, in metres a second. `growFactor`
// runs from 0 for the smallest animal to 1 for the largest.
engine::Vec2 getKnockVelocity(Knock knock, float growFactor);
