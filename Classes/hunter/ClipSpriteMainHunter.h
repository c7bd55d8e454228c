// The large hunter of the title screen: one costume, pictures of his own, and nothing ever leaves his hand.
#pragma once

#include "hunter/ClipSpriteHunter.h"

class ClipSpriteMainHunter : public ClipSpriteHunter {
public:
    static ClipSpriteMainHunter* create(XQClipData* data, engine::Node* node, const HunterLook& look) {
        return engine::create<ClipSpriteMainHunter>(data, node, look);
    }

    void assembleSkin(int z) override { assembleParts(z, 0); }
    void throwWeapon(float /*force*/, float /*angle*/) override {}

protected:
    XQSprite* createPart(const XQDisplayData& item, HunterPartKind kind) const override;
};
