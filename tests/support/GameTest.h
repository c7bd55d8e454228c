// A fixture for the whole game: the baked resources, a new player, and a fake Java side.
#pragma once

#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"
#include "support/HeadlessGame.h"

class GameTest : public EngineTest {
protected:
    // Launches the game and brings it to the title screen. A fixture that must first set the Java
    // side's answers, the stored records or the renderer overrides this, and calls it afterwards.
    void SetUp() override {
        launchGame();
        finishLoading();
    }

    static AppData& data() { return *AppData::getInstance(); }
    static SceneDirector& scenes() { return *SceneDirector::getInstance(); }

    FakeJava java;
};
