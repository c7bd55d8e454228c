// Makes the field of a round from map data: an actor for each placed item, the joints between them, the
// shadows and the grounds. The display names and drawing depths that it hands out stay unique while the map
// lasts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actors/PartKind.h"
#include "actors/PartRoles.h"
#include "data/RecordTable.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "play/BuiltField.h"

class ActorBase;
class ClipActorAnimal;
class ClipActorHunter;
class XQBodyData;
class XQDisplayData;
class XQJointData;
class XQMapData;
class XQWorldLayer;
struct Species;

class FieldBuilder {
public:
    // The creatures that the parts join, and what the day gives them.
    struct Cast {
        ClipActorHunter* hunter = nullptr;
        ClipActorAnimal* animal = nullptr;
        float animalScale = 1;
        std::string weaponID;  // Of the weapon in the hunter's hand.
        int costume = 1;       // The hunter's; the first is his plain dress.
        // The body records of the items, among them a costume's own records of the hunter's parts.
        const RecordTable<XQBodyData>* bodies = nullptr;
    };

    FieldBuilder(XQWorldLayer& world, const Species& species);

    // Before the first record, which may join a part to the world anchor that this makes.
    void prepare(Cast creatures);
    // An actor for every placed item of the record. Its rule items and weak points add to the totals.
    void createActor(XQMapData& map);
    // The record's joints between the actors that its items made; the animal may tune those between its
    // parts.
    void createJoint(XQMapData& map);
    // The two shadows, in `shadowColour`, and the grounds. The camp may choose the animal's shadow.
    void createBackground(engine::Rgb shadowColour, int camp);
    // "N001", "N002" and so on, for the display names of the actors that the round adds later.
    std::string getNewDisplayID();

    const BuiltField& getField() const { return field; }
    // The cast's, from which the round also makes the weapons that it throws and drops.
    const RecordTable<XQBodyData>& getBodies() const { return *cast.bodies; }

private:
    struct JointEnd;

    void readRule(const std::string& bodyID);
    void placeItem(const XQDisplayData& item, PartKind kind);
    PartRoles getRolesOf(PartKind kind, const std::string& bodyID);
    void changeCollisionLogic(ActorBase& actor);
    XQBodyData* dressActor(ActorBase& actor, const XQDisplayData& item, XQBodyData* record) const;
    void enlistActor(ActorBase* actor);
    std::string getSafeDisplayID(const std::string& displayID);
    int getSafeZOrder(int depth);
    GroundPair createGroundPair(float top, int category, int mask);

    void countLooseParts(XQMapData& map);
    JointEnd findJointEnd(const std::string& name);
    ActorBase* findActor(const std::string& displayID);
    std::optional<engine::Vec2> getAnatomicalRange(const XQJointData& joint, const JointEnd& start,
                                                   const JointEnd& end) const;
    bool createRevoluteJoint(const XQJointData& joint, const JointEnd& start, const JointEnd& end);
    bool createPrismaticJoint(const XQJointData& joint, const JointEnd& start, const JointEnd& end);
    bool createDistanceJoint(XQJointData& joint, const JointEnd& start, const JointEnd& end);

    XQWorldLayer& world;
    const Species& species;
    Cast cast;
    BuiltField field;

    std::vector<engine::Retained<XQBodyData>> groundRecords;  // The grounds' fixtures point into them.
    int displayIDCount = 0;
    int buildCount = 0;
    std::map<std::string, std::string> safeDisplayIDs;  // Of the record being built.
    std::map<int, int> depthCounts;
};
