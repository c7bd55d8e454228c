// Times the real program from its start to the first frame of its title, and to the prompt that it is
// ready, by watching the pixels of its window on a bare X server; and, by the same watch in the same
// run, the floor: a bare program that shows a picture of the settled title. Each start is set against
// the floor plus the waits that the game's own rules put before it. Prints a "name value" line for each.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "XServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The whole screen, coarsely; and at the bottom centre, where "Tap to begin" shows 32 of the design's
// 320 points up (72 pixels here), more finely.
constexpr Patch kWhole{.width = kWidth, .height = kHeight, .stride = 16};
constexpr Patch kPrompt{
    .x = kWidth / 2 - 200, .y = kHeight - 72 - 30, .width = 400, .height = 60, .stride = 2};
// By then the title has long settled and its prompt has blinked, even on a busy machine.
constexpr std::chrono::seconds kWatchTime{12};
// The floor has one picture to show, and nothing to wait for.
constexpr std::chrono::seconds kFloorWatchTime{3};
constexpr std::chrono::seconds kBlinkTime{3};  // The prompt's last blinks, which show it at its clearest.
constexpr double kLikeness = 0.9;              // Correlation with the settled picture.
constexpr double kLeastCover = 0.03;           // The prompt's share in a frame, a tick into its fade.

struct Frame {
    Milliseconds time;  // Since the start, when the grab was read.
    Greys whole;
    Greys prompt;
};

struct Launch {
    Milliseconds toTitle;
    Milliseconds toPrompt;
};

// What the game's rules hold back before the title's first frame: the start-up loading begins 0.3 s
// after the launch, while the intro shows, and its switch to the title fades out over the first half of
// 0.4 s, to the theme's colour.
constexpr Milliseconds kStartUpDelay{300};
constexpr Milliseconds kFadeOutToTitle{200};
constexpr Milliseconds kWaitsBeforeTitle = kStartUpDelay + kFadeOutToTitle;
// And before "Tap to begin": the title is built as the fade begins, polls its loading first 0.5 s later,
// counts the last step to 100 over 0.5 s, and starts the prompt's blink 0.5 s after that.
constexpr Milliseconds kFirstPoll{500};
constexpr Milliseconds kCountToFull{500};
constexpr Milliseconds kPauseBeforePrompt{500};
constexpr Milliseconds kWaitsBeforePrompt = kStartUpDelay + kFirstPoll + kCountToFull + kPauseBeforePrompt;

double getMean(const Greys& greys) {
    return std::reduce(greys.begin(), greys.end(), 0.0) / static_cast<double>(greys.size());
}

// Of the two patterns, each less its mean; 0 for a flat one, as a screen of one colour matches nothing.
double getCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    const double meanA = std::reduce(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
    const double meanB = std::reduce(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    const double flat = static_cast<double>(a.size());  // A level's variation across the pattern.
    return aa < flat || bb < flat ? 0 : ab / std::sqrt(aa * bb);
}

std::vector<double> toLevels(const Greys& greys) {
    return {greys.begin(), greys.end()};
}

std::vector<double> subtract(const Greys& a, const Greys& b) {
    std::vector<double> difference(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) difference[i] = double(a[i]) - double(b[i]);
    return difference;
}

double getSpread(const Greys& greys) {
    const double mean = getMean(greys);
    double sum = 0;
    for (const std::uint8_t grey : greys) sum += (grey - mean) * (grey - mean);
    return sum;
}

// The title is shown from the first frame whose picture is the settled one's: a fade from one colour
// changes only its contrast.
std::optional<std::size_t> findTitle(const std::vector<Frame>& frames) {
    const std::vector<double> settled = toLevels(frames.back().whole);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (getCorrelation(toLevels(frames[i].whole), settled) > kLikeness) return i;
    }
    return std::nullopt;
}

// In its last blinks the prompt is at its faintest and its clearest; what it adds to the ground is
// their difference. It is shown from the first frame that adds that, however faintly.
std::optional<std::size_t> findPrompt(const std::vector<Frame>& frames, std::size_t title) {
    const Milliseconds blinking = frames.back().time - Milliseconds(kBlinkTime);
    const Greys* faintest = nullptr;
    const Greys* clearest = nullptr;
    for (const Frame& frame : frames) {
        if (frame.time < blinking) continue;
        if (!faintest || getSpread(frame.prompt) < getSpread(*faintest)) faintest = &frame.prompt;
        if (!clearest || getSpread(frame.prompt) > getSpread(*clearest)) clearest = &frame.prompt;
    }
    const std::vector<double> prompt = subtract(*clearest, *faintest);
    const double promptSize = std::inner_product(prompt.begin(), prompt.end(), prompt.begin(), 0.0);
    for (std::size_t i = title; i < frames.size(); ++i) {
        const std::vector<double> added = subtract(frames[i].prompt, *faintest);
        const double cover = std::inner_product(added.begin(), added.end(), prompt.begin(), 0.0) / promptSize;
        if (cover > kLeastCover && getCorrelation(added, prompt) > kLikeness) return i;
    }
    return std::nullopt;
}

