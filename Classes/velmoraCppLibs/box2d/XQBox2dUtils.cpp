/*
 * Turns fixture records into Box2D fixtures, and reads or changes bodies as a whole.
 * applyFixtureDataVec picks a builder by the fixture's type; the builder scales the pixels,
 * converts them to metres and passes a finished shape to addFixture, which copies the material and
 * filter. Polygons and moving boxes are checked for area first, because Box2D asserts on shapes
 * without any. No state is kept between calls: everything lives in the records, the bodies and
 * their world.
 */
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

constexpr int kCurveSegments = 5;

// The next fixture is read after the change has run, so a change must not destroy the fixture it
// is given.
template <class Change>
void changeFixtures(b2Body* body, Change change) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) change(*fixture);
}

// Whether three of the points make a triangle that Box2D can tell from a line.
bool hasArea(const std::vector<b2Vec2>& points) {
    // Every order of three points is tried, so it does not matter which way round the polygon was
    // drawn: one of the orders is counter-clockwise and gives a positive cross product. Fewer than
    // three different points never pass.
    for (const b2Vec2& a : points) {
        for (const b2Vec2& b : points) {
            for (const b2Vec2& c : points) {
                const float longest = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
                // The cross product is the longest side times the height above it, so this
                // compares the height with the slop. With a slop of 0.005, the points (0, 0), (1,
                // 0) and (0.5, 0.001) give 0.001 and fail; a height of 0.01 passes.
                if (b2Cross(b - a, c - a) > longest * b2_linearSlop) return true;
            }
        }
    }
    return false;
}

void addFixture(b2Body* body, const XQFixtureData& data, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = data.getDensity();
    definition.friction = data.getFriction();
    definition.restitution = data.getRestitution();
    definition.isSensor = data.getIsSensor();
    // Only the low 16 bits survive, so a mask of -1 becomes 65535 and accepts every category.
    definition.filter.categoryBits = static_cast<uint16>(data.getCategoryBits());
    definition.filter.maskBits = static_cast<uint16>(data.getMaskBits());
    definition.filter.groupIndex = static_cast<int16>(data.getGroupIndex());
    // The address of the record itself, not a copy: the record must outlive any use of this
    // pointer.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&data);
    // Box2D clones the shape, which is why the builders can pass one from their own stack.
    body->CreateFixture(&definition);
}

void addEdges(b2Body* body, const XQFixtureData& data, float scale) {
    const auto points = XQBox2dUtils::getPointVecFromShapeDataVec(data.getShapeDataVec());
    // Each neighbouring pair becomes a fixture of its own, all with the same record: four points
    // make three edges, and a single point makes none. The line stays open unless the last point
    // repeats the first.
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(points[i - 1] * scale), toMetres(points[i] * scale));
        addFixture(body, data, edge);
    }
}

void addPolygon(b2Body* body, const XQFixtureData& data, float scale) {
    std::vector<b2Vec2> vertices;
    for (const auto& shape : data.getShapeDataVec()) {
        // Box2D takes no more corners than this, so the points after the limit are dropped and the
        // first ones make the polygon.
        if (vertices.size() == b2_maxPolygonVertices) break;
        vertices.push_back(toMetres(shape->getPosition() * scale));
    }
    if (!hasArea(vertices)) {
        engine::logError("Fixture {} is left out: its polygon has no area", data.getIndex());
        return;
    }
    b2PolygonShape polygon;
    // Box2D builds the convex hull of the points, so their order is free, but a corner that points
    // inwards is lost.
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    addFixture(body, data, polygon);
}

void addCircle(b2Body* body, const XQFixtureData& data, float scale) {
    // There must be a first shape, which applyFixtureDataVec ensures by skipping empty fixtures.
    // Further shapes are ignored.
    const XQShapeData& shape = *data.getShapeDataVec().front();
    b2CircleShape circle;
    circle.m_radius = shape.getRadius() * scale / kPixelsPerMetre;
    circle.m_p = toMetres(shape.getPosition() * scale);
    addFixture(body, data, circle);
}

void addBox(b2Body* body, const XQFixtureData& data, float scale) {
    const XQShapeData& shape = *data.getShapeDataVec().front();
    // SetAsBox expects half extents, hence half the scale: 64 by 32 pixels at scale 1 become 32 by
    // 16 before the conversion.
    const b2Vec2 half = toMetres(engine::Vec2{shape.getSize().width, shape.getSize().height} * (scale / 2));
    // A static body's mass is never computed, so its box may be empty.
    if (body->GetType() != b2_staticBody && !(half.x * half.y > b2_epsilon)) {
        // The condition is a negated "greater than", so a size that is not a number ends here too.
        engine::logError("Fixture {} is left out: its box has no area", data.getIndex());
        return;
    }
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, toMetres(shape.getPosition() * scale),
                 XQMathUtils::toRadians(shape.getAngle()));
    addFixture(body, data, box);
}

}  // namespace

int XQBox2dUtils::getJointCount(const b2Body* body) {
    int count = 0;
    for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) ++count;
    return count;
}

float XQBox2dUtils::getBodyMass(const b2Body* body) {
    return body->GetMass();
}

float XQBox2dUtils::getConnectedBodyMass(const b2Body* body) {
    float mass = body->GetMass();
    // A body of mass 2 with two joints to the same body of mass 3 gives 8. Static and kinematic
    // neighbours add 0.
    for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
        mass += edge->other->GetMass();
    return mass;
}

b2Vec2 XQBox2dUtils::getForceForGravityFree(const b2Body* body) {
    // With mass 2 and gravity (0, -10) this is (0, 20). Box2D normally clears forces after a step,
    // so the force has to be applied again for each one.
    return -body->GetMass() * body->GetWorld()->GetGravity();
}

