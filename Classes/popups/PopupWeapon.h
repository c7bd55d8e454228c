// The card of one weapon, with a button to buy it while the player does not own it.
#pragma once

#include "popups/PopupBase.h"

struct kWeaponData;

class PopupWeapon : public PopupBase {
public:
    // The index counts from 0 in the weapon table.
    static PopupWeapon* create(int index) { return engine::create<PopupWeapon>(index); }
    bool init(int index);

private:
    const kWeaponData& getWeapon() const;
    bool getIsOwned() const;
    void createElements() override;
    void createMenu() override;
    void createPriceLabel();

    void listenerMenu() override;
    void buy();

    int weaponIndex = 0;
};
