// Scrambles numbers, lists and strings into capitals and digits under a short key, and back. A value is
// written in binary; a 1 becomes any character of the key and a 0 any other. This keeps saved games
// from casual editing and shows up damage; it is not encryption.
#pragma once

#include <string>
#include <vector>

#include "velmoraCppLibs/data/XQEncodeForm.h"

class XQEncoder : public engine::Object {
public:
    static XQEncoder* getInstance();
    bool init();

    XQEncodeForm* getForm() const { return form.get(); }
    void setForm(XQEncodeForm* newForm) { form = newForm; }

    static std::string getOriginBinaryFromInteger(int value);
    static std::string getBinaryFromInteger(int value);  // At least five digits.
    static int getIntegerFromBinary(const std::string& binary);
    std::string getBinaryFromString(const std::string& text) const;
    std::string getStringFromBinary(const std::string& binary) const;

    // A key counts in capitals, and must leave out at least one capital or digit.
    std::string getCodeFromBinary(const std::string& binary, const std::string& key) const;
    std::string getBinaryFromCode(const std::string& code, const std::string& key) const;
    std::string getCodeFromInteger(int value, const std::string& key) const;
    int getIntegerFromCode(const std::string& code, const std::string& key) const;
    std::string getCodeFromString(const std::string& text, const std::string& key) const;
    std::string getStringFromCode(const std::string& code, const std::string& key) const;
    std::string getCodeFromIntegerVector(const std::vector<int>& values, const std::string& key) const;
    std::vector<int> getIntegerVectorFromCode(const std::string& code, const std::string& key) const;

    int getFormIntegerFromBoolean(bool flag) const;
    bool getBooleanFromFormInteger(int value) const;
    bool isContainFromFormInteger(int value) const;

private:
    bool isNullity(char character) const;
    std::string getListSeparator() const;

    engine::Retained<XQEncodeForm> form;
};
