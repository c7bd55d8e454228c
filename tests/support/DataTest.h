// A fixture for the game's state and services: empty scenes, a fake Java side, and only the files and
// stored records that the test makes. The records are loaded at the first use of data().
#pragma once

#include <string>
#include <vector>

#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"
#include "support/HeadlessGame.h"

class DataTest : public EngineTest {
public:
    // Stored forms, made without the game's records and without their checks.
    static std::string settingsCode(const std::vector<int>& entries);
    static std::string progressCode(const std::vector<int>& entries);
    static constexpr int kNo = 4817;
    static constexpr int kYes = 7393;

protected:
    DataTest();

    // Launches the application on the test's folder, and stays in the intro.
    static void launch(engine::Size frame = kDesktopFrame);

    static AppData& data() { return *AppData::getInstance(); }
    static SceneDirector& scenes() { return *SceneDirector::getInstance(); }
    static SettingData& settings() { return *data().getSettingData(); }
    static InventoryData& inventory() { return *data().getInventoryData(); }
    static ThemeData& theme(int index) { return *data().getThemeDataVec().at(index); }

    FakeJava java;
};
