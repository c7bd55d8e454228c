#include "data/StoredList.h"

#include <algorithm>

#include "velmoraCppLibs/data/XQEncoder.h"

namespace {

int getMultiplier(std::size_t position) {
    return static_cast<int>(position % 5) + 1;
}

}  // namespace

int StoredList::fromFlag(bool flag) {
    return XQEncoder::getInstance()->getFormIntegerFromBoolean(flag);
}

std::string StoredList::encode(std::vector<int> entries, const std::string& key) {
    for (std::size_t position = 0; position < entries.size(); ++position) {
        entries[position] = std::clamp(entries[position], 0, kMostStored) * getMultiplier(position);
    }
    return XQEncoder::getInstance()->getCodeFromIntegerVector(entries, key);
}

StoredList::StoredList(const std::string& code, const std::string& key) {
    const XQEncoder* encoder = XQEncoder::getInstance();
    entries = encoder->getIntegerVectorFromCode(code, key);
    // Only damage makes a list that the game would not have written so: a number with more digits than
    // it needs, or with more than 32, which reads as another, or two separators side by side.
    const std::string written = encoder->getCodeFromIntegerVector(entries, key);
    isDamaged = encoder->getBinaryFromCode(written, key) != encoder->getBinaryFromCode(code, key);
}

void StoredList::readFlag(bool& field) {
    const std::optional<int> entry = takeEntry();
    if (!entry) return;
    const XQEncoder* encoder = XQEncoder::getInstance();
    if (!encoder->isContainFromFormInteger(*entry)) isDamaged = true;
    field = encoder->getBooleanFromFormInteger(*entry);
}

void StoredList::skipFlag() {
    bool unused = false;
    readFlag(unused);
}

void StoredList::readNumber(int& field, int highest) {
    const std::optional<int> entry = takeEntry();
    if (!entry) return;
    if (*entry < 0 || *entry > highest) isDamaged = true;
    field = *entry;
}

std::optional<int> StoredList::takeEntry() {
    if (position == entries.size()) return std::nullopt;
    const int multiplier = getMultiplier(position);
    const int entry = entries[position++];
    // Every entry went in as a number not below 0 times its factor. Divided first, the top bit's -1
    // would read as 0.
    if (entry < 0 || entry % multiplier != 0) isDamaged = true;
    return entry / multiplier;
}
