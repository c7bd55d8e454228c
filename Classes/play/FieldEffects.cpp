/*
 * Shows the short pictures of a round and sounds its impacts. The frame animations are constants
 * that playEffect turns into sprites on the map node, while the damage number is built by hand
 * from actions and fades. The impact sound goes the other way: it takes a contact, tests its
 * strength and its ground, and picks a sound by the kind of body. The grounds and the weapon data
 * are held by reference and read at each call, so they must outlive the object.
 */
#include "play/FieldEffects.h"

#include <cmath>

#include "actors/Field.h"
#include "animals/Species.h"
#include "data/kWeaponData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "play/FieldGrounds.h"
#include "play/HitRules.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/xqContactData.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

// Frames of the effect sheet that are played once.
struct FrameEffect {
    // A pattern with one number in it, filled with 1 for the default poster: the fur's becomes
    // "@effect_game_particleFur_01.png".
    const char* frames;
    int lastFrame;
    float secondsPerFrame;
    float scale = 1;
    engine::Vec2 anchor{0.5F, 0.5F};
    const char* poster = nullptr;  // Shown until the frames start; the first of them unless given.
};

constexpr FrameEffect kFur{"@effect_game_particleFur_%02i.png", 35, 0.025F, 1.2F};
constexpr FrameEffect kSplinters{"@effect_game_particleWood_%02i.png", 35, 0.025F, 1.2F};
// The anchor lies almost at the lower left corner, so the dust spreads up and to the right of its
// position instead of around it.
constexpr FrameEffect kDust{"@effect_game_particleGround_%02i.png", 38, 1.0F / 60, 1, {0.01F, 0.01F}};
constexpr FrameEffect kHornTwinkle{"@effect_game_twinkleHorn_%02i.png", 13, 1.0F / 30, 2};
// Borrows the horn's frames but ends at 10 instead of 13, and keeps the default scale of 1 where
// the horn has 2.
constexpr FrameEffect kBodyTwinkle{.frames = kHornTwinkle.frames,
                                   .lastFrame = 10,
                                   .secondsPerFrame = 1.0F / 30,
                                   .poster = "@effect_game_twinkleBody_01.png"};
constexpr FrameEffect kWeakTwinkle{"@effect_game_twinkleWeekPoint_%02i.png", 19, 1.0F / 30, 1.5F};
constexpr FrameEffect kSoul{"@effect_game_hunterSoul_%02i.png", 35, 1.0F / 30, 1.2F, {0.5F, 0}};

constexpr engine::Rgb kDamageColour{239, 148, 10};

// Null when the frames are missing.
XQSprite* playEffect(engine::Node& map, const FrameEffect& effect, engine::Vec2 position,
                     int firstFrame = 1) {
    // The poster is frame 1 even when the animation is told to start at a later frame.
    XQSprite* sprite = XQSprite::createWithSpriteFrameName(
        effect.poster ? effect.poster : engine::formatNumbered(effect.frames, 1));
    // A missing picture drops the effect and nothing else, so a caller that goes on to change the
    // sprite must test for null first.
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchor(effect.anchor);
    sprite->setScale(effect.scale);
    map.addChild(sprite, Depth::effect);
    XQActionUtils::animateCachAndCleanup(sprite, effect.frames, effect.lastFrame, effect.secondsPerFrame,
                                         firstFrame);
    return sprite;
}

}  // namespace

FieldEffects::FieldEffects(engine::Node& map, const Species& species, const FieldGrounds& grounds,
                           const kWeaponData& weapon)
    : map(map), species(species), grounds(grounds), weaponData(weapon) {}

