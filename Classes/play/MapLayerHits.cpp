// The hit rules: all that follows from two bodies touching. Box2D is mid-step during a contact, so every
// change to a body waits until the step has ended.
#include <algorithm>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "actors/ActorWeakPoint.h"
#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "data/AppData.h"
#include "engine/core/Random.h"
#include "hunter/ClipActorHunter.h"
#include "play/HitRules.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

// A flying weapon's touch of a solid part of the animal.
struct MapLayer::Hit {
    ActorWeapon& weapon;
    XQActor& part;
    // In pixels. stickInto() replaces it with the place of the weapon's edge.
    engine::Vec2 point;
    bool isFirst = false;  // Of this projectile.
    // Set when a weapon that can stick meets the animal with its tip.
    bool isStuck = false;
    // Chooses between the weapon's power and its blunt power, and between the two sounds.
    bool isSharp = false;

    engine::Vec2 getWeaponPosition() const { return weapon.getActorSkin()->getPosition(); }
};

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr float kWeaponSoundCooldown = 0.05F;
constexpr std::string_view kThrown = "throwWeapon";

// Gives null for a missing fixture and for an actor of another class, so callers can look up and
// test in one condition.
template <class Actor>
Actor* getActorOf(b2Fixture* fixture) {
    return fixture ? dynamic_cast<Actor*>(XQActor::fromBody(fixture->GetBody())) : nullptr;
}

// A thrown weapon's tip is its sensor fixture, and its blade is the fixture with index 0.
bool touchesWithTip(const xqContactData& contact) {
    return contact.GetSensorFixtureByBodyID(kThrown) != nullptr;
}
bool touchesWithBlade(const xqContactData& contact) {
    return contact.GetFixtureIndexByBodyID(kThrown) == 0;
}

void playWeaponSound(const kWeaponData& weapon, WeaponSound::Index sound) {
    XQAudio::getInstance()->playFX(weapon.soundNames[sound], 1, kWeaponSoundCooldown);
}

WeaponSound::Index getHitSound(bool isWooden, bool isSharp) {
    if (isWooden) return isSharp ? WeaponSound::woodSharp : WeaponSound::woodBlunt;
    return isSharp ? WeaponSound::skinSharp : WeaponSound::skinBlunt;
}

}  // namespace

// The body IDs choose the rules. A thrown weapon follows the flight rules while it is throwing and
// may be kicked away afterwards; a contact that involves a weapon does not reach the strike on the
// hunter or the landing checks.
void MapLayer::listenerBeginCollision(xqContactData& contact) {
    if (auto* thrown = getActorOf<ActorWeapon>(contact.GetAnyFixtureByBodyID(kThrown))) {
        if (thrown->getIsThrowing()) {
            touchWithFlyingWeapon(contact, *thrown);
        } else {
            kickGroundWeapon(contact, *thrown);
        }
    } else if (auto* fallen = getActorOf<ActorWeapon>(contact.GetAnyFixtureByBodyID("dropWeapon"))) {
        touchWithFallenWeapon(contact, *fallen);
    } else {
        strikeHunter(contact);
        checkLanding(contact);
    }
}

void MapLayer::touchWithFlyingWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    // No longer flying, it has already met something in this step.
    if (!weapons.getIsIn(weapon, WeaponState::flying)) return;

    // The order matters: a hard part may belong to the animal too, and must turn the weapon away
    // before the touch can count as a hit.
    if (touchesHardPart(contact)) {
        turnAway(weapon, WeaponSound::dropped);
    } else if (auto* weakPoint = getActorOf<ActorWeakPoint>(contact.GetSensorFixtureByBodyID("guideWeak"))) {
        // Passing through a weak point is only noted here, and the weapon flies on.
        // takeWeakPoint() looks among these once the weapon hits the animal.
        weapon.getWeakPointActorVec().emplace_back(weakPoint);
    } else if (auto* part = getActorOf<XQActor>(contact.GetNoneSensorFixtureByBodyID("animal"))) {
        hitAnimal(contact, weapon, *part);
    } else if (touchesMainGround(contact)) {
        hitGround(contact, weapon);
    }
}

