/*
 * Turns one theme's progress into a coded string and back. Writing and reading both walk the same
 * field table, so the two directions cannot disagree about order.
 */
#include "data/ThemeData.h"

#include "data/BuildSettings.h"
#include "data/Progress.h"

// The two fixed flags around the day only serve to show up damage.
std::span<const StoredField<ThemeData>> ThemeData::getStoredFields() {
    // Values are told apart by place alone, so moving, adding or removing a row changes how
    // existing saves are read.
    static constexpr StoredField<ThemeData> kFields[] = {
        flagField("open", &ThemeData::isUnlock),
        numberField("retries", &ThemeData::retryCount),
        numberField("lost rounds", &ThemeData::dropCount),
        markField<ThemeData>("a fixed flag", false),
        numberField("open day (101 is the ending)", &ThemeData::enableLevel, kEndingLevel),
        markField<ThemeData>("a fixed flag", true),
        numberField("last score", &ThemeData::lastScore),
        numberField("best score", &ThemeData::bestScore),
    };
    // The span only points at the table, which must therefore be static.
    return kFields;
}

std::string ThemeData::getEncodeData() const {
    return StoredList::encode(writeStoredFields(*this, getStoredFields()), BuildSettings::kProgressKey);
}

void ThemeData::setEncodeData(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    readStoredFields(list, *this, getStoredFields());
    // Only ever raised here: a later good load into the same object does not clear it.
    if (list.getIsDamaged()) isDataError = true;
}
