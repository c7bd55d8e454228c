#include "play/FieldBuilder.h"

#include <limits>

#include <box2d/b2_body.h>
#include <fmt/core.h>

#include "actors/ActorWeakPoint.h"
#include "actors/ActorWeapon.h"
#include "animals/ActorAnimalHead.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterArt.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kGroundThickness = 100;
constexpr float kGroundFriction = 0.3F;
constexpr float kGroundRestitution = 0.4F;
// How far above the main ground each lane lies, in pixels at an animal scale of 1, and scaled with it.
constexpr float kFarLaneHeight = 12;
constexpr float kMiddleLaneHeight = 7.5F;
constexpr float kNearLaneHeight = 3;
constexpr float kLargeArtScale = 2;  // Of the pictures that a grown animal wears.

ActorBase* createActorFor(PartKind kind) {
    ActorBase* actor = nullptr;
    switch (kind) {
        case PartKind::animalHead: actor = ActorAnimalHead::create(); break;
        case PartKind::heldWeapon: actor = ActorWeapon::create(); break;
        case PartKind::weakPoint: actor = ActorWeakPoint::create(); break;
        default: actor = ActorBase::create();
    }
    actor->setKind(kind);
    return actor;
}

// The clips and the hit rules know a part by one name in every camp and costume.
std::string getPlainName(const std::string& bodyID) {
    if (bodyID.starts_with("animalT0")) return bodyID.substr(0, bodyID.find("Camp"));
    if (bodyID.starts_with("hunter")) return bodyID.substr(0, bodyID.find("@T"));
    return bodyID;
}

// Returns the record to build the part from: the costume's own, if it has one.
XQBodyData* putOnCostume(ActorBase& part, const XQDisplayData& item, XQBodyData* plainRecord,
                         const FieldBuilder::Cast& cast) {
    const int costume = cast.costume;
    if (costume <= 1) return plainRecord;

    const std::string suffix = fmt::format("@T{}", costume);
    if (item.getBodyID().starts_with("hunterFur")) {
        part.setIsEmptySkin(true);
    } else if (XQBodyData* record = cast.bodies->find(item.getBodyID() + suffix)) {
        return record;
    } else {
        part.setImagePath(XQStringUtils::getReplaceString(item.getImagePath(), ".png", suffix + ".png"));
    }
    return plainRecord;
}

int getCategoryOf(PartKind kind) {
    if (isAnimalPart(kind)) return Category::animal;
    if (kind == PartKind::weakPoint) return Category::weakPoint;
    if (kind == PartKind::heldWeapon) return Category::weapon;
    if (kind == PartKind::hunter || kind == PartKind::hunterHitSensor) return Category::hunter;
    return Category::plain;
}

// The species chooses the masks of the animal's parts alone.
int getMaskOf(PartKind kind) {
    if (kind == PartKind::weakPoint) return Category::plain | Category::weapon;
    if (isHunterPart(kind)) return Mask::groundOnly;
    if (kind == PartKind::hunterHitSensor) return Category::plain | Category::animal;
    return Category::plain;
}

// The creatures' parts and the weak points pinned to them fall, and follow their joints.
bool isMoved(PartKind kind) {
    return isHunterPart(kind) || isAnimalPart(kind) || kind == PartKind::weakPoint;
}

// Box2D gives a dynamic body whose fixtures have no density no mass, and then moves it no more than a
// static one.
bool canMove(const b2Body& body) {
    return body.GetType() == b2_dynamicBody && body.GetMass() > 0;
}

}  // namespace

FieldBuilder::FieldBuilder(XQWorldLayer& world, const Species& species) : world(world), species(species) {}

void FieldBuilder::prepare(Cast creatures) {
    cast = std::move(creatures);
    XQBodyData* anchor = XQBodyData::create();
    anchor->setShapeAsBox({0, 0});
    field.grounds.anchor = anchor->getCreateBodyFromWorld(world.getWorld());
    groundRecords.emplace_back(anchor);
}

void FieldBuilder::createActor(XQMapData& map) {
    ++buildCount;
    safeDisplayIDs.clear();
    for (const XQDisplayData* item : map.getDisplayDataVec()) {
        const PartKind kind = getPartKind(item->getBodyID());
        if (kind == PartKind::rule) {
            readRule(item->getBodyID());
        } else if (kind != PartKind::bubble) {
            placeItem(*item, kind);
        }
    }
}

void FieldBuilder::readRule(const std::string& bodyID) {
    const auto read = [&](std::string_view rule, int& total) {
        if (!bodyID.starts_with(rule)) return;
        const int amount = engine::parseInt(std::string_view(bodyID).substr(rule.size()));
        if (amount <= 0 || amount > std::numeric_limits<int>::max() - total) {
            engine::logError("The rule {} has no usable number", bodyID);
            return;
        }
        total += amount;
    };
    read("ruleTimer", field.totals.time);
    read("ruleSpear", field.totals.weaponCount);
    read("ruleGauge", field.totals.gauge);
    read("ruleRoom", field.totals.room);
}

