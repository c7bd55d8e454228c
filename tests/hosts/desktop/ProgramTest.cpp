// The real program of the release build, in a real window. These tests alone run in real time.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/core.h>

#include "engine/io/Preferences.h"
#include "hosts/desktop/Process.h"
#include "hosts/desktop/WindowManager.h"
#include "support/GameTest.h"
#include "support/Paths.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// The game in this process only writes and reads the program's save.
class ProgramTest : public GameTest {
protected:
    std::string command(const std::string& environment, const std::string& options,
                        const std::string& output = "output") const {
        return fmt::format(
            "cd / && exec env -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy LANGUAGE=en {} '{}/../spearfall' "
            "--save-dir '{}' {} >'{}' 2>&1",
            environment, resourceFolder(), folder.pathOf(kSaveFolder), options, folder.pathOf(output));
    }

    bool readSave() const {
        const std::string saved = folder.read(std::string(kSaveFolder) + "/progress.txt");
        if (saved.empty()) return false;
        engine::preferences().open(folder.write("copy", saved));
        data().loadSettingData();
        data().loadAllThemeData();
        return true;
    }

    // One who is shown no guide and no reward on his way to the camp.
    void saveReturningPlayer() const {
        engine::preferences().open(folder.pathOf(std::string(kSaveFolder) + "/progress.txt"));
        data().getSettingData()->setIsThemeGuiding(true);
        data().getSettingData()->resetRewardDaily();
        data().getThemeDataVec()[kTrainingTheme]->setBestScore(1);
        data().saveSettingData();
        data().saveAllThemeData();
        engine::preferences().flush();
    }

    static int getCampScore() { return data().getThemeDataVec()[kTrainingTheme]->getBestScore(); }

    // An X server of the test's own, which lives as long as the test.
    std::string startDisplay(const std::string& size) {
        server.emplace(fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x24 -noreset >'{}' 2>/dev/null", size,
                                   folder.pathOf("display")));
        EXPECT_TRUE(waitUntil([this] { return folder.read("display").ends_with('\n'); }));
        display = ":" + std::to_string(std::stoi(folder.read("display")));
        return display;
    }

    // What it prints goes to the file "answer".
    bool xdotool(const std::string& words) const {
        return Process(fmt::format("DISPLAY={} exec xdotool {} >'{}' 2>&1", display, words,
                                   folder.pathOf("answer")))
                   .wait() == 0;
    }

    static constexpr char kSaveFolder[] = "Spielstände 狩り";

private:
    std::optional<Process> server;
    std::string display;
};

// The window is as large as the design, so a pixel is a point, counted from the top.
std::string click(int x, int y) {
    return fmt::format("mousemove {} {} mousedown 1 sleep 0.05 mouseup 1 sleep 0.2 ", x, y);
}

// Presses the result's replay button if it is there, and throws from where the hunter may stand.
std::string replayAndThrow(int turn) {
    std::string moves = click(362, 254);
    for (const int hunterX : {140, 170}) {
        moves += fmt::format(
            "mousemove {} 220 mousedown 1 sleep 0.4 mousemove {} {} sleep 0.4 mouseup 1 sleep 0.5 ", hunterX,
            hunterX - 100, 205 + turn % 3 * 8);
    }
    return moves;
}

}  // namespace

TEST_F(ProgramTest, BadInputGetsOneLineOrTheUsageAndItsExitCode) {
    const struct {
        const char* environment;
        const char* options;
        int exitCode;
        const char* output;
    } cases[] = {
        {"", "--version", 0, "spearfall 2."},
        {"", "--help", 0, "--fullscreen"},
        {"", "--speed 2", 2, "Usage: spearfall"},
        {"", "--size 800", 2, "Usage: spearfall"},
        {"", "--size 0x600", 2, "Usage: spearfall"},
        {"", "--resources /nowhere", 1, "the game cannot start"},
        {"DISPLAY= XDG_RUNTIME_DIR=", "", 1, "No display was found"},
        {"SDL_VIDEODRIVER=dummy", "", 1, "OpenGL ES 2 is not available"},
    };
    for (const auto& [environment, options, exitCode, output] : cases) {
        EXPECT_EQ(Process(command(environment, options)).wait(), exitCode) << environment << options;
        const std::string printed = folder.read("output");
        EXPECT_THAT(printed, HasSubstr(output));
        EXPECT_TRUE(exitCode != 1 || std::ranges::count(printed, '\n') == 1) << printed;
    }
}

// The complaint about the save also tells that the program has got as far as catching signals. A save
// that an earlier run was ended in the middle of leaves its new file, which goes once the folder is locked.
TEST_F(ProgramTest, ItSetsADamagedSaveAsideRemovesUnfinishedOnesAndASignalEndsItCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        folder.write(std::string(kSaveFolder) + "/progress.txt", "damaged");
        const std::string unfinished =
            folder.write(std::string(kSaveFolder) + "/progress.txt.new-0123abcd", "");
        folder.write("output", "");
        Process game(command("SDL_VIDEODRIVER=offscreen", "--size 480x320"));
        ASSERT_TRUE(
            waitUntil([this] { return folder.read("output").find("it is kept as") != std::string::npos; }));
        EXPECT_FALSE(std::filesystem::exists(unfinished));
        game.send(signal);
        EXPECT_EQ(game.wait(), 0);
    }
}

