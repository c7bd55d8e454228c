#include "play/MapLayer.h"

#include <algorithm>
#include <span>

#include <box2d/b2_body.h>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "play/ScrollingStrip.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr float kGravity = -20;  // Metres a second squared.

constexpr const char* kAnimalLabels[] = {"base"};
// His weapon follows the frames through his weapon's own code.
constexpr const char* kHunterPartsPlacedApart[] = {HunterPart::weapon};

// A part without shapes would fall through the ground and meet nothing.
XQSprite* findTrunk(const XQActorClip& clip, const std::string& creature) {
    const XQActor* trunk = clip.getActor(creature + "BodyA1");
    if (trunk && trunk->getActorSkin() && trunk->getBody()->GetFixtureList()) return trunk->getActorSkin();
    engine::logError("The round cannot start without the part {}BodyA1 and its shapes", creature);
    return nullptr;
}

bool hasAllLabels(const XQSpriteClip& clip, std::span<const char* const> labels) {
    for (const char* label : labels) {
        if (clip.getFramesOfLabel(label).empty()) {
            engine::logError("The round cannot start without the frames of {}'s label {}",
                             clip.getClipData()->getID(), label);
            return false;
        }
    }
    return true;
}

bool hasShapes(const XQBodyData* record) {
    return record && std::ranges::any_of(record->getFixtureDataVec(), [](const XQFixtureData* fixture) {
               return !fixture->getShapeDataVec().empty();
           });
}

// A weapon that is not dynamic, or has no mass, would never come down once thrown.
bool canFly(const XQBodyData& record) {
    return record.getBodyType() == b2_dynamicBody &&
           std::ranges::any_of(record.getFixtureDataVec(), [](const XQFixtureData* fixture) {
               return fixture->getDensity() > 0 && !fixture->getShapeDataVec().empty();
           });
}

// A creature in pieces, or frozen, may never strike nor be missed, and its round never end.
bool isWhole(const BuiltField& field) {
    if (field.jointsNotMade == 0 && field.stillParts == 0 && field.looseParts == 0) return true;
    engine::logError(
        "The round cannot start with {} joints that cannot be made, {} parts that cannot move "
        "and {} parts joined to nothing",
        field.jointsNotMade, field.stillParts, field.looseParts);
    return false;
}

bool isPlacedByAFrame(const XQClipData& clip, const std::string& part) {
    return std::ranges::any_of(clip.getFramesMp(), [&part](const auto& label) {
        return std::ranges::any_of(label.second, [&part](const XQFrameData* frame) {
            return frame->getPropDataMp().contains(part);
        });
    });
}

// Frames with numbers held to their ranges fling the creature's parts a screen apart, and a part that no
// frame places stays where it was built: he may be out of the finger's reach, the animal never strike or be
// struck, and a day without a time limit never end. Besides the parts in the clip, some are placed from its
// frames by other code.
bool canMove(const XQSpriteClip& creature, std::span<const char* const> partsPlacedApart) {
    const XQClipData& clip = *creature.getClipData();
    if (clip.getHeldNumberCount() > 0) {
        engine::logError(
            "The round cannot start with the clip {}, whose frames held numbers outside their "
            "ranges: {} in all",
            clip.getID(), clip.getHeldNumberCount());
        return false;
    }
    std::vector<std::string> parts(partsPlacedApart.begin(), partsPlacedApart.end());
    for (const auto& [part, isInClip] : creature.getSpriteInClipBoolMp()) {
        if (isInClip) parts.push_back(part);
    }
    const auto unplaced = std::ranges::find_if_not(
        parts, [&clip](const std::string& part) { return isPlacedByAFrame(clip, part); });
    if (unplaced == parts.end()) return true;
    engine::logError("The round cannot start with the clip {}, of which no frame places the part {}",
                     clip.getID(), *unplaced);
    return false;
}

template <class Record>
Record* require(Record* record, std::string_view name) {
    if (!record) engine::logError("The round cannot start without {}", name);
    return record;
}

struct ScaleStep {
    int lastDay;
    float scale;
};

