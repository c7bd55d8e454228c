// What the baker measures of every sound before it is written, to judge it by its kind's levels.
#pragma once

#include <optional>

#include "bake/sounds/Loudness.h"

namespace bake {

struct Figures {
    double loudness = 0;  // Integrated, in LUFS.
    double peak = 0;      // The greatest sample, in dBFS.
    double offset = 0;    // The greatest channel's mean, in dBFS: a DC offset.
    // For a loop: the jump from its last sample to its first, against the root mean square of the
    // sample-to-sample steps on either side of the seam, in the worse channel. A step like any other is
    // below 2 or so; a click is many times that.
    std::optional<double> seam;
};

Figures measureFigures(Channels channels, bool isLoop);

}  // namespace bake
