// A theme's opening story, if it is to be told, and then the guides in which a hand acts out the
// controls. It leaves for the scene that AppData names.
#pragma once

#include "story/StoryLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class ClipSpriteAnimal;
class ClipSpriteBase;
class ClipSpriteHunter;

class TutorialLayer : public StoryLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static TutorialLayer* create() { return engine::create<TutorialLayer>(); }
    TutorialLayer() : StoryLayer({.curtains = 500, .texts = 600, .checkButton = 1000}) {}
    bool init();

    void onExit() override;

private:
    // What a press of the check button leads to.
    enum class GuideStep { none, controlGuide, headGuide, nextScene };

    void raiseCostume() const;
    void createBackground();
    void createElements();
    void slideView(ClipSpriteBase* view, float fromX, float toX, float y);
    void enableCheckStep(GuideStep step, float delay, std::string_view key = {});
    void listenerMenu() override;

    void story1();
    void story2();
    void story3();
    void addPlants();
    void addWatcher();

    void guide1_1();
    void guide1_2();
    void guide2();
    void slideBackWhileWalking();
    engine::Vec2 getHunterPlace() const;
    void pointAt(engine::Vec2 position);
    void dragAndShoot();
    XQSprite* fadeInGuideText(int number);

    GuideStep guideStep = GuideStep::none;
    engine::Vec2 hunterStand;
    engine::Vec2 animalStand;
    XQSprite* handSprite = nullptr;  // Null outside the first guide.
    XQSprite* tapSprite = nullptr;
    engine::Retained<ClipSpriteHunter> hunterView;  // Each is null when its clip is missing.
    engine::Retained<ClipSpriteAnimal> animalView;
    engine::Retained<engine::Node> firstVisual;  // Theme 1's picture and plants stay for two pages.
    engine::Retained<engine::Node> plantMass;
};
