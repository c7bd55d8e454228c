// The adapter of the bows: the weapon sprite is the arrow, and the bow arm follows the aim.
#pragma once

#include <string>
#include <vector>

#include "hunter/AdapterWeapon.h"
#include "hunter/HunterArt.h"

class AdapterWeaponBow : public AdapterWeapon {
public:
    static AdapterWeaponBow* create(XQSpriteClip* clip, const kWeaponData* weapon, const WeaponFlight* held) {
        return engine::create<AdapterWeaponBow>(clip, weapon, held);
    }
    bool init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held);

    // Hangs the bow and the quiver on two empty sprites, which the adapter moves from then on.
    void createBow(XQSprite* bow, XQSprite* bag, const BodyTable& bodies);

    float getReadyRatio() const override { return getProgress(0.8F, 1); }
    void breakup() override;
    void onSetCurrentLabel() override;
    void onUpdateElements(float aim) override;
    void onStartedThrow() override;
    // The next arrow stays in the quiver until it is drawn.
    void onStartedThrowup() override {}
    void onChangedThrowReady(float aim) override;
    void onChangedThrowReadyBack(float aim) override;
    void onChangedThrowup(float aim) override;
    void onFinishedThrowReadyBack() override { weaponSprite->setOpacity(0); }

private:
    // How far the arrow has come out of the quiver. Both shares run from 0 to 1.
    struct ArrowShow {
        bool isBehindHand;
        float opacity;
        float length;
    };

    void poseArm();
    void placeBow();
    void moveAimFrameTowards(int index, float share);
    void showArrow(ArrowShow show);
    void bendString(int picture);

    int aimFrameIndex = 0;         // The pose of "throwAim_bow" that the arm shows.
    std::vector<float> aimAngles;  // The aim of each pose.
    int arrowZ = 0;
    int arrowBackZ = 0;
    std::string stringFormat;
    engine::Retained<XQSprite> bowHolder;
    engine::Retained<XQSprite> bowStringSprite;
    engine::Retained<XQSprite> bagHolder;
    engine::Retained<XQSprite> bagStrapSprite;
};
