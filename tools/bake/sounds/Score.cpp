/*
 * Reads a loop of music from fields and plays it to two channels. The constructor turns the text
 * of each line into notes placed at steps of the whole loop, with phrases already repeated. play()
 * then renders each line in mono, pans it into both sides, adds the room, folds the tail back to
 * the start and sets the level. The kit given to play() must hold the recipes that the lines name,
 * as they are looked up again there.
 */
#include "bake/sounds/Score.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "bake/core/Text.h"
#include "bake/sounds/Synthesiser.h"

namespace bake {
namespace {

constexpr double kLeastLoopSeconds = 20;
constexpr double kSoftStroke = 0.45;
constexpr double kMusicLoudness = 0.07;  // Under the effects, as levels.toml asks.
constexpr double kLoudnessSeconds = 2;
constexpr double kMusicPeak = 0.5;

// "C#5" as a multiple of A4, the pitch that the kit's instruments are written at.
std::optional<double> parseNote(std::string_view name) {
    // A letter's place in this string is its distance from C in semitones, with spaces where the
    // sharps fall: C is 0, E 4, F 5, A 9.
    const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
    if (letter == std::string_view::npos || name.size() < 2) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // The octave starts after the letter, or after the accidental if there is one.
    const std::optional<double> octave = parseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
    // A4 gives exp2(0) = 1. "C#5" gives exp2(1 + (0 + 1 - 9) / 12) = exp2(1/3), about 1.26.
    return std::exp2(*octave - 4 + (static_cast<double>(letter) + accidental - 9) / 12);
}

// A tail longer than the loop wraps round more than once. Writes land below `length` and reads
// start at it, so nothing folded is read again. A sound shorter than the loop is filled up with
// silence.
void foldIntoLoop(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

}  // namespace

// stepSeconds is worked out before the checks below, so the divisor is kept at 1 or more. It
// relies on stepsPerBar being declared, and so initialised, before it.
Score::Score(const Fields& fields, const Recipes& kit)
    : bars(static_cast<int>(fields.getNumber("bars"))),
      stepsPerBar(static_cast<int>(fields.getNumber("stepsPerBar"))),
      stepSeconds(fields.getNumber("barSeconds") / std::max(stepsPerBar, 1)),
      room(fields.getNumber("room")) {
    fields.allowOnly({"bars", "stepsPerBar", "barSeconds", "room", "line"});
    // Returns before reading the lines, because readNotes() divides by stepsPerBar. Eight bars of
    // 2.5 seconds make exactly 20 and pass.
    if (bars < 1 || stepsPerBar < 1 || bars * stepsPerBar * stepSeconds < kLeastLoopSeconds) {
        fields.fail("bars", fmt::format("a loop lasts {} seconds or more", kLeastLoopSeconds));
        return;
    }
    for (const Fields& line : fields.getTables("line")) lines.push_back(readLine(line, kit));
    if (lines.empty()) fields.fail("line", "music needs a line");
}

// Repeats the phrase from the first bar to the last. With 16 steps a bar, bars [3, 4] and a phrase
// of one bar, copies start at steps 32 and 48, and the end is 64.
Score::Line Score::readLine(const Fields& fields, const Recipes& kit) const {
    fields.allowOnly({"play", "level", "pan", "bars", "notes"});
    Line line{fields.getText("play"), fields.getNumber("level", 1),
              std::clamp(fields.getNumber("pan"), -1.0, 1.0)};
    if (!kit.contains(line.recipe))
        fields.fail("play", fmt::format("there is no \"{}\" in the kit", line.recipe));

    std::vector<double> span = fields.getNumbers("bars");
    // Bars count from 1 and the last is included; without a span the line plays through the whole
    // loop.
    if (span.empty()) span = {1, static_cast<double>(bars)};
    if (span.size() != 2 || span[0] < 1 || span[1] > bars) {
        fields.fail("bars", "\"bars\" must be [first, last], within the loop");
        return line;
    }

    int stepCount = 0;
    const std::vector<Note> phrase = readNotes(fields, stepCount);
    const int end = static_cast<int>(span[1]) * stepsPerBar;
    // A phrase without steps would not advance `start`, so stepCount is tested to keep the loop
    // from running for ever.
    for (int start = (static_cast<int>(span[0]) - 1) * stepsPerBar; stepCount > 0 && start < end;
         start += stepCount) {
        for (Note note : phrase) {
            note.step += start;
            // Cuts the last copy of a phrase that does not fit evenly. A note that starts before
            // the end keeps its full length, even past it.
            if (note.step < end) line.notes.push_back(note);
        }
    }
    return line;
}

// Reads words parted by spaces, each taking one step except the bar line. `stepCount` must come in
// as 0 and goes out as the length of the phrase, rests included.
std::vector<Score::Note> Score::readNotes(const Fields& fields, int& stepCount) const {
    std::vector<Note> notes;
    // The added bar line has the last bar checked like those before it.
    std::istringstream words(fields.getText("notes") + " |");
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Tests for whole bars since the start, so a line may also stand after several bars at
            // once. With 16 steps a bar, a line after step 20 is reported as bar 2.
            if (stepCount % stepsPerBar == 0) continue;
            fields.fail("notes",
                        fmt::format("bar {} is not {} steps long", stepCount / stepsPerBar + 1, stepsPerBar));
            break;
        }
        if (word == "x" || word == "o") {
            // Strokes leave the tune at 1, the pitch the recipe is written at.
            notes.push_back({.step = stepCount, .level = word == "o" ? kSoftStroke : 1});
        } else if (const std::optional<double> tune = parseNote(word)) {
            notes.push_back({.step = stepCount, .tune = *tune});
        } else if (word == "-" && !notes.empty()) {
            // "C4 - -" is one note of three steps. A dash before the first note has nothing to
            // hold and is refused below.
            ++notes.back().steps;
        } else if (word != ".") {
            fields.fail("notes", fmt::format("\"{}\" is not a note", word));
        }
        // An unknown word takes a step too, so that one bad note does not also make its bar seem
        // short.
        ++stepCount;
    }
    return notes;
}

