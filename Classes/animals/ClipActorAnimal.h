// The hunted animal in the physics world: what every kind shares. A kind brings the tables of its species
// (Species::traits) and adds its decision routine.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "animals/AnimalField.h"
#include "animals/AnimalTraits.h"
#include "animals/Plan.h"
#include "velmoraCppLibs/box2d/XQActorClip.h"

class ActorAnimalHead;
class XQJointData;
class XQPassiveScheduler;

class ClipActorAnimal : public XQActorClip {
public:
    // Fails without a clip record, or when the layer is not an AnimalField.
    bool init(XQClipData* data, XQWorldLayer* layer);
    void destroy() override;

    void addActor(XQActor* actor) override;
    // The map calls these as it builds the joints; limits are (lower, upper) in degrees.
    void setupJointRevoluteAngle(const std::string& startID, const std::string& endID,
                                 engine::Vec2& limits) const;
    void setupJointDistanceInfo(const std::string& startID, const std::string& endID,
                                XQJointData* joint) const;
    // Called once all parts and joints are built.
    virtual void setupAnimal() {}

    void setCurrentLabel(const std::string& label) override;
    // Pixels along x that one pass of the label covers; negative is towards the hunter.
    float getMoveValue(std::string_view label) const;

    // A shock is a weapon's first hit. Both may be called from inside a physics step.
    void animateDamage(engine::Vec2 point, bool shock);
    void animateDeath(engine::Vec2 point);

    // No shaking off of weapons for this many seconds.
    void waiteNextSkaking(float seconds);

    // base + span × factor. The "Value" forms round; the "Float" forms drop the fraction.
    int getIQValue(int base, int span) const;
    int getIQFloat(float base, float span) const;
    int getGrowValue(int base, int span) const;
    int getGrowFloat(float base, float span) const;

    float getIQFactor() const { return IQFactor; }
    float getGrowFactor() const { return growFactor; }
    ActorAnimalHead* getHeadActor() const { return headActor; }
    bool getIsAutoBrain() const { return isAutoBrain; }
    void setIsAutoBrain(bool value) { isAutoBrain = value; }
    bool getIsDeath() const { return isDeath; }
    void setIsDeath(bool value) { isDeath = value; }
    bool getIsShock() const { return isShock; }
    void setIsShock(bool value) { isShock = value; }
    bool getIsCoreShock() const { return isCoreShock; }
    void setIsCoreShock(bool value) { isCoreShock = value; }
    bool getIsDisableSkaking() const { return isDisableSkaking; }
    void setIsDisableSkaking(bool value) { isDisableSkaking = value; }
    int getShockCount() const { return shockCount; }
    void setShockCount(int value) { shockCount = value; }
    int getBrainSecond() const { return brainSecond; }
    void setBrainSecond(int value) { brainSecond = value; }

protected:
    explicit ClipActorAnimal(const AnimalTraits& traits) : traits(traits) {}

    virtual void initSetting();
    void onStarted() override;
    virtual float getLabelRate(const std::string& label) const;
    virtual const AnimalJoints& getJoints() const { return traits.joints; }

    // The decision routine, once a second, and the monitor that watches a run between decisions.
    virtual void decide() = 0;
    // While the hunter stands, the first of these that holds: it closes in from afar, strikes when he is
    // close, lashes out when worn down, shakes off weapons, answers his aim, or jostles him.
    void meetHunter();
    virtual void closeIn() = 0;
    virtual void strike();
    // Whether a worn-down animal lashes out this second.
    virtual bool lashesOut() const;
    virtual void lashOut() {}
    virtual void shakeBody() = 0;
    virtual void shakeHead() = 0;
    virtual bool noticesAim() const { return spotsHunterDrawing(); }
    virtual void answerAim() = 0;
    virtual void jostle() = 0;
    virtual void watchAttackRun() {}
    // Pixels by which a calm second shortens the attack distance, and a shock lengthens it.
    virtual int getApproachStep() const;
    virtual int getApproachSetback() const;

    virtual void reactToHit() {}
    virtual void animateSteam() {}
    // Runs once the limp parts have left the clip.
    virtual void startDeathThroes() {}
    virtual void spinHead(float spin);

