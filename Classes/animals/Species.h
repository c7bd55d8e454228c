// One kind of animal, described once: the tables that its own code reads, what makes it in a round and on
// the menus, its shadow, the roles of its parts, the frames in which it strikes, how it enters and what it
// does with the hunter it has caught. Each kind is described in one file, SpeciesT0.cpp and on, one for each
// theme, which the build lists by theme.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Field.h"
#include "actors/PartRoles.h"
#include "animals/AnimalFigure.h"
#include "animals/AnimalShadow.h"
#include "animals/AnimalTraits.h"
#include "animals/SpeciesList.h"

class ClipActorAnimal;
class ClipSpriteAnimal;
struct AnimalLook;
class XQClipData;
class XQWorldLayer;
namespace engine {
class Node;
}

// How a blow sends the hunter, or a weapon in the ground, flying.
enum class Knock {
    low,
    clipping,
    lifting,
    strong,
    nudge,
    toss,   // Up and back over the animal.
    seize,  // The animal carries the hunter off.
};

enum class Victim { both, hunter, weapon };
enum class PlayDirection { either, forward, reversed };

// Frames count from 1 in playing order. Both ends are included.
struct FrameRange {
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

constexpr FrameRange kEveryFrame;
constexpr FrameRange from(int first) {
    return {.first = first};
}

// The frames of a label in which a touch of the animal counts as a blow. The rigs' `strikes` marks are
// checked against these.
struct StrikeWindow {
    std::string_view label;
    FrameRange frames;
    Knock knock = Knock::low;
    Victim victim = Victim::both;
    PlayDirection direction = PlayDirection::either;
};

// The mask of a part that strikes and takes hits, and after death comes to rest on `floor`.
constexpr int solidOn(int floor) {
    return Category::plain | Category::hunter | Category::weapon | floor;
}
// The same for a part that weapons and the hunter pass through.
constexpr int untouchableOn(int floor) {
    return Category::plain | floor;
}

struct Species {
    using Names = std::vector<std::string>;

    // A value for the parts whose identifier contains one of the names. The first row that fits holds.
    struct PartRow {
        Names names;
        int value = 0;
    };

    // What the rows and lists below make of the animal's part of that identifier.
    PartRoles getRoles(std::string_view bodyID) const;
    // The drawing depth of the part; Depth::animal for an identifier that is not the animal's.
    int getAnimalDepth(std::string_view bodyID) const;
    // The first window that holds, or null.
    const StrikeWindow* findWindow(Victim victim, std::string_view label, int frame, bool isReversed) const;
    // Under the animal that the camp number dresses, where the species has camps.
    const ShadowShape& getShadowShape(int camp) const;
    // The keys of the assembled figures that the start-up reads: one for each camp, as "animalT0Camp1",
    // or, for a species without camps, its own.
    Names getAssembledFigures() const;

    // The key of the animal's clip, with which its parts' identifiers begin.
    std::string animal;
    // What its own code reads: its mind, voice and death, its labels and what each does, its joints.
    AnimalTraits traits;
    // A wooden target sounds and splinters as wood, never dies and takes damage without a gauge.
    bool isWooden = false;
    // How much further to the right the largest animal stands than the smallest, in pixels.
    int standGrowth = 100;
    // How the shadow picture is fitted under the smallest animal. The training target's differs by camp,
    // from camp 1 on; a camp number beyond them takes `shadow`.
    ShadowShape shadow;
    std::vector<ShadowShape> campShadows;
    // How its figure blinks, gestures and sounds on a theme card. The training target's has its own class.
    AnimalFigure figure;

    std::vector<PartRow> masks;
    int otherMask = solidOn(Category::middleLane);
    std::vector<PartRow> depths;
    Names stuckInFront;  // Prefixes of the parts whose weapons are drawn at stuckInFrontDepth.
    int stuckInFrontDepth = Depth::nearLimb;

    Names hardParts;    // A weapon is turned away by a part whose identifier contains one of these,
    Names clawedParts;  // and by the first fixture of these parts.

    // Prefixes.
    Names headParts;         // Weapons in them are shaken off as head weapons.
    Names headshotParts;     // Hits on them count three times.
    Names limbs;             // A fallen weapon that meets one stops tumbling over the animal.
    Names landingParts;      // With the belly, these tell when the dead animal has hit the ground.
    std::string bellyPoint;  // The keeping point of the trunk at which it lands.
    std::string jaws;        // The hunter is carried between the parts that continue it with "A1" and "A2".

    std::vector<StrikeWindow> windows;

    // Queues the moves with which the animal enters, so that they end at its standing place.
    void (*queueOpening)(ClipActorAnimal& animal) = nullptr;
    // Queues what the animal does once it has the hunter in its jaws; `label` is the move that caught him.
    // Null for an animal that never seizes him.
    void (*queueCarryingOff)(ClipActorAnimal& animal, const std::string& label) = nullptr;

    // The animal of a round, as the camp number dresses it where the species has camps. Null when it cannot
    // be made.
    ClipActorAnimal* (*createAnimal)(XQClipData* clip, XQWorldLayer* world, int camp) = nullptr;
    // Its figure on a theme card and in the tutorial, as the look's camp dresses it where the species has
    // camps. Null when it cannot be made.
    ClipSpriteAnimal* (*createView)(XQClipData* clip, engine::Node* parent, const AnimalLook& look) = nullptr;
};

// The makers of an animal that takes nothing from the camp, and of a figure, which takes what it needs from
// the look.
template <class Animal>
ClipActorAnimal* createAnimalOf(XQClipData* clip, XQWorldLayer* world, int /*camp*/) {
    return Animal::create(clip, world);
}
template <class View>
ClipSpriteAnimal* createViewOf(XQClipData* clip, engine::Node* parent, const AnimalLook& look) {
    return View::create(clip, parent, look);
}

// Of the animal of a theme, from 0 to kThemeCount - 1; null for any other number.
const Species* findSpeciesOfTheme(int theme);
const Species& getSpeciesOfTheme(int theme);
