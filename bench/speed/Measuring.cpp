#include "Measuring.h"

#include <memory>

#include <GLES2/gl2.h>
#include <SDL_hints.h>
#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/scene/Director.h"
#include "support/Driving.h"
#include "support/HeadlessGame.h"
#include "support/Screenshot.h"

void launchWithDevices() {
    useSoftwareGl(kDesktopFrame);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    engine::audio().setDevice(std::make_unique<engine::MixerDevice>());
    launchGame();
}

void drawFrame() {
    engine::director().draw();
    glFinish();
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
