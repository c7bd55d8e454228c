/*
 * Launches the game for a measurement, drives it by ticks and draws its frames. runFrame times the
 * tick and passes that time to drawFrame, which times the draw and offers the director what
 * remains for work ahead. The tour's helpers write to the shared AppData, so callers choose a
 * theme's screen before changing the scene.
 */
#include "Measuring.h"

#include <memory>

#include <GLES2/gl2.h>
#include <SDL_hints.h>
#include <fmt/format.h>

#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/core/Memory.h"
#include "engine/scene/Director.h"
#include "support/Driving.h"
#include "support/HeadlessGame.h"
#include "support/Screenshot.h"

void launchWithDevices() {
    engine::givePicturesPagesOfTheirOwn();  // As the hosts do.
    useSoftwareGl(kDesktopFrame);
    // The override priority also beats an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    engine::audio().setDevice(std::make_unique<engine::MixerDevice>());
    launchGame();
}

// After a tick of 2,000 microseconds and a draw of 9,000, the work ahead is offered 5,666 of the
// frame's 16,666; a frame that ran over passes a negative time.
void drawFrame(Microseconds spent) {
    const Microseconds took = timeOf([] {
        engine::director().draw();
        // GL calls may return before anything is rendered, so the wait belongs inside the timed
        // part.
        glFinish();
    });
    // The time left of a frame at 60 a second, as the host gives it.
    engine::director().workAhead(
        std::chrono::duration_cast<std::chrono::microseconds>(kFrameTime - spent - took));
    // Waits for any GL work done ahead, which would otherwise run on into the next timing.
    glFinish();
}

void runFrame(const std::function<void()>& first) {
    drawFrame(timeOf([&first] {
        if (first) first();
        runTicks(1);
    }));
}

void watchTitleUntilPrompt() {
    // A second: after its clips have loaded, the title counts to its end and waits.
    constexpr int kTicksBeforePrompt = 60;
    for (int tick = 0; tick < kTicksBeforePrompt; ++tick) {
        runTicks(1);
        drawFrame();
    }
}

void printFigure(std::string_view name, double value) {
    fmt::print("{} {:.1f}\n", name, value);
}

const char* const kTourScreens[9] = {
    SceneKey::title, SceneKey::setting, SceneKey::language, SceneKey::theme,  SceneKey::weapon,
    SceneKey::level, SceneKey::game,    SceneKey::tutorial, SceneKey::ending,
};

void openEveryDay() {
    for (const auto& theme : AppData::getInstance()->getThemeDataVec()) {
        theme->setIsUnlock(true);
        theme->setEnableLevel(kEndingLevel);
    }
}

bool hasScreen(int theme, std::string_view key) {
    // The camp keeps seven of the nine tour screens.
    return theme != kTrainingTheme || (key != SceneKey::level && key != SceneKey::ending);
}

void chooseScreenOf(int theme) {
    AppData* data = AppData::getInstance();
    data->setCurrentTheme(theme);
    data->setCurrentLevel(theme == kTrainingTheme ? 1 : kLastLevel);
    data->setIsTutorialStory(true);
}