Samples Score::playLine(const Line& line, const Recipes& kit) const {
    // Three takes of each note in turn keep a repeated drum from sounding like a machine.
    constexpr unsigned kTakes = 3;
    // Notes that share tune, length and seed are synthesised once. The level is left out of the
    // key because it is applied in mixing.
    std::map<std::tuple<double, int, unsigned>, Samples> takes;
    Samples mix;
    unsigned count = 0;
    for (const Note& note : line.notes) {
        const unsigned seed = 1 + count++ % kTakes;
        // Creates an empty entry the first time, and emptiness is what marks a take as still to be
        // synthesised.
        Samples& sound = takes[{note.tune, note.steps, seed}];
        if (sound.empty()) {
            sound = synthesise(kit.at(line.recipe), kit,
                               {.tune = note.tune, .held = note.steps * stepSeconds, .seed = seed});
        }
        mixInto(mix, sound, toSampleCount(note.step * stepSeconds), note.level);
    }
    return mix;
}

Stereo Score::play(const Recipes& kit) const {
    Stereo music;
    for (const Line& line : lines) {
        const Samples sound = playLine(line, kit);
        // The squares of the two gains add up to the same sum wherever the line is panned: 1 and 1
        // in the centre, 0 and 2 at the far right. The pan was clamped to -1 to 1, so neither root
        // is of a negative number.
        mixInto(music.left, sound, 0, line.level * std::sqrt(1 - line.pan));
        mixInto(music.right, sound, 0, line.level * std::sqrt(1 + line.pan));
    }
    addRoom(music.left, room, 1.2);
    addRoom(music.right, room, 1.31);

    double loudness = 0;
    double peak = 0;
    // Measures after the fold, because the tail adds to the start of the loop and can raise its
    // peak.
    for (Samples* side : {&music.left, &music.right}) {
        removeRumble(*side);
        foldIntoLoop(*side, toSampleCount(bars * stepsPerBar * stepSeconds));
        loudness = std::max(loudness, measureLoudness(*side, kLoudnessSeconds));
        peak = std::max(peak, measurePeak(*side));
    }
    // The stricter of the two limits wins: a loudness of 0.1 asks for 0.7 and a peak of 0.9 for
    // 0.56, so 0.56 is used. Silence keeps a gain of 1 and avoids dividing by 0. Both sides share
    // the gain, which preserves the panning.
    const double gain = peak > 0 ? std::min(kMusicLoudness / loudness, kMusicPeak / peak) : 1;
    for (Samples* side : {&music.left, &music.right}) scale(*side, gain);
    return music;
}

}  // namespace bake
