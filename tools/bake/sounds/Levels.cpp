/*
 * Reads the permitted levels from a table and compares a sound's figures with them. The
 * constructor checks the table and fills one band for each well-formed kind, reporting faults
 * through the fields it was given. After that the object does not change, and judge() turns each
 * figure out of bounds into a sentence. Callers ask hasKind() before judge().
 */
#include "bake/sounds/Levels.h"

#include <fmt/core.h>

namespace bake {

Levels::Levels(const Fields& fields)
    : peakCeiling(fields.getNumber("peak")),
      offsetCeiling(fields.getNumber("offset")),
      seamLimit(fields.getNumber("seam")) {
    fields.allowOnly({"peak", "offset", "seam", "kind"});
    // Presence is looked up by key, as the number alone cannot show it: a peak of 0 is a valid
    // ceiling.
    for (const char* key : {"peak", "offset", "seam"}) {
        if (!fields.find(key)) fields.fail(key, fmt::format("the levels need \"{}\"", key));
    }
    if (peakCeiling > 0) fields.fail("peak", "the ceiling is at most 0 dBFS, full scale");
    // Checked only if present, so that a missing limit is not reported a second time as being too
    // low.
    if (fields.find("seam") && seamLimit <= 0) fields.fail("seam", "\"seam\" must be above 0");
    readBands(fields.getTable("kind"));
}

// A kind whose band is refused does not enter `bands`, so hasKind() answers false for it.
void Levels::readBands(const Fields& kinds) {
    for (const std::string& name : kinds.getKeys()) {
        const Fields kind = kinds.getTable(name);
        kind.allowOnly({"loudness"});
        const std::vector<double> band = kind.getNumbers("loudness");
        // Equal ends are refused as well: [-20, -14] is a band, [-14, -14] is not.
        if (band.size() != 2 || band[0] >= band[1]) {
            kind.fail("loudness", "\"loudness\" must be [quietest, loudest], in LUFS");
            continue;
        }
        bands[name] = {band[0], band[1]};
    }
}

// The kind must have a band, or bands.at() throws std::out_of_range. The four checks are
// independent, so one sound can return several faults.
std::vector<std::string> Levels::judge(const std::string& sound, const std::string& kind,
                                       const Figures& figures) const {
    std::vector<std::string> faults;
    const Band& band = bands.at(kind);
    // Both ends of the band are allowed, while a peak or an offset that equals its ceiling is
    // already a fault. With a band of -20 to -14, -14 passes; with a ceiling of -1, a peak of -1
    // does not. Silence measures minus infinity and so counts as too quiet.
    if (figures.loudness < band.quietest || figures.loudness > band.loudest) {
        faults.push_back(
            fmt::format("{} is {:.1f} LUFS, {} than a sound of kind \"{}\" may be ({} to {} LUFS)", sound,
                        figures.loudness, figures.loudness < band.quietest ? "quieter" : "louder", kind,
                        band.quietest, band.loudest));
    }
    if (figures.peak >= peakCeiling) {
        faults.push_back(fmt::format("{} {} at {:.1f} dBFS, where the ceiling is {} dBFS", sound,
                                     figures.peak >= 0 ? "clips, peaking" : "peaks", figures.peak,
                                     peakCeiling));
    }
    if (figures.offset >= offsetCeiling) {
        faults.push_back(fmt::format("{} has a DC offset of {:.1f} dBFS, where the most is {} dBFS", sound,
                                     figures.offset, offsetCeiling));
    }
    if (figures.seam && *figures.seam > seamLimit) {
        faults.push_back(
            fmt::format("{} clicks where it loops: its last sample jumps to its first by {:.1f} "
                        "times the steps around it, where the most is {}",
                        sound, *figures.seam, seamLimit));
    }
    return faults;
}

}  // namespace bake
