// The game's scene director: its ten scenes with their music, fades and back actions, and the loading
// at start-up.
#pragma once

#include <atomic>
#include <string>

#include "menus/MenuFlow.h"
#include "ui/SceneKey.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"

class GameLayer;
class XQSprite;

class SceneDirector : public XQSceneDirector, public MenuFlow {
public:
    static SceneDirector* getInstance();
    bool init();

    // Launch runs these three in turn. The first sets up the scrambler and the reports of progress to the
    // game service, and so must come before any use of AppData; the second starts the sign-in; the third
    // loads the data and shows the title screen.
    void setupInitialData();
    void loadInitialData();
    void startScene();
    // As the launch schedules the third: what it loads that can be read ahead on a thread, while the
    // intro shows.
    void prepareStartUp();

    // The animals' clips are read on two threads while the title screen shows the count.
    void setupXMLData();
    int getCountXMLTotal() const override { return countXMLTotal; }
    int getCountXMLLoaded() const override { return countXMLLoaded; }
    void waitForLoaders();
    // Before the engine goes: drops the data files read ahead that the start-up has not taken, and waits
    // for the file being read and for the loader threads.
    void endStartUpThreads();

    void changeScene(const std::string& key) override;
    engine::Scene* getTransitionScene(XQScene* scene) override;
    // Tells the current theme's story; the level strip then starts the current day by itself.
    void showOpeningStory() override;
    // Plays the jingle of a day that the player has picked, and makes the music ready for it.
    void announceDay(int day) override;
    // Builds the current scene afresh, for a new screen size.
    void restartScene();
    void backScene() override;
    // To the level strip after a hunt, and otherwise to the carousel.
    void goBackFromWeapons() override;
    // The play scene's root layer; null in any other scene.
    GameLayer* getRound() const;

    void showProcessing() override;
    void hideProcessing() override;

    void leave() override;
    void become() override;

private:
    static constexpr char kSoundGroup[] = "soundFX";
    static constexpr char kMenuMusic[] = "bgm_main.mp3";

    void registerScenes();
    void changeMusic(const std::string& from, const std::string& to);
    void changeMusicForNextDay(bool isFromRound);
    void goBackFromTutorial();

    int countXMLTotal = 0;
    std::atomic<int> countXMLLoaded = 0;
    engine::Retained<XQLayer> processingOverlay;
    engine::Retained<XQSprite> processingSprite;  // Null when its picture is missing.
};
