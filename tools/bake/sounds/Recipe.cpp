/*
 * Turns a table of fields into a Recipe, checking values as it goes. readRecipe() reads what
 * concerns the whole sound and passes each layer's table to readLayer(), which either refers to a
 * known recipe or has readTone() read a wave of its own. Faults are reported through the fields
 * that hold them, and the code is written to carry on afterwards with the value it has. Nothing is
 * synthesised here.
 */
#include "bake/sounds/Recipe.h"

#include <algorithm>

#include <fmt/core.h>

namespace bake {
namespace {

// Bounds each value by itself, not the sound as a whole: a layer may be played 100 times at 10
// seconds apart.
constexpr double kLongestSeconds = 10;
constexpr double kHighestFrequency = 20000;
constexpr const char* kShortEffect = "effect";

// Both ends are allowed. The fallback goes through the same check, so it has to lie within the
// range too. A value out of range is reported but returned unchanged.
double readWithin(const Fields& fields, const char* key, double fallback, double least, double most) {
    const double value = fields.getNumber(key, fallback);
    if (value < least || value > most)
        fields.fail(key, fmt::format("\"{}\" must be from {} to {}", key, least, most));
    return value;
}

// An empty contour passes, as there is no value in it to refuse. Callers that need one must check
// for that, as readTone() does for the pitch.
Contour readFrequencies(const Fields& fields, const char* key) {
    Contour contour = fields.getNumbers(key);
    if (std::ranges::any_of(contour, [](double hertz) { return hertz < 1 || hertz > kHighestFrequency; })) {
        fields.fail(key, fmt::format("\"{}\" must be from 1 to {} hertz", key, kHighestFrequency));
    }
    return contour;
}

// No values mean no wobble, which is not a fault; one value, or three and more, are.
Wobble readWobble(const Fields& fields, const char* key) {
    const std::vector<double> values = fields.getNumbers(key);
    if (values.size() == 2) return {values[0], values[1]};
    if (!values.empty()) fields.fail(key, fmt::format("\"{}\" must be [rate, depth]", key));
    return {};
}

// An unknown name is reported and then read as a sine.
Wave readWave(const Fields& fields) {
    const std::string name = fields.getText("wave", "sine");
    if (name == "saw") return Wave::saw;
    if (name == "noise") return Wave::noise;
    if (name != "sine") fields.fail("wave", "a wave is sine, saw or noise");
    return Wave::sine;
}

// The wave is read first because it decides whether a pitch is required: noise can do without one.
void readTone(const Fields& fields, Layer& layer) {
    layer.wave = readWave(fields);
    layer.length = readWithin(fields, "length", 0, 0, kLongestSeconds);
    layer.pitch = readFrequencies(fields, "pitch");
    if (layer.wave != Wave::noise && layer.pitch.empty()) fields.fail("pitch", "this wave needs a pitch");
    layer.overtones = fields.getNumbers("overtones");
    // [2, 0.5, 3, 0.25] is one overtone at twice the pitch with level 0.5 and another at three
    // times with level 0.25. An odd count would leave a ratio without its level.
    if (layer.overtones.size() % 2 != 0) fields.fail("overtones", "overtones are pairs of ratio and level");
    layer.vibrato = readWobble(fields, "vibrato");
    layer.growl = readWobble(fields, "growl");
    layer.breath = fields.getNumber("breath");
    layer.drive = fields.getNumber("drive");

    // A band left out leaves no gap: with "band" and "band3" alone, the layer holds two bands, in
    // that order.
    for (const char* key : {"band", "band2", "band3"}) {
        if (fields.find(key)) layer.bands.push_back(readFrequencies(fields, key));
    }
    layer.sharpness = readWithin(fields, "sharpness", 3, 0.3, 100);
    layer.below = readFrequencies(fields, "below");

    // The least attack is about 22 samples at 44100 Hz, so a layer cannot start at full level at
    // once, which would click.
    layer.attack = readWithin(fields, "attack", 0.002, 0.0005, kLongestSeconds);
    layer.decay = readWithin(fields, "decay", 0, 0, 100);
    layer.shape = fields.getNumbers("shape");
}

// "play" decides which kind of layer this is, and each kind has its own list of keys. A layer that
// gives both "play" and "wave" is therefore refused, not read with one of them ignored.
Layer readLayer(const Fields& fields, const Recipes& known) {
    Layer layer;
    layer.at = readWithin(fields, "at", 0, 0, kLongestSeconds);
    layer.level = fields.getNumber("level", 1);
    // The cast drops the fraction: 2.7 plays twice.
    layer.times = static_cast<int>(readWithin(fields, "times", 1, 1, 100));
    layer.every = readWithin(fields, "every", 0, 0, kLongestSeconds);
    layer.play = fields.getText("play");

    if (layer.play.empty()) {
        fields.allowOnly({"at",        "level",     "times", "every",  "wave",  "length", "pitch",
                          "overtones", "vibrato",   "growl", "breath", "drive", "band",   "band2",
                          "band3",     "sharpness", "below", "attack", "decay", "shape"});
        readTone(fields, layer);
    } else {
        fields.allowOnly({"at", "level", "times", "every", "play", "tune", "stretch"});
        if (!known.contains(layer.play))
            fields.fail("play", fmt::format("there is no \"{}\" in the kit", layer.play));
        // The least value is above 0, so both multiples can be divided by. The limits mirror each
        // other: 20 is 1 / 0.05.
        layer.tune = readWithin(fields, "tune", 1, 0.05, 20);
        layer.stretch = readWithin(fields, "stretch", 1, 0.05, 20);
    }
    return layer;
}

}  // namespace

// The kind is taken as written; whether it has a band of loudness is not checked here.
Recipe readRecipe(const Fields& fields, const Recipes& known) {
    fields.allowOnly({"layers", "room", "loudness", "kind"});
    Recipe recipe{.source = fields.getPlace(),
                  .room = readWithin(fields, "room", 0, 0, 1),
                  .loudness = readWithin(fields, "loudness", 0, -30, 6),
                  .kind = fields.getText("kind", kShortEffect)};
    for (const Fields& layer : fields.getTables("layers")) recipe.layers.push_back(readLayer(layer, known));
    if (recipe.layers.empty()) fields.fail("layers", "a sound needs a layer");
    return recipe;
}

}  // namespace bake
