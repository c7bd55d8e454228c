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

StoredList::StoredList(const std::string& code, const std::string& key)
    : entries(XQEncoder::getInstance()->getIntegerVectorFromCode(code, key)) {}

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
    const int entry = entries[position] / getMultiplier(position);
    ++position;
    return entry;
}
