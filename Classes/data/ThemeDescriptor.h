// What sets one theme apart, as the screens ask it: its palette, its sky, where its animal stands on the
// card and in the stories, how its stories open and end, its animal's sounds and its names on the game
// service. Its animal is its species, and its round its map type, each of which the tier that knows them
// finds by the theme's number. Besides these rows only the files named by the number read it: the theme's
// day maps, music, pictures and texts.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/BuildSettings.h"
#include "data/ThemeDescriptorList.h"
#include "data/kThemeColorData.h"
#include "engine/core/Geometry.h"

enum class ThemeWeather { clear, snow };

// A theme card's animal.
struct CardPose {
    float scale = 1;
    float offset = 0;  // From the middle of the card.
    float phase = 0;   // How far into its idle loop it starts, so that neighbours do not move in step.
};

// The tutorial's animal, from the middle of the window.
struct StandingPlace {
    engine::Vec2 offset;
    float scale = 1;
};

// How the first page of the opening story shows the theme: its picture slides out as the second's slides
// in; or it stays for two pages among plants that wither; or something only looks out of the ferns.
enum class StoryOpening { slides, withering, watcher };

// Rests are of the pictures' middles, from the middle of the window.
struct StoryStaging {
    StoryOpening opening = StoryOpening::slides;
    engine::Vec2 firstRest;       // Where the first page has a picture.
    engine::Vec2 secondRest;      // Where the second page has one of its own.
    std::optional<float> grassY;  // The tutorial's grass in front, from the middle of the window.
};

inline constexpr int kEndingPageCount = 3;

struct EndingStaging {
    std::array<engine::Vec2, kEndingPageCount>
        rests;                // Of each page's picture, from the middle of the window.
    float firstExitX = -180;  // A wide first picture has further to go.
    bool hasFire = false;     // A fire burns in front of the first picture.
};

struct ThemeDescriptor {
    kThemeColorData palette;
    ThemeWeather weather = ThemeWeather::clear;
    float sunHeight = 34;    // Above the middle of the play scene.
    float iconAnchorX = 1;   // Of the animal's icon on the HUD, which stands left of the gauge.
    CardPose card;           // The training camp's differs by camp.
    StandingPlace tutorial;  // So does this.
    StoryStaging story;
    EndingStaging ending;
    std::vector<const char*> sounds;  // The animal's own, which the start-up preloads with the rest.
    BuildSettings::ServiceIdentifier leaderboard;
    std::optional<BuildSettings::ServiceIdentifier> clearing;  // The achievement of the days won, of 100.
};

// Of themes 0 to kThemeCount - 1, each of which has its own file, ThemeDescriptorT0.cpp and on; the training
// camp's for any other number.
const ThemeDescriptor& getThemeDescriptor(int theme);

// The palette of the carousel's last card, which promises more themes.
extern const kThemeColorData kComingSoonPalette;