pid_t startProgram(const std::vector<std::string>& command, const std::string& display) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY="))
            environment.emplace_back(entry);
    }
    environment.push_back("DISPLAY=" + display);
    environment.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> variables(environment.size() + 1, nullptr);  // The list ends in a null.
    std::ranges::transform(environment, variables.begin(),
                           [](std::string& variable) { return variable.data(); });

    std::vector<char*> arguments(command.size() + 1, nullptr);
    std::ranges::transform(command, arguments.begin(),
                           [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
    pid_t id = 0;
    if (posix_spawn(&id, command.front().c_str(), nullptr, nullptr, arguments.data(), variables.data()) != 0)
        return 0;
    return id;
}

// Every frame that the server shows from the start of the command, for as long as it runs or for the
// watch's time, and the command ended; its last frame saved as a picture when a path is given.
std::vector<Frame> watchProgram(const XServer& server, const std::vector<std::string>& command,
                                std::chrono::seconds watchTime, const fs::path& lastFrame = {}) {
    const auto start = Clock::now();
    const pid_t program = startProgram(command, server.getName());
    if (program == 0) return {};

    std::vector<Frame> frames;
    while (Clock::now() - start < watchTime && waitpid(program, nullptr, WNOHANG) == 0) {
        std::vector<Greys> parts = server.grab({kWhole, kPrompt});
        frames.push_back({Clock::now() - start, std::move(parts[0]), std::move(parts[1])});
    }
    if (!lastFrame.empty() && !server.savePicture(lastFrame)) frames.clear();
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return frames;
}

// The game's start, and the settled title that it ends on, saved as a picture for the floor to show.
std::optional<Launch> timeLaunch(const XServer& server, const std::string& program, const fs::path& title) {
    const fs::path saves = fs::temp_directory_path() / fmt::format("spearfall-launch-{}", getpid());
    fs::remove_all(saves);
    const std::vector<Frame> frames = watchProgram(
        server, {program, "--size", fmt::format("{}x{}", kWidth, kHeight), "--save-dir", saves.string()},
        kWatchTime, title);
    fs::remove_all(saves);

    const std::optional<std::size_t> shown = frames.empty() ? std::nullopt : findTitle(frames);
    const std::optional<std::size_t> prompt = shown ? findPrompt(frames, *shown) : std::nullopt;
    if (!prompt) return std::nullopt;
    return Launch{frames[*shown].time, frames[*prompt].time};
}

// The bare program's start, to the first frame of its picture.
std::optional<Milliseconds> timeFloor(const XServer& server, const std::string& floor,
                                      const fs::path& title) {
    const std::vector<Frame> frames = watchProgram(server, {floor, title.string()}, kFloorWatchTime);
    const std::optional<std::size_t> shown = frames.empty() ? std::nullopt : findTitle(frames);
    if (!shown) return std::nullopt;
    return frames[*shown].time;
}

Milliseconds getMedian(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Times the program's start, from outside, on a bare X server, and its floor.");
    std::string program;
    std::string floor;
    int runs = 3;
    parser.add_option("program", program, "The program to start")->required();
    parser.add_option("floor", floor, "The bare program that shows a picture of the title")->required();
    parser.add_option("--runs", runs, "Starts of each to take the median of")->check(CLI::PositiveNumber);
    CLI11_PARSE(parser, argc, argv);

    const XServer server(kWidth, kHeight);
    if (server.getName().empty()) {
        fmt::print(stderr, "No X server could be started (Xvfb)\n");
        return EXIT_FAILURE;
    }
    // The two take turns, so that a machine busy for a while weighs on both alike.
    const fs::path title = fs::temp_directory_path() / fmt::format("spearfall-title-{}.png", getpid());
    std::vector<Milliseconds> toTitle;
    std::vector<Milliseconds> toPrompt;
    std::vector<Milliseconds> toFloor;
    for (int run = 0; run < runs; ++run) {
        const std::optional<Launch> launch = timeLaunch(server, program, title);
        const std::optional<Milliseconds> bare = launch ? timeFloor(server, floor, title) : std::nullopt;
        if (!bare) {
            fs::remove(title);
            fmt::print(stderr, "{} never showed its title and its prompt\n", launch ? floor : program);
            return EXIT_FAILURE;
        }
        toTitle.push_back(launch->toTitle);
        toPrompt.push_back(launch->toPrompt);
        toFloor.push_back(*bare);
    }
    fs::remove(title);

    const Milliseconds floorTime = getMedian(toFloor);
    fmt::print("launch_floor_ms {:.0f}\ntitle_ms {:.0f}\nloaded_ms {:.0f}\n", floorTime.count(),
               getMedian(toTitle).count(), getMedian(toPrompt).count());
    fmt::print("title_over_limit {:.2f}\nloaded_over_limit {:.2f}\n",
               getMedian(toTitle) / (floorTime + kWaitsBeforeTitle),
               getMedian(toPrompt) / (floorTime + kWaitsBeforePrompt));
}
