/*
 * Finds the alert texts for a language code and fills one record with them. Both public lookups
 * end in the same reader, which checks the code, opens that language's XML file and copies each
 * text into the field that a name table assigns to it. One lookup takes a ready code and leaves
 * the folder to the search paths. The other works before those exist: it picks the code from the
 * save or the device, names the folder itself and falls back to the default language.
 */
#include "data/LanguageTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/StoredKey.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

namespace {

// Ties the name used in the XML to a pointer to the member it fills, so one loop can set any text
// without a branch for each.
struct AlertText {
    std::string_view name;
    std::string kLanguageTextData::* text;
};

// This table decides both which texts are read and which are reported missing. A field without a
// row here stays empty, and nothing is logged for it.
constexpr AlertText kAlertTexts[] = {
    {"textYes", &kLanguageTextData::textYes},
    {"textNo", &kLanguageTextData::textNo},
    {"textOK", &kLanguageTextData::textOK},
    {"textCancel", &kLanguageTextData::textCancel},
    {"textRestore", &kLanguageTextData::textRestore},
    {"textRateThis", &kLanguageTextData::textRateThis},
    {"textNoThanks", &kLanguageTextData::textNoThanks},
    {"textUpdate", &kLanguageTextData::textUpdate},
    {"textRestoreTitle", &kLanguageTextData::textRestoreTitle},
    {"textRestoreMessage", &kLanguageTextData::textRestoreMessage},
    {"textUnlockTitle", &kLanguageTextData::textUnlockTitle},
    {"textMissingIvory", &kLanguageTextData::textMissingIvory},
    {"textRateTitle", &kLanguageTextData::textRateTitle},
    {"textRateMessage", &kLanguageTextData::textRateMessage},
    {"textDataErrorTitle", &kLanguageTextData::textDataErrorTitle},
    {"textDataErrorMessage", &kLanguageTextData::textDataErrorMessage},
    {"textRoundDataErrorMessage", &kLanguageTextData::textRoundDataErrorMessage},
    {"textNewVersionTitle", &kLanguageTextData::textNewVersionTitle},
    {"textNewVersionMessage", &kLanguageTextData::textNewVersionMessage},
    {"textExitGame", &kLanguageTextData::textExitGame},
    {"textAlreadyRunningTitle", &kLanguageTextData::textAlreadyRunningTitle},
    {"textAlreadyRunningMessage", &kLanguageTextData::textAlreadyRunningMessage},
    {"textCannotStartTitle", &kLanguageTextData::textCannotStartTitle},
    {"textSavesUnlockableMessage", &kLanguageTextData::textSavesUnlockableMessage},
    {"textNotAFolderMessage", &kLanguageTextData::textNotAFolderMessage},
    {"textNowhereToSaveMessage", &kLanguageTextData::textNowhereToSaveMessage},
    {"textSaveFolderHint", &kLanguageTextData::textSaveFolderHint},
    {"textCheckInternet", &kLanguageTextData::textCheckInternet},
    {"textSaveUnreadableTitle", &kLanguageTextData::textSaveUnreadableTitle},
    {"textSaveUnreadableMessage", &kLanguageTextData::textSaveUnreadableMessage},
    {"textSaveFailedTitle", &kLanguageTextData::textSaveFailedTitle},
    {"textSaveFailedMessage", &kLanguageTextData::textSaveFailedMessage},
    {"textSaveKeptTitle", &kLanguageTextData::textSaveKeptTitle},
    {"textSaveKeptMessage", &kLanguageTextData::textSaveKeptMessage},
};

// A code such as "pt-BR": the stored choice names a file, so it may hold nothing that leads elsewhere.
bool isLanguageCode(std::string_view code) {
    // Plain ASCII ranges, so the result does not depend on the locale. A dot, slash, digit or
    // underscore fails: "../ko" is refused at its first character, and so is "pt_BR", whose file
    // is named with a dash.
    const auto isLetterOrDash = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '-';
    };
    // all_of is true for an empty range, so the empty code needs its own test.
    return !code.empty() && std::ranges::all_of(code, isLetterOrDash);
}

// Rows are tried from the top and the first match wins. Chinese has rows only with a script or
// region, so a bare "zh" matches none and gets the default.
struct DeviceLanguage {
    const char* prefix;
    const char* code;
};

