// The check that an animal's clip has a label for every name in the animal's tables.
#pragma once

#include <string_view>
#include <vector>

#include "animals/AnimalTraits.h"

class XQClipData;

// The tables of the animal of a theme, from 0 to 4.
const AnimalTraits& getTraitsOfTheme(int theme);

// The names of labels in the tables of label speeds, moves and effects; a pattern gives each of its names.
std::vector<std::string_view> listLabelNames(const AnimalTraits& traits);
// Logs each of those names that matches no label of the clip, naming the clip. True when none is lost.
bool checkAnimalLabels(const AnimalTraits& traits, const XQClipData& clip);
