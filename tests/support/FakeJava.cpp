/*
 * Plays the Java side of the bridge. Calls from the game arrive in callStatic(), which records
 * them and looks up an answer; answerAlert() and signIn() go the other way, calling the native
 * callbacks and then running ticks so that the game can act on them.
 */
#include "support/FakeJava.h"

#include <fmt/format.h>

#include "support/Driving.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr float kLongestAnswerDelay = 0.25F;

struct Describe {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

// Chooses by the return type at the end of the JNI signature: "(I)Z" gives false,
// "()Ljava/lang/String;" an empty text, and "()V" an empty value.
engine::JavaValue getDefaultAnswer(std::string_view signature) {
    if (signature.ends_with(")Z")) return false;
    if (signature.ends_with(")Ljava/lang/String;")) return std::string();
    return {};
}

}  // namespace

FakeJava::FakeJava() {
    engine::setJavaBridge(this);
}

FakeJava::~FakeJava() {
    engine::setJavaBridge(nullptr);
}

std::optional<engine::JavaValue> FakeJava::callStatic(const engine::JavaMethod& method,
                                                      std::span<const engine::JavaValue> arguments) {
    // "com/app/XQJAds" and "show" give "XQJAds.show"; without a slash, rfind() gives npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    const std::string name =
        fmt::format("{}.{}", method.className.substr(method.className.rfind('/') + 1), method.name);
    // A missing method returns here, before the call is recorded, so takeCalls() does not show it.
    if (missingMethods.contains(name)) return std::nullopt;

    std::vector<std::string> texts;
    for (const engine::JavaValue& argument : arguments) texts.push_back(std::visit(Describe(), argument));
    calls.push_back({name, fmt::format("{}", fmt::join(texts, ", "))});
    if (method.name == "showAlertWithNativeCallback") {
        // An alert needs at least five arguments, as at() throws on fewer.
        alerts.push_back({texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4)});
    }

    const auto answer = answers.find(name);
    return answer == answers.end() ? getDefaultAnswer(method.signature) : answer->second;
}

std::vector<std::string> FakeJava::takeCalls(std::string_view prefix) {
    // "XQJAdsUnity." has its dot at index 11, so 12 characters are cut from each name.
    const std::size_t leftOut = prefix.find('.') + 1;  // 0 without a dot.
    const auto isWanted = [prefix](const Call& call) { return call.name.starts_with(prefix); };
    std::vector<std::string> taken;
    for (const Call& call : calls) {
        if (isWanted(call)) taken.push_back(fmt::format("{}({})", call.name.substr(leftOut), call.arguments));
    }
    // Calls that do not match stay recorded for a later take.
    std::erase_if(calls, isWanted);
    return taken;
}

void FakeJava::answerAlert(Button button) {
    // The enum's values are the ones Android's DialogInterface uses for its buttons.
    XQSystemUtils::showAlertNativeCallback(static_cast<int>(button));
    runFor(kLongestAnswerDelay);
}

void FakeJava::signIn(const std::map<std::string, float>& achievements) {
    XQGameService* service = XQGameService::getInstance();
    service->connectCallback();
    runFor(kLongestAnswerDelay);
    for (const auto& [key, percent] : achievements)
        service->loadAchievementCallback(service->getIdMp().at(key), percent);
    service->loadAchievementCallbackFinish();
    runFor(kLongestAnswerDelay);
}