constexpr ScaleStep kScaleSteps[] = {
    {5, 1.0F},  {10, 1.2F}, {20, 1.35F}, {30, 1.5F}, {40, 1.6F}, {50, 1.7F},
    {60, 1.8F}, {70, 1.9F}, {80, 2.0F},  {90, 2.1F}, {95, 2.2F},
};

// The scale at which the animal is played on a day from 1 to 100.
float getAnimalScaleOfDay(int day) {
    for (const ScaleStep& step : kScaleSteps) {
        if (day <= step.lastDay) return step.scale;
    }
    return kAnimalMaxScale;
}

// What the builders cannot tell from a missing part: whether the hunter can throw and the round end.
bool isPlayable(const kWeaponData& weaponData, const BuiltField& field, const XQSpriteClip& hunter,
                const XQSpriteClip& animal) {
    const std::string thrown = "throwWeapon" + weaponData.weaponID;
    const XQBodyData* weapon = getData().getBodyDataMp().find(thrown);
    if (!hasShapes(weapon)) {
        engine::logError("The round cannot start without the weapon {} and its shapes", thrown);
        return false;
    }
    if (!canFly(*weapon)) {
        engine::logError("The round cannot start with the weapon {}, which is not dynamic or has no mass",
                         thrown);
        return false;
    }
    if (!isWhole(field)) return false;
    // Checked under the names that his weapon gives them. Without the frames of one he would stand in it for
    // good, and the round would never end.
    return hasAllLabels(hunter, kHunterPlayedLabels) && hasAllLabels(animal, kAnimalLabels) &&
           canMove(hunter, kHunterPartsPlacedApart) && canMove(animal, {});
}

int getCampNumber() {
    const std::vector<int>& camps = getData().getCampNumberVec();
    return camps.empty() ? 0 : camps.front();
}

}  // namespace

MapLayer::MapLayer(const Species& species)
    : RoundField(species),
      builder(*this, species),
      sensors(*this),
      effects(*this, species, builder.getField().grounds, weaponData),
      camera(*this, builder.getField().grounds),
      control(*this, builder, counters, weapons, sensors, weaponData),
      finish(*this, sensors, control, camera),
      hits(*this, species, counters, weapons, sensors, effects, builder.getField().grounds, weaponData),
      timers(*this, counters, weapons) {}

MapLayer::~MapLayer() = default;

bool MapLayer::init() {
    if (!XQWorldLayer::init()) return false;
    setEnableSingleTouch(true);

    AppData* data = &getData();
    themeColorData = data->getCurrentThemeColorData();
    weaponData = data->getInventoryData()->getCurrentWeaponData();
    data->setIsPlayedGameSuccess(false);
    data->setPlayedDuration(0);

    velocityIterations = 8;
    positionIterations = 5;
    startWorldWithGravity({0, kGravity}, true, true);
    camera.frame();
    if (!initSetting() || !buildField()) {
        clearField();
        return false;
    }
    executePhysical(0);
    return true;
}

bool MapLayer::initSetting() {
    AppData* data = &getData();
    XQClipData* animalClip =
        require(data->getClipDataMp().find(species.animal), "the clip " + species.animal);
    XQClipData* hunterClip = require(data->getClipDataMp().find("hunter"), "the hunter's clip");
    if (!animalClip || !hunterClip) return false;

    createScenery();
    // The animal reads its scale as it is made.
    animalScale = getAnimalScaleOfDay(data->getCurrentLevel());
    clipAnimal = species.createAnimal(animalClip, this, getCampNumber());
    clipHunter = ClipActorHunter::create(hunterClip, this, data->getBodyDataMp());
    if (!clipAnimal || !clipHunter) return false;

    const float middle = engine::windowSize().width / 2;
    clipAnimal->setClipScale(animalScale);
    clipAnimal->setPosition({middle + clipAnimal->getGrowValue(80, species.standGrowth), getGroundLine()});
    clipHunter->setPosition({middle - 300, getGroundLine() + 1});
    return true;
}

