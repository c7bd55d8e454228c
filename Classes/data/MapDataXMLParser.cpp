/*
 * Turns a map or assemble XML file into one map record and hands it to the game tables. The record
 * is made at the start of a read, filled element by element with items, joints and motions, and
 * handed over at the end, where the key decides which table receives it. The tables must be set
 * through init before a read ends, and the element handlers rely on the record that the start
 * made. Numbers are read against the range tables below, which keep the values fit for the
 * physics.
 */
#include "data/MapDataXMLParser.h"

#include "data/GameTables.h"
#include "engine/core/Log.h"

namespace {

// Lengths in pixels, angles in degrees, the rest in Box2D's own units. Within these Box2D keeps its
// numbers finite, and a spring stays slower than the steps of 1/60 s that follow it.
constexpr XQNumberField kMapNumbers[] = {
    {"x", -100000, 100000}, {"y", -100000, 100000}, {"width", 0, 100000}, {"height", 0, 100000}};
// Rotation may reach ten full turns either way, 3600 / 360. "deep" shares the table although it is
// read as an integer.
constexpr XQNumberField kItemNumbers[] = {
    {"x", -1000, 1000}, {"y", -1000, 1000}, {"rotation", -3600, 3600}, {"deep", -100000, 100000}};
// One table serves every joint type, and readJoint picks the rows that its type uses. The 30 Hz
// limit is half of the 60 steps in a second, so one swing of a spring spans at least two steps.
constexpr XQNumberField kJointNumbers[] = {
    {"breakSecond", 0, 3600},
    {"lowerAngle", -720, 720},
    {"upperAngle", -720, 720},
    {"maxMotorTorque", 0, 1e6},
    {"motorSpeed", -1000, 1000},
    {"lowerTranslation", -10000, 10000},
    {"upperTranslation", -10000, 10000},
    {"maxMotorForce", 0, 1e6},
    {"frequencyHz", 0, 30},
    {"dampingRatio", 0, 100},
    {"length", 0, 10000},
};

}  // namespace

// A fresh record for each read keeps a parser that is used again from adding to the record it
// already handed over.
void MapDataXMLParser::readStart() {
    currentMapData = engine::make<XQMapData>();
}

// The key must be set before the read ends, and it is not cleared here: a parser used again keeps
// filing under the same key until another is set.
void MapDataXMLParser::readEnd() {
    if (assembleKey.empty()) {
        filled->getMapDataVec().push_back(currentMapData);
    } else {
        // A map is found by its place in the list, so the order of reading matters there; an
        // assemble record is found by its key.
        filled->getAssembleDataMp().insert(assembleKey, currentMapData);
    }
    // Lets go of the parser's own hold; the tables keep the record. Until the next readStart there
    // is nothing for an element to be added to.
    currentMapData = nullptr;
}

// Only the element's name is looked at, not where it is nested. Items, joints and motions keep the
// order of the file, and other names are passed over.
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
    currentMapData->setX(getNumber(attributes, "x", kMapNumbers));
    currentMapData->setY(getNumber(attributes, "y", kMapNumbers));
    currentMapData->setWidth(getNumber(attributes, "width", kMapNumbers));
    currentMapData->setHeight(getNumber(attributes, "height", kMapNumbers));
    // The number of backgrounds is open, so they are picked by prefix and stored under the whole
    // name: "bg1" stays "bg1", not "1".
    for (const auto& [name, text] : attributes) {
        if (name.starts_with("bg")) currentMapData->getBgImageMp()[name] = text;
    }
}

engine::Retained<XQDisplayData> MapDataXMLParser::readItem(const Attributes& attributes) const {
    engine::Retained<XQDisplayData> item = engine::make<XQDisplayData>();
    // Takes x and y together, with the item's own range of 1000 either way, far narrower than the
    // map's 100000.
    item->setPosition(getPoint(attributes, kItemNumbers));
    item->setRotation(getNumber(attributes, "rotation", kItemNumbers));
    item->setDeep(getInteger(attributes, "deep", kItemNumbers));
    item->setDisplayID(getText(attributes, "displayID"));
    item->setBodyID(getText(attributes, "bodyID"));
    item->setType(getText(attributes, "type"));
    item->setImagePath(getText(attributes, "image"));
    return item;
}

