// The game's side of JniTest.java. It is linked with the library's own objects, and stands in for the
// screens and for the app's frame loop.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <jni.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "app/SceneDirector.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Url.h"
#include "engine/java/Java.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "hosts/jni/JniHost.h"
#include "hosts/jni/SpearfallLog.h"
#include "services/AdsDirector.h"
#include "support/Driving.h"
#include "support/EmptyScenes.h"
#include "support/HeadlessGame.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

// Formats the values and hands the line to the static Java method JniTest.heard. The format
// arrives as a plain pointer, which fmt can't check at compile time, hence fmt::runtime.
void report(const char* format, const auto&... values) {
    engine::callJava({"JniTest", "heard", "(Ljava/lang/String;)V"},
                     {fmt::format(fmt::runtime(format), values...)});
}

// What the game has taken of a flood, and the log's lines of touches dropped.
struct Taken {
    int presses = 0;
    int releases = 0;
    int answers = 0;
    int dropLines = 0;
};

// Shared by the log sink, the touch listener and the alert's callback, which run long after
// countWhatIsTaken has returned; countTaken reads it in a later call. Nothing sets it back to
// zero.
Taken taken;

// The answers are dropped: what counts is that each call is made and returns.
void callEveryMethodOf(XQAdsAbstract& network) {
    network.getIsReady();
    network.getIsReadyReward();
    network.getIsLoading();
    network.getIsLoadingReward();
    network.preload();
    network.preloadWithDelay(1.5F);
    network.preloadReward();
    network.preloadRewardWithDelay(1.5F);
    network.show();
    network.showWithRewardCallback({});
    network.hide();
}

void callEveryMethodOf(XQGameService& service) {
    service.connectWithErrorMessage();
    service.setIsConnected(true);
    service.showLeaderboard();
    service.showAchievement();
    service.saveScore(1, "ts");
    service.saveAchievement(1, "bm");
    service.loadScore({}, "ts");
    service.loadRank({}, "ts");
    service.loadAchievement({});
}

void callEverySystemMethod() {
    XQSystemUtils::showAlert("title", "message");
    XQSystemUtils::playDeviceVibrate();  // The stand-in throws.
    // A Java exception left pending makes most further JNI calls invalid, so this call and the
    // ones after it also depend on the exception having been cleared.
    XQSystemUtils::getAppDocumentPath();
    XQSystemUtils::linkFacebookPage("1", "name");
    XQSystemUtils::sharePost("text", "link");
}

}  // namespace

extern "C" {

// Silences the log before anything loads, takes the calling thread as the game's, and registers
// the empty scenes before the director launches. Java has to call this before the functions below
// that need a running game.
JNIEXPORT void JNICALL Java_JniTest_launch(JNIEnv*, jclass) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});  // Every resource is missing here.
    JniHost::get().takeGameThread();
    initApplication();
    registerEmptyScenes();
    engine::director().launch();
    finishLoading();
}

// Each tick takes in what waits, as each of the app's frames does.
JNIEXPORT void JNICALL Java_JniTest_runFor(JNIEnv*, jclass, jfloat seconds) {
    // Rounded, not cut off: a quotient that float division leaves just under a whole number would
    // otherwise lose a tick.
    for (long ticks = std::lround(seconds / engine::kTickSeconds); ticks > 0; --ticks) {
        // Taken before the tick, so that an answer already waiting reaches the game no later than
        // this tick.
        JniHost::get().takeAnswers();
        runTicks(1);
    }
}

JNIEXPORT void JNICALL Java_JniTest_callEveryMethod(JNIEnv*, jclass) {
    // The result is dropped; the call is here so that the director exists before the networks are
    // used.
    AdsDirector::getInstance();
    callEveryMethodOf(*XQAdsAdmob::getInstance());
    callEveryMethodOf(*XQAdsAppLovin::getInstance());
    callEveryMethodOf(*XQAdsUnity::getInstance());
    callEveryMethodOf(*XQGameService::getInstance());
    callEverySystemMethod();

    // Counted before this function returns, which would free any leaked local reference.
    report("held texts: {}",
           std::get<int>(engine::callJava({"velmoraJavaLibs/Calls", "countHeldTexts", "()I"}).value()));
    // JNI finds a method by its name and whole signature, return type included, so asking for hide
    // as ()Z does not find one declared as ()V. has_value tells Java whether a failed lookup came
    // back as an empty result.
    report("absent class: {}, wrong signature: {}", engine::callJava({"no/Such", "hide", "()V"}).has_value(),
           engine::callJava({XQAdsUnity::kJavaClass, "hide", "()Z"}).has_value());
}

