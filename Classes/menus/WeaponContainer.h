// One card of the weapon screen: the weapon's picture, under a bubble if it is equipped or locked.
#pragma once

#include <string>

#include "menus/ScalingCard.h"

class WeaponContainer : public ScalingCard {
public:
    static WeaponContainer* create(const std::string& weaponID) {
        return engine::create<WeaponContainer>(weaponID);
    }
    bool init(const std::string& weaponID);

    // A locked card shows a weapon that the player does not own.
    bool getIsLock() const { return isLock; }
    void setIsLock(bool value) { isLock = value; }

    engine::Node* addBubble(const std::string& file);
    void fadeOutBubble();

private:
    bool isLock = false;
};
