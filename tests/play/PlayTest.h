// A fixture for rounds of the real game, on the baked days or on days with rules of the test's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "hunter/ClipActorHunter.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "support/FieldQueries.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

class PlayTest : public GameTest {
protected:
    struct Day {
        int theme = 1;
        int number = 1;
        std::string weapon = "A1";
        std::vector<std::string> rules;  // In place of the day's own, unless empty.
        std::function<void(XQMapData&)> edit;
    };

    void SetUp() override {
        GameTest::SetUp();
        launchErrorCount = log.getErrors().size();
    }

    // What has been logged since the launch.
    std::vector<std::string> getErrors() const;

    static void showDay(const Day& day);
    // The same, started, with an animal that stands still at a middling distance.
    static void startStillDay(const Day& day);
    static XQDisplayData* addItem(XQMapData& level, const std::string& bodyID, const std::string& displayID);

    // Throws at a part whose identifier contains the text, and waits until the weapon has come down.
    static void throwAt(std::string_view part);
    static void throwShort();

    static GameLayer& game() { return *scenes().getRound(); }
    static MapLayer& map() { return *findMap(); }
    static ClipActorHunter& hunter() { return *map().getClipHunter(); }
    static ClipActorAnimal& animal() { return *map().getClipAnimal(); }
    static bool runUntilFinished(float seconds);

private:
    std::size_t launchErrorCount = 0;
};
