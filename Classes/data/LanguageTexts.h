// The alert texts of the 14 languages.
#pragma once

#include <optional>
#include <string_view>

#include "data/kLanguageTextData.h"

// Nothing for a code that is not one of the 14.
std::optional<kLanguageTextData> findLanguageTexts(std::string_view code);
