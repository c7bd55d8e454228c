// The bridge to the device: alerts, vibration, version, language, folders and uptime.
#pragma once

#include <functional>
#include <string>

enum XQAlertReturn {
    XQAlertReturnCancel = 0,  // The negative button.
    XQAlertReturnOK = 1,      // The positive button.
    XQAlertReturnOther = 2,
};

class XQSystemUtils {
public:
    using AlertCallback = std::function<void(XQAlertReturn)>;

    // While an alert is up the scene is locked and the back key is held. This form has one "OK" button.
    static void showAlert(const std::string& title, const std::string& message, AlertCallback callback = {});
    // An empty caption is no button.
    static void showAlert(const std::string& title, const std::string& message, const std::string& negative,
                          const std::string& positive, AlertCallback callback);
    static void showAlert(const std::string& title, const std::string& message, const std::string& negative,
                          const std::string& positive, const std::string& neutral, AlertCallback callback);
    // The host's answer to the alert: -1 for the positive button, -2 for the negative, else the neutral.
    static void showAlertNativeCallback(int answerCode);
    // For a host that queues its alerts, where each answer must reach the alert that it belongs to: the
    // callback of the alert being shown, and the answer together with that callback, which runs once.
    static AlertCallback getAlertCallback();
    static void answerAlert(int answerCode, AlertCallback callback);

    static void playDeviceVibrate();
    // These three are empty when the host does not answer.
    static std::string getAppDocumentPath();
    static std::string getBuildVersion();
    static std::string getSystemLanguageCode();
    static void setSystemLanguageCode(const std::string& code);
    static void linkFacebookPage(const std::string& pageId, const std::string& pageName);
    static void sharePost(const std::string& text, const std::string& link);

    // Whole seconds since the device started; 0 when it cannot be told.
    static int getSystemAbsoluteTime();
    // The points that layouts add to their margins for rounded screen corners.
    static int getScreenRound() { return 0; }
    static int getSystemVersion() { return 0; }
};
