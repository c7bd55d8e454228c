// This build's own program, quit while it starts: its sanitizers see every thread that the start-up has
// running when the renderer, the sound and the files go.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hosts/desktop/Process.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Over the first two seconds: the intro, the start-up's loading and the title's first frames. The reading
// ahead is done in the first few tenths of a second, and a quit can meet it in a few milliseconds of them.
constexpr auto kDenseUntil = 600ms;
constexpr auto kDenseStep = 4ms;
constexpr auto kEnd = 2000ms;
constexpr auto kSparseStep = 100ms;

std::vector<std::chrono::milliseconds> getMoments() {
    std::vector<std::chrono::milliseconds> moments;
    for (auto moment = 0ms; moment < kEnd; moment += moment < kDenseUntil ? kDenseStep : kSparseStep)
        moments.push_back(moment);
    return moments;
}

// Each of these started together with a save folder and an output of its own, which also keeps the machine
// as busy as a player's may be.
constexpr std::size_t kAtOnce = 4;

// The system's font and GL libraries leave blocks behind at exit, some in a library already unloaded, which
// no list of exceptions can name, and the font library's own thread meets the drawing thread in code that
// no sanitizer has watched. This test looks for memory used after it is freed, and for races, in the game.
std::string command(const TemporaryFolder& folder, std::size_t run) {
    return fmt::format(
        "cd / && exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "MESA_SHADER_CACHE_DISABLE=true ASAN_OPTIONS=detect_leaks=0 "
        "TSAN_OPTIONS=ignore_noninstrumented_modules=1 LANGUAGE=en '{}' --resources '{}' "
        "--save-dir '{}' >'{}' 2>&1",
        PROGRAM, resourceFolder(), folder.pathOf(fmt::format("saves{}", run)),
        folder.pathOf(fmt::format("output{}", run)));
}

}  // namespace

// A player who closes the game during its intro, or a desktop that ends its session.
TEST(QuitTest, ASignalAtAnyMomentOfTheStartEndsItWithoutASanitizerReport) {
    const TemporaryFolder folder;
    const std::vector<std::chrono::milliseconds> moments = getMoments();
    for (std::size_t first = 0; first < moments.size(); first += kAtOnce) {
        const std::size_t count = std::min(kAtOnce, moments.size() - first);
        std::vector<std::optional<Process>> games(count);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t run = 0; run < count; ++run) games[run].emplace(command(folder, run));
        for (std::size_t run = 0; run < count; ++run) {
            std::this_thread::sleep_until(start + moments[first + run]);
            games[run]->send(SIGTERM);
        }
        for (std::size_t run = 0; run < count; ++run) {
            const int exitCode = games[run]->wait();
            const std::string output = folder.read(fmt::format("output{}", run));
            // The first moments may come before it catches signals.
            EXPECT_TRUE(exitCode == 0 || games[run]->getEndingSignal() == SIGTERM) << exitCode << ":\n"
                                                                                   << output;
            EXPECT_THAT(output, Not(AnyOf(HasSubstr("Sanitizer"), HasSubstr("runtime error"))))
                << "at " << moments[first + run].count() << " ms";
        }
    }
}