JNIEXPORT void JNICALL Java_JniTest_showAlert(JNIEnv*, jclass) {
    // The bow here and the mammoth below lie above U+FFFF. JNI's modified UTF-8 writes such a
    // character as two surrogates of three bytes each, where standard UTF-8 uses four bytes, so
    // only a proper conversion brings them across whole in both directions.
    XQSystemUtils::showAlert("🏹 Ünï", "نعم", "否", "是", [](int answer) { report("answer: {}", answer); });
    report("path is intact: {}", XQSystemUtils::getAppDocumentPath() == "/données/사냥/🦣");
}

JNIEXPORT void JNICALL Java_JniTest_showCountingAlert(JNIEnv*, jclass) {
    // Static, because the callback runs after this function has returned. It goes on counting over
    // repeated calls, and a second answer to one alert would report 2.
    static int answers = 0;
    XQSystemUtils::showAlert("title", "message", [](int) { report("answers: {}", ++answers); });
}

// A listener on the title, which stays, hears every touch; the alert's callback counts its answers.
JNIEXPORT void JNICALL Java_JniTest_countWhatIsTaken(JNIEnv*, jclass) {
    // Replaces the silent sink from the launch. Lines are matched by their wording, so a change to
    // that message has to be made here too.
    engine::setLogSink([](engine::LogLevel, std::string_view line) {
        if (line.find("faster than a hand") != std::string_view::npos) ++taken.dropLines;
    });
    auto* listener = engine::TouchListener::create();
    // The count has just been raised, so the comparison holds and the listener accepts each press.
    listener->onBegan = [](const engine::Touch&) { return ++taken.presses > 0; };
    listener->onEnded = [](const engine::Touch&) { ++taken.releases; };
    // Copied from onEnded, so it must come after that assignment. A cancelled touch then counts as
    // a release, and presses and releases can balance however a touch ends.
    listener->onCancelled = listener->onEnded;
    auto* node = engine::Node::create();
    engine::director().getRunningScene()->addChild(node);
    engine::input().addListener(listener, node);
    XQSystemUtils::showAlert("title", "message", [](int) { ++taken.answers; });
}

JNIEXPORT jintArray JNICALL Java_JniTest_countTaken(JNIEnv* env, jclass) {
    // Java gets bare numbers, so this order is the contract: presses, releases, answers, dropped
    // lines.
    const jint counts[] = {taken.presses, taken.releases, taken.answers, taken.dropLines};
    jintArray array = env->NewIntArray(std::size(counts));
    env->SetIntArrayRegion(array, 0, std::size(counts), counts);
    return array;
}

JNIEXPORT void JNICALL Java_JniTest_logThroughASink(JNIEnv*, jclass) {
    // The sink gets the address of this list as its context. The lambda can't capture it, since
    // only a lambda without captures converts to a C function pointer.
    static std::vector<std::string> heard;
    spearfall_set_log_sink(
        [](int level, const char* line, void* context) {
            static_cast<std::vector<std::string>*>(context)->push_back(fmt::format("{} {}", level, line));
        },
        &heard);
    engine::logError("an error at {}", "été");
    engine::logDebug("a debug line");
    // Removed before the next error, which therefore must not turn up in the list reported below.
    spearfall_set_log_sink(nullptr, nullptr);
    engine::logError("A line for standard error");
    report("heard: {}", fmt::join(heard, " | "));
}

JNIEXPORT void JNICALL Java_JniTest_showRewardedAd(JNIEnv*, jclass) {
    // With no ad ready Java hears nothing at all, so a test has to load one first.
    if (!AdsDirector::getInstance()->getIsReadyReward()) return;
    AdsDirector::getInstance()->showWithRewardCallback(
        [] { report("rewarded, overlay: {}", SceneDirector::getInstance()->getIsProcessing()); });
}

JNIEXPORT void JNICALL Java_JniTest_readVersion(JNIEnv*, jclass) {
    report("version: {}", XQSystemUtils::getBuildVersion());
}

JNIEXPORT void JNICALL Java_JniTest_openLink(JNIEnv*, jclass) {
    engine::openUrl("https://example.org/spearfall?day=1&theme=2");
}

JNIEXPORT void JNICALL Java_JniTest_loadFromService(JNIEnv*, jclass) {
    XQGameService* service = XQGameService::getInstance();
    report("connected: {}, h100: {}", service->getIsConnected(), service->getAchievementMp()["h100"]);
    // The two callbacks report under different words, so an answer handed to the wrong one would
    // show.
    service->loadScore([](int score) { report("score: {}", score); }, "s1");
    service->loadRank([](int rank) { report("rank: {}", rank); }, "ts");
}

}  // extern "C"
