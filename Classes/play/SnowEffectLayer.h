// Snow that falls over a scene without end: a fixed set of flakes, each on a curved path of its own.
#pragma once

#include "play/kSnowEffectData.h"
#include "velmoraCppLibs/scene/XQLayer.h"

class SnowEffectLayer : public XQLayer {
public:
    static SnowEffectLayer* create(const kSnowEffectData& snow) {
        return engine::create<SnowEffectLayer>(snow);
    }
    bool init(const kSnowEffectData& snow);

private:
    void addFlake(const kSnowEffectData& snow, int number);
};
