#include "support/TestPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"
#include "play/ThrowControl.h"
#include "support/Driving.h"
#include "support/FieldQueries.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

constexpr int kFinger = 7;  // Not one that tap and drag use.

constexpr int kSettlingTicks = 6;  // That the weapon takes to follow the finger.
constexpr int kLookingTicks = 6;   // Between looks for a throw.

int toTicks(float seconds) {
    return static_cast<int>(std::lround(seconds / engine::kTickSeconds));
}

// How far an animal of scale 1 stands out ahead, and the room wanted beyond that, in pixels. Any further
// off, and the animal comes running. With less than the least room, a throw is not worth finishing.
constexpr float kReach = 50;
constexpr float kSafeRoom = 128;
constexpr float kLeastRoom = 85;

constexpr std::string_view kChargeLabels[] = {"attack3_start", "attack3_ready", "attack3_act", "attack3_run",
                                              "attack3_jump"};

}  // namespace

TestPlayer::TestPlayer(PlayerStyle style) : style(style), dice(style.seed), map(findMap()) {
    engine::check(map != nullptr, "The test player needs a round to play");
    animalX = map->getClipAnimal()->getPosition().x;
}

TestPlayer::~TestPlayer() {
    liftFinger();
}

bool TestPlayer::playRound(float seconds) {
    return runUntil(
        [this] {
            act();
            return map->getIsGameFinished();
        },
        seconds);
}

void TestPlayer::act() {
    const float x = map->getClipAnimal()->getPosition().x;
    animalSpeed = x - std::exchange(animalX, x);
    if (!map->getIsGameStarted()) {
        closeRulesCard();
        return;
    }
    // The field takes no touch until a tick after the card has gone.
    if (map->getIsPaused()) return;
    ++ticksStarted;
    if (findActors(*map, "sensorHunterDrag").empty()) {
        liftFinger();
        return;
    }

    const bool isThrowing = doing == Doing::drawing || doing == Doing::aiming;
    if (isThrowing && needsRoom(kLeastRoom)) callOffThrow();

    ++ticksDoing;
    ++ticksThrowing;
    switch (doing) {
        case Doing::nothing: chooseMove(); break;
        case Doing::steppingBack:
            if (needsRoom(kSafeRoom)) break;
            if (isThrowDue()) {
                startDrawing();
            } else {
                liftFinger();
            }
            break;
        case Doing::drawing: keepDrawing(); break;
        case Doing::aiming: keepAiming(); break;
    }
}

// The card has one button.
void TestPlayer::closeRulesCard() {
    XQLayer* card = SceneDirector::getInstance()->getTopPopup();
    if (!card || card->getMenuChildVec().empty()) return;
    const engine::Menu* menu = card->getMenuChildVec().front();
    const engine::Vec2 button = menu->toWorld(menu->getChildren().front()->getBoundingBox().centre());
    engine::input().beginTouch(kFinger, button);
    engine::input().endTouch(kFinger, button);
}

void TestPlayer::chooseMove() {
    // A finger that is down before the hunter has recovered is answered as soon as he can.
    const std::string& label = map->getClipHunter()->getCurrentLabel();
    if (label.starts_with("throw") && label != "throwup") return;
    if (!needsRoom(kSafeRoom)) {
        if (isThrowDue()) startDrawing();
        return;
    }
    finger = {engine::windowSize().width - 60, 40};
    engine::input().beginTouch(kFinger, finger);
    begin(Doing::steppingBack);
}

void TestPlayer::startDrawing() {
    liftFinger();
    finger = map->getPosition() + map->getClipHunter()->getPosition() + engine::Vec2{0, 60};
    engine::input().beginTouch(kFinger, finger);
    begin(Doing::drawing);
    ticksThrowing = 0;
}

void TestPlayer::keepDrawing() {
    pointAt(aim);
    if (!isFullyDrawn()) {
        ticksDoing = -1;
        return;
    }
    if (ticksDoing % kLookingTicks != 0) return;
    // The aim is chosen when the throw is nearly due, and then it settles.
    if (ticksThrowing < toTicks(style.throwSeconds) - kSettlingTicks) return;

    const ThrowPlanner planner(*map, animalSpeed, kSettlingTicks / 2);
    const std::optional<Throw> best = isCharged() ? planner.findQuickest() : planner.findBest();
    if (best) {
        aim = {std::clamp(best->angle + drawError(style.aimError), 10.0F, 110.0F), best->power};
        // A player without a power error draws no dice for it, and so plays as before it was thought of.
        if (style.powerError > 0) aim.power = std::clamp(aim.power + drawError(style.powerError), 1.0F, 8.0F);
        ticksLate = static_cast<int>(drawUnit() * style.hesitation / engine::kTickSeconds);
        pointAt(aim);
        begin(Doing::aiming);
    } else if (needsRoom(kSafeRoom)) {
        callOffThrow();
    }
}

