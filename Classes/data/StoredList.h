// The stored form of a record: a list of numbers, each multiplied by a factor of its position, then
// scrambled. An object reads such a list entry by entry and notes whether any fails its check.
#pragma once

#include <optional>
#include <string>
#include <vector>

class StoredList {
public:
    // The top of every stored number: counts, scores, ivory and seconds. It is far above what any player
    // reaches, and far enough below the 32-bit limit that neither the position's factor nor adding to a
    // count can overflow.
    static constexpr int kMostStored = 400'000'000;

    // The entry that stands for a flag.
    static int fromFlag(bool flag);
    // An entry that would not read back is brought into range, so that saving never damages a record.
    static std::string encode(std::vector<int> entries, const std::string& key);

    StoredList(const std::string& code, const std::string& key);

    // Older versions wrote shorter lists: past the end, these leave the field as it is.
    void readFlag(bool& field);
    void skipFlag();
    // Outside 0 to highest the record is damaged.
    void readNumber(int& field, int highest = kMostStored);

    bool getIsDamaged() const { return isDamaged; }

private:
    std::optional<int> takeEntry();

    std::vector<int> entries;
    std::size_t position = 0;
    bool isDamaged = false;
};