// The number starts 30 pixels above the hit and rises 50 more in 1.1 seconds, after which it
// removes itself. The two times of the fade-out add up to 1.0 second, so the number is gone from
// sight before it is removed.
void FieldEffects::effectDamagePoint(engine::Vec2 position, int damage) {
    XQAlignmentImageFont* number = XQAlignmentImageFont::create("common_countA2_", ".png");
    number->setFontColor(kDamageColour);
    number->setFontSpacing(1);
    number->writeInt(damage);
    // The digits must exist before this and the alignment below, which act on what writeInt has
    // made. They start invisible for the fade-in.
    number->setChildrenOpacity(0);
    number->alignBounding(XQAlignBounding::centre);
    number->setPosition(position + engine::Vec2{0, 30});
    map.addChild(number, Depth::effect);

    number->runAction(act::sequence({act::moveBy(1.1F, {0, 50}), act::removeSelf()}));
    XQDisplayUtils::effectFadeIn(number, 0.3F);
    XQDisplayUtils::effectFadeOut(number, 0.3F, 0.7F);
}

void FieldEffects::effectDamageParticle(engine::Vec2 position) {
    playEffect(map, species.isWooden ? kSplinters : kFur, position);
}

void FieldEffects::effectGroundParticle(engine::Vec2 position, float scale, bool isFlipped, int firstFrame) {
    XQSprite* dust = playEffect(map, kDust, position, firstFrame);
    if (!dust) return;
    // Replaces the scale that playEffect set from the constant; the two are not multiplied.
    dust->setScale(scale);
    dust->setFlippedX(isFlipped);
}

void FieldEffects::effectHornTwinkle(engine::Vec2 position) {
    playEffect(map, kHornTwinkle, position);
}

void FieldEffects::effectBodyTwinkle(engine::Vec2 position) {
    playEffect(map, kBodyTwinkle, position);
}

void FieldEffects::effectWeakTwinkle(engine::Vec2 position) {
    playEffect(map, kWeakTwinkle, position);
    XQAudio::getInstance()->playFX("animal_weakPoint1.wav");
}

void FieldEffects::effectHunterSoul(engine::Vec2 position) {
    playEffect(map, kSoul, position);
}

void FieldEffects::effectGroundQuake(float height) {
    // Moves the map's parent, so that whatever stands beside the map jolts with it.
    XQDisplayUtils::effectQuake(map.getParent(), 0.6F, 0, height);
}

void FieldEffects::playLandingSound(bool isBladeFirst, float volume, float cooldown) const {
    const WeaponSound::Index sound = isBladeFirst ? WeaponSound::landingHead : WeaponSound::landingHandle;
    XQAudio::getInstance()->playFXRendom(weaponData.soundNames[sound], 2, volume, cooldown);
}

void FieldEffects::playImpactSound(const xqContactData& contact) const {
    // Speeds up to 3 stay silent: 3 gives a force of 2, which the test below still turns away. A
    // speed of 5 gives 4, hence a volume of 0.25 for a weapon and 0.8 for any other body.
    const float force = std::abs(contact.collideVelocity) - 1;
    if (force <= 2 ||
        !(HitRules::touches(contact, grounds.main) || HitRules::touches(contact, grounds.lanes.back())))
        return;

    // Weapons are asked for first, so a contact that holds both a weapon and a creature sounds as
    // the weapon.
    if (contact.GetAnyFixtureByBodyID("dropWeapon") || contact.GetAnyFixtureByBodyID("weapon")) {
        // Fixture 0 of the weapon's body counts as the blade, so the order in which its fixtures
        // are made matters here.
        const bool isBladeFirst = contact.GetFixtureIndexByBodyID("dropWeapon") == 0 ||
                                  contact.GetFixtureIndexByBodyID("weapon") == 0;
        playLandingSound(isBladeFirst, force * 0.05F + 0.05F, 0.2F);
    } else if (contact.GetAnyFixtureByBodyID("animal") || contact.GetAnyFixtureByBodyID("hunter")) {
        XQAudio::getInstance()->playFX("animal_step2.wav", force * 0.2F, 0.2F);
    } else {
        XQAudio::getInstance()->playFXRendom("animal_drop%i.wav", 5, force * 0.2F, 0.3F);
    }
}
