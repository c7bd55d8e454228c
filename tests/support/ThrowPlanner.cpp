/*
 * Searches a grid of powers and angles by flying each throw through the weapon's own flight steps
 * and casting a ray along the steps near the animal. The first impact of each flight is scored by
 * a worth function, and the scores are smoothed over neighbouring angles before one is chosen.
 * Weapon data, animal bounds and weak points are taken at construction, while the held weapon's
 * place and the fixtures are read during the search, so search before the field moves on.
 */
#include "support/ThrowPlanner.h"

#include <algorithm>
#include <array>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "data/AppData.h"
#include "hunter/ClipActorHunter.h"
#include "play/HitRules.h"
#include "play/MapLayer.h"
#include "support/FieldQueries.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kSteepest = 11;
constexpr float kAngleStep = 1.5F;
// The last angle tried is 11 + 65 * 1.5 = 108.5 degrees.
constexpr int kAngleCount = 66;
constexpr float kPowers[] = {8, 6.5F, 5, 4, 3, 2, 1, 0.3F};
constexpr int kLongestFlight = 120;  // Ticks.
constexpr float kWeakPointReach = 20;

// Keeps the nearest solid part of the animal that a flying weapon would meet.
struct NearestPart : b2RayCastCallback {
    float ReportFixture(b2Fixture* met, const b2Vec2& where, const b2Vec2& /*normal*/,
                        float fraction) override {
        const b2Filter& filter = met->GetFilterData();
        // Returning -1 makes Box2D pass over this fixture and go on along the ray.
        if (met->IsSensor() || filter.categoryBits != Category::animal ||
            (filter.maskBits & Category::weapon) == 0)
            return -1;
        fixture = met;
        point = where;
        // Cuts the ray off at this hit. Box2D reports fixtures in no fixed order, so this is what
        // makes the last one stored the nearest.
        return fraction;
    }

    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0};
};

}  // namespace

ThrowPlanner::ThrowPlanner(MapLayer& map, float animalSpeed, int ticksToRelease)
    : map(map),
      weapon(AppData::getInstance()->getInventoryData()->getCurrentWeaponData()),
      animalSpeed(animalSpeed),
      ticksToRelease(ticksToRelease),
      animalBounds(map.getClipAnimal()->getAllSpriteBoundingRect()) {
    for (const XQActor* weakPoint : findActors(map, "guideWeak"))
        weakPoints.push_back(getPlaceOf(*weakPoint));
}

std::optional<Throw> ThrowPlanner::findBest() const {
    return findBest([this](const Impact& impact) { return getUsualWorth(impact); });
}

std::optional<Throw> ThrowPlanner::findQuickest() const {
    // A soft hit at tick 10 is worth 0.5 and one at tick 20 a third; a hard part is worth nothing.
    return findBest([](const Impact& impact) { return impact.isHard ? 0 : 1 / (1 + impact.ticks / 10.0F); });
}

std::optional<Throw> ThrowPlanner::findBest(const Worth& getWorth) const {
    std::optional<Throw> best;
    float bestWorth = 0;
    for (const float power : kPowers) {
        std::array<float, kAngleCount> worths{};
        for (int i = 0; i < kAngleCount; ++i) {
            // A flight that meets nothing leaves its worth at 0.
            if (const std::optional<Impact> impact = trace({kSteepest + i * kAngleStep, power}))
                worths[i] = getWorth(*impact);
        }
        // Two neighbours are needed on each side, so the outermost angles only lend their worth,
        // and the choice runs from 14 to 105.5 degrees.
        for (int i = 2; i < kAngleCount - 2; ++i) {
            // A lone hit worth 2 scores 6, while five neighbouring hits worth 1 score 9, so a
            // throw that forgives a small error wins over a better one that does not.
            const float worth =
                3 * worths[i] + 2 * (worths[i - 1] + worths[i + 1]) + worths[i - 2] + worths[i + 2];
            // The chosen angle must itself hit, however good its neighbours are. On equal scores
            // the earlier one stays, which favours the higher power.
            if (worths[i] <= 0 || worth <= bestWorth) continue;
            bestWorth = worth;
            best = Throw{kSteepest + i * kAngleStep, power};
        }
    }
    return best;
}

std::optional<ThrowPlanner::Impact> ThrowPlanner::trace(Throw attempt) const {
    const ActorWeapon* held = map.getClipHunter()->getWeaponActor();
    const float turn = XQMathUtils::toRadians(attempt.angle + weapon.restAngle);
    const engine::Vec2 tip = held->getActorSkin()->getPosition() +
                             XQMathUtils::getRotatePoint(held->getKeepingPoint("edge"), -turn);

    WeaponFlight flight = weapon.getRestingFlight();
    weapon.ThrowInit(flight, tip, attempt.power, -attempt.angle);
    for (int tick = 1; tick <= kLongestFlight && flight.position.y > getGroundLine(); ++tick) {
        // Rather than move the animal ahead in time, move the flight the other way.
        const engine::Vec2 lead{-animalSpeed * (ticksToRelease + tick), 0};
        // With the animal moving -2 pixels a tick and 3 ticks to the release, the flight at tick
        // 10 is shifted by 2 * 13 = 26 pixels. Both ends of the step get the same shift.
        const engine::Vec2 from = flight.position + lead;
        weapon.ThrowNext(flight);
        const engine::Vec2 to = flight.position + lead;
        // Box2D asserts that a ray has some length, so a step without movement must not reach it.
        if (from == to || !(animalBounds.contains(from) || animalBounds.contains(to))) continue;
        if (std::optional<Impact> impact = findImpact(from, to)) {
            impact->ticks = tick;
            return impact;
        }
    }
    return std::nullopt;
}

std::optional<ThrowPlanner::Impact> ThrowPlanner::findImpact(engine::Vec2 from, engine::Vec2 to) const {
    NearestPart nearest;
    map.getWorld()->RayCast(&nearest, toMetres(from), toMetres(to));
    if (!nearest.fixture) return std::nullopt;

    b2Body* body = nearest.fixture->GetBody();
    // The planned weapon has no body in the world, so the animal's part stands on both sides of
    // the contact.
    const xqContactData touch{
        .fixtureA = nearest.fixture, .fixtureB = nearest.fixture, .bodyA = body, .bodyB = body};
    return Impact{XQActor::fromBody(body), toPixels(nearest.point), HitRules::touchesHardPart(touch)};
}

float ThrowPlanner::getUsualWorth(const Impact& impact) const {
    if (impact.isHard) return 0;
    float worth = 0;
    // Once the played gauge is empty and there are weak points, a hit away from them is worth
    // nothing.
    if (map.getCounters().getPlayedGauge() > 0 || weakPoints.empty()) {
        worth = XQStringUtils::hasPrefixInVector(impact.part->getBodyID(), map.getSpecies().headshotParts)
                    ? 2
                    : 1;
    }
    const auto isNear = [&](engine::Vec2 weakPoint) {
        return (weakPoint - impact.point).length() < kWeakPointReach;
    };
    // Outweighs every plain hit of equal flight: a weak point on a headshot part at tick 30 comes
    // to 14 / 2 = 7, a plain headshot there to 1.
    if (std::ranges::any_of(weakPoints, isNear)) worth += 12;
    // The longer the flight, the likelier that the animal has moved.
    return worth / (1 + impact.ticks / 30.0F);
}