// A hard part turns weapons away with all its fixtures, a clawed one only with its fixture 0. Both
// bodies are asked, since either may be the part.
bool MapLayer::touchesHardPart(const xqContactData& contact) {
    const auto turnsAway = [](b2Body* body, b2Fixture* fixture) {
        const PartRoles& roles = ActorBase::getRolesOf(body);
        return roles.isHard || (roles.isClawed && xqContactData::GetFixtureIndex(fixture) == 0);
    };
    return turnsAway(contact.bodyA, contact.fixtureA) || turnsAway(contact.bodyB, contact.fixtureB);
}

bool MapLayer::touches(const xqContactData& contact, const GroundPair& grounds) {
    return contact.GetAnyFixtureByBody(grounds[0]) || contact.GetAnyFixtureByBody(grounds[1]);
}

void MapLayer::turnAway(ActorWeapon& weapon, WeaponSound::Index sound) {
    playWeaponSound(weaponData, sound);
    weapon.dropBody();
    endFlight(weapon, WeaponState::loose);
}

void MapLayer::endFlight(ActorWeapon& weapon, WeaponState landing) {
    weapons.put(weapon, landing);
    // A weapon that has glanced off the animal has a success to its name, so its later landing is
    // no miss. One turned away at its first touch counts as a miss and breaks the combo.
    if (weapon.getHitSuccessCnt() == 0) countMiss(weapon);
    updateGameUI();
}

void MapLayer::countMiss(ActorWeapon& /*weapon*/) {
    counters.breakCombo();
}

void MapLayer::hitAnimal(const xqContactData& contact, ActorWeapon& weapon, XQActor& part) {
    const bool isTip = touchesWithTip(contact);
    // A weapon that is already fastened or dropped hits nothing more. A touch without the tip is
    // passed over as well while the weapon disables hits by its handle.
    if (weapon.getConnectBody() || weapon.getIsDroped() || (!isTip && weapon.getIsDisableHandleHit())) return;
    // The touch is paid for first, so the code below sees what remains. A count of 3 becomes 2,
    // which means two more stings for a stuck dart; a count of 1 becomes 0, and a glancing weapon
    // drops.
    if (weapon.getHitableCnt() > 0) weapon.addHitableCnt(-1);

    Hit hit{weapon, part, toPixels(contact.collidePoint)};
    hit.isFirst = weapon.getHitSuccessCnt() == 0;
    hit.isStuck = weaponData.isSnapable && isTip;
    // For a weapon that can stick, only the tip is sharp; for the others it is the blade.
    hit.isSharp = weaponData.isSnapable ? isTip : touchesWithBlade(contact);
    const WeaponSound::Index sound = getHitSound(species.isWooden, hit.isSharp);
    // Without blunt power, such a touch ends the flight before it can count as a hit or do damage.
    if (!hit.isSharp && weaponData.bluntPower == 0) {
        turnAway(weapon, sound);
        return;
    }

    playWeaponSound(weaponData, sound);
    // Leaving the flying state makes touchWithFlyingWeapon() ignore further contacts of this step.
    // It has to come before stickInto(), which sets the final state in the head or the body.
    weapons.put(weapon, WeaponState::loose);
    if (hit.isStuck) stickInto(hit);
    // The reach is measured from hit.point, which stickInto() may just have moved.
    takeWeakPoint(hit);
    if (hit.isFirst) counters.countHit();
    const int damage = dealDamage(hit);
    // The kill is tried first, so that an animal that dies of this hit plays its death and not its
    // flinch.
    if (!killIfSpent(hit.getWeaponPosition()))
        clipAnimal->animateDamage(hit.getWeaponPosition(), hit.isFirst);
    if (hit.isStuck) {
        repeatDamage(weapon, damage);
    } else {
        glanceOff(hit);
    }
    effectDamageParticle(hit.point);
    updateGameUI();
}

