/*
 * Turns the elements of the body file into XQBodyData records, driven by the parser's start and
 * end calls. A body element opens a record, the point, fixture and path elements inside it fill
 * that record, and the closing tag puts it into the body table under its ID. Elements must come in
 * that order, since a path is read according to the shape named by the fixture before it. Numbers
 * are looked up in the range tables below.
 */
#include "data/BodyDataXMLParser.h"

#include "data/GameTables.h"

namespace {

// Lengths in pixels, angles in degrees, the rest in Box2D's own units. Within these a part is a few
// metres at most, as Box2D wants it, and keeps its energy from growing at each bounce.
constexpr XQNumberField kBodyNumbers[] = {
    {"angularDamping", 0, 100},  {"linearDamping", 0, 100}, {"shadowLength", 0, 1000}, {"thickness", 0, 1000},
    {"gravityScale", -100, 100}, {"anchorX", -10, 10},      {"anchorY", -10, 10},
};
// Joint points and paths are both read through getPoint, each with its own table, so both tables
// must list x and y.
constexpr XQNumberField kPointNumbers[] = {{"x", -500, 500}, {"y", -500, 500}};
constexpr XQNumberField kFixtureNumbers[] = {
    {"density", 0, 1000}, {"friction", 0, 10}, {"restitution", 0, 1}};
// The radius is the one length whose range starts above zero, at half a pixel.
constexpr XQNumberField kPathNumbers[] = {
    {"x", -500, 500},    {"y", -500, 500},     {"width", 0, 1000},
    {"height", 0, 1000}, {"radius", 0.5, 500}, {"angle", -3600, 3600},
};

}  // namespace

void BodyDataXMLParser::readStart() {
    // The table is emptied before the first element is read, so bodies from an earlier load do not
    // linger beside the new ones.
    filled->getBodyDataMp().clear();
    currentBodyData = nullptr;
}

void BodyDataXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "body") readBody(attributes);
    // Checked after readBody, which has just set the record for a body element. Anything outside a
    // body is ignored.
    if (!currentBodyData) return;

    if (name == "point") {
        // A name that occurs twice within a body keeps the later point.
        currentBodyData->getJointPointMp()[getText(attributes, "name")] = getPoint(attributes, kPointNumbers);
    } else if (name == "fixture") {
        readFixture(attributes);
    } else if (name == "path") {
        readPath(attributes);
    }
}

void BodyDataXMLParser::nodeEnd(const std::string& name) {
    if (name != "body" || !currentBodyData) return;
    // A body enters the table only at its closing tag, so one that is cut short never gets there.
    filled->getBodyDataMp().insert(currentBodyData->getBodyID(), currentBodyData);
    currentBodyData = nullptr;
}

void BodyDataXMLParser::readBody(const Attributes& attributes) {
    currentBodyData = engine::make<XQBodyData>();
    // Forgets the shape of the previous body's last fixture. Without this, a path standing before
    // the first fixture of the new body would be read as that shape.
    currentShapeType.clear();

    XQBodyData& body = *currentBodyData;
    body.setBodyID(getText(attributes, "bodyID"));
    body.setImagePath(getText(attributes, "image"));
    // Any type but "dynamic", a missing one included, makes a static body.
    body.setBodyType(getText(attributes, "type") == "dynamic" ? b2_dynamicBody : b2_staticBody);
    body.setAngularDamping(getNumber(attributes, "angularDamping", kBodyNumbers));
    body.setLinearDamping(getNumber(attributes, "linearDamping", kBodyNumbers));
    body.setShadowLength(getNumber(attributes, "shadowLength", kBodyNumbers));
    body.setThickness(getNumber(attributes, "thickness", kBodyNumbers));
    body.setGravityScale(getNumber(attributes, "gravityScale", kBodyNumbers));
    body.setAllowSleep(getFlag(attributes, "allowSleep"));
    body.setFixedRotation(getFlag(attributes, "fixedRotation"));
    body.setBullet(getFlag(attributes, "bullet"));
    body.setAnchorPoint(
        {getNumber(attributes, "anchorX", kBodyNumbers), getNumber(attributes, "anchorY", kBodyNumbers)});
}

void BodyDataXMLParser::readFixture(const Attributes& attributes) {
    currentShapeType = getText(attributes, "shape");
    // The calls below name no fixture, so the new one has to be added before its values are set.
    currentBodyData->addFixture();
    currentBodyData->setFixtureDensity(getNumber(attributes, "density", kFixtureNumbers),
                                       getNumber(attributes, "friction", kFixtureNumbers),
                                       getNumber(attributes, "restitution", kFixtureNumbers));
    currentBodyData->setFixtureSensor(getFlag(attributes, "isSensor"));
}

void BodyDataXMLParser::readPath(const Attributes& attributes) {
    XQBodyData& body = *currentBodyData;
    const engine::Vec2 point = getPoint(attributes, kPathNumbers);
    // Polygons and edges grow by one point with each path element, so a triangle takes three of
    // them. A circle or a box is set whole from a single path. An unknown shape adds nothing.
    if (currentShapeType == "polygon") {
        body.addShapeAsPolygonToPoint(point);
    } else if (currentShapeType == "edge") {
        const std::string mode = getText(attributes, "mode");
        // An edge point without one of these two modes is left out.
        if (mode == "anchor") body.addShapeAsEdgeToAnchorPoint(point);
        if (mode == "control") body.addShapeAsEdgeToControlPoint(point);
    } else if (currentShapeType == "circle") {
        body.setShapeAsCircle(getNumber(attributes, "radius", kPathNumbers), point);
    } else if (currentShapeType == "box") {
        const engine::Size size{getNumber(attributes, "width", kPathNumbers),
                                getNumber(attributes, "height", kPathNumbers)};
        body.setShapeAsBox(size, getNumber(attributes, "angle", kPathNumbers), point);
    }
}