// Reads what all joints share, then what the type calls for. The type has to be set first, as the
// branches read it back from the joint. A type other than the three below keeps the shared values,
// and its other fields stay as a new record has them.
engine::Retained<XQJointData> MapDataXMLParser::readJoint(const Attributes& attributes) const {
    engine::Retained<XQJointData> joint = engine::make<XQJointData>();
    joint->setJointType(getText(attributes, "jointType"));
    joint->setStartID(getText(attributes, "startID"));
    joint->setEndID(getText(attributes, "endID"));
    joint->setCollideConnected(getFlag(attributes, "collideConnected"));
    joint->setBreakSecond(getNumber(attributes, "breakSecond", kJointNumbers));
    joint->setUseGuide(getFlag(attributes, "useGuide"));
    joint->setGuideID(getText(attributes, "guideID"));
    joint->setUserStartMotor(getFlag(attributes, "userStartMotor"));

    if (joint->getJointType() == "revolute") {
        joint->setLowerAngle(getNumber(attributes, "lowerAngle", kJointNumbers));
        joint->setUpperAngle(getNumber(attributes, "upperAngle", kJointNumbers));
        joint->setMaxMotorTorque(getNumber(attributes, "maxMotorTorque", kJointNumbers));
        readMotor(*joint, attributes);
        // Compares the values as the joint holds them, so it must follow both setters.
        checkRange(joint->getLowerAngle(), joint->getUpperAngle());
    } else if (joint->getJointType() == "prismatic") {
        joint->setLowerTranslation(getNumber(attributes, "lowerTranslation", kJointNumbers));
        joint->setUpperTranslation(getNumber(attributes, "upperTranslation", kJointNumbers));
        joint->setMaxMotorForce(getNumber(attributes, "maxMotorForce", kJointNumbers));
        readMotor(*joint, attributes);
        checkRange(joint->getLowerTranslation(), joint->getUpperTranslation());
    } else if (joint->getJointType() == "distance") {
        // A distance joint is a spring here: it takes no motor and no limits, so neither readMotor
        // nor checkRange is called.
        joint->setFrequencyHz(getNumber(attributes, "frequencyHz", kJointNumbers));
        joint->setDampingRatio(getNumber(attributes, "dampingRatio", kJointNumbers));
        joint->setLength(getNumber(attributes, "length", kJointNumbers));
    }
    return joint;
}

// The part that revolute and prismatic joints have in common. The greatest torque or force stays
// with the caller, since the two types keep it in different fields.
void MapDataXMLParser::readMotor(XQJointData& joint, const Attributes& attributes) const {
    joint.setMotorSpeed(getNumber(attributes, "motorSpeed", kJointNumbers));
    joint.setEnableLimit(getFlag(attributes, "enableLimit"));
    joint.setEnableMotor(getFlag(attributes, "enableMotor"));
}

// The joint is kept as it stands: the round makes it without the limits, which Box2D would not survive.
void MapDataXMLParser::checkRange(float lower, float upper) const {
    // Equal limits pass: 10 and 10 log nothing, while 30 and -30 do. The test ignores enableLimit,
    // so a joint with its limits switched off is reported too.
    if (lower > upper) engine::logError("{}: the joint's lower limit is above its upper one", getPlace());
}

// Both values are plain text, so no range table is involved.
engine::Retained<XQMotionData> MapDataXMLParser::readMotion(const Attributes& attributes) {
    engine::Retained<XQMotionData> motion = engine::make<XQMotionData>();
    motion->setDisplayID(getText(attributes, "displayID"));
    motion->setMove(getText(attributes, "move"));
    return motion;
}
