// Choosing the language, and finding its texts and pictures.
#include "data/AppData.h"

#include <fmt/format.h>

#include "data/LanguageTexts.h"
#include "data/TextImageXMLParser.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kArabicPopupDrop = 2.5F;
constexpr float kListedImageDrop = 2;

}  // namespace

// A choice stored in the settings wins. While no settings are loaded, or the stored code is empty,
// the device's language code decides, by way of findDeviceLanguage.
std::string AppData::getCurrentLanguageCode() const {
    const SettingData* settings = getSettingData();
    if (settings && !settings->getUserLanguageCode().empty()) return settings->getUserLanguageCode();

    return findDeviceLanguage(XQSystemUtils::getSystemLanguageCode());
}

void AppData::setupLanguageTextData() {
    loadAlignTextImage();
    // Texts are replaced only when some are found for the code; otherwise the ones already held
    // stay in use.
    if (auto texts = findLanguageTexts(getCurrentLanguageCode())) languageTextData = std::move(*texts);
}

std::string AppData::getLanguageFileName(const std::string& name) const {
    // The default language uses the plain name. With the code "ar", "popup_label.png" becomes
    // "@ar_popup_label.png", the form that getTextImageAlignY tests for.
    const std::string code = getCurrentLanguageCode();
    return code == kDefaultLanguage ? name : fmt::format("@{}_{}", code, name);
}

float AppData::getTextImageAlignY(const std::string& name) const {
    float offset = 0;
    if (XQStringUtils::hasPrefixInVector(name, {"@ar_popup_label", "@ar_popup_message"}))
        offset -= kArabicPopupDrop;
    // Both drops can apply to one picture: a listed name that starts with "@ar_popup_label" gets
    // -2.5 - 2 = -4.5.
    if (XQContainerUtils::isContain(alignTextImageVec, name)) offset -= kListedImageDrop;
    return offset;
}

void AppData::loadAlignTextImage() {
    TextImageXMLParser::create()->parseWithFile(
        fmt::format("alignTextImage_{}.xml", getCurrentLanguageCode()));
}