bool XQBox2dUtils::getIsPointInBody(b2Vec2 point, const b2Body* body) {
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Edges have no inside, so a body made only of edges contains no point.
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

void XQBox2dUtils::setCollisionFilter(b2Body* body, int categoryBits, int maskBits) {
    changeFixtures(body, [=](b2Fixture& fixture) {
        // Starting from the present filter keeps the fixture's group index.
        b2Filter filter = fixture.GetFilterData();
        filter.categoryBits = static_cast<uint16>(categoryBits);
        filter.maskBits = static_cast<uint16>(maskBits);
        fixture.SetFilterData(filter);
    });
}

void XQBox2dUtils::setBodyDensity(float density, b2Body* body) {
    changeFixtures(body, [=](b2Fixture& fixture) { fixture.SetDensity(density); });
    // Setting a density does not touch the body's mass, which would stay at its old value without
    // this.
    body->ResetMassData();
}

// Contacts that exist already keep the friction they were made with.
void XQBox2dUtils::setBodyFriction(float friction, b2Body* body) {
    changeFixtures(body, [=](b2Fixture& fixture) { fixture.SetFriction(friction); });
    body->ResetMassData();
}

void XQBox2dUtils::setBodyRestitution(float restitution, b2Body* body) {
    changeFixtures(body, [=](b2Fixture& fixture) { fixture.SetRestitution(restitution); });
    body->ResetMassData();
}

void XQBox2dUtils::setBodySensor(bool isSensor, b2Body* body) {
    changeFixtures(body, [=](b2Fixture& fixture) { fixture.SetSensor(isSensor); });
}

void XQBox2dUtils::applyForce(engine::Vec2 force, b2Body* body, float angle) {
    // A force through the centre of mass moves the body without turning it.
    applyForce(force, body, angle, body->GetWorldCenter());
}

void XQBox2dUtils::applyForce(engine::Vec2 force, b2Body* body, float angle, b2Vec2 point) {
    // The minus sign makes the turn clockwise: a force of (1, 0) at 90 degrees becomes (0, -1).
    const engine::Vec2 turned = XQMathUtils::getRotatePoint(force, -XQMathUtils::toRadians(angle));
    body->ApplyForce({turned.x, turned.y}, point, true);
}

void XQBox2dUtils::applyFixtureDataVec(const XQFixtureDataVec& fixtures, b2Body* body, float scale) {
    for (const auto& fixture : fixtures) {
        // The circle and box builders read the first shape without checking, so empty fixtures
        // must stop here.
        if (fixture->getShapeDataVec().empty()) continue;
        // These names must match the ones XQBodyData writes. Any other type adds no fixture and
        // logs nothing.
        const std::string& type = fixture->getShapeType();
        if (type == "edge") {
            addEdges(body, *fixture, scale);
        } else if (type == "polygon") {
            addPolygon(body, *fixture, scale);
        } else if (type == "circle") {
            addCircle(body, *fixture, scale);
        } else if (type == "box") {
            addBox(body, *fixture, scale);
        }
    }
}

std::vector<engine::Vec2> XQBox2dUtils::getPointVecFromShapeDataVec(const XQShapeDataVec& shapes) {
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A curve needs a point on either side, so the first record counts as an ordinary point
        // whatever its mode, and so do both records of a pair.
        const bool isControl = i > 0 && shapes.size() > 2 && shapes[i]->getMode() == "control";
        if (!isControl) {
            points.push_back(shapes[i]->getPosition());
        } else if (i + 1 < shapes.size()) {
            // The next record ends the curve even if it is a control point too: of anchor,
            // control, control, anchor, the first three make the curve and a straight line leads
            // to the last. A control point at the very end is dropped.
            const auto curve =
                XQMathUtils::getBezierPointVector(shapes[i - 1]->getPosition(), shapes[i]->getPosition(),
                                                  shapes[i + 1]->getPosition(), kCurveSegments);
            // The curve starts at the previous record, which is already in the list, so its first
            // point is skipped; a doubled point would make an edge of no length.
            points.insert(points.end(), curve.begin() + 1, curve.end());
            ++i;  // The curve ends on the next record.
        }
    }
    return points;
}

b2DistanceJoint* XQBox2dUtils::createDistanceJoint(b2Body* bodyA, b2Body* bodyB, b2Vec2 anchorA,
                                                   b2Vec2 anchorB, const xqSpringData& spring) {
    if (bodyA == bodyB) return nullptr;
    b2DistanceJointDef definition;
    definition.Initialize(bodyA, bodyB, anchorA, anchorB);
    definition.collideConnected = spring.collideConnected;
    // Initialize has set the lengths to the present distance between the anchors, so the wanted
    // length must be written after it.
    definition.length = spring.length;
    if (spring.frequencyHz > 0) {
        b2LinearStiffness(definition.stiffness, definition.damping, spring.frequencyHz, spring.dampingRatio,
                          bodyA, bodyB);
        // Initialize also fixes the lower limit at that distance; 0 lets the spring be pressed
        // together.
        definition.minLength = 0;
        // Box2D divides the slack by the time step and multiplies it by the mass, which is 0 between two
        // kinematic bodies: without a finite limit that is infinity times 0.
        constexpr float kLongestSpring = 10000;  // Metres.
        definition.maxLength = kLongestSpring;
    } else {
        // Equal limits leave no slack, which makes the joint a rod.
        definition.minLength = definition.maxLength = spring.length;
    }
    // The world owns the joint and destroys it along with either body, so a kept pointer can
    // outlive it.
    return static_cast<b2DistanceJoint*>(bodyA->GetWorld()->CreateJoint(&definition));
}
