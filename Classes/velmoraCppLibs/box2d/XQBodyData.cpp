/*
 * Builds a live Box2D body from a record of plain values, and edits the fixture and shape records
 * that the build reads. The per-fixture edits go through findFixture, which turns an index into a
 * record or null, and the shape edits go on through placeShape, which also sets the type of the
 * whole fixture. Box2D receives copies of the numbers, so an edit after the build shows only in
 * bodies that are built later.
 */
#include "velmoraCppLibs/box2d/XQBodyData.h"

#include <algorithm>

#include <box2d/b2_world.h>

#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

b2Body* XQBodyData::getCreateBodyFromWorld(b2World* world) const {
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(userData);
    definition.type = bodyType;
    definition.allowSleep = allowSleep;
    definition.fixedRotation = fixedRotation;
    definition.bullet = bullet;
    definition.gravityScale = gravityScale;
    // Box2D aborts on a negative damping.
    definition.angularDamping = std::max(0.0F, angularDamping);
    definition.linearDamping = std::max(0.0F, linearDamping);
    // The scale is applied in pixels, before the conversion: a position of (100, 40) at scale 2
    // becomes (200, 80) pixels and then metres. The angle is not scaled.
    definition.position = toMetres(position * bodyScale);
    definition.angle = XQMathUtils::toRadians(rotation);

    // Box2D refuses new bodies while the world is inside a step, so this must not be reached from
    // a contact callback.
    b2Body* body = world->CreateBody(&definition);
    // The fixtures come last because they need the finished body: the box builder reads its type
    // to decide whether an empty box is acceptable.
    XQBox2dUtils::applyFixtureDataVec(fixtureDataVec, body, bodyScale);
    return body;
}

void XQBodyData::addFixture() {
    engine::Retained<XQFixtureData> fixture = engine::make<XQFixtureData>();
    // The size before the push is the new record's own position, so the third fixture gets index
    // 2.
    fixture->setIndex(static_cast<int>(fixtureDataVec.size()));
    fixtureDataVec.push_back(std::move(fixture));
}

// Asking can change the record: when there are no fixtures, one is added and the answer is 0.
int XQBodyData::getLastFixtureIndex() {
    if (fixtureDataVec.empty()) addFixture();
    return static_cast<int>(fixtureDataVec.size()) - 1;
}

// Adds a shape when the fixture has none and then returns 0. An index that names no fixture ends
// in addShape's -1.
int XQBodyData::getLastShapeIndexForFixtureIndex(int fixtureIndex) {
    const XQFixtureData* fixture = findFixture(fixtureIndex);
    if (!fixture || fixture->getShapeDataVec().empty()) return addShape(fixtureIndex);
    return static_cast<int>(fixture->getShapeDataVec().size()) - 1;
}

int XQBodyData::getLastShapeIndex() {
    return getLastShapeIndexForFixtureIndex(kLastFixture);
}

void XQBodyData::addShapeForFixtureIndex(int fixtureIndex) {
    addShape(fixtureIndex);
}

void XQBodyData::setShapeAsPolygonToPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex) {
    placeShape("polygon", point, shapeIndex, fixtureIndex);
}

// The shape is appended first, and its index goes to the setter. Both calls resolve kLastFixture
// to the same fixture, since the first has already added one if it was needed. For a bad fixture
// index addShape gives -1, which placeShape turns down.
void XQBodyData::addShapeAsPolygonToPoint(engine::Vec2 point, int fixtureIndex) {
    setShapeAsPolygonToPoint(point, addShape(fixtureIndex), fixtureIndex);
}

void XQBodyData::setShapeAsEdgeToAnchorPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex) {
    if (XQShapeData* shape = placeShape("edge", point, shapeIndex, fixtureIndex)) shape->setMode("anchor");
}

void XQBodyData::addShapeAsEdgeToAnchorPoint(engine::Vec2 point, int fixtureIndex) {
    setShapeAsEdgeToAnchorPoint(point, addShape(fixtureIndex), fixtureIndex);
}

// The mode has an effect only when the edge is expanded: the point then bends the line between its
// two neighbours and is not itself a point of the line.
void XQBodyData::setShapeAsEdgeToControlPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex) {
    if (XQShapeData* shape = placeShape("edge", point, shapeIndex, fixtureIndex)) shape->setMode("control");
}

void XQBodyData::addShapeAsEdgeToControlPoint(engine::Vec2 point, int fixtureIndex) {
    setShapeAsEdgeToControlPoint(point, addShape(fixtureIndex), fixtureIndex);
}