void TestPlayer::keepAiming() {
    pointAt(aim);
    const bool isDue = ticksThrowing >= toTicks(style.throwSeconds);
    if ((isOnAim() || ticksDoing >= 2 * kSettlingTicks) && isDue && ticksLate-- <= 0) liftFinger();
}

// The hunter throws away from the finger, and the harder the further it is from his weapon.
void TestPlayer::pointAt(Throw wanted) {
    const engine::Vec2 pull =
        XQMathUtils::getRotatePoint({0, -10 * (wanted.power + 1)}, -XQMathUtils::toRadians(wanted.angle));
    const engine::Vec2 weapon = map->getClipHunter()->getWeaponActor()->getActorSkin()->getPosition();
    finger = map->getPosition() + weapon + pull - ThrowControl::kAimOffset;
    engine::input().moveTouch(kFinger, finger);
}

void TestPlayer::callOffThrow() {
    pointAt({aim.angle, -1});  // On the weapon itself, which takes it back.
    liftFinger();
}

void TestPlayer::liftFinger() {
    if (doing != Doing::nothing) engine::input().endTouch(kFinger, finger);
    begin(Doing::nothing);
}

void TestPlayer::begin(Doing next) {
    doing = next;
    ticksDoing = 0;
}

bool TestPlayer::isThrowDue() const {
    return ticksStarted > toTicks(style.firstWait);
}

bool TestPlayer::isFullyDrawn() const {
    const ClipActorHunter* hunter = map->getClipHunter();
    return hunter->getCurrentLabel() == "throwReady" && hunter->getFrameRatio() == 1;
}

bool TestPlayer::isOnAim() const {
    const ClipActorHunter* hunter = map->getClipHunter();
    const float restAngle = AppData::getInstance()->getInventoryData()->getCurrentWeaponData().restAngle;
    const float shownAngle = hunter->getWeaponActor()->getActorSkin()->getRotation() - restAngle;
    return isFullyDrawn() && std::abs(shownAngle - aim.angle) < 0.4F &&
           std::abs(hunter->getWeaponForce() - aim.power) < 0.08F;
}

bool TestPlayer::isCharged() const {
    const ClipActorAnimal* animal = map->getClipAnimal();
    return !animal->getIsReversePlay() && std::ranges::count(kChargeLabels, animal->getCurrentLabel()) > 0;
}

bool TestPlayer::needsRoom(float pixels) const {
    return style.stepsBack && getRoom() < pixels && !isCharged();
}

float TestPlayer::getRoom() const {
    const ClipActorAnimal* animal = map->getClipAnimal();
    const float move = animal->getIsReversePlay() ? 0 : animal->getMoveValue(animal->getCurrentLabel());
    const float advance = move * (1 - animal->getFrameRatio()) + animal->getMoveValue("attack2");
    return animal->getPosition().x + advance - kReach * map->getAnimalScale() -
           map->getClipHunter()->getPosition().x;
}

float TestPlayer::drawUnit() {
    return static_cast<float>(dice() / 4294967296.0);
}

// The sum of three even draws is close enough to a bell curve.
float TestPlayer::drawError(float usual) {
    return 2 * (drawUnit() + drawUnit() + drawUnit() - 1.5F) * usual;
}

void TestPlayer::waitForStart() {
    const auto isReady = [this] {
        if (!map->getIsGameStarted()) closeRulesCard();
        return map->getIsGameStarted() && map->getClipHunter()->getCurrentLabel() == "base";
    };
    engine::check(runUntil(isReady, 10), "The round never started");
}

void TestPlayer::draw(Throw wanted) {
    if (doing == Doing::nothing) startDrawing();
    aim = wanted;
    runUntil(
        [this] {
            pointAt(aim);
            return isOnAim();
        },
        2);
}

void TestPlayer::release() {
    liftFinger();
    runTicks(1);
}

void TestPlayer::makeThrow(Throw wanted) {
    draw(wanted);
    release();
    runUntil([this] { return map->getThrowWeapon() == 0; }, 5);
}
