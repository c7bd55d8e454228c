// The names that everything on the play field shares: collision bits, drawing depths and the ground line.
#pragma once

#include "engine/scene/Director.h"

// Collision categories. Two bodies meet only when each one's mask holds the other's category.
struct Category {
    static constexpr int plain = 1;
    // The lanes are floors for a dead animal's parts, one for each side, so that it lies in perspective.
    static constexpr int farLane = 2;
    static constexpr int middleLane = 4;
    static constexpr int nearLane = 8;
    static constexpr int ground = 16;
    static constexpr int hunter = 32;
    static constexpr int weapon = 64;
    static constexpr int animal = 128;
    static constexpr int weakPoint = 256;
};

// The collision masks that more than one kind of body wears.
struct Mask {
    // Passes through both creatures: the hunter's parts, and a weapon that is held, stuck or spent.
    static constexpr int groundOnly = Category::plain | Category::ground;
    // A weapon that bounced off without a hit may still tumble over the animal.
    static constexpr int fallingWeapon = groundOnly | Category::animal;
    static constexpr int flyingWeapon = fallingWeapon | Category::weakPoint;
};

// Z orders within the map, from back to front.
struct Depth {
    static constexpr int shadow = -8000;
    static constexpr int backdrop = -7900;
    static constexpr int farLimb = -7000;
    static constexpr int trunk = -6000;
    static constexpr int animal = -5000;
    static constexpr int nearLimb = -4000;
    static constexpr int hunter = -3000;
    static constexpr int fallenWeapon = -2000;
    static constexpr int flyingWeapon = -1000;
    static constexpr int foreground = 0;
    static constexpr int effect = 1000;
};

constexpr float kAnimalMaxScale = 2.4F;

// The height on which the animal stands and the shadows lie, in the map's pixels.
inline float getGroundLine() {
    return engine::windowSize().height / 2 - 92;
}
