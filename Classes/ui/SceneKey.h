// The keys of the game's ten scenes.
#pragma once

namespace SceneKey {

inline constexpr char intro[] = "IntroScene";
// The names do not always mirror the texts: title holds "MainScene" and language
// "SettingLanguageScene". Go through the constants rather than spelling out a key from its name.
inline constexpr char title[] = "MainScene";
inline constexpr char setting[] = "SettingScene";
inline constexpr char language[] = "SettingLanguageScene";
inline constexpr char theme[] = "ThemeScene";
inline constexpr char weapon[] = "WeaponScene";
inline constexpr char level[] = "LevelScene";
inline constexpr char game[] = "GameScene";
inline constexpr char tutorial[] = "TutorialScene";
inline constexpr char ending[] = "EndingScene";

}  // namespace SceneKey
