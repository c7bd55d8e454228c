#include "data/ThemeData.h"

#include "data/BuildSettings.h"
#include "data/Progress.h"
#include "data/StoredList.h"

std::string ThemeData::getEncodeData() const {
    // The two fixed flags around the day only serve to show up damage.
    const std::vector<int> entries = {
        StoredList::fromFlag(isUnlock), retryCount, dropCount, StoredList::fromFlag(false), enableLevel,
        StoredList::fromFlag(true),     lastScore,  bestScore,
    };
    return StoredList::encode(entries, BuildSettings::kProgressKey);
}

void ThemeData::setEncodeData(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    list.readFlag(isUnlock);
    list.readNumber(retryCount);
    list.readNumber(dropCount);
    list.skipFlag();
    list.readNumber(enableLevel, kEndingLevel);
    list.skipFlag();
    list.readNumber(lastScore);
    list.readNumber(bestScore);
    if (list.getIsDamaged()) isDataError = true;
}
