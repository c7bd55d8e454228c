// Builds the field: an actor for each placed item, the shadows and the grounds.
#include <box2d/b2_body.h>
#include <fmt/core.h>

#include "actors/ActorWeakPoint.h"
#include "actors/ActorWeapon.h"
#include "animals/ActorAnimalHead.h"
#include "animals/AnimalShadow.h"
#include "animals/ClipActorAnimal.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterArt.h"
#include "play/MapLayer.h"
#include "play/MapRules.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kGroundThickness = 100;
constexpr float kLargeArtScale = 2;  // Of the pictures that a grown animal wears.

ShadowShape getAnimalShadowShape(int theme, int camp) {
    const bool isCamp = theme == kTrainingTheme;
    const int number = isCamp ? camp : theme;
    if (number < 1 || number > 4) return {};
    return isCamp ? kCampShadows[number - 1] : kThemeShadows[number - 1];
}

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
XQBodyData* putOnCostume(ActorBase& part, const XQDisplayData& item, XQBodyData* plainRecord) {
    AppData* data = AppData::getInstance();
    const int costume = data->getInventoryData()->getSelectedCostume();
    if (costume <= 1) return plainRecord;

    const std::string suffix = fmt::format("@T{}", costume);
    if (item.getBodyID().starts_with("hunterFur")) {
        part.setIsEmptySkin(true);
    } else if (XQBodyData* record = data->getBodyDataMp().find(item.getBodyID() + suffix)) {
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

int getMaskOf(const ActorBase& actor, const MapRules& rules) {
    const PartKind kind = actor.getKind();
    if (isAnimalPart(kind)) return rules.getMask(actor.getBodyID());
    if (kind == PartKind::weakPoint) return Category::plain | Category::weapon;
    if (isHunterPart(kind)) return Mask::groundOnly;
    if (kind == PartKind::hunterHitSensor) return Category::plain | Category::animal;
    return Category::plain;
}

}  // namespace

void MapLayer::createActor(XQMapData* map) {
    ++buildCount;
    safeDisplayIDs.clear();
    for (const XQDisplayData* item : map->getDisplayDataVec()) {
        const PartKind kind = getPartKind(item->getBodyID());
        if (kind == PartKind::rule) {
            readRule(item->getBodyID());
        } else if (kind != PartKind::bubble) {
            placeItem(*item, kind);
        }
    }
}

void MapLayer::readRule(const std::string& bodyID) {
    const auto read = [&](std::string_view rule, int& total, int& left) {
        if (!bodyID.starts_with(rule)) return;
        const int amount = engine::parseInt(std::string_view(bodyID).substr(rule.size()));
        if (amount <= 0 || amount > std::numeric_limits<int>::max() - total) {
            engine::logError("The rule {} has no usable number", bodyID);
            return;
        }
        total += amount;
        left = total;
    };
    read("ruleTimer", totalTime, playedTime);
    read("ruleSpear", totalWeaponCount, playedWeaponCount);
    read("ruleGauge", totalGauge, playedGauge);
}

void MapLayer::placeItem(const XQDisplayData& item, PartKind kind) {
    const std::string& bodyID = item.getBodyID();
    XQBodyData* record = findBodyData(kind == PartKind::heldWeapon ? "weapon" + weaponData.weaponID : bodyID);
    if (!record) return;
    ActorBase* actor = createActorFor(kind);
    const std::string displayID = getSafeDisplayID(item.getDisplayID());
    actor->setDisplayID(displayID);
    // The world refuses, and reports, a name used twice; the shared record stays as the first left it.
    if (getWorldActor(displayID)) return addWorldActor(actor, record);

    record = dressActor(*actor, item, record);
    // The record's scale grows an animal part and its place alike. A weak point keeps its size.
    const bool isWeakPoint = kind == PartKind::weakPoint;
    record->setPosition(item.getPosition() * (isWeakPoint ? animalScale : 1));
    record->setRotation(item.getRotation());
    record->setDeep(item.getDeep());
    actor->setActorSkinZ(isHunterPart(kind) ? getSafeZOrder(Depth::hunter) : getAnimalDepth(bodyID));
    addWorldActor(actor, record);

    actor->setBodyID(getPlainName(actor->getBodyID()));
    enlistActor(actor);
    changeCollisionLogic(actor);
    if (isWeakPoint) playedWeakCount = ++totalWeakCount;
}

// Chooses the actor's picture, and returns the record to build it from.
XQBodyData* MapLayer::dressActor(ActorBase& actor, const XQDisplayData& item, XQBodyData* record) const {
    const PartKind kind = actor.getKind();
    if (kind == PartKind::hunter) return putOnCostume(actor, item, record);
    if (isSensor(kind)) actor.setIsEmptySkin(true);
    if (isAnimalPart(kind)) {
        record->setBodyScale(animalScale);
        if (animalScale > 1)
            actor.setImagePath(XQStringUtils::getReplaceString(item.getImagePath(), "game_", "game@200x_"));
    }
    return record;
}

void MapLayer::enlistActor(ActorBase* actor) {
    const PartKind kind = actor->getKind();
    if (isHunterPart(kind)) {
        clipHunter->addActor(actor);
    } else if (isAnimalPart(kind)) {
        if (animalScale > 1 && actor->getActorSkin())
            actor->getActorSkin()->setScale(animalScale / kLargeArtScale);
        clipAnimal->addActor(actor);
    } else if (kind == PartKind::hunterDragSensor) {
        hunterDragSensor = actor;
    } else if (kind == PartKind::hunterHitSensor) {
        hunterHitSensor = actor;
    }
}

bool MapLayer::getIsHunterPart(std::string_view bodyID) {
    return isHunterPart(getPartKind(bodyID));
}

void MapLayer::changeCollisionLogic(ActorBase* actor) const {
    XQBox2dUtils::setCollisionFilter(actor->getBody(), getCategoryOf(actor->getKind()),
                                     getMaskOf(*actor, rules));
}

std::string MapLayer::getNewDisplayID() {
    return fmt::format("N{:03}", ++displayIDCount);
}

// Two records may use the same names, so the items of every record but the first get a number added.
std::string MapLayer::getSafeDisplayID(const std::string& displayID) {
    const auto [entry, isNew] = safeDisplayIDs.try_emplace(displayID, displayID);
    if (isNew && buildCount > 1) entry->second += getNewDisplayID();
    return entry->second;
}

int MapLayer::getSafeZOrder(int depth) {
    return depth + ++depthCounts[depth];
}

void MapLayer::createWorldAnchor() {
    XQBodyData* anchor = XQBodyData::create();
    anchor->setShapeAsBox({0, 0});
    worldAnchor = anchor->getCreateBodyFromWorld(getWorld());
    groundRecords.emplace_back(anchor);
}

void MapLayer::createBackground() {
    const auto addShadow = [this](const std::string& image, engine::Vec2 anchor) {
        XQSprite* shadow = XQSprite::createOrEmpty(image);
        shadow->setColour(themeColorData.color6);
        shadow->setAnchor(anchor);
        addChild(shadow, Depth::shadow);
        return shadow;
    };
    const ShadowShape shape =
        getAnimalShadowShape(AppData::getInstance()->getCurrentTheme(), getCampNumber());
    shadowHunter = addShadow(kHunterShadowImage, kHunterShadowAnchor);
    shadowAnimal = addShadow(kAnimalShadowImage, shape.anchor);
    shadowAnimal->setScale(shape.scale.x * animalScale, shape.scale.y * animalScale);

    const auto createLane = [this](float height, int category) {
        return createGroundPair(getGroundLine() - 0.5F + height * animalScale, category,
                                Category::plain | Category::animal);
    };
    laneGrounds = {createLane(12, Category::farLane), createLane(7.5F, Category::middleLane),
                   createLane(3, Category::nearLane)};
    mainGrounds = createGroundPair(getGroundLine() - 1, Category::ground,
                                   Category::plain | Category::hunter | Category::weapon | Category::animal);
    activeAnimalGroundBody(false);
}

MapLayer::GroundPair MapLayer::createGroundPair(float top, int category, int mask) {
    XQBodyData* record = XQBodyData::create();
    record->setShapeAsBox({getGroundLength(), kGroundThickness});
    record->setBodyAllDensity(0, 0.3F, 0.4F);
    record->setBodyAllCategoryBits(category, mask);
    groundRecords.emplace_back(record);

    GroundPair pair{};
    record->setPosition({engine::windowSize().width / 2, top - kGroundThickness / 2});
    for (b2Body*& ground : pair) {
        ground = record->getCreateBodyFromWorld(getWorld());
        record->setPosition(record->getPosition() - engine::Vec2{getGroundLength(), 0});
    }
    return pair;
}
