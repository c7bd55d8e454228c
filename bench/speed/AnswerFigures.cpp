// What a burst of the app's answers costs the frame that takes them in.
#include <malloc.h>

#include "Figures.h"
#include "Measuring.h"
#include "support/Driving.h"
#include "support/HeadlessGame.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr int kAnswers = 40'000;  // As a network thread may queue between two frames.
constexpr int kAlertAnswer = -1;

std::size_t getHeapBytes() {
    return mallinfo2().uordblks;
}

}  // namespace

// Each answer schedules the game's timers, as the library's callbacks do on the drawing thread.
void measureAnswers() {
    launchGame();
    finishLoading();
    const std::size_t before = getHeapBytes();
    std::size_t held = 0;
    const Microseconds taken = timeOf([&] {
        for (int answer = 0; answer < kAnswers; ++answer)
            XQSystemUtils::showAlertNativeCallback(kAlertAnswer);
        held = getHeapBytes() - before;
        runTicks(1);
    });
    printFigure("answers_40000_frame_ms", Milliseconds(taken).count());
    printFigure("answer_timer_bytes", static_cast<double>(held) / kAnswers);
}
