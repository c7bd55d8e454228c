#include "data/BodyDataXMLParser.h"

#include "data/AppData.h"

void BodyDataXMLParser::readStart() {
    AppData::getInstance()->getBodyDataMp().clear();
    currentBodyData = nullptr;
}

void BodyDataXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "body") readBody(attributes);
    if (!currentBodyData) return;

    if (name == "point") {
        currentBodyData->getJointPointMp()[getText(attributes, "name")] = getPoint(attributes);
    } else if (name == "fixture") {
        readFixture(attributes);
    } else if (name == "path") {
        readPath(attributes);
    }
}

void BodyDataXMLParser::nodeEnd(const std::string& name) {
    if (name != "body" || !currentBodyData) return;
    AppData::getInstance()->getBodyDataMp().insert(currentBodyData->getBodyID(), currentBodyData);
    currentBodyData = nullptr;
}

void BodyDataXMLParser::readBody(const Attributes& attributes) {
    currentBodyData = XQBodyData::create();
    currentShapeType.clear();

    XQBodyData& body = *currentBodyData;
    body.setBodyID(getText(attributes, "bodyID"));
    body.setImagePath(getText(attributes, "image"));
    body.setBodyType(getText(attributes, "type") == "dynamic" ? b2_dynamicBody : b2_staticBody);
    body.setAngularDamping(getNumber(attributes, "angularDamping"));
    body.setLinearDamping(getNumber(attributes, "linearDamping"));
    body.setShadowLength(getNumber(attributes, "shadowLength"));
    body.setThickness(getNumber(attributes, "thickness"));
    body.setGravityScale(getNumber(attributes, "gravityScale"));
    body.setAllowSleep(getFlag(attributes, "allowSleep"));
    body.setFixedRotation(getFlag(attributes, "fixedRotation"));
    body.setBullet(getFlag(attributes, "bullet"));
    body.setAnchorPoint({getNumber(attributes, "anchorX"), getNumber(attributes, "anchorY")});
}

void BodyDataXMLParser::readFixture(const Attributes& attributes) {
    currentShapeType = getText(attributes, "shape");
    currentBodyData->addFixture();
    currentBodyData->setFixtureDensity(getNumber(attributes, "density"), getNumber(attributes, "friction"),
                                       getNumber(attributes, "restitution"));
    currentBodyData->setFixtureSensor(getFlag(attributes, "isSensor"));
}

void BodyDataXMLParser::readPath(const Attributes& attributes) {
    XQBodyData& body = *currentBodyData;
    const engine::Vec2 point = getPoint(attributes);
    if (currentShapeType == "polygon") {
        body.addShapeAsPolygonToPoint(point);
    } else if (currentShapeType == "edge") {
        const std::string mode = getText(attributes, "mode");
        if (mode == "anchor") body.addShapeAsEdgeToAnchorPoint(point);
        if (mode == "control") body.addShapeAsEdgeToControlPoint(point);
    } else if (currentShapeType == "circle") {
        body.setShapeAsCircle(getNumber(attributes, "radius"), point);
    } else if (currentShapeType == "box") {
        const engine::Size size{getNumber(attributes, "width"), getNumber(attributes, "height")};
        body.setShapeAsBox(size, getNumber(attributes, "angle"), point);
    }
}
