#include "data/LanguageTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

namespace {

struct AlertText {
    std::string_view name;
    std::string kLanguageTextData::* text;
};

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
    const auto isLetterOrDash = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '-';
    };
    return !code.empty() && std::ranges::all_of(code, isLetterOrDash);
}

}  // namespace

std::optional<kLanguageTextData> findLanguageTexts(std::string_view code) {
    const std::string file = fmt::format("alertTexts_{}.xml", code);
    if (!isLanguageCode(code) || engine::files().find(file).empty()) return std::nullopt;

    kLanguageTextData texts;
    std::vector<std::string_view> missing;
    for (const AlertText& alert : kAlertTexts) missing.push_back(alert.name);
    XQXMLParser* parser = XQXMLParser::create();
    parser->addNodeStartListener([&](const std::string& name, const XQXMLParser::Attributes& attributes) {
        const auto key = attributes.find("name");
        const auto value = attributes.find("value");
        if (name != "text" || key == attributes.end() || value == attributes.end()) return;
        const auto alert = std::ranges::find(kAlertTexts, key->second, &AlertText::name);
        if (alert == std::end(kAlertTexts)) return;
        texts.*alert->text = value->second;
        std::erase(missing, alert->name);
    });
    if (!parser->parseWithFile(file)) return std::nullopt;
    for (const std::string_view name : missing) engine::logError("{} has no text \"{}\"", file, name);
    return texts;
}
