// The stored form of a record: a list of numbers, each multiplied by a factor of its position, then
// scrambled. An object reads such a list entry by entry and notes whether any fails its check.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

class StoredList {
public:
    // The entry that stands for a flag.
    static int fromFlag(bool flag);
    // An entry that would not read back is brought into range, so that saving never damages a record.
    static std::string encode(std::vector<int> entries, const std::string& key);

    StoredList(const std::string& code, const std::string& key);

    // Older versions wrote shorter lists: past the end, these leave the field as it is.
    void readFlag(bool& field);
    void skipFlag();
    void readNumber(int& field, int highest = std::numeric_limits<int>::max());

    bool getIsDamaged() const { return isDamaged; }

private:
    std::optional<int> takeEntry();

    std::vector<int> entries;
    std::size_t position = 0;
    bool isDamaged = false;
};