// A surface that shows nothing, as large as a side may be: the frames that it has drawn are done with as they
// go, and not left for the end of the program to draw.
TEST_F(ProgramTest, ASignalEndsItPromptlyOnTheLargestSurface) {
    constexpr auto kPlaying = 8s;  // Long enough for frames to have piled up, had they been left.
    constexpr auto kPrompt = 5s;
    folder.write(std::string(kSaveFolder) + "/progress.txt", "damaged");
    folder.write("output", "");
    Process game(command("SDL_VIDEODRIVER=offscreen", "--size 8192x8192"));
    ASSERT_TRUE(
        waitUntil([this] { return folder.read("output").find("it is kept as") != std::string::npos; }));
    std::this_thread::sleep_for(kPlaying);

    const auto signalled = std::chrono::steady_clock::now();
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kPrompt);
}

// Two runs on one save would each write their own progress over the other's: a gift taken in one and
// a day won in the other, and one of them is lost.
TEST_F(ProgramTest, ASecondRunOnTheSameSavesIsRefusedWhileTheFirstPlays) {
    folder.write(std::string(kSaveFolder) + "/progress.txt", "damaged");
    folder.write("output", "");
    Process first(command("SDL_VIDEODRIVER=offscreen", "--size 480x320"));
    ASSERT_TRUE(
        waitUntil([this] { return folder.read("output").find("it is kept as") != std::string::npos; }));

    // Should it play, it is stopped after a while. Started from an icon, it is the window that tells.
    const std::string display = startDisplay("480x320");
    folder.write("second", "");
    Process second(command("DISPLAY=" + display + " timeout 60", "--size 480x320", "second"));
    ASSERT_TRUE(waitUntil([&] { return xdotool("search --onlyvisible --name Spearfall windowfocus"); }))
        << folder.read("second");
    EXPECT_THAT(folder.read("second"), HasSubstr("Another Spearfall plays on the saves in"));
    EXPECT_TRUE(xdotool("key Return"));
    EXPECT_EQ(second.wait(), 1) << "answered, not stopped by the timeout";
    first.send(SIGTERM);
    EXPECT_EQ(first.wait(), 0);

    // The folder is free again once the first has gone; this one goes on as far as the window.
    EXPECT_EQ(Process(command("SDL_VIDEODRIVER=dummy", "", "second")).wait(), 1);
    EXPECT_THAT(folder.read("second"), HasSubstr("OpenGL ES 2 is not available"));
}

// A window made wide is a wide screen for the game, as a phone turned round is: no bars at its sides.
// What the window showed before its change of size stays a moment, so the bars are looked for after it.
TEST_F(ProgramTest, AWindowOfANewShapeIsFilledByTheGame) {
    const std::string display = startDisplay("1024x768");
    Process game(command("DISPLAY=" + display, "--size 1024x768"));
    ASSERT_TRUE(waitUntil([&] { return xdotool("search --onlyvisible --name Spearfall"); }))
        << folder.read("output");
    const unsigned long window = std::stoul(folder.read("answer"));
    const auto isShownAt = [&](int x, int y) {
        const auto pixel = readScreenPixel(display, x, y);
        return pixel && *pixel != 0;
    };
    ASSERT_TRUE(waitUntil([&] { return isShownAt(2, 384) && isShownAt(1021, 384); }));

    for (const auto& [width, height] : {std::pair(960, 540), std::pair(900, 506)}) {
        ASSERT_TRUE(xdotool(fmt::format("windowsize {} {} {}", window, width, height)));
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(
            waitUntil([&] { return isShownAt(2, height / 2) && isShownAt(width - 3, height / 2); }, 20s))
            << width << "x" << height;
    }
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
}

// Each step repeats its moves until the save shows their effect, so a slow machine only takes longer.
TEST_F(ProgramTest, APlayerClicksHisWayIntoARoundScoresAndClosesTheWindow) {
    saveReturningPlayer();
    const std::string display = startDisplay("568x320");

    Process game(command("DISPLAY=" + display, "--size 568x320"));
    ASSERT_TRUE(waitUntil([&] { return xdotool("search --onlyvisible --name Spearfall windowfocus"); }))
        << folder.read("output");

    int turn = 0;
    const auto hasPlayed = [&] {
        // The title, and then the camp's card. In the round a click is a step back, so they grow rare
        // and let the target reach him.
        xdotool(click(284, 60) + fmt::format("sleep {}", ++turn));
        return readSave() && data().getSettingData()->getCountPlayGame() > 0;
    };
    ASSERT_TRUE(waitUntil(hasPlayed, 300s)) << folder.read("output");

    const auto hasScored = [&] {
        xdotool(replayAndThrow(turn++));
        return readSave() && getCampScore() > 1;
    };
    ASSERT_TRUE(waitUntil(hasScored, 400s)) << folder.read("output");

    ASSERT_TRUE(xdotool("search --name Spearfall"));
    askWindowToClose(display, std::stoul(folder.read("answer")));
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(folder.read("output"), "");
    ASSERT_TRUE(readSave());
    EXPECT_GT(getCampScore(), 1);
}
