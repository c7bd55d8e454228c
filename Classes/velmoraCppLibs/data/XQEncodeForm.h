// The settings that every scrambled text shares.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class XQEncodeForm : public engine::Object {
public:
    static constexpr char kDefaultNullityKey = '-';

    static XQEncodeForm* create() { return engine::create<XQEncodeForm>(); }
    bool init() { return true; }

    // Its bits separate the entries of a list, so they must be longer than any number's and must not
    // end as they begin.
    const std::string& getPromiseKey() const { return promiseKey; }
    void setPromiseKey(std::string key) { promiseKey = std::move(key); }

    // One character, neither a capital nor a digit, that separates the characters of a string.
    const std::string& getNullityKey() const { return nullityKey; }
    void setNullityKey(std::string key) { nullityKey = std::move(key); }

    // The numbers that stand for false and for true, in that order.
    std::vector<int>& getIndexKeyVec() { return indexKeyVec; }

private:
    std::string promiseKey = "Thicket";
    std::string nullityKey{kDefaultNullityKey};
    std::vector<int> indexKeyVec{3141, 5926};
};
