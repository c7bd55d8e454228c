// The pulsing mark on an animal that has to be hit before the animal can fall.
#pragma once

#include "actors/ActorBase.h"

class ActorWeakPoint : public ActorBase {
public:
    static ActorWeakPoint* create() { return engine::create<ActorWeakPoint>(); }
    void createSkin() override;

private:
    static inline int _createOrder = 0;
};
