/*
 * Copies a Box2D world, with its settings, bodies, fixtures and joints, into a second one that is
 * stepped on its own. Each copied body is kept beside its original: the joints need the pairs to
 * find their bodies, and poseAndStep() reads the kinematic originals again before each step. The
 * original bodies must therefore outlive their use here. Dynamic bodies are copied once and then
 * move by the copy's own physics.
 */
#include "BareWorld.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"

namespace {

// Revolute and prismatic joints share a reference angle, a limit and a motor, which the one measures in
// angles and torque and the other in translations and force.
template <class Definition, class Joint>
Definition copyDefinition(const b2Joint& original) {
    // The cast is unchecked, so Joint must be the joint's real type; the switch in copyJoint()
    // sees to that. The bodies are left unset here, for copyJoint() to fill in.
    const auto& joint = static_cast<const Joint&>(original);
    Definition definition;
    definition.localAnchorA = joint.GetLocalAnchorA();
    definition.localAnchorB = joint.GetLocalAnchorB();
    // Decided at compile time, because the definitions have different members: a branch for
    // another joint type would not compile.
    if constexpr (std::is_same_v<Joint, b2DistanceJoint>) {
        definition.length = joint.GetLength();
        definition.minLength = joint.GetMinLength();
        definition.maxLength = joint.GetMaxLength();
        definition.stiffness = joint.GetStiffness();
        definition.damping = joint.GetDamping();
    } else {
        definition.referenceAngle = joint.GetReferenceAngle();
        definition.enableLimit = joint.IsLimitEnabled();
        definition.enableMotor = joint.IsMotorEnabled();
        definition.motorSpeed = joint.GetMotorSpeed();
    }
    if constexpr (std::is_same_v<Joint, b2RevoluteJoint>) {
        definition.lowerAngle = joint.GetLowerLimit();
        definition.upperAngle = joint.GetUpperLimit();
        definition.maxMotorTorque = joint.GetMaxMotorTorque();
    } else if constexpr (std::is_same_v<Joint, b2PrismaticJoint>) {
        definition.localAxisA = joint.GetLocalAxisA();
        definition.lowerTranslation = joint.GetLowerLimit();
        definition.upperTranslation = joint.GetUpperLimit();
        definition.maxMotorForce = joint.GetMaxMotorForce();
    }
    return definition;
}

}  // namespace

BareWorld::BareWorld(b2World& original) : world(original.GetGravity()) {
    world.SetAllowSleeping(original.GetAllowSleeping());
    world.SetWarmStarting(original.GetWarmStarting());
    world.SetContinuousPhysics(original.GetContinuousPhysics());
    world.SetSubStepping(original.GetSubStepping());
    // Bodies before joints, since a joint can be made only between bodies that already have their
    // copies.
    for (const b2Body* body = original.GetBodyList(); body; body = body->GetNext()) copyBody(*body);
    for (b2Joint* joint = original.GetJointList(); joint; joint = joint->GetNext()) copyJoint(*joint);
}

// Moves the kinematic copies to where their originals stand now, before the step, so that the step
// meets them at their current pose. The list was made at construction, so a body that turns
// kinematic later is not followed.
void BareWorld::poseAndStep(float seconds, int velocityIterations, int positionIterations) {
    for (const auto& [original, copy] : kinematicBodies)
        copy->SetTransform(original->GetPosition(), original->GetAngle());
    world.Step(seconds, velocityIterations, positionIterations);
}

void BareWorld::copyBody(const b2Body& original) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.angle = original.GetAngle();
    definition.linearVelocity = original.GetLinearVelocity();
    definition.angularVelocity = original.GetAngularVelocity();
    definition.linearDamping = original.GetLinearDamping();
    definition.angularDamping = original.GetAngularDamping();
    definition.allowSleep = original.IsSleepingAllowed();
    definition.awake = original.IsAwake();
    definition.fixedRotation = original.IsFixedRotation();
    definition.bullet = original.IsBullet();
    definition.enabled = original.IsEnabled();
    definition.gravityScale = original.GetGravityScale();
    b2Body* copy = world.CreateBody(&definition);

    for (const b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        shape.shape = fixture->GetShape();
        shape.density = fixture->GetDensity();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        shape.restitutionThreshold = fixture->GetRestitutionThreshold();
        shape.isSensor = fixture->IsSensor();
        shape.filter = fixture->GetFilterData();
        // Box2D clones the shape here, so the copy does not share it with the original fixture.
        copy->CreateFixture(&shape);
    }
    // The game may have set a mass that its fixtures do not give.
    if (original.GetType() == b2_dynamicBody) {
        b2MassData mass;
        original.GetMassData(&mass);
        // Has to follow the fixtures, as creating one with a density works out the body's mass
        // anew and would overwrite this. Box2D takes a set mass for dynamic bodies only, hence the
        // condition.
        copy->SetMassData(&mass);
    }
    bodies.emplace_back(&original, copy);
    // Kept in a list of their own as well, so that each step walks only the bodies it has to move.
    if (original.GetType() == b2_kinematicBody) kinematicBodies.emplace_back(&original, copy);
}

// The search result is used without a check, so the body must already have gone through
// copyBody(). The search is linear, and runs twice for each joint, during construction only.
b2Body* BareWorld::getCopyOf(const b2Body* original) const {
    return std::ranges::find(bodies, original, &std::pair<const b2Body*, b2Body*>::first)->second;
}

void BareWorld::copyJoint(b2Joint& original) {
    // Fills in what all joint definitions share. It is generic and takes the definition by value,
    // so each case below passes its own type and CreateJoint() gets the full definition through
    // the base pointer.
    const auto join = [&](auto definition) {
        definition.bodyA = getCopyOf(original.GetBodyA());
        definition.bodyB = getCopyOf(original.GetBodyB());
        definition.collideConnected = original.GetCollideConnected();
        world.CreateJoint(&definition);
    };
    switch (original.GetType()) {
        case e_revoluteJoint: join(copyDefinition<b2RevoluteJointDef, b2RevoluteJoint>(original)); break;
        case e_distanceJoint: join(copyDefinition<b2DistanceJointDef, b2DistanceJoint>(original)); break;
        case e_prismaticJoint: join(copyDefinition<b2PrismaticJointDef, b2PrismaticJoint>(original)); break;
        // A joint of another type is left out and logged; the copying goes on, with its two bodies
        // not joined.
        default: engine::logErrorOnce("The bare world has no copy for a joint of this type"); break;
    }
}
