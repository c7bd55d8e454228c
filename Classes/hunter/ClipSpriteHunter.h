// The hunter without physics, for menus and the tutorial. He aims like the real one but throws a picture.
#pragma once

#include <string>

#include "actors/ClipSpriteBase.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterPartKind.h"
#include "hunter/Thrower.h"

class GameTables;
class XQDisplayData;

// What the screen that shows him hands the view as it makes it.
struct HunterLook {
    GameTables& tables;       // His assemble record, and the body records of his parts and weapons.
    int costume = 1;          // The one that he wears; the title screen's hunter wears his own.
    engine::Rgb arrowColour;  // Of the arrow that shows the pull.
};

// A screen sets his scale, position and depth, then calls `setupWeapon`, which also builds his skin.
class ClipSpriteHunter : public ClipSpriteBase {
public:
    static ClipSpriteHunter* create(XQClipData* data, engine::Node* node, const HunterLook& look) {
        return engine::create<ClipSpriteHunter>(data, node, look);
    }
    bool init(XQClipData* data, engine::Node* node, const HunterLook& look);

    void setupWeapon(const kWeaponData& weapon);
    void assembleSkin(int z) override;
    void assembleShadow(int z, engine::Rgb colour) override;
    void animateSelecting() override;

    // A finger comes down on him, moves and lifts. Points are in the clip node's space.
    void animateReady(engine::Vec2 point, bool withSound) { thrower.press(point, withSound); }
    void animateDrag(engine::Vec2 point) { thrower.drag(point); }
    void animateShoot();
    void animateReadyBack() { thrower.backOff(); }
    // Flies a picture of the weapon for half a second.
    virtual void throwWeapon(float force, float angle);

    void setCurrentLabel(const std::string& label) override;
    void updateSprite() override;
    void updateElements() override;
    void onStarted() override;
    void onChanged() override;
    void onFinished() override;

    float getWeaponAng() const { return thrower.getAim().angle; }
    float getWeaponForce() const { return thrower.getAim().power; }
    int getSkinZ() const { return skinZ; }
    void setSkinZ(int value) { skinZ = value; }
    XQSprite* getWeaponGuide() const { return thrower.getGuide(); }
    XQSprite* getWeaponSprite() const { return weaponSprite; }
    // Hidden until a screen shows it; it then follows the pull.
    XQSprite* getArrowSprite() const { return arrowSprite; }

protected:
    // Builds each part of the hunter's assemble record, the first at `z` and each next one `zStep` higher.
    void assembleParts(int z, int zStep);
    virtual XQSprite* createPart(const XQDisplayData& item, HunterPartKind kind) const;
    // Some costumes have their own anchor for a part.
    void anchorForCostume(XQSprite* sprite, const std::string& bodyID, int costumeNumber) const;
    const std::string& getWeaponID() const { return thrower.getWeapon().weaponID; }
    const BodyTable& getBodies() const;

private:
    XQScheduler* getScheduler() const;
    XQSprite* addHolder(engine::Vec2 position, float rotation);
    engine::Vec2 getWeaponTip() const;

    GameTables* tables = nullptr;
    int costume = 1;
    int skinZ = 0;
    engine::Vec2 weaponEdge;  // The tip, in the weapon picture's own frame.
    engine::Retained<XQSprite> weaponSprite;
    engine::Retained<XQSprite> arrowSprite;
    Thrower thrower{*this};
};
