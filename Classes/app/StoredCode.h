// A value scrambled while compiling, so that the build settings stay readable in the source and the
// program holds only the code, which XQEncoder's default form reads back.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "velmoraCppLibs/data/XQEncodeForm.h"

class StoredCode {
public:
    consteval StoredCode(unsigned number, std::string_view key) { appendNumber(number, key); }

    consteval StoredCode(std::string_view text, std::string_view key) {
        for (char character : text) {
            if (length > 0) code.at(length++) = XQEncodeForm::kDefaultNullityKey;
            appendNumber(static_cast<unsigned char>(character), key);
        }
    }

    std::string getText() const { return {code.data(), length}; }

private:
    consteval void appendNumber(unsigned number, std::string_view key) {
        for (int bit = std::max<int>(std::bit_width(number), 1) - 1; bit >= 0; --bit) {
            appendBit((number >> bit & 1U) != 0, key);
        }
    }

    // Strides through the alphabet to the next character that reads as this bit.
    consteval void appendBit(bool isOne, std::string_view key) {
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        constexpr std::size_t kStride = 11;  // Coprime with 36, so every character comes up.
        do {
            cursor = (cursor + kStride) % kAlphabet.size();
        } while ((std::count(key.begin(), key.end(), kAlphabet[cursor]) > 0) != isOne);
        code.at(length++) = kAlphabet[cursor];
    }

    std::array<char, 256> code{};  // Room for 32 characters; a longer text does not compile.
    std::size_t length = 0;
    std::size_t cursor = 0;
};
