#include "velmoraCppLibs/data/XQEncoder.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "velmoraCppLibs/utils/Immortal.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

bool occursIn(const std::string& key, char character) {
    return key.find(character) != std::string::npos;
}

char drawCharacterOutside(const std::string& key) {
    char drawn = 0;
    do {
        drawn = XQStringUtils::getEngRandomUpperChar().front();
    } while (occursIn(key, drawn));
    return drawn;
}

}  // namespace

XQEncoder* XQEncoder::getInstance() {
    static auto* const instance = createImmortal<XQEncoder>();
    return instance;
}

bool XQEncoder::init() {
    form = XQEncodeForm::create();
    return true;
}

std::string XQEncoder::getOriginBinaryFromInteger(int value) {
    return fmt::format("{:b}", static_cast<std::uint32_t>(value));
}

std::string XQEncoder::getBinaryFromInteger(int value) {
    return fmt::format("{:0>5}", getOriginBinaryFromInteger(value));
}

int XQEncoder::getIntegerFromBinary(const std::string& binary) {
    std::uint32_t value = 0;
    for (char digit : binary) value = value * 2 + (digit == '1' ? 1 : 0);
    return static_cast<int>(value);
}

std::string XQEncoder::getBinaryFromString(const std::string& text) const {
    std::vector<std::string> characters;
    for (char character : text) {
        characters.push_back(getBinaryFromInteger(static_cast<unsigned char>(character)));
    }
    return XQContainerUtils::getJoinString(characters, form->getNullityKey());
}

std::string XQEncoder::getStringFromBinary(const std::string& binary) const {
    std::string text;
    for (const std::string& piece : XQStringUtils::getSplitVector(binary, form->getNullityKey())) {
        text += static_cast<char>(getIntegerFromBinary(piece));
    }
    return text;
}

std::string XQEncoder::getCodeFromBinary(const std::string& binary, const std::string& key) const {
    const std::string ones = XQStringUtils::getUpperString(key);
    std::string code = binary;
    for (char& character : code) {
        if (isNullity(character)) continue;
        character = character == '1' ? ones[engine::randomBelow(static_cast<int>(ones.size()))]
                                     : drawCharacterOutside(ones);
    }
    return code;
}

std::string XQEncoder::getBinaryFromCode(const std::string& code, const std::string& key) const {
    const std::string ones = XQStringUtils::getUpperString(key);
    std::string binary = code;
    for (char& character : binary) {
        if (!isNullity(character)) character = occursIn(ones, character) ? '1' : '0';
    }
    return binary;
}

std::string XQEncoder::getCodeFromInteger(int value, const std::string& key) const {
    return getCodeFromBinary(getBinaryFromInteger(value), key);
}

int XQEncoder::getIntegerFromCode(const std::string& code, const std::string& key) const {
    return getIntegerFromBinary(getBinaryFromCode(code, key));
}

std::string XQEncoder::getCodeFromString(const std::string& text, const std::string& key) const {
    return getCodeFromBinary(getBinaryFromString(text), key);
}

std::string XQEncoder::getStringFromCode(const std::string& code, const std::string& key) const {
    return getStringFromBinary(getBinaryFromCode(code, key));
}

std::string XQEncoder::getCodeFromIntegerVector(const std::vector<int>& values,
                                                const std::string& key) const {
    std::vector<std::string> entries;
    entries.reserve(values.size());
    for (int value : values) entries.push_back(getBinaryFromInteger(value));
    return getCodeFromBinary(XQContainerUtils::getJoinString(entries, getListSeparator()), key);
}

std::vector<int> XQEncoder::getIntegerVectorFromCode(const std::string& code, const std::string& key) const {
    std::vector<int> values;
    for (const std::string& entry :
         XQStringUtils::getSplitVector(getBinaryFromCode(code, key), getListSeparator())) {
        values.push_back(getIntegerFromBinary(entry));
    }
    return values;
}

int XQEncoder::getFormIntegerFromBoolean(bool flag) const {
    return form->getIndexKeyVec()[flag ? 1 : 0];
}

bool XQEncoder::getBooleanFromFormInteger(int value) const {
    return XQContainerUtils::getFindIndex(form->getIndexKeyVec(), value) == 1;
}

bool XQEncoder::isContainFromFormInteger(int value) const {
    return XQContainerUtils::isContain(form->getIndexKeyVec(), value);
}

bool XQEncoder::isNullity(char character) const {
    return character == form->getNullityKey().front();
}

std::string XQEncoder::getListSeparator() const {
    return XQStringUtils::getReplaceString(getBinaryFromString(form->getPromiseKey()), form->getNullityKey(),
                                           "");
}