// clang-format off
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"ko", "ko"},
    {"ja", "ja"},
    {"zh-Hans", "zh-SC"}, {"zh-rCN", "zh-SC"}, {"zh-CN", "zh-SC"}, {"zh_CN", "zh-SC"},
    {"zh-Hant", "zh-TC"}, {"zh-tTW", "zh-TC"}, {"zh-TW", "zh-TC"}, {"zh_TW", "zh-TC"},
    {"id", "id"}, {"in", "id"},
    {"ru", "ru"},
    {"es", "es"},
    {"pt-BR", "pt-BR"}, {"pt_BR", "pt-BR"},
    {"de", "de"},
    {"fr", "fr"},
    {"it", "it"},
    {"ar", "ar"},
    {"tr", "tr"},
};
// clang-format on

// What may follow a language's code in the device's: a region, a script, an encoding or a variant.
constexpr std::string_view kAfterLanguage = "_-.@";

// The code whole: "ko" is in "ko_KR" and "ko-KR", not in "kok_IN".
bool isOfLanguage(std::string_view deviceCode, std::string_view prefix) {
    // Past this test the device code is at least as long as the prefix, so the index below stays
    // in range whenever the sizes differ.
    if (!deviceCode.starts_with(prefix)) return false;
    return deviceCode.size() == prefix.size() ||
           kAfterLanguage.find(deviceCode[prefix.size()]) != std::string_view::npos;
}

// Below the resources' root, where the search paths find them once the game has launched.
constexpr std::string_view kTextsFolder = "app_xml/";

std::optional<kLanguageTextData> readLanguageTexts(std::string_view code, std::string_view folder) {
    // With "app_xml/" and "ko" this gives "app_xml/alertTexts_ko.xml". The name is not looked up
    // until the code has passed its check on the next line.
    const std::string file = fmt::format("{}alertTexts_{}.xml", folder, code);
    if (!isLanguageCode(code) || engine::files().find(file).empty()) return std::nullopt;

    kLanguageTextData texts;
    // Starts with every name and loses those the file supplies, so what is left after the parse is
    // what the file lacks. The views point at the table's literals, which outlive them.
    std::vector<std::string_view> missing;
    for (const AlertText& alert : kAlertTexts) missing.push_back(alert.name);
    XQXMLParser* parser = XQXMLParser::create();
    // The listener holds the locals by reference, so the parse must run before this function
    // returns.
    parser->addNodeStartListener([&](const std::string& name, const XQXMLParser::Attributes& attributes) {
        const auto key = attributes.find("name");
        const auto value = attributes.find("value");
        if (name != "text" || key == attributes.end() || value == attributes.end()) return;
        const auto alert = std::ranges::find(kAlertTexts, key->second, &AlertText::name);
        // A name without a row is skipped silently, so a file may hold more texts than the table
        // knows.
        if (alert == std::end(kAlertTexts)) return;
        // When a name comes twice the later value stays, and the second erase finds nothing to
        // remove.
        texts.*alert->text = value->second;
        std::erase(missing, alert->name);
    });
    // A failed parse drops even the texts already read, so a caller gets a whole file's texts or
    // nothing.
    if (!parser->parseWithFile(file)) return std::nullopt;
    for (const std::string_view name : missing) engine::logError("{} has no text \"{}\"", file, name);
    return texts;
}

}  // namespace

// The match is case-sensitive, and an empty device code matches no row, so it gets the default
// too.
std::string findDeviceLanguage(std::string_view deviceCode) {
    for (const DeviceLanguage& language : kDeviceLanguages) {
        if (isOfLanguage(deviceCode, language.prefix)) return language.code;
    }
    return kDefaultLanguage;
}

std::optional<kLanguageTextData> findLanguageTexts(std::string_view code) {
    return readLanguageTexts(code, "");
}

kLanguageTextData findTextsBeforeLaunch(const std::string& saveFile, std::string_view deviceCode) {
    const std::string chosen = engine::readStoredValue(saveFile, StoredKey::language);
    const std::string code = chosen.empty() ? findDeviceLanguage(deviceCode) : chosen;
    auto texts = readLanguageTexts(code, kTextsFolder);
    // A chosen language that cannot be read goes straight to the default; the device's language is
    // not tried in between.
    if (!texts) texts = readLanguageTexts(kDefaultLanguage, kTextsFolder);
    // If the default cannot be read either, the caller still gets a record, with its texts as a
    // new one has them.
    return texts.value_or(kLanguageTextData());
}