void FieldBuilder::placeItem(const XQDisplayData& item, PartKind kind) {
    XQBodyData* record = findBodyData(
        *cast.bodies, kind == PartKind::heldWeapon ? "weapon" + cast.weaponID : item.getBodyID());
    if (!record) return;
    ActorBase* actor = createActorFor(kind);
    const std::string displayID = getSafeDisplayID(item.getDisplayID());
    actor->setDisplayID(displayID);
    // The world refuses, and reports, a name used twice; the shared record stays as the first left it.
    if (world.getWorldActor(displayID)) return world.addWorldActor(actor, record);

    record = dressActor(*actor, item, record);
    // The record's scale grows an animal part and its place alike. A weak point keeps its size.
    const bool isWeakPoint = kind == PartKind::weakPoint;
    record->setPosition(item.getPosition() * (isWeakPoint ? cast.animalScale : 1));
    record->setRotation(item.getRotation());
    record->setDeep(item.getDeep());
    // The actor takes the record's identifier, by which the rules know it.
    const std::string plainName = getPlainName(record->getBodyID());
    actor->setRoles(getRolesOf(kind, plainName));
    actor->setActorSkinZ(actor->getRoles().depth);
    world.addWorldActor(actor, record);

    actor->setBodyID(plainName);
    enlistActor(actor);
    if (isMoved(kind) && !canMove(*actor->getBody())) {
        ++field.stillParts;
        engine::logError("The part {} cannot move: its body {} is not dynamic, or has no mass", displayID,
                         record->getBodyID());
    }
    changeCollisionLogic(*actor);
    if (isWeakPoint) ++field.totals.weakCount;
}

// Every fixture of the part takes the category of its kind and the mask of its roles.
void FieldBuilder::changeCollisionLogic(ActorBase& actor) {
    XQBox2dUtils::setCollisionFilter(actor.getBody(), getCategoryOf(actor.getKind()), actor.getRoles().mask);
}

PartRoles FieldBuilder::getRolesOf(PartKind kind, const std::string& bodyID) {
    PartRoles roles = species.getRoles(bodyID);
    if (!isAnimalPart(kind)) roles.mask = getMaskOf(kind);
    if (isHunterPart(kind)) roles.depth = getSafeZOrder(Depth::hunter);
    return roles;
}

// Chooses the actor's picture, and returns the record to build it from.
XQBodyData* FieldBuilder::dressActor(ActorBase& actor, const XQDisplayData& item, XQBodyData* record) const {
    const PartKind kind = actor.getKind();
    if (kind == PartKind::hunter) return putOnCostume(actor, item, record, cast);
    if (isSensor(kind)) actor.setIsEmptySkin(true);
    if (isAnimalPart(kind)) {
        record->setBodyScale(cast.animalScale);
        if (cast.animalScale > 1)
            actor.setImagePath(XQStringUtils::getReplaceString(item.getImagePath(), "game_", "game@200x_"));
    }
    return record;
}

void FieldBuilder::enlistActor(ActorBase* actor) {
    const PartKind kind = actor->getKind();
    if (isHunterPart(kind)) {
        cast.hunter->addActor(actor);
    } else if (isAnimalPart(kind)) {
        if (cast.animalScale > 1 && actor->getActorSkin())
            actor->getActorSkin()->setScale(cast.animalScale / kLargeArtScale);
        cast.animal->addActor(actor);
    } else if (kind == PartKind::hunterDragSensor) {
        field.hunterDragSensor = actor;
    } else if (kind == PartKind::hunterHitSensor) {
        field.hunterHitSensor = actor;
    }
}

std::string FieldBuilder::getNewDisplayID() {
    return fmt::format("N{:03}", ++displayIDCount);
}

// Two records may use the same names, so the items of every record but the first get a number added.
std::string FieldBuilder::getSafeDisplayID(const std::string& displayID) {
    const auto [entry, isNew] = safeDisplayIDs.try_emplace(displayID, displayID);
    if (isNew && buildCount > 1) entry->second += getNewDisplayID();
    return entry->second;
}

int FieldBuilder::getSafeZOrder(int depth) {
    return depth + ++depthCounts[depth];
}

void FieldBuilder::createBackground(engine::Rgb shadowColour, int camp) {
    const auto addShadow = [&](const std::string& image, engine::Vec2 anchor) {
        XQSprite* shadow = XQSprite::createOrEmpty(image);
        shadow->setColour(shadowColour);
        shadow->setAnchor(anchor);
        world.addChild(shadow, Depth::shadow);
        return shadow;
    };
    const ShadowShape& shape = species.getShadowShape(camp);
    field.shadowHunter = addShadow(kHunterShadowImage, kHunterShadowAnchor);
    field.shadowAnimal = addShadow(kAnimalShadowImage, shape.anchor);
    field.shadowAnimal->setScale(shape.scale.x * cast.animalScale, shape.scale.y * cast.animalScale);

    const auto createLane = [this](float height, int category) {
        return createGroundPair(getGroundLine() - 0.5F + height * cast.animalScale, category,
                                Category::plain | Category::animal);
    };
    field.grounds.lanes = {createLane(kFarLaneHeight, Category::farLane),
                           createLane(kMiddleLaneHeight, Category::middleLane),
                           createLane(kNearLaneHeight, Category::nearLane)};
    field.grounds.main =
        createGroundPair(getGroundLine() - 1, Category::ground,
                         Category::plain | Category::hunter | Category::weapon | Category::animal);
}

GroundPair FieldBuilder::createGroundPair(float top, int category, int mask) {
    XQBodyData* record = XQBodyData::create();
    record->setShapeAsBox({getGroundLength(), kGroundThickness});
    record->setBodyAllDensity(0, kGroundFriction, kGroundRestitution);
    record->setBodyAllCategoryBits(category, mask);
    groundRecords.emplace_back(record);

    GroundPair pair{};
    record->setPosition({engine::windowSize().width / 2, top - kGroundThickness / 2});
    for (b2Body*& ground : pair) {
        ground = record->getCreateBodyFromWorld(world.getWorld());
        record->setPosition(record->getPosition() - engine::Vec2{getGroundLength(), 0});
    }
    return pair;
}
