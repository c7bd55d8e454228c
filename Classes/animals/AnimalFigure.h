// How the figure of a hunted animal, on its theme card and in the tutorial, blinks, what it plays when its
// card is chosen, and what it sounds as it plays.
#pragma once

#include <string_view>
#include <vector>

struct AnimalFigure {
    // The keys of the delayed sounds' timers, each replacing what is pending under it. The steps of the
    // first animal's gestures and of the second's "defense1" have one of their own, so a "defense2" of
    // the second that follows does not cut the step short.
    static constexpr const char* kSound1 = "ClipActorAnimal_sound1";
    static constexpr const char* kSound2 = "ClipActorAnimal_sound2";
    static constexpr const char* kGestureStep = "ActorClipAnimal_sound2";

    struct Gesture {
        const char* label;
        int repeat = 0;
    };

    // Every row that matches a label sounds.
    struct Sound {
        std::string_view pattern;
        const char* file;
        float volume = 1;
        float when = 0;  // Fraction of the label's duration; 0 is at once.
        const char* key = kSound1;
    };

    std::string_view eyedParts;  // The parts that carry the eye, as a name pattern.
    float blinkPhase = 0;        // Seconds, so that neighbours on the carousel do not blink in step.
    std::vector<Gesture> selection;
    std::vector<Sound> sounds;
};