bool MapLayer::buildField() {
    AppData* data = &getData();
    XQMapData* level = require(data->getCurrentMapData(), "the day's map");
    XQMapData* hunter = require(data->getAssembleDataMp().find("hunter"), "the hunter's parts");
    if (!level || !hunter) return false;

    builder.prepare({clipHunter, clipAnimal, animalScale, weaponData.weaponID,
                     data->getInventoryData()->getSelectedCostume(), &data->getBodyDataMp()});
    createActor(*level);
    // The day's data may give a newcomer more time before the animal can reach him.
    clipAnimal->addPosition({static_cast<float>(builder.getField().totals.room), 0});
    animalTrunk = findTrunk(*clipAnimal, species.animal);
    if (!animalTrunk) return false;
    builder.createJoint(*level);
    clipAnimal->setupAnimal();

    createActor(*hunter);
    hunterTrunk = findTrunk(*clipHunter, "hunter");
    if (!hunterTrunk) return false;
    builder.createJoint(*hunter);
    clipHunter->setupWeapon(weaponData);

    builder.createBackground(themeColorData.color6, getCampNumber());
    activeAnimalGroundBody(false);
    return isPlayable(weaponData, builder.getField(), *clipHunter, *clipAnimal);
}

// The round takes its totals and the hunter's sensors from each record that it builds.
void MapLayer::createActor(XQMapData& map) {
    builder.createActor(map);
    counters.setTotals(builder.getField().totals);
    sensors.take(builder.getField());
}

void MapLayer::addStrip(ScrollingStrip* strip, int depth) {
    if (!strip) return;
    addChild(strip, depth);
    camera.addStrip(strip);
}

void MapLayer::onEnter() {
    XQWorldLayer::onEnter();
    initMotion();
}

void MapLayer::initMotion() {
    clipHunter->addLabel(HunterLabel::run, 3);
    clipHunter->addLabel(HunterLabel::runFinish);
    clipHunter->addLabel(HunterLabel::base, XQSpriteClip::kForever);
    clipHunter->playLabelList();
    species.queueOpening(*clipAnimal);
    clipAnimal->playLabelList();
}

void MapLayer::onExit() {
    clearField();
    XQWorldLayer::onExit();
}

// A scene that is replaced before it is shown never exits.
void MapLayer::onCleanup() {
    clearField();
    XQWorldLayer::onCleanup();
}

// The clips and the actors hold on to the map, so it would never be freed without this.
void MapLayer::clearField() {
    if (clipHunter) clipHunter->destroy();
    if (clipAnimal) clipAnimal->destroy();
    weapons.clear();
    sensors.clear();
    endWorld();
    clipHunter = nullptr;
    clipAnimal = nullptr;
}

void MapLayer::pauseProcess() {
    if (clipHunter) clipHunter->pause();
    if (clipAnimal) clipAnimal->pause();
    XQWorldLayer::pauseProcess();
}

void MapLayer::resumeProcess() {
    XQWorldLayer::resumeProcess();
    if (!clipHunter || !clipAnimal) return;
    clipHunter->resume();
    clipAnimal->resume();
    control.resume();
}

void MapLayer::executePhysical(float seconds) {
    clipAnimal->update(seconds);
    clipHunter->update(seconds);
    XQWorldLayer::executePhysical(seconds);
    updateBackgroud();
}

void MapLayer::removeWorldActor(XQActor* actor) {
    if (!actor) return;
    weapons.forget(actor);
    XQWorldLayer::removeWorldActor(actor);
}

void MapLayer::start() {
    isGameStarted = true;
    camera.setIsFollowing(true);
    clipAnimal->setIsAutoBrain(true);
    control.start();

    // The next round compares its rules with these, to decide whether to show them.
    AppData* data = &getData();
    data->setGameTotalTime(counters.time.total);
    data->setGameTotalWeaponCount(counters.weapons.total);
    data->setGameWeakCount(counters.weakPoints.total);
    timers.start();
}

void MapLayer::countMiss(ActorWeapon& /*weapon*/) {
    counters.breakCombo();
}

void MapLayer::checkLanding(const xqContactData& contact) {
    hits.checkLanding(contact);
}

void MapLayer::updateGameUI() {
    if (RoundEnding::Listener* listener = finish.getEnding().getListener()) listener->updateUI();
    if (clipHunter->getIsFailHunting() || clipAnimal->getIsDeath()) timers.stopCountdown();
}

int MapLayer::getCurrentLevel() const {
    return getData().getCurrentLevel();
}
