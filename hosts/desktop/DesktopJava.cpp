/*
 * Serves the calls of one Java class by comparing method names: some return a string at once,
 * others act through the alert box or the URL opener. An empty optional means that the method is
 * not found here, while an empty JavaValue means that it ran and has nothing to return.
 */
#include "hosts/desktop/DesktopJava.h"

#include <cstdlib>

#include "engine/io/Url.h"
#include "hosts/desktop/AlertBox.h"
#include "hosts/desktop/Options.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr std::string_view kSystemClass = "velmoraJavaLibs/utils/XQJSystemUtils";

}  // namespace

std::string findLocaleLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        // Drops the encoding, the modifier and further languages: "pt_BR.UTF-8" gives "pt_BR", and
        // "de:en" gives "de". Without any of these marks the whole value is kept.
        if (!locale.empty()) return locale.substr(0, locale.find_first_of(".:@"));
    }
    return "en";
}

DesktopJava::DesktopJava(AlertBox& alerts, std::string documentFolder)
    : alerts(alerts), documentFolder(std::move(documentFolder)) {
    engine::setJavaBridge(this);
}

DesktopJava::~DesktopJava() {
    engine::setJavaBridge(nullptr);
}

std::optional<engine::JavaValue> DesktopJava::callStatic(const engine::JavaMethod& method,
                                                         std::span<const engine::JavaValue> arguments) {
    if (method.className != kSystemClass) return std::nullopt;
    if (method.name == "getBuildVersion") return programVersion();
    if (method.name == "getSystemLanguageCode") return findLocaleLanguage();
    if (method.name == "getAppDocumentPath") return documentFolder;

    // The index is not checked against the span, so a caller must pass as many strings as the
    // method reads: five for an alert, in the order of Alert's fields.
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments[index]); };
    if (method.name == "showAlertWithNativeCallback") {
        // The game keeps only the latest alert's callback, and the box may hold several alerts.
        alerts.show({text(0), text(1), text(2), text(3), text(4),
                     [callback = XQSystemUtils::getAlertCallback()](AlertBox::Answer answer) {
                         XQSystemUtils::answerAlert(static_cast<int>(answer), callback);
                     }});
    } else if (method.name == "linkFacebookPage") {
        if (!text(1).empty()) engine::openUrl("https://www.facebook.com/" + text(1));
    } else {
        return std::nullopt;
    }
    return engine::JavaValue();
}
