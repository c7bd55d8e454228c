/*
 * Checks what stands between the game and a desktop: the pace of its ticks, its alerts, the system
 * calls that Java would answer, the save folder with the notice about it, and the sound device.
 * One fixture serves the alert tests and the host tests; its AlertBox is fed directly, or through
 * XQSystemUtils while a DesktopJava made on it is alive. Environment variables steer several
 * tests. They are set before the code that reads them runs and stay set in the process afterwards,
 * so a test sets those it rests on itself.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/sdl/MixerDevice.h"
#include "engine/render/gl/TextLayout.h"
#include "hosts/desktop/AlertBox.h"
#include "hosts/desktop/DesktopJava.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/SaveFolder.h"
#include "hosts/desktop/SaveFolderNotice.h"
#include "hosts/desktop/TickClock.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Answers land in one list in the order they are given, so a test sees a missing, doubled or
// misdirected answer alike. The list is declared before the box and so outlives it, as the
// callbacks write into it.
class AlertBoxTest : public EngineTest {
protected:
    using Answer = AlertBox::Answer;

    // Press and release are given apart, so that a test can let go on another spot than it
    // pressed.
    void click(engine::Vec2 down, engine::Vec2 up) {
        alerts.pressAt(down);
        alerts.releaseAt(up);
    }

    // Replaces whatever callback the alert came with by one that records the answer.
    void show(AlertBox::Alert alert) {
        alert.onAnswered = [this](Answer answer) { answers.push_back(answer); };
        alerts.show(std::move(alert));
    }

    std::vector<Answer> answers;
    AlertBox alerts;
};

using DesktopHostTest = AlertBoxTest;

// A twentieth of a second of silence.
std::string silentWave() {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the whole literal; as a plain C string it would end at
    // its first zero byte.
    return "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\0\x08\0\0"s +
           std::string(2048, '\0');
}

// One of the measures of the desktop's alert in the texts' layout, by which the bake checks that the
// alerts' texts fit.
float readAlertMeasure(const std::string& name) {
    // Takes the first line that starts with the name and " = ", whatever table of the file it is
    // in. For "buttonWidth", 11 characters long, the number is read from index 14, and stof
    // ignores what follows it.
    std::ifstream layout(sourcePath("content/texts/layout.toml"));
    for (std::string line; std::getline(layout, line);) {
        if (line.starts_with(name + " = ")) return std::stof(line.substr(name.size() + 3));
    }
    // ASSERT and FAIL return without a value, which a function that gives a float cannot do; so
    // the failure is noted and the caller goes on with 0.
    ADD_FAILURE() << "The layout of the texts gives no " << name;
    return 0;
}

}  // namespace

TEST(TickClockTest, SixtyTicksASecondAtAnyFrameRateAndFewAfterAStall) {
    // Frames of about 240, 60 and 30 a second, none of them a whole number of microseconds, so
    // errors in rounding would add up over the ten seconds.
    for (const std::chrono::microseconds frame : {4167us, 16667us, 33333us}) {
        TickClock::Time now;
        TickClock clock(now);
        int ticks = 0;
        for (; now < TickClock::Time(10s); now += frame) ticks += clock.takeDueTicks(now);
        // Ten seconds make 600 ticks, but the last frame comes a little before the end: at 33333us
        // it is at 9.9999 s, when the 600th tick is not quite due.
        EXPECT_NEAR(ticks, 600, 1);
        // Five seconds would owe 300 ticks. The clock gives its limit and forgets the rest, since
        // asking again at the same moment gives none.
        EXPECT_EQ(clock.takeDueTicks(now + 5s), TickClock::kMostTicksAtOnce);
        EXPECT_EQ(clock.takeDueTicks(now + 5s), 0);
    }
}

TEST_F(AlertBoxTest, AlertsWaitTheirTurnAndAreAnsweredOnceEach) {
    show({.message = "Exit the game?", .negative = "No", .positive = "Yes"});
    show({.title = "خطأ", .message = "データ", .positive = "OK"});
    // Two buttons tell that the first alert is still the one shown, as the second has only one.
    ASSERT_EQ(alerts.getButtons().size(), 2U);
    const engine::Vec2 no = alerts.getButtons()[0].box.centre();
    const engine::Vec2 yes = alerts.getButtons()[1].box.centre();
    // A click beside the buttons answers nothing, nor does a press on one button that is released
    // on another.
    click({1, 1}, {1, 1});
    click(yes, no);
    EXPECT_TRUE(answers.empty());

    click(no, no);
    // The second alert has a positive button alone. These two calls together must give it exactly
    // one answer, and the click after them must find nothing left to answer.
    alerts.dismiss();
    alerts.accept();
    click(no, no);
    EXPECT_THAT(answers, ElementsAre(Answer::negative, Answer::positive));
    EXPECT_EQ(alerts.getOverlay(), nullptr);
}

TEST_F(AlertBoxTest, ALongMessageWrapsAndPushesTheButtonDown) {
    show({.message = "Short.", .positive = "OK"});
    const float underOneLine = alerts.getButtons()[0].box.bottom();
    // The first alert has to be answered before the second is shown and its buttons can be
    // measured.
    alerts.accept();
    show({.message = std::string(120, 'm'), .positive = "OK"});
    // Heights count upwards, so a button pushed down has a smaller bottom; above 0 it has not left
    // the screen.
    EXPECT_LT(alerts.getButtons()[0].box.bottom(), underOneLine - 20);
    EXPECT_GT(alerts.getButtons()[0].box.bottom(), 0);
}

// Two buttons share the width of the message, and the bake measures the captions and messages by the
// same box, or its checks would pass texts that do not fit.
TEST_F(AlertBoxTest, ItsButtonsAndMessageHaveTheMeasuresThatTheTextsAreCheckedBy) {
    show({.message = "Restore?", .negative = "Cancel", .positive = "Restore"});
    const std::vector<AlertBox::Button>& buttons = alerts.getButtons();
    ASSERT_EQ(buttons.size(), 2U);
    for (const AlertBox::Button& button : buttons) {
        EXPECT_FLOAT_EQ(button.box.size.width, readAlertMeasure("buttonWidth")) << button.caption;
    }
    // From the left edge of the first button to the right edge of the second, the gap between them
    // included.
    EXPECT_FLOAT_EQ(buttons[1].box.right() - buttons[0].box.left(), readAlertMeasure("messageWidth"));
}

TEST_F(DesktopHostTest, ItAnswersForTheSystemButNotForAds) {
    const DesktopJava java(alerts, "saves");
    // Unset, so that the language expected below rests on LC_ALL alone, whatever the tests are
    // started with.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(XQSystemUtils::getSystemLanguageCode(), "pt_BR");
    EXPECT_EQ(XQSystemUtils::getBuildVersion(), programVersion());
    EXPECT_EQ(XQSystemUtils::getAppDocumentPath(), "saves");
    EXPECT_FALSE(engine::callJavaForBool({"velmoraJavaLibs/data/XQJAdsUnity", "getIsReady", "()Z"}));
}

// A data-error alert's reset must not ride on the answer to another alert shown at the same time.
TEST_F(DesktopHostTest, EachOfTwoOpenAlertsRunsItsOwnCallbackOnce) {
    const DesktopJava java(alerts, "saves");
    std::vector<std::string> heard;
    const auto listen = [&heard](const std::string& alert) {
        // The alert's name is copied into the callback, which runs long after listen() has
        // returned; only the list is held by reference.
        return [&heard, alert](XQAlertReturn answer) { heard.push_back(alert + std::to_string(answer)); };
    };
    XQSystemUtils::showAlert("", "Exit the game?", "No", "Yes", listen("exit "));
    XQSystemUtils::showAlert("Game data error!", "All the records are reset", listen("reset "));
    // The third alert has no callback: answering it must neither fail nor add to what is heard.
    XQSystemUtils::showAlert("", "Please check your internet connection");

    alerts.dismiss();
    // The game runs on for a moment before the list is looked at, which gives a callback frames to
    // arrive in.
    runFor(0.2F);
    EXPECT_THAT(heard, ElementsAre("exit 0"));
    alerts.accept();
    alerts.accept();
    runFor(0.2F);
    EXPECT_THAT(heard, ElementsAre("exit 0", "reset 1"));
    EXPECT_FALSE(alerts.getIsOpen());
}

// A null stands for a variable that is not set.
TEST(SaveFolderTest, TheUsersDataFolderIsTakenOnlyFromAPathFromTheRoot) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* saves;
    } cases[] = {
        {"/data", "/home/hunter", "/data/spearfall"},
        {nullptr, "/home/hunter", "/home/hunter/.local/share/spearfall"},
        {"", "/home/hunter", "/home/hunter/.local/share/spearfall"},
        {"data", "/home/hunter", "/home/hunter/.local/share/spearfall"},
        {"./data", "/home/hunter", "/home/hunter/.local/share/spearfall"},
        {"", "", ""},
        {nullptr, "home", ""},
        {"data", nullptr, ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& [dataHome, home, saves] : cases) {
        // Both variables are set or unset anew for each case, so nothing carries over from the one
        // before.
        for (const auto& [variable, value] :
             {std::pair("XDG_DATA_HOME", dataHome), std::pair("HOME", home)}) {
            if (value) {
                setenv(variable, value, 1);
            } else {
                unsetenv(variable);
            }
        }
        // A null must not be streamed as a char pointer, so the message says "unset" for it.
        EXPECT_EQ(findDefaultSaveFolder(), saves)
            << (dataHome ? dataHome : "unset") << " " << (home ? home : "unset");
    }
}

TEST(SaveFolderNoticeTest, TellsTheTerminalAndTheWindowInTheGivenTextsAndLetsThePlayWhereItCan) {
    using Outcome = SaveFolderLock::Outcome;
    // Texts made up for the test, so that words built into the code instead of taken from here
    // would show.
    const kLanguageTextData texts{.textOK = "Gut",
                                  .textAlreadyRunningTitle = "Running",
                                  .textAlreadyRunningMessage = "Held %s.",
                                  .textCannotStartTitle = "Stopped",
                                  .textSavesUnlockableMessage = "Unlockable %s.",
                                  .textNotAFolderMessage = "File %s.",
                                  .textNowhereToSaveMessage = "Nowhere.",
                                  .textSaveFolderHint = "Hint."};
    // The window's message holds the path as showPath() gives it, while the terminal's line holds
    // it plain and adds the hint.
    const std::string shown = showPath("/s");
    const struct {
        const char* folder;
        Outcome outcome;
        const char* line;  // Empty for nothing to say.
        std::optional<Refusal> refusal;
    } cases[] = {
        {"/s", Outcome::held, "Held /s. Hint.", Refusal{"Running", "Held " + shown + ".", "Gut"}},
        {"/s", Outcome::notFolder, "File /s. Hint.", Refusal{"Stopped", "File " + shown + ".", "Gut"}},
        {"/s", Outcome::failed, "Unlockable /s. Hint. (Permission denied)",
         Refusal{"Stopped", "Unlockable " + shown + ".", "Gut"}},
        {"", Outcome::unsaveable, "Nowhere. Hint.", std::nullopt},
        {"/s", Outcome::unsaveable, "", std::nullopt},
        {"/s", Outcome::taken, "", std::nullopt},
    };
    for (const auto& [folder, outcome, line, refusal] : cases) {
        // The same error goes in with every outcome, yet only the failed one may print its reason.
        const auto notice =
            describeSaveFolder(folder, outcome, make_error_code(std::errc::permission_denied), texts);
        ASSERT_EQ(notice.has_value(), *line != 0) << line;
        if (!notice) continue;
        EXPECT_EQ(notice->line, line);
        EXPECT_EQ(notice->refusal.has_value(), refusal.has_value()) << line;
        // Reading an empty optional is undefined; where just one of the two is empty, the check
        // above has already failed.
        if (!notice->refusal || !refusal) continue;
        EXPECT_EQ(notice->refusal->title, refusal->title);
        EXPECT_EQ(notice->refusal->message, refusal->message);
        EXPECT_EQ(notice->refusal->button, refusal->button);
    }
}

// Laid out as the alert lays out its message, at several widths, in a language that breaks at spaces,
// one that breaks between phrases and one that runs right to left.
TEST(SaveFolderNoticeTest, APathInAMessageBreaksOnlyAfterItsSeparators) {
    const std::string path = "/home/hunter-gatherer/.local/share/spear_fall-saves.d/camp-2026";
    const std::string messages[] = {
        "Another Spearfall plays on the saves in %s. Close it first.",
        "別の\u200bSpearfallが\u200b%s\u200bの\u200bセーブデータで\u200bプレイ中です。",
        "تستخدم نسخة أخرى من Spearfall الألعاب المحفوظة في %s. أغلقها أولًا.",
    };
    // Tells whether a line ends within a name of the path, or at a word joiner, U+2060, which
    // forbids a break. A line broken at a space has to keep that space: ending in "plays", it
    // would count as inside a name. The cast is needed because isalnum() is undefined for negative
    // values, which bytes of UTF-8 may be.
    const auto isInsideAName = [](const std::string& line) {
        const char last = line.back();
        return std::isalnum(static_cast<unsigned char>(last)) || last == '-' || last == '_' || last == '.' ||
               line.ends_with("\u2060");
    };
    for (const std::string& message : messages) {
        const std::string text =
            message.substr(0, message.find("%s")) + showPath(path) + message.substr(message.find("%s") + 2);
        for (const float width : {130.0F, 170.0F, 220.0F, 284.0F}) {
            const engine::TextLayout layout(text, {.size = 14, .wrapWidth = width});
            const std::vector<engine::TextLayout::Line> lines = layout.getLines();
            // The last line is left out, as it ends with the message and not at a break; the full
            // stop there would count as inside a name.
            for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                EXPECT_FALSE(isInsideAName(lines[i].text)) << width << ": " << lines[i].text;
            // Only the Arabic message holds this word. Its first line must run right to left
            // although the path is in Latin letters.
            EXPECT_EQ(lines.front().isRightToLeft, message.find("في") != std::string::npos) << message;
        }
    }
}

TEST_F(DesktopHostTest, SoundOpensAgainAfterItsEnd) {
    // SDL's dummy driver needs no sound hardware, so the device opens on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string effect = folder.write("effect.wav", silentWave());
    engine::MixerDevice device;
    EXPECT_TRUE(device.playEffect(effect, 1));
    device.end();
    // Mix_QuerySpec() returns how often the mixer is open: 0 means that end() has closed it, so
    // the music after it has to open it again.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(device.playMusic(effect));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_FALSE(device.playEffect(folder.write("torn.wav", "RIFF"), 1));
}

// Read on a thread of their own, they are taken as they are preloaded, a damaged one as damaged; those
// not taken yet go with the device's end.
TEST_F(DesktopHostTest, EffectsReadAheadAreTakenAsTheyWouldBeRead) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string effect = folder.write("effect.wav", silentWave());
    const std::string torn = folder.write("torn.wav", "RIFF");
    engine::MixerDevice device;
    device.prepareEffects({effect, torn, folder.write("other.wav", silentWave())});
    EXPECT_TRUE(device.preloadEffect(effect));
    EXPECT_FALSE(device.preloadEffect(torn));
    EXPECT_TRUE(device.playEffect(effect, 1));
    device.end();
    EXPECT_TRUE(device.playEffect(effect, 1));

    // Ended perhaps while the file is still being read; nothing is checked but that end() comes
    // back.
    device.prepareEffects({effect});
    device.end();
}

TEST_F(DesktopHostTest, WithoutASoundDeviceItSaysSoOnce) {
    // SDL has no driver of this name, so opening the sound fails. Playing still reports success,
    // even for files that were never written, and the second try after end() must not log again.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    engine::MixerDevice device;
    EXPECT_TRUE(device.playEffect("effect.wav", 1));
    device.end();
    EXPECT_TRUE(device.playMusic("music.mp3"));
    EXPECT_EQ(log.count("playing silently"), 1);
}