    // What the decision routines ask. The hunter is far beyond the attack distance, and close
    // within the near distance or when a weapon in the ground bars the way.
    float getDistance() const { return field->getBothDistance(); }
    HunterState getHunter() const { return field->getHunterState(); }
    float getNearDistance() const;
    bool isWithin(int base, int span) const { return getDistance() <= getGrowValue(base, span); }
    bool isHunterFar() const { return getDistance() > attackDistance; }
    bool isHunterClose() const;
    bool isWayBlocked() const { return field->getIsGroundBlock(getNearDistance()); }
    // Whether the animal is short of the far distance, and so has room to give ground.
    bool isInRange() const;
    // Whether a move of this many pixels still leaves the near distance and a margin.
    bool hasRoomFor(float move, Scaled margin) const;
    bool isBattered() const;
    bool isWornDown() const { return isBattered() && approachBonus == 0; }
    bool spotsHunterDrawing() const;
    // Whether more weapons are stuck there than a number drawn from 2 to mostTolerated.
    bool wantsToShakeBody(int mostTolerated) const;
    bool wantsToShakeHead(int mostTolerated) const;
    // The part that the animal shakes its weapons off this second: the one that it minds first, of those
    // that hold more than it bears.
    enum class Shake { none, body, head };
    Shake chooseShake() const;
    bool isCrowdingFallenHunter() const;
    bool isBesideFallenHunter() const;
    // Whether the current label is one of these.
    bool isPlaying(std::initializer_list<std::string_view> labels) const;
    bool isPlayingForward(std::initializer_list<std::string_view> labels) const {
        return !getIsReversePlay() && isPlaying(labels);
    }
    bool isPlayingReversed(std::initializer_list<std::string_view> labels) const {
        return getIsReversePlay() && isPlaying(labels);
    }
    bool isPlaying(std::string_view label) const { return isPlaying({label}); }
    bool isPlayingForward(std::string_view label) const { return isPlayingForward({label}); }
    bool isPlayingReversed(std::string_view label) const { return isPlayingReversed({label}); }

    // What they do. A plan replaces "base" at once; behind any other label it waits for all that
    // label's passes, or only for the present one when it interrupts.
    void follow(const Plan& plan);
    void interruptWith(const Plan& plan);
    void playAtOnce(const Plan& plan);
    void idleAtRandom(const Plan& plan);
    void shakeWith(const Plan& plan, float secondsToNextShake);
    // Ends the plan with a stroll or a rest, and interrupts with it.
    void windDownWith(Plan plan);
    // Cuts an attack short with the plan, and rests the brain so that it does not overrule it.
    void breakOffWith(const Plan& plan, float restSeconds);
    // What the heavy animals do between decisions, in any order.
    Plan planAmble() const;
    // Adds a shake of whichever part holds several weapons, or else the fallback.
    void addShakeOr(Plan& plan, std::string_view fallback) const;

    static bool isPart(const XQActor& actor, std::string_view pattern);
    // Leaves the parts to physics, held by their joints.
    void loosenParts(std::string_view pattern);
    // They run in world time, and so stop with the physics.
    XQPassiveScheduler& getTimers() const { return *timers; }
    // Adds to the part's angular velocity; large animals turn more slowly.
    void spinPart(const XQActor* part, float spin) const;

    const AnimalTraits& traits;
    AnimalField* field = nullptr;  // The same object as the world layer.
    ActorAnimalHead* headActor = nullptr;
    float IQFactor = 0;
    float attackDistance = 0;  // Pixels; 0 until the first decision.

private:
    void startBrain();
    void brainTick();
    bool canThink() const;
    void updateAttackDistance();
    float getFarDistance() const;
    std::string getBrainKey() const;
    void queue(const Plan& plan);

    void book(const cue::Cue& booked);
    void perform(const cue::Effect& effect, float move);
    void startMove(const cue::Move& how, float move);
    void playSound(const cue::Sound& sound);
    void shakeOffWeapons();

    void goLimp();
    void collapse();

    engine::Retained<XQPassiveScheduler> timers;
    bool isAutoBrain = false;
    bool isDeath = false;
    bool isShock = false;  // A shock that no decision has answered yet.
    bool isCoreShock = false;
    bool isDisableSkaking = false;
    int shockCount = 0;
    int brainSecond = 0;
    float growFactor = 0;  // 0 for the smallest animal, 1 for the largest.
    float approachBonus = 0;
};
