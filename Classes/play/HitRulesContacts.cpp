// The hit rules, from the contact that begins to what it counts for.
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
#include "play/FieldEffects.h"
#include "play/HitRules.h"
#include "play/HunterSensors.h"
#include "play/MapLayer.h"
#include "play/RoundCounters.h"
#include "play/WeaponLedger.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

// A flying weapon's touch of a solid part of the animal.
struct HitRules::Hit {
    // These are references, so a Hit must not outlive the contact that made it. Work put off until
    // later captures the weapon or its skin instead.
    ActorWeapon& weapon;
    XQActor& part;
    // In pixels. It starts as the contact's point, and stickInto replaces it with the weapon's
    // edge.
    engine::Vec2 point;
    bool isFirst = false;  // Of this projectile.
    bool isStuck = false;
    bool isSharp = false;

    engine::Vec2 getWeaponPosition() const { return weapon.getActorSkin()->getPosition(); }
};

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr float kWeaponSoundCooldown = 0.05F;
constexpr std::string_view kThrown = "throwWeapon";

template <class Actor>
Actor* getActorOf(b2Fixture* fixture) {
    // A missing fixture and an actor of another type both give null, so callers need only one
    // test.
    return fixture ? dynamic_cast<Actor*>(XQActor::fromBody(fixture->GetBody())) : nullptr;
}

bool touchesWithTip(const xqContactData& contact) {
    // The tip is a sensor fixture of the thrown body, while the blade is its fixture 0.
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

HitRules::HitRules(MapLayer& map, const Species& species, RoundCounters& counters, WeaponLedger& weapons,
                   HunterSensors& sensors, FieldEffects& effects, const FieldGrounds& grounds,
                   const kWeaponData& weapon)
    : map(map),
      species(species),
      counters(counters),
      weapons(weapons),
      sensors(sensors),
      effects(effects),
      grounds(grounds),
      weaponData(weapon) {}

// The animal is fetched from the map at each call and dereferenced unchecked, as is the hunter
// below, so the map must have both before the first contact.
ClipActorAnimal& HitRules::animal() const {
    return *map.getClipAnimal();
}

ClipActorHunter& HitRules::hunter() const {
    return *map.getClipHunter();
}

void HitRules::onContactBegan(const xqContactData& contact) {
    // Weapons come first, so a contact that involves one never counts as a strike on the hunter or
    // as a landing.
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
        // This goes through the map and not straight to checkLanding below, so that a map type can
        // put its own rule in place.
        map.checkLanding(contact);
    }
}

void HitRules::touchWithFlyingWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    // No longer flying, it has already met something in this step.
    if (!weapons.getIsIn(weapon, WeaponState::flying)) return;

    // Hard parts are tested before the rest of the animal, or a horn would be wounded like any
    // other part.
    if (touchesHardPart(contact)) {
        turnAway(weapon, WeaponSound::dropped);
    } else if (auto* weakPoint = getActorOf<ActorWeakPoint>(contact.GetSensorFixtureByBodyID("guideWeak"))) {
        // Passing through a weak point only notes it, and the weapon flies on. takeWeakPoint
        // chooses among those noted once a solid part is hit.
        weapon.getWeakPointActorVec().emplace_back(weakPoint);
    } else if (auto* part = getActorOf<XQActor>(contact.GetNoneSensorFixtureByBodyID("animal"))) {
        hitAnimal(contact, weapon, *part);
    } else if (touchesMainGround(contact)) {
        hitGround(contact, weapon);
    }
}

bool HitRules::touchesHardPart(const xqContactData& contact) {
    const auto turnsAway = [](b2Body* body, b2Fixture* fixture) {
        const PartRoles& roles = ActorBase::getRolesOf(body);
        // A hard part turns weapons away with its whole body, a clawed one only with its fixture
        // 0.
        return roles.isHard || (roles.isClawed && xqContactData::GetFixtureIndex(fixture) == 0);
    };
    // Either body may be the first of the contact, so both sides are tested.
    return turnsAway(contact.bodyA, contact.fixtureA) || turnsAway(contact.bodyB, contact.fixtureB);
}

bool HitRules::touches(const xqContactData& contact, const GroundPair& pair) {
    return contact.GetAnyFixtureByBody(pair[0]) || contact.GetAnyFixtureByBody(pair[1]);
}

void HitRules::turnAway(ActorWeapon& weapon, WeaponSound::Index sound) {
    playWeaponSound(weaponData, sound);
    weapon.dropBody();
    endFlight(weapon, WeaponState::loose);
}

void HitRules::endFlight(ActorWeapon& weapon, WeaponState landing) {
    weapons.put(weapon, landing);
    // A weapon that glanced off the animal before it came down has a success to its name, so its
    // landing is no miss.
    if (weapon.getHitSuccessCnt() == 0) map.countMiss(weapon);
    map.updateGameUI();
}

