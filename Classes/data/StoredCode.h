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
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    consteval void appendNumber(unsigned number, std::string_view key) {
        for (int bit = std::max<int>(std::bit_width(number), 1) - 1; bit >= 0; --bit) {
            const char character = (number >> bit & 1U) != 0 ? key[stride(key.size())] : pickOutside(key);
            code.at(length++) = character;
        }
    }

    consteval char pickOutside(std::string_view key) {
        for (;;) {
            const char character = kAlphabet[stride(kAlphabet.size())];
            if (std::count(key.begin(), key.end(), character) == 0) return character;
        }
    }

    // Stands in for chance. The step is prime, so every index below the size comes up.
    consteval std::size_t stride(std::size_t size) { return (cursor += 11) % size; }

    std::array<char, 256> code{};  // Room for 32 characters; a longer text does not compile.
    std::size_t length = 0;
    std::size_t cursor = 0;
};
