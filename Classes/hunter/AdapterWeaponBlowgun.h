// The adapter of the blowguns: the pipe stays in the hand, and is tipped up to take the next dart.
#pragma once

#include "hunter/AdapterWeapon.h"

class AdapterWeaponBlowgun : public AdapterWeapon {
public:
    static AdapterWeaponBlowgun* create(XQSpriteClip* clip, const kWeaponData* weapon,
                                        const WeaponFlight* held) {
        return engine::create<AdapterWeaponBlowgun>(clip, weapon, held);
    }
    bool init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held);

    float getReadyRatio() const override { return getProgress(0.8F, 1); }
    void breakup() override;
    void onUpdateElements(float aim) override;
    void onStartedThrowReady() override {}
    void onStartedThrow() override {}
    void onStartedThrowup() override;
    void onChangedThrowup(float aim) override;

private:
    engine::Retained<XQSprite> spareWeaponSprite;  // In the free hand while he reloads.
};
