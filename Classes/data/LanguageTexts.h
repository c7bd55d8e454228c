// The alert texts of the 14 languages, which the resources hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/kLanguageTextData.h"

inline constexpr char kDefaultLanguage[] = "en";

// The one of the 14 that a device's language code names, as "ko" for "ko_KR.UTF-8", else the default.
std::string findDeviceLanguage(std::string_view deviceCode);
// Nothing for a code that is not one of the 14. A text that the file lacks is logged and left empty.
std::optional<kLanguageTextData> findLanguageTexts(std::string_view code);
// For a host that speaks before the game has launched and its search paths are set: the texts of the
// language that the save chose, else of the device's, else the default's.
kLanguageTextData findTextsBeforeLaunch(const std::string& saveFile, std::string_view deviceCode);