void HitRules::hitAnimal(const xqContactData& contact, ActorWeapon& weapon, XQActor& part) {
    const bool isTip = touchesWithTip(contact);
    // A weapon that is already attached or dropped cannot hit again. One whose handle is disabled
    // hits only with its tip.
    if (weapon.getConnectBody() || weapon.getIsDroped() || (!isTip && weapon.getIsDisableHandleHit())) return;
    // What remains decides what follows. A glancing weapon that starts with 3 flies on with 2 and
    // with 1, and drops at 0. One that sticks at its first hit has 2 stings left for repeatDamage.
    if (weapon.getHitableCnt() > 0) weapon.addHitableCnt(-1);

    Hit hit{weapon, part, toPixels(contact.collidePoint)};
    // This is read before glanceOff adds to the success count.
    hit.isFirst = weapon.getHitSuccessCnt() == 0;
    hit.isStuck = weaponData.isSnapable && isTip;
    // A weapon that can stick is sharp only at its tip. Any other is sharp where its blade
    // touches.
    hit.isSharp = weaponData.isSnapable ? isTip : touchesWithBlade(contact);
    const WeaponSound::Index sound = getHitSound(species.isWooden, hit.isSharp);
    // A blunt touch without power is turned away before anything is counted, so the throw can
    // still end as a miss.
    if (!hit.isSharp && weaponData.bluntPower == 0) {
        turnAway(weapon, sound);
        return;
    }

    playWeaponSound(weaponData, sound);
    // Leaving the flying state at once makes touchWithFlyingWeapon ignore further contacts of this
    // step. stickInto then sets a more exact state, and flyOn may restore the flight.
    weapons.put(weapon, WeaponState::loose);
    // Sticking comes first because it settles hit.point, which the weak point and the particles
    // below rely on.
    if (hit.isStuck) stickInto(hit);
    takeWeakPoint(hit);
    // A weapon that flies on and hits again is still counted as one hit.
    if (hit.isFirst) counters.countHit();
    const int damage = dealDamage(hit);
    // The damage is already dealt here, so this sees the gauge after the hit. A kill plays the
    // death in place of the flinch.
    if (!killIfSpent(hit.getWeaponPosition())) animal().animateDamage(hit.getWeaponPosition(), hit.isFirst);
    if (hit.isStuck) {
        repeatDamage(weapon, damage);
    } else {
        glanceOff(hit);
    }
    effects.effectDamageParticle(hit.point);
    map.updateGameUI();
}

void HitRules::stickInto(Hit& hit) {
    const PartRoles& part = ActorBase::getRolesOf(hit.part.getBody());
    hit.point = hit.weapon.getKeepingPointInSkin("edge");  // A sensor's contact has no point.
    hit.weapon.reorder(part.stuckDepth);
    hit.weapon.connectBody(hit.part.getBody());
    weapons.put(hit.weapon, part.isHead ? WeaponState::inHead : WeaponState::inBody);
}

// Only a weak point that the weapon has flown through can be taken.
void HitRules::takeWeakPoint(const Hit& hit) {
    ActorWeakPoint* weakPoint = hit.weapon.getNearWeakPointActor(hit.point);
    if (!weakPoint || counters.weakPoints.left == 0) return;
    const engine::Vec2 position = toPixels(weakPoint->getBody()->GetPosition());
    // Being the nearest is not enough. At an animal scale of 4 the point must lie within 45 pixels
    // of the hit.
    if (!getIsWithinReach(position, hit.point, map.getAnimalScale())) return;

    effects.effectWeakTwinkle(position);
    map.removeWorldActor(weakPoint);
    counters.weakPoints.take();
    getData().getSettingData()->addCountHitWeakpoint(1);
}

int HitRules::dealDamage(const Hit& hit) {
    // An animal with an empty gauge takes no more damage, and the 0 also keeps repeatDamage from
    // starting. A wooden target goes on taking damage.
    if (counters.gauge.left == 0 && !species.isWooden) return 0;
    int power = hit.isSharp ? weaponData.power : weaponData.bluntPower;
    if (ActorBase::getRolesOf(hit.part.getBody()).isHeadshot) {
        // The factor applies before getDamageOf, so a power of 20 goes in as 60.
        power *= kHeadshotFactor;
        getData().getSettingData()->addCountHitHeadshot(1);
    }
    const int damage = counters.getDamageOf(power);
    wound(hit.getWeaponPosition(), damage);
    return damage;
}

void HitRules::wound(engine::Vec2 position, int damage) {
    effects.effectDamagePoint(position, damage);
    counters.wound(damage);
}

