// A fixture with the engine ready and no window: a view of 568 x 320 points at content scale 1, a
// fixed seed, an empty folder as the resource root, and the log and the sound recorded.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Driving.h"
#include "support/LogRecorder.h"
#include "support/RecordingAudio.h"
#include "support/TemporaryFolder.h"

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs a new scene that holds the node, if any.
    static engine::Scene* show(engine::Node* node = nullptr);

    TemporaryFolder folder;
    LogRecorder log;
    RecordingAudio& sound = RecordingAudio::install();
};

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Rgb colour, std::ostream* out);

}  // namespace engine

testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance = 0.01F);
testing::Matcher<engine::Rect> IsNear(const engine::Rect& expected, float tolerance = 0.01F);
