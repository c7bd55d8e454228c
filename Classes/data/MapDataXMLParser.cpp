#include "data/MapDataXMLParser.h"

#include "data/AppData.h"

void MapDataXMLParser::readStart() {
    currentMapData = XQMapData::create();
}

void MapDataXMLParser::readEnd() {
    if (assembleKey.empty()) {
        AppData::getInstance()->getMapDataVec().push_back(currentMapData);
    } else {
        AppData::getInstance()->getAssembleDataMp().insert(assembleKey, currentMapData);
    }
    currentMapData = nullptr;
}

void MapDataXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "map") {
        readMap(attributes);
    } else if (name == "item") {
        currentMapData->getDisplayDataVec().emplace_back(readItem(attributes));
    } else if (name == "joint") {
        currentMapData->getJointDataVec().emplace_back(readJoint(attributes));
    } else if (name == "motion") {
        currentMapData->getMotionDataVec().emplace_back(readMotion(attributes));
    }
}

void MapDataXMLParser::readMap(const Attributes& attributes) {
    currentMapData->setX(getNumber(attributes, "x"));
    currentMapData->setY(getNumber(attributes, "y"));
    currentMapData->setWidth(getNumber(attributes, "width"));
    currentMapData->setHeight(getNumber(attributes, "height"));
    for (const auto& [name, text] : attributes) {
        if (name.starts_with("bg")) currentMapData->getBgImageMp()[name] = text;
    }
}

XQDisplayData* MapDataXMLParser::readItem(const Attributes& attributes) {
    XQDisplayData* item = XQDisplayData::create();
    item->setPosition(getPoint(attributes));
    item->setRotation(getNumber(attributes, "rotation"));
    item->setDeep(getInteger(attributes, "deep"));
    item->setDisplayID(getText(attributes, "displayID"));
    item->setBodyID(getText(attributes, "bodyID"));
    item->setType(getText(attributes, "type"));
    item->setImagePath(getText(attributes, "image"));
    return item;
}

XQJointData* MapDataXMLParser::readJoint(const Attributes& attributes) {
    XQJointData* joint = XQJointData::create();
    joint->setJointType(getText(attributes, "jointType"));
    joint->setStartID(getText(attributes, "startID"));
    joint->setEndID(getText(attributes, "endID"));
    joint->setCollideConnected(getFlag(attributes, "collideConnected"));
    joint->setBreakSecond(getNumber(attributes, "breakSecond"));
    joint->setUseGuide(getFlag(attributes, "useGuide"));
    joint->setGuideID(getText(attributes, "guideID"));
    joint->setUserStartMotor(getFlag(attributes, "userStartMotor"));

    if (joint->getJointType() == "revolute") {
        joint->setLowerAngle(getNumber(attributes, "lowerAngle"));
        joint->setUpperAngle(getNumber(attributes, "upperAngle"));
        joint->setMaxMotorTorque(getNumber(attributes, "maxMotorTorque"));
        readMotor(*joint, attributes);
    } else if (joint->getJointType() == "prismatic") {
        joint->setLowerTranslation(getNumber(attributes, "lowerTranslation"));
        joint->setUpperTranslation(getNumber(attributes, "upperTranslation"));
        joint->setMaxMotorForce(getNumber(attributes, "maxMotorForce"));
        readMotor(*joint, attributes);
    } else if (joint->getJointType() == "distance") {
        joint->setFrequencyHz(getNumber(attributes, "frequencyHz"));
        joint->setDampingRatio(getNumber(attributes, "dampingRatio"));
        joint->setLength(getNumber(attributes, "length"));
    }
    return joint;
}

void MapDataXMLParser::readMotor(XQJointData& joint, const Attributes& attributes) {
    joint.setMotorSpeed(getNumber(attributes, "motorSpeed"));
    joint.setEnableLimit(getFlag(attributes, "enableLimit"));
    joint.setEnableMotor(getFlag(attributes, "enableMotor"));
}

XQMotionData* MapDataXMLParser::readMotion(const Attributes& attributes) {
    XQMotionData* motion = XQMotionData::create();
    motion->setDisplayID(getText(attributes, "displayID"));
    motion->setMove(getText(attributes, "move"));
    return motion;
}
