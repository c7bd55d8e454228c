// An arrow and a gesturing hand that show a standing hunter's player how to pull back for a throw.
#pragma once

#include "velmoraCppLibs/display/XQSprite.h"

class XQScheduler;

class DragHint : public engine::Object, public XQAbstact {
public:
    static DragHint* create(engine::Node* parent, XQScheduler* scheduler, engine::Rgb colour) {
        return engine::create<DragHint>(parent, scheduler, colour);
    }
    // The arrow is drawn in `colour`.
    bool init(engine::Node* parent, XQScheduler* worldScheduler, engine::Rgb colour);

    // The arrow alone, hidden, in that colour; null when its picture is missing.
    static XQSprite* createArrow(engine::Rgb colour);

    // Moves it to a weapon at that rotation. It comes into view only after the hunter has stood for a while.
    void show(engine::Vec2 position, float rotation);
    void hide();
    void remove();
    void pause() { guideHand->pause(); }
    void resume() { guideHand->resume(); }

    XQSprite* getArrowSprite() const { return arrowSprite; }

private:
    void startGesture();

    engine::Retained<XQScheduler> scheduler;
    engine::Retained<XQSprite> arrowSprite;
    engine::Retained<XQSprite> guideHandNode;
    engine::Retained<XQSprite> guideHand;
};
