#include "BareWorld.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

template <class Definition, class Joint>
Definition copyAnchors(const Joint& joint) {
    Definition definition;
    definition.localAnchorA = joint.GetLocalAnchorA();
    definition.localAnchorB = joint.GetLocalAnchorB();
    return definition;
}

// A revolute and a prismatic joint both have a reference angle, a limit and a motor.
template <class Definition, class Joint>
Definition copyPivot(const Joint& joint) {
    auto definition = copyAnchors<Definition>(joint);
    definition.referenceAngle = joint.GetReferenceAngle();
    definition.enableLimit = joint.IsLimitEnabled();
    definition.enableMotor = joint.IsMotorEnabled();
    definition.motorSpeed = joint.GetMotorSpeed();
    return definition;
}

b2RevoluteJointDef copyDefinition(const b2RevoluteJoint& joint) {
    auto definition = copyPivot<b2RevoluteJointDef>(joint);
    definition.lowerAngle = joint.GetLowerLimit();
    definition.upperAngle = joint.GetUpperLimit();
    definition.maxMotorTorque = joint.GetMaxMotorTorque();
    return definition;
}

b2PrismaticJointDef copyDefinition(const b2PrismaticJoint& joint) {
    auto definition = copyPivot<b2PrismaticJointDef>(joint);
    definition.localAxisA = joint.GetLocalAxisA();
    definition.lowerTranslation = joint.GetLowerLimit();
    definition.upperTranslation = joint.GetUpperLimit();
    definition.maxMotorForce = joint.GetMaxMotorForce();
    return definition;
}

b2DistanceJointDef copyDefinition(const b2DistanceJoint& joint) {
    auto definition = copyAnchors<b2DistanceJointDef>(joint);
    definition.length = joint.GetLength();
    definition.minLength = joint.GetMinLength();
    definition.maxLength = joint.GetMaxLength();
    definition.stiffness = joint.GetStiffness();
    definition.damping = joint.GetDamping();
    return definition;
}

}  // namespace

BareWorld::BareWorld(b2World& original) : world(original.GetGravity()) {
    world.SetAllowSleeping(original.GetAllowSleeping());
    world.SetWarmStarting(original.GetWarmStarting());
    world.SetContinuousPhysics(original.GetContinuousPhysics());
    world.SetSubStepping(original.GetSubStepping());
    for (const b2Body* body = original.GetBodyList(); body; body = body->GetNext()) copyBody(*body);
    for (b2Joint* joint = original.GetJointList(); joint; joint = joint->GetNext()) copyJoint(*joint);
}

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
        copy->CreateFixture(&shape);
    }
    // The game may have set a mass that its fixtures do not give.
    if (original.GetType() == b2_dynamicBody) {
        b2MassData mass;
        original.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    bodies.emplace_back(&original, copy);
    if (original.GetType() == b2_kinematicBody) kinematicBodies.emplace_back(&original, copy);
}

b2Body* BareWorld::getCopyOf(const b2Body* original) const {
    return std::ranges::find(bodies, original, &std::pair<const b2Body*, b2Body*>::first)->second;
}

void BareWorld::copyJoint(b2Joint& original) {
    const auto join = [&](auto definition) {
        definition.bodyA = getCopyOf(original.GetBodyA());
        definition.bodyB = getCopyOf(original.GetBodyB());
        definition.collideConnected = original.GetCollideConnected();
        world.CreateJoint(&definition);
    };
    switch (original.GetType()) {
        case e_revoluteJoint: join(copyDefinition(static_cast<b2RevoluteJoint&>(original))); break;
        case e_distanceJoint: join(copyDefinition(static_cast<b2DistanceJoint&>(original))); break;
        case e_prismaticJoint: join(copyDefinition(static_cast<b2PrismaticJoint&>(original))); break;
        default: engine::logErrorOnce("The bare world has no copy for a joint of this type"); break;
    }
}