void MapLayer::stickInto(Hit& hit) {
    const PartRoles& part = ActorBase::getRolesOf(hit.part.getBody());
    hit.point = hit.weapon.getKeepingPointInSkin("edge");  // A sensor's contact has no point.
    hit.weapon.reorder(part.stuckDepth);
    hit.weapon.connectBody(hit.part.getBody());
    weapons.put(hit.weapon, part.isHead ? WeaponState::inHead : WeaponState::inBody);
}

// Only a weak point that the weapon has flown through can be taken.
void MapLayer::takeWeakPoint(const Hit& hit) {
    // The search covers the weak points noted in flight. One that lies too far from the point of
    // the hit stays in play, and the reach takes the animal's scale into account.
    ActorWeakPoint* weakPoint = hit.weapon.getNearWeakPointActor(hit.point);
    if (!weakPoint || counters.weakPoints.left == 0) return;
    const engine::Vec2 position = toPixels(weakPoint->getBody()->GetPosition());
    if (!getIsWithinReach(position, hit.point, animalScale)) return;

    effectWeakTwinkle(position);
    removeWorldActor(weakPoint);
    counters.weakPoints.take();
    getData().getSettingData()->addCountHitWeakpoint(1);
}

int MapLayer::dealDamage(const Hit& hit) {
    // An animal with an empty gauge takes nothing more, while a wooden target has no such end. The
    // 0 returned here also keeps repeatDamage() from starting.
    if (counters.gauge.left == 0 && !species.isWooden) return 0;
    int power = hit.isSharp ? weaponData.power : weaponData.bluntPower;
    if (ActorBase::getRolesOf(hit.part.getBody()).isHeadshot) {
        // The factor applies to the power chosen above, so blunt headshots gain by it too.
        power *= kHeadshotFactor;
        getData().getSettingData()->addCountHitHeadshot(1);
    }
    const int damage = counters.getDamageOf(power);
    wound(hit.getWeaponPosition(), damage);
    return damage;
}

void MapLayer::wound(engine::Vec2 position, int damage) {
    effectDamagePoint(position, damage);
    counters.wound(damage);
}

// A wooden target is never killed. For the others the order counts: the animal's death must be set
// before finishHunting() reads it, and the lanes must be active for landAnimal() to notice the
// fall.
bool MapLayer::killIfSpent(engine::Vec2 position) {
    if (species.isWooden || !counters.getIsSpent()) return false;
    clipAnimal->animateDeath(position);
    activeAnimalGroundBody(true);
    finishHunting(RoundEnding::Cause::animalKilled);
    return true;
}

// A dart's poison. The timer belongs to the skin, so it ends when the dart comes loose.
void MapLayer::repeatDamage(ActorWeapon& weapon, int damage) {
    // Needs a touch left in the count and a damage of at least 1. Each sting repeats the damage of
    // the first hit, headshot factor included: a damage of 6 with 3 touches left stings three
    // times for 6.
    if (weapon.getHitableCnt() < 1 || damage < 1) return;
    XQSprite* skin = weapon.getActorSkin();
    const auto sting = [this, skin, damage](unsigned) {
        // An earlier sting or another weapon may have killed the animal while the timer still
        // runs.
        if (clipAnimal->getIsDeath()) return;
        wound(skin->getPosition(), damage);
        killIfSpent(skin->getPosition());
        updateGameUI();
    };
    XQScheduler::getInstance(skin)->scheduleCount(sting, weaponData.nextHitableDelay, weapon.getHitableCnt());
}

// With no touches left the weapon falls. Otherwise it earns a success, which spares the combo when
// it lands, and takes up its flight again after the physics step.
void MapLayer::glanceOff(const Hit& hit) {
    effectBodyTwinkle(hit.point);
    if (hit.weapon.getHitableCnt() == 0) {
        hit.weapon.dropBody();
        return;
    }
    hit.weapon.addHitSuccessCnt(1);
    // The deferred call holds its own reference, so the weapon outlives the wait. flyOn() still
    // checks whether it is to be destroyed or has stopped throwing in the meantime.
    applyPhysicalAfterFunc([this, weapon = engine::Retained<ActorWeapon>(&hit.weapon)] { flyOn(*weapon); });
}

