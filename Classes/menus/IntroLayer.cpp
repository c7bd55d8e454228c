/*
 * Builds a white ground with the logo and the build version on it, once the base layer has been
 * set up.
 */
#include "menus/IntroLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace act = engine::actions;

bool IntroLayer::init() {
    if (!XQLayer::init()) return false;
    ScreenParts::addGround(this, engine::kWhite);
    createElements();
    return true;
}

void IntroLayer::createElements() {
    engine::Node* logo = ScreenParts::createPicture("intro_logo.png", ScreenParts::fromCentre(0, -6));

    engine::Node* version =
        engine::Label::create("v " + XQSystemUtils::getBuildVersion(), "tahomabd.ttf", 10);
    // Anchored at its lower left corner, the text keeps its margin however long the version is.
    version->setAnchor({0, 0});
    version->setPosition({static_cast<float>(XQSystemUtils::getScreenRound() + 6), 5});
    version->setColour({180, 180, 180});
    version->setScaleX(0.9F);

    for (engine::Node* element : {logo, version}) {
        // Both start unseen, so that the fade of 0.15 seconds has no full-strength picture before
        // it.
        element->setOpacity(0);
        element->runAction(act::fadeIn(0.15F));
        addChild(element);
    }
}
