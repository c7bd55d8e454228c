// The levels that a baked sound must keep: a band of loudness for its kind, and for every sound a
// ceiling for its peaks, a limit for its DC offset and, in a loop, for the jump at its seam.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Fields.h"
#include "bake/sounds/Figures.h"

namespace bake {

class Levels {
public:
    Levels() = default;
    // Faults in the table are reported through `fields`.
    explicit Levels(const Fields& fields);

    bool hasKind(const std::string& kind) const { return bands.contains(kind); }

    // What is wrong with the sound, one reason a figure, each naming the sound and the figure.
    std::vector<std::string> judge(const std::string& sound, const std::string& kind,
                                   const Figures& figures) const;

private:
    void readBands(const Fields& kinds);

    struct Band {
        double quietest = 0;  // LUFS.
        double loudest = 0;
    };

    std::map<std::string, Band> bands;
    double peakCeiling = 0;    // dBFS.
    double offsetCeiling = 0;  // dBFS.
    double seamLimit = 0;
};

}  // namespace bake
