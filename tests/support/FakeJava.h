// The app's Java part, in process: it records the game's calls and gives set answers. Methods are named
// by class and method, without the package: "XQJAdsUnity.getIsReady".
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/Java.h"

class FakeJava : public engine::JavaBridge {
public:
    struct Alert {
        std::string title, message, negative, positive, neutral;
    };
    enum class Button { positive = -1, negative = -2, neutral = -3 };

    // It is the engine's bridge for as long as it lives.
    FakeJava();
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;
    ~FakeJava() override;

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

    // The calls whose name begins with the prefix, since they were last taken. A prefix that names the
    // class leaves it out: "XQJAds" gives "XQJAdsUnity.setup(42)", and "XQJAdsUnity." gives "setup(42)".
    std::vector<std::string> takeCalls(std::string_view prefix);

    // These play the Java side's part, and tick until the game has acted on it.
    static void answerAlert(Button button = Button::positive);
    // Completes the sign-in that the game has started. Percentages are given by local key.
    static void signIn(const std::map<std::string, float>& achievements = {});

    // Any other method that answers gives false or an empty text.
    std::map<std::string, engine::JavaValue> answers = {
        {"XQJSystemUtils.getBuildVersion", std::string("2.0.0")},
        {"XQJSystemUtils.getSystemLanguageCode", std::string("en_GB")},
    };
    std::set<std::string> missingMethods;
    std::vector<Alert> alerts;

private:
    struct Call {
        std::string name;
        std::string arguments;
    };

    std::vector<Call> calls;
};
