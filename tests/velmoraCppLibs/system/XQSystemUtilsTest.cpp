/*
 * Checks the calls from C++ to static Java methods and the way an alert's answer comes back. The
 * fixture is itself the Java bridge: callStatic notes each call and replies to it, and the tests
 * play the user by passing a button code to showAlertNativeCallback. They let time run before they
 * read the answers or the locks on the scene and the back key.
 */
#include "velmoraCppLibs/system/XQSystemUtils.h"

#include "engine/java/Java.h"
#include "velmoraCppLibs/FrameworkTest.h"

using testing::ElementsAre;

class XQSystemUtilsTest : public FrameworkTest, private engine::JavaBridge {
protected:
    XQSystemUtilsTest() { engine::setJavaBridge(this); }
    // The bridge is taken back so that the engine is not left with a pointer to a destroyed
    // fixture.
    ~XQSystemUtilsTest() override { engine::setJavaBridge(nullptr); }

    XQSystemUtils::AlertCallback record() {
        return [this](XQAlertReturn answer) { answers.push_back(answer); };
    }

    std::vector<std::string> calls;
    std::vector<XQAlertReturn> answers;

private:
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override {
        EXPECT_EQ(method.className, "velmoraJavaLibs/utils/XQJSystemUtils");
        std::string call(method.name);
        std::string parameters;
        // Every argument must be a string, since std::get throws for another type. Each adds one
        // String to the expected signature, so the signature has to agree with the number of
        // arguments passed.
        for (const engine::JavaValue& argument : arguments) {
            call += "|" + std::get<std::string>(argument);
            parameters += "Ljava/lang/String;";
        }
        EXPECT_THAT(std::string(method.signature), testing::StartsWith("(" + parameters + ")"));
        calls.push_back(call);
        // A method whose signature ends in V returns nothing; another returns its noted call,
        // which is why the getters below give their own names.
        return method.signature.ends_with("V") ? engine::JavaValue() : engine::JavaValue(call);
    }
};

TEST_F(XQSystemUtilsTest, CallsReachTheirJavaMethods) {
    XQSystemUtils::showAlert("T", "M");
    XQSystemUtils::showAlert("T", "M", "No", "Yes", {});
    XQSystemUtils::setSystemLanguageCode("ko");
    XQSystemUtils::linkFacebookPage("1", "page");
    XQSystemUtils::sharePost("a", "b");
    // The short form of showAlert leaves the first button empty and puts "OK" on the second.
    EXPECT_THAT(calls,
                ElementsAre("showAlertWithNativeCallback|T|M||OK|", "showAlertWithNativeCallback|T|M|No|Yes|",
                            "setSystemLanguageCode|ko", "linkFacebookPage|1|page", "sharePost|a|b"));
    EXPECT_EQ(XQSystemUtils::getBuildVersion(), "getBuildVersion");
    EXPECT_EQ(XQSystemUtils::getAppDocumentPath(), "getAppDocumentPath");
    EXPECT_EQ(XQSystemUtils::getSystemLanguageCode(), "getSystemLanguageCode");
}

TEST_F(XQSystemUtilsTest, AnAlertLocksTheSceneAndHoldsTheBackKeyALittleLonger) {
    XQSystemUtils::showAlert("", "M");
    runFor(1);
    EXPECT_TRUE(layer->getIsPaused());

    XQSystemUtils::showAlertNativeCallback(-1);
    runFor(0.1F);
    EXPECT_FALSE(layer->getIsPaused());
    // The scene is free by now, but the back key stays held for up to another 0.1 seconds.
    EXPECT_TRUE(director->getIsHoldBackKey());
    runFor(0.1F);
    EXPECT_FALSE(director->getIsHoldBackKey());
}

TEST_F(XQSystemUtilsTest, ButtonCodesBecomeAnswers) {
    // Code -2 means cancel and -1 means OK; the other codes tried both become XQAlertReturnOther.
    for (const int code : {-2, -1, -3, 7}) {
        XQSystemUtils::showAlert("", "M", record());
        XQSystemUtils::showAlertNativeCallback(code);
        runFor(0.1F);
    }
    EXPECT_THAT(answers,
                ElementsAre(XQAlertReturnCancel, XQAlertReturnOK, XQAlertReturnOther, XQAlertReturnOther));
}

TEST_F(XQSystemUtilsTest, AnAnswerMayOpenAnotherAlert) {
    XQSystemUtils::showAlert("", "first", [recordAnswer = record()](XQAlertReturn answer) {
        XQSystemUtils::showAlert("", "second");
        recordAnswer(answer);
    });
    XQSystemUtils::showAlertNativeCallback(-1);
    runFor(1);
    EXPECT_THAT(answers, ElementsAre(XQAlertReturnOK));
    // The second alert opened while the first was being answered, so the end of the first must not
    // lift the locks of the second.
    EXPECT_TRUE(layer->getIsPaused());
    EXPECT_TRUE(director->getIsHoldBackKey());
}

TEST_F(XQSystemUtilsTest, WithoutJavaAnAlertAnswersItself) {
    // Without a bridge no button code can come back, so the alert has to answer and unlock by
    // itself, and a text getter gives an empty string.
    engine::setJavaBridge(nullptr);
    XQSystemUtils::showAlert("", "M", record());
    runFor(0.2F);
    EXPECT_THAT(answers, ElementsAre(XQAlertReturnOther));
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_FALSE(director->getIsHoldBackKey());
    EXPECT_EQ(XQSystemUtils::getBuildVersion(), "");
}