bool HitRules::killIfSpent(engine::Vec2 position) {
    // A wooden target never dies, however much damage it has taken.
    if (species.isWooden || !counters.getIsSpent()) return false;
    animal().animateDeath(position);
    map.activeAnimalGroundBody(true);
    map.finishHunting(RoundEnding::Cause::animalKilled);
    return true;
}

// A dart's poison. The timer belongs to the skin, so it ends when the dart comes loose.
void HitRules::repeatDamage(ActorWeapon& weapon, int damage) {
    // hitAnimal has already taken this hit off the count, so what is left is the number of stings
    // to come.
    if (weapon.getHitableCnt() < 1 || damage < 1) return;
    XQSprite* skin = weapon.getActorSkin();
    const auto sting = [this, skin, damage](unsigned) {
        // Another weapon may have killed the animal between two stings.
        if (animal().getIsDeath()) return;
        // Each sting repeats the damage of the hit itself, with a headshot's factor included, at
        // the place where the dart now is.
        wound(skin->getPosition(), damage);
        killIfSpent(skin->getPosition());
        map.updateGameUI();
    };
    XQScheduler::getInstance(skin)->scheduleCount(sting, weaponData.nextHitableDelay, weapon.getHitableCnt());
}

void HitRules::glanceOff(const Hit& hit) {
    effects.effectBodyTwinkle(hit.point);
    if (hit.weapon.getHitableCnt() == 0) {
        hit.weapon.dropBody();
        return;
    }
    // The success is noted before the weapon flies on, so that endFlight does not take its later
    // landing for a miss.
    hit.weapon.addHitSuccessCnt(1);
    // The flight resumes only after the step, and the retained pointer keeps the weapon alive
    // until then.
    map.applyPhysicalAfterFunc(
        [this, weapon = engine::Retained<ActorWeapon>(&hit.weapon)] { flyOn(*weapon); });
}

void HitRules::flyOn(ActorWeapon& weapon) {
    // Between the contact and this call the weapon may have been marked for removal or have
    // stopped being a thrown one.
    if (weapon.getIsWillDestroy() || !weapon.getIsThrowing()) return;
    weapon.updateNextHitable();
    weapons.put(weapon, WeaponState::flying);

    // A touch of the ground that began while the weapon was not flying is not reported again.
    for (b2ContactEdge* edge = weapon.getBody()->GetContactList(); edge; edge = edge->next) {
        b2Fixture* fixtureA = edge->contact->GetFixtureA();
        b2Fixture* fixtureB = edge->contact->GetFixtureB();
        // No collidePoint is filled in, which is enough because hitGround does not read it.
        const xqContactData contact{.fixtureA = fixtureA,
                                    .fixtureB = fixtureB,
                                    .bodyA = fixtureA->GetBody(),
                                    .bodyB = fixtureB->GetBody()};
        // Box2D also lists contacts whose bounding boxes merely overlap, so the touch itself has
        // to be checked.
        if (edge->contact->IsTouching() && touchesMainGround(contact)) {
            hitGround(contact, weapon);
            return;
        }
    }
}

void HitRules::hitGround(const xqContactData& contact, ActorWeapon& weapon) {
    const bool isOut = weapon.get_isLimitOut();
    // Beyond the limit a weapon that can stick sounds as if it had pierced the ground, but it is
    // dropped and ends loose.
    const bool isPiercing = weaponData.isSnapable && (isOut || touchesWithTip(contact));
    if (isPiercing) {
        playWeaponSound(weaponData, WeaponSound::skinSharp);
    } else {
        effects.playLandingSound(touchesWithBlade(contact), 1, kWeaponSoundCooldown);
    }

    const bool isStuck = isPiercing && !isOut;
    if (isStuck) {
        // The fixture opposite the weapon belongs to the ground it met, and that is the body it
        // stays fixed to.
        weapon.connectBody(contact.GetOtherFixtureByBodyID(kThrown)->GetBody());
        weapon.showShadow();
    } else {
        weapon.dropBody();
    }
    endFlight(weapon, isStuck ? WeaponState::inGround : WeaponState::loose);
}

// Null means that the current frame of the animation, in its present direction, strikes no such
// victim.
const StrikeWindow* HitRules::findOpenWindow(Victim victim) const {
    return species.findWindow(victim, animal().getCurrentLabel(), animal().getCurrentFrame(),
                              animal().getIsReversePlay());
}

