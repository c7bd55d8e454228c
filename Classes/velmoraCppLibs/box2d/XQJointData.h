// One revolute, prismatic or distance joint between placed items, in pixels and degrees.
#pragma once

#include <string>

#include "engine/core/Object.h"

// One flat record serves all three kinds of joint, and the joint type decides which fields count.
// In Box2D a revolute joint uses the angles and the torque, a prismatic one the translations and
// the force, and a distance joint the length, frequency and damping. The bodies are named by text
// rather than by pointer, so the items must be looked up when the joint is built.
class XQJointData : public engine::Object {
public:
    static XQJointData* create() { return engine::create<XQJointData>(); }
    bool init() { return true; }

    float getLowerAngle() const { return lowerAngle; }
    void setLowerAngle(float value) { lowerAngle = value; }
    float getUpperAngle() const { return upperAngle; }
    void setUpperAngle(float value) { upperAngle = value; }
    float getMaxMotorTorque() const { return maxMotorTorque; }
    void setMaxMotorTorque(float value) { maxMotorTorque = value; }
    float getMotorSpeed() const { return motorSpeed; }
    void setMotorSpeed(float value) { motorSpeed = value; }
    float getLowerTranslation() const { return lowerTranslation; }
    void setLowerTranslation(float value) { lowerTranslation = value; }
    float getUpperTranslation() const { return upperTranslation; }
    void setUpperTranslation(float value) { upperTranslation = value; }
    float getMaxMotorForce() const { return maxMotorForce; }
    void setMaxMotorForce(float value) { maxMotorForce = value; }
    float getFrequencyHz() const { return frequencyHz; }
    void setFrequencyHz(float value) { frequencyHz = value; }
    float getDampingRatio() const { return dampingRatio; }
    void setDampingRatio(float value) { dampingRatio = value; }
    float getLength() const { return length; }
    void setLength(float value) { length = value; }
    float getBreakSecond() const { return breakSecond; }
    void setBreakSecond(float value) { breakSecond = value; }
    bool getEnableLimit() const { return enableLimit; }
    void setEnableLimit(bool value) { enableLimit = value; }
    bool getEnableMotor() const { return enableMotor; }
    void setEnableMotor(bool value) { enableMotor = value; }
    bool getUserStartMotor() const { return userStartMotor; }
    void setUserStartMotor(bool value) { userStartMotor = value; }
    bool getCollideConnected() const { return collideConnected; }
    void setCollideConnected(bool value) { collideConnected = value; }
    bool getUseGuide() const { return useGuide; }
    void setUseGuide(bool value) { useGuide = value; }
    const std::string& getJointType() const { return jointType; }
    void setJointType(const std::string& value) { jointType = value; }
    const std::string& getStartID() const { return startID; }
    void setStartID(const std::string& value) { startID = value; }
    const std::string& getEndID() const { return endID; }
    void setEndID(const std::string& value) { endID = value; }
    const std::string& getGuideID() const { return guideID; }
    void setGuideID(const std::string& value) { guideID = value; }

private:
    // Box2D heeds a joint's limits only while its limit is enabled, and needs the lower one to be
    // no greater than the upper.
    float lowerAngle = 0;
    float upperAngle = 0;
    float maxMotorTorque = 0;
    // Its unit depends on the joint: an angle per second for a revolute one, a distance per second
    // for a prismatic one. At 32 pixels to the metre, 64 pixels per second is 2 metres per second.
    float motorSpeed = 0;
    float lowerTranslation = 0;
    float upperTranslation = 0;
    float maxMotorForce = 0;
    // In Box2D zero means no spring.
    float frequencyHz = 0;
    // In Box2D zero is undamped and 1 is critical damping.
    float dampingRatio = 0;
    float length = 0;
    float breakSecond = 0;
    bool enableLimit = false;
    bool enableMotor = false;
    bool userStartMotor = false;
    // While false, Box2D lets the two joined bodies pass through each other.
    bool collideConnected = false;
    bool useGuide = false;
    std::string jointType;
    // "wheel.axle" means the point "axle" of the item whose display identifier is "wheel".
    std::string startID;  // A display identifier, a full stop and the name of a point of its body.
    // Renaming an item without changing this therefore ties the joint to the ground.
    std::string endID;    // The same; the ground when it names no item.
    std::string guideID;
};