void MapLayer::flyOn(ActorWeapon& weapon) {
    if (weapon.getIsWillDestroy() || !weapon.getIsThrowing()) return;
    weapon.updateNextHitable();
    // Back in the flying state, the weapon is admitted by touchWithFlyingWeapon() again.
    weapons.put(weapon, WeaponState::flying);

    // A touch of the ground that began while the weapon was not flying is not reported again.
    for (b2ContactEdge* edge = weapon.getBody()->GetContactList(); edge; edge = edge->next) {
        b2Fixture* fixtureA = edge->contact->GetFixtureA();
        b2Fixture* fixtureB = edge->contact->GetFixtureB();
        // Only fixtures and bodies are filled in, with no point of collision; hitGround() does not
        // need one.
        const xqContactData contact{.fixtureA = fixtureA,
                                    .fixtureB = fixtureB,
                                    .bodyA = fixtureA->GetBody(),
                                    .bodyB = fixtureB->GetBody()};
        // Box2D's contact list also holds pairs whose bounding boxes merely overlap, hence the
        // test for a real touch.
        if (edge->contact->IsTouching() && touchesMainGround(contact)) {
            hitGround(contact, weapon);
            return;
        }
    }
}

void MapLayer::hitGround(const xqContactData& contact, ActorWeapon& weapon) {
    const bool isOut = weapon.get_isLimitOut();
    // A weapon beyond the limit sounds as if it pierced the ground, yet it does not stick: isStuck
    // below leaves it out, and it drops as a loose one.
    const bool isPiercing = weaponData.isSnapable && (isOut || touchesWithTip(contact));
    if (isPiercing) {
        playWeaponSound(weaponData, WeaponSound::skinSharp);
    } else {
        playLandingSound(touchesWithBlade(contact), 1, kWeaponSoundCooldown);
    }

    const bool isStuck = isPiercing && !isOut;
    if (isStuck) {
        weapon.connectBody(contact.GetOtherFixtureByBodyID(kThrown)->GetBody());
        weapon.showShadow();
    } else {
        weapon.dropBody();
    }
    endFlight(weapon, isStuck ? WeaponState::inGround : WeaponState::loose);
}

// Looks for a window that fits the animal's present label, frame and direction of play. Null means
// that its touch harms no such victim at this moment.
const StrikeWindow* MapLayer::findOpenWindow(Victim victim) const {
    return species.findWindow(victim, clipAnimal->getCurrentLabel(), clipAnimal->getCurrentFrame(),
                              clipAnimal->getIsReversePlay());
}

// An attacking animal's head and limbs kick weapons out of the ground.
void MapLayer::kickGroundWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    if (!weapon.getIsGroundSnaped() || !weapon.getIsPullable()) return;
    // The animal's trunk is left out, so that only its other parts can kick.
    if (!contact.GetAnyFixtureByBodyID("animal") || contact.GetAnyFixtureByBodyID(species.animal + "Body"))
        return;
    const StrikeWindow* window = findOpenWindow(Victim::weapon);
    if (!window) return;

    const engine::Vec2 knock = getKnockVelocity(window->knock, clipAnimal->getGrowFactor());
    // The random share varies each kick. With a random value of 0.5 and a knock of 10 across, the
    // weapon gets 10 * (0.25 + 0.2) = 4.5, and the spin below is 12.5.
    const float across = knock.x * (engine::randomUnit() * 0.5F + 0.2F);
    const float up = knock.y * engine::randomUnit() * 0.5F + 0.4F;
    weapon.dropAwayBody({across, up}, engine::randomUnit() * 15 + 5);
}