// An attacking animal's head and limbs kick weapons out of the ground.
void HitRules::kickGroundWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    // Only a weapon stuck in the ground that can be pulled out is kicked, and the animal's trunk
    // does not kick.
    if (!weapon.getIsGroundSnaped() || !weapon.getIsPullable()) return;
    if (!contact.GetAnyFixtureByBodyID("animal") || contact.GetAnyFixtureByBodyID(species.animal + "Body"))
        return;
    const StrikeWindow* window = findOpenWindow(Victim::weapon);
    if (!window) return;

    const engine::Vec2 knock = getKnockVelocity(window->knock, animal().getGrowFactor());
    // The random share varies each kick. A lifting knock of {-5, 10} gives 1 to 3.5 backwards and
    // 0.4 to 5.4 upwards.
    const float across = knock.x * (engine::randomUnit() * 0.5F + 0.2F);
    const float up = knock.y * engine::randomUnit() * 0.5F + 0.4F;
    weapon.dropAwayBody({across, up}, engine::randomUnit() * 15 + 5);
}

void HitRules::touchWithFallenWeapon(const xqContactData& contact, ActorWeapon& weapon) {
    // A limb's touch sets the ground-only filter at once. Otherwise the first touch of the main
    // ground does, and the flag keeps later ones from repeating it.
    if (!touchesPartThat(contact, &PartRoles::isLimb)) {
        if (weapon.getIsDropGround() || !touchesMainGround(contact)) return;
        weapon.setIsDropGround(true);
        weapons.put(weapon, WeaponState::lying);
    }
    map.applySafeStepFunc([fallen = engine::Retained<ActorWeapon>(&weapon)] {
        // The body may be gone by the time the step has ended.
        if (fallen->getBody())
            XQBox2dUtils::setCollisionFilter(fallen->getBody(), Category::weapon, Mask::groundOnly);
    });
}

void HitRules::strikeHunter(const xqContactData& contact) {
    // The hit sensor's existence doubles as the sign that the hunter can still be struck.
    if (!sensors.getHitSensor() || !contact.GetSensorFixtureByBodyID("sensorHunterHit") ||
        !contact.GetAnyFixtureByBodyID("animal"))
        return;
    const StrikeWindow* window = findOpenWindow(Victim::hunter);
    if (!window) return;

    effects.effectHornTwinkle(toPixels(sensors.getHitSensor()->getBody()->GetPosition()));
    // With the sensor gone, further contacts fail the first test above, so he is struck only once.
    // Its position had to be read before this.
    sensors.removeHitSensor();
    sensors.removeDragSensor();

    const bool isSeized = window->knock == Knock::seize;
    const bool isInJaws = isSeized && touchesPartThat(contact, &PartRoles::isJaw);
    // In the jaws he gets no push, since the springs are to carry him. Seized by another part, he
    // is still thrown at {-8, -5} or harder.
    hunter().animateDeath(isInJaws ? engine::Vec2{}
                                   : getKnockVelocity(window->knock, animal().getGrowFactor()));
    map.finishHunting(RoundEnding::Cause::hunterStruck);
    // The springs are Box2D joints, which cannot be created while the world is in its step.
    if (isSeized) map.applyPhysicalAfterFunc([this] { carryOffHunter(); });
}

void HitRules::checkLanding(const xqContactData& contact) {
    landAnimal(contact);
    landHunterHead(contact);
}

void HitRules::landAnimal(const xqContactData& contact) {
    if (isAnimalHowlDrop || !animal().getIsDeath() || animal().getIsPlayed()) return;
    const auto* belly = getActorOf<XQActor>(contact.GetSensorFixtureByBodyID(species.animal + "Body"));
    // The trunk's sensor or a landing part will do, and any lane counts, not just the main ground.
    if (!belly && !touchesPartThat(contact, &PartRoles::isLanding)) return;
    if (std::ranges::none_of(grounds.lanes, [&](const GroundPair& lane) { return touches(contact, lane); }))
        return;

    isAnimalHowlDrop = true;
    // A sensor's contact has no point, so the belly supplies its own.
    effects.effectDamageParticle(belly ? belly->getKeepingPointInSkin(species.bellyPoint)
                                       : toPixels(contact.collidePoint));
    // An animal at a scale of 4 gives a quake of 35.
    effects.effectGroundQuake(animal().getClipScale() * 5 + 15);
    XQAudio::getInstance()->playFX("animal_step1.wav");
}

void HitRules::landHunterHead(const xqContactData& contact) {
    if (isHunterHeadDrop || !hunter().getIsDeath() || !touchesMainGround(contact)) return;
    // The head is retained because it is needed again 0.6 seconds later.
    const engine::Retained<XQActor> head = getActorOf<XQActor>(contact.GetAnyFixtureByBodyID("hunterHead"));
    if (!head) return;

    isHunterHeadDrop = true;
    map.getWorldScheduler()->scheduleOnce(
        [this, head] {
            // The position is read when the delay is over, so the soul rises from where the head
            // has come to rest or rolled to by then.
            effects.effectHunterSoul(toPixels(head->getBody()->GetPosition()) + engine::Vec2{0, 15});
        },
        0.6F);
}
