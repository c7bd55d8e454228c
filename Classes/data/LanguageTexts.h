// The alert texts of the 14 languages, which the resources hold.
#pragma once

#include <optional>
#include <string_view>

#include "data/kLanguageTextData.h"

// Nothing for a code that is not one of the 14. A text that the file lacks is logged and left empty.
std::optional<kLanguageTextData> findLanguageTexts(std::string_view code);
