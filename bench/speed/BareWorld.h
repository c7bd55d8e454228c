// A copy of a round's physics world with nothing of the game around it: the same bodies, fixtures and
// joints, no listener. Stepped once, it is the least that a tick of that round could cost.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

class BareWorld {
public:
    explicit BareWorld(b2World& original);

    // Poses each kinematic body where its original now stands, as the game poses its parts, and steps.
    void poseAndStep(float seconds, int velocityIterations, int positionIterations);
    // Collides without moving, so that the timed step finds its contacts already made.
    void prepare() { world.Step(0, 1, 1); }

private:
    void copyBody(const b2Body& original);
    void copyJoint(b2Joint& original);
    b2Body* getCopyOf(const b2Body* original) const;

    b2World world;
    std::vector<std::pair<const b2Body*, b2Body*>> bodies;  // The original and its copy.
    std::vector<std::pair<const b2Body*, b2Body*>> kinematicBodies;
};
