// The keys under which the game keeps things in the key-value store.
#pragma once

#include <string>

namespace StoredKey {

// Scrambled records.
inline constexpr char settings[] = "nsd0";
inline constexpr char inventory[] = "nsd1";
inline std::string theme(int index) {
    return "ntd" + std::to_string(index);
}

// Records of early versions, which had one theme. They are taken over once and deleted.
inline constexpr char oldSettings[] = "ssd0";
inline constexpr char oldTheme[] = "ssd1";

// Plain text.
inline constexpr char installVersion[] = "_inVer";
inline constexpr char updateVersion[] = "_upVer";
inline constexpr char rateVersion[] = "_raVer";
inline constexpr char language[] = "_lancode";

}  // namespace StoredKey
