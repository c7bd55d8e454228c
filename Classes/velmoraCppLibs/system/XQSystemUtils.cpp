/*
 * Forwards device requests to static-looking Java methods by name and signature, and runs the life
 * of an alert. Every showAlert form ends in the longest one, which stores the callback, holds the
 * back key, locks the scene and asks Java to show the alert. The answer returns through
 * showAlertNativeCallback, which uses the stored callback, or answerAlert, which brings its own.
 * Both go through scheduleAnswer, which acts on the answer first and lets go of the back key
 * later.
 */
#include "velmoraCppLibs/system/XQSystemUtils.h"

#include <sys/sysinfo.h>

#include <utility>

#include "engine/java/Java.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

// JNI signatures: parameter types in the parentheses, then the return type, with V for none. Each
// must match its Java method exactly, or the lookup fails.
constexpr std::string_view kGivesText = "()Ljava/lang/String;";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";
constexpr std::string_view kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view kTakesFiveTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The button codes of the platform's dialogs.
constexpr int kPositiveButton = -1;
constexpr int kNegativeButton = -2;
constexpr int kNeutralButton = -3;

constexpr float kAnswerDelay = 0.09F;
constexpr float kBackKeyReleaseDelay = 0.2F;  // The key that closed the alert must not reach the scene too.
constexpr std::string_view kBackKeyReleaseKey = "XQSystemUtils::showAlert_setIsHoldBackKey";

// A single slot: showing another alert replaces the callback of the one before.
XQSystemUtils::AlertCallback showAlertCallback;

constexpr engine::JavaMethod method(std::string_view name, std::string_view signature) {
    return {.className = "velmoraJavaLibs/utils/XQJSystemUtils", .name = name, .signature = signature};
}

XQAlertReturn toAlertReturn(int answerCode) {
    switch (answerCode) {
        case kNegativeButton: return XQAlertReturnCancel;
        case kPositiveButton: return XQAlertReturnOK;
        // Takes in the neutral button and any code that is not known here.
        default: return XQAlertReturnOther;
    }
}

void unlockScene() {
    if (XQSceneDirector* director = XQSceneDirector::getFinalInstance()) director->unlockScene();
}

// The answer's timer holds no more than the answer carries, as a host may queue tens of thousands of them.
void scheduleAnswer(XQScheduler::Task act) {
    // No key is given, so each answer has a timer of its own and none replaces another. The
    // release below has a fixed key, so each new answer restarts it: answers at 0 and 0.1 seconds
    // give one release at 0.3.
    XQScheduler::getInstance()->scheduleOnce(std::move(act), kAnswerDelay);
    XQScheduler::getInstance()->scheduleOnce(
        [] {
            if (XQSceneDirector* director = XQSceneDirector::getFinalInstance())
                director->setIsHoldBackKey(false);
        },
        kBackKeyReleaseDelay, kBackKeyReleaseKey);
}

}  // namespace

void XQSystemUtils::showAlert(const std::string& title, const std::string& message, AlertCallback callback) {
    showAlert(title, message, "", "OK", std::move(callback));
}

void XQSystemUtils::showAlert(const std::string& title, const std::string& message,
                              const std::string& negative, const std::string& positive,
                              AlertCallback callback) {
    showAlert(title, message, negative, positive, "", std::move(callback));
}

void XQSystemUtils::showAlert(const std::string& title, const std::string& message,
                              const std::string& negative, const std::string& positive,
                              const std::string& neutral, AlertCallback callback) {
    // Stored before Java is called, so that it is in place for any answer, including the one made
    // below when the call fails.
    showAlertCallback = std::move(callback);
    // A release still pending from an earlier alert would free the back key while this one is up.
    // This happens when a callback opens an alert: it runs at 0.09 seconds, and the release is due
    // at 0.2.
    XQScheduler::getInstance()->unschedule(kBackKeyReleaseKey);
    if (XQSceneDirector* director = XQSceneDirector::getFinalInstance()) {
        director->setIsHoldBackKey(true);
        director->lockScene();
    }
    const auto shown = engine::callJava(method("showAlertWithNativeCallback", kTakesFiveTexts),
                                        {title, message, negative, positive, neutral});
    // No one can answer an alert that was never shown, and the scene would stay locked.
    if (!shown) showAlertNativeCallback(kNeutralButton);
}

void XQSystemUtils::showAlertNativeCallback(int answerCode) {
    scheduleAnswer([answer = toAlertReturn(answerCode)] {
        // Unlocked before the callback runs, so that an alert opened there locks the scene again
        // and the lock stays.
        unlockScene();
        // The callback as it is when the answer is acted on; a copy, as it may open another alert.
        if (const AlertCallback callback = showAlertCallback) callback(answer);
    });
}

XQSystemUtils::AlertCallback XQSystemUtils::getAlertCallback() {
    return showAlertCallback;
}

void XQSystemUtils::answerAlert(int answerCode, AlertCallback callback) {
    // The callback travels with the answer, so alerts shown in the meantime cannot change which
    // one runs.
    scheduleAnswer([answer = toAlertReturn(answerCode), callback = std::move(callback)] {
        unlockScene();
        if (callback) callback(answer);
    });
}

void XQSystemUtils::playDeviceVibrate() {
    engine::callJava(method("playDeviceVibrate", "()V"));
}

std::string XQSystemUtils::getAppDocumentPath() {
    return engine::callJavaForString(method("getAppDocumentPath", kGivesText));
}

std::string XQSystemUtils::getBuildVersion() {
    return engine::callJavaForString(method("getBuildVersion", kGivesText));
}

std::string XQSystemUtils::getSystemLanguageCode() {
    return engine::callJavaForString(method("getSystemLanguageCode", kGivesText));
}

void XQSystemUtils::setSystemLanguageCode(const std::string& code) {
    engine::callJava(method("setSystemLanguageCode", kTakesText), {code});
}

void XQSystemUtils::linkFacebookPage(const std::string& pageId, const std::string& pageName) {
    engine::callJava(method("linkFacebookPage", kTakesTwoTexts), {pageId, pageName});
}

void XQSystemUtils::sharePost(const std::string& text, const std::string& link) {
    engine::callJava(method("sharePost", kTakesTwoTexts), {text, link});
}

int XQSystemUtils::getSystemAbsoluteTime() {
    // The struct keyword is needed, as the function of the same name hides the type.
    struct sysinfo info{};
    // sysinfo returns 0 on success; a failure is reported as an uptime of 0.
    return sysinfo(&info) == 0 ? static_cast<int>(info.uptime) : 0;
}