// The size is kept as full width and height and the angle in degrees; halving and conversion wait
// until the fixture is built.
void XQBodyData::setShapeAsBox(engine::Size size, float angle, engine::Vec2 centre, int fixtureIndex) {
    if (XQShapeData* shape = placePrimitive("box", centre, fixtureIndex)) {
        shape->setSize(size);
        shape->setAngle(angle);
    }
}

void XQBodyData::setShapeAsCircle(float radius, engine::Vec2 centre, int fixtureIndex) {
    if (XQShapeData* shape = placePrimitive("circle", centre, fixtureIndex)) shape->setRadius(radius);
}

void XQBodyData::setFixtureDensity(float density, float friction, float restitution, int fixtureIndex) {
    if (XQFixtureData* fixture = findFixture(fixtureIndex)) {
        fixture->setDensity(density);
        fixture->setFriction(friction);
        fixture->setRestitution(restitution);
    }
}

void XQBodyData::setFixtureCategoryBits(int category, int mask, int fixtureIndex) {
    if (XQFixtureData* fixture = findFixture(fixtureIndex)) {
        fixture->setCategoryBits(category);
        fixture->setMaskBits(mask);
    }
}

void XQBodyData::setFixtureGroupIndex(int group, int fixtureIndex) {
    if (XQFixtureData* fixture = findFixture(fixtureIndex)) fixture->setGroupIndex(group);
}

void XQBodyData::setFixtureSensor(bool isSensor, int fixtureIndex) {
    if (XQFixtureData* fixture = findFixture(fixtureIndex)) fixture->setIsSensor(isSensor);
}

void XQBodyData::setFixtureUserData(void* data, int fixtureIndex) {
    if (XQFixtureData* fixture = findFixture(fixtureIndex)) fixture->setUserData(data);
}

// Explicit indexes never stand for the last fixture, so a record without fixtures stays empty
// here, whereas setFixtureDensity with its default index would add one.
void XQBodyData::setBodyAllDensity(float density, float friction, float restitution) {
    for (int i = 0; i < std::ssize(fixtureDataVec); ++i) setFixtureDensity(density, friction, restitution, i);
}

void XQBodyData::setBodyAllCategoryBits(int category, int mask) {
    for (int i = 0; i < std::ssize(fixtureDataVec); ++i) setFixtureCategoryBits(category, mask, i);
}

void XQBodyData::setBodyAllGroupIndex(int group) {
    for (const auto& fixture : fixtureDataVec) fixture->setGroupIndex(group);
}

void XQBodyData::setBodyAllSensor(bool isSensor) {
    for (const auto& fixture : fixtureDataVec) fixture->setIsSensor(isSensor);
}

// The lookup behind the per-fixture edits. Only kLastFixture can add a fixture; other indexes
// outside the list give null, which callers treat as nothing to do. The list keeps ownership of
// the result.
XQFixtureData* XQBodyData::findFixture(int fixtureIndex) {
    if (fixtureIndex == kLastFixture) fixtureIndex = getLastFixtureIndex();
    if (fixtureIndex < 0 || fixtureIndex >= std::ssize(fixtureDataVec)) return nullptr;
    return fixtureDataVec[fixtureIndex];
}

// Returns the new shape's index, or -1 without such a fixture.
int XQBodyData::addShape(int fixtureIndex) {
    XQFixtureData* fixture = findFixture(fixtureIndex);
    if (!fixture) return -1;
    XQShapeDataVec& shapes = fixture->getShapeDataVec();
    shapes.push_back(engine::make<XQShapeData>());
    return static_cast<int>(shapes.size()) - 1;
}

XQShapeData* XQBodyData::placeShape(const char* shapeType, engine::Vec2 point, int shapeIndex,
                                    int fixtureIndex) {
    XQFixtureData* fixture = findFixture(fixtureIndex);
    // Both indexes are checked before the type is written, so a rejected call leaves the fixture
    // as it was.
    if (!fixture || shapeIndex < 0 || shapeIndex >= std::ssize(fixture->getShapeDataVec())) return nullptr;
    // The type belongs to the fixture, not to the shape: placing one point as an edge makes all of
    // the fixture's points an edge.
    fixture->setShapeType(shapeType);
    XQShapeData* shape = fixture->getShapeDataVec()[shapeIndex];
    shape->setPosition(point);
    return shape;
}

// A box or a circle is the fixture's first shape.
XQShapeData* XQBodyData::placePrimitive(const char* shapeType, engine::Vec2 centre, int fixtureIndex) {
    const XQFixtureData* fixture = findFixture(fixtureIndex);
    // With an empty record and kLastFixture, the lookup above has added fixture 0 and this adds
    // shape 0. A second call finds that shape and overwrites it.
    if (fixture && fixture->getShapeDataVec().empty()) addShape(fixtureIndex);
    return placeShape(shapeType, centre, 0, fixtureIndex);
}