// The first touch of the ground marks the weapon as lying, and later ones return early. A touch by
// a limb leaves that state alone. Both lead to the filter below, after which the weapon meets
// nothing but the ground.
void MapLayer::touchWithFallenWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    if (!touchesPartThat(contact, &PartRoles::isLimb)) {
        if (weapon.getIsDropGround() || !touchesMainGround(contact)) return;
        weapon.setIsDropGround(true);
        weapons.put(weapon, WeaponState::lying);
    }
    applySafeStepFunc([fallen = engine::Retained<ActorWeapon>(&weapon)] {
        // The body may be gone by the time the deferred step runs.
        if (fallen->getBody())
            XQBox2dUtils::setCollisionFilter(fallen->getBody(), Category::weapon, Mask::groundOnly);
    });
}

void MapLayer::strikeHunter(const xqContactData& contact) {
    // The sensor doubles as the mark that he can still be struck. Its removal below makes each
    // later contact return here.
    if (!hunterHitSensor || !contact.GetSensorFixtureByBodyID("sensorHunterHit") ||
        !contact.GetAnyFixtureByBodyID("animal"))
        return;
    const StrikeWindow* window = findOpenWindow(Victim::hunter);
    if (!window) return;

    // The sensor's place must be read before the sensor is removed.
    effectHornTwinkle(toPixels(hunterHitSensor->getBody()->GetPosition()));
    removeSensor(hunterHitSensor);
    removeSensor(hunterDragSensor);

    const bool isSeized = window->knock == Knock::seize;
    const bool isInJaws = isSeized && touchesPartThat(contact, &PartRoles::isJaw);
    // Held in the jaws, he gets no push, since the springs of carryOffHunter() will move him. In
    // all other cases the window's knock throws him, stronger or weaker with the animal's growth.
    clipHunter->animateDeath(isInJaws ? engine::Vec2{}
                                      : getKnockVelocity(window->knock, clipAnimal->getGrowFactor()));
    finishHunting(RoundEnding::Cause::hunterStruck);
    // Box2D allows no new joints while it is stepping, so the springs have to wait.
    if (isSeized) applyPhysicalAfterFunc([this] { carryOffHunter(); });
}

void MapLayer::checkLanding(const xqContactData& contact) {
    landAnimal(contact);
    landHunterHead(contact);
}

void MapLayer::landAnimal(const xqContactData& contact) {
    if (isAnimalHowlDrop || !clipAnimal->getIsDeath() || clipAnimal->getIsPlayed()) return;
    const auto* belly = getActorOf<XQActor>(contact.GetSensorFixtureByBodyID(species.animal + "Body"));
    if (!belly && !touchesPartThat(contact, &PartRoles::isLanding)) return;
    // Only the lanes count as a landing place. A touch of the main ground alone does not set the
    // flag that awaitLanding() waits for.
    if (std::ranges::none_of(grounds.lanes, [&](const GroundPair& lane) { return touches(contact, lane); }))
        return;

    isAnimalHowlDrop = true;
    // A belly sensor's contact carries no point, so the species' belly point stands in for it.
    effectDamageParticle(belly ? belly->getKeepingPointInSkin(species.bellyPoint)
                               : toPixels(contact.collidePoint));
    // The quake grows with the animal: a clip scale of 1 gives 20, a scale of 2 gives 25.
    effectGroundQuake(clipAnimal->getClipScale() * 5 + 15);
    XQAudio::getInstance()->playFX("animal_step1.wav");
}

void MapLayer::landHunterHead(const xqContactData& contact) {
    if (isHunterHeadDrop || !clipHunter->getIsDeath() || !touchesMainGround(contact)) return;
    const engine::Retained<XQActor> head = getActorOf<XQActor>(contact.GetAnyFixtureByBodyID("hunterHead"));
    if (!head) return;

    isHunterHeadDrop = true;
    // The soul rises from where the head lies after 0.6 seconds, not from where it struck. The
    // captured reference keeps the head alive until then.
    getWorldScheduler()->scheduleOnce(
        [this, head] { effectHunterSoul(toPixels(head->getBody()->GetPosition()) + engine::Vec2{0, 15}); },
        0.6F);
}
