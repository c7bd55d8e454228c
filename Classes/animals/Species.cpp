/*
 * Answers questions about a species from its tables: what a part is, whether a touch in a given
 * frame is a blow, which shadow a camp has. The tables are searched from the top and the first fit
 * holds, so the order of rows is part of their meaning. The theme lookups at the end call the
 * function listed for the theme and hand out the species it returns.
 */
#include "animals/Species.h"

#include <iterator>

#include <fmt/format.h>

#include "data/Progress.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

int lookUp(const std::vector<Species::PartRow>& rows, std::string_view bodyID, int otherwise) {
    for (const Species::PartRow& row : rows) {
        if (XQStringUtils::hasInVector(bodyID, row.names)) return row.value;
    }
    return otherwise;
}

}  // namespace

PartRoles Species::getRoles(std::string_view bodyID) const {
    const auto isIn = [bodyID](const Names& prefixes) {
        return XQStringUtils::hasPrefixInVector(bodyID, prefixes);
    };
    // The check for empty jaws is needed because every string starts with an empty prefix, which
    // would make each part a jaw.
    PartRoles roles{
        .mask = lookUp(masks, bodyID, otherMask),
        .depth = getAnimalDepth(bodyID),
        .isHard = XQStringUtils::hasInVector(bodyID, hardParts),
        .isClawed = isIn(clawedParts),
        .isHead = isIn(headParts),
        .isHeadshot = isIn(headshotParts),
        .isLimb = isIn(limbs),
        .isLanding = isIn(landingParts),
        .isJaw = !jaws.empty() && bodyID.starts_with(jaws),
    };
    roles.stuckDepth = isIn(stuckInFront) ? stuckInFrontDepth : roles.depth;
    return roles;
}

int Species::getAnimalDepth(std::string_view bodyID) const {
    // Other identifiers may contain names such as "Arm" too, so the prefix is tested before the
    // rows.
    return bodyID.starts_with("animal") ? lookUp(depths, bodyID, Depth::animal) : Depth::animal;
}

const StrikeWindow* Species::findWindow(Victim victim, std::string_view label, int frame,
                                        bool isReversed) const {
    const PlayDirection direction = isReversed ? PlayDirection::reversed : PlayDirection::forward;
    for (const StrikeWindow& window : windows) {
        const bool isInFrames = frame >= window.frames.first && frame <= window.frames.last;
        const bool fitsVictim = window.victim == Victim::both || window.victim == victim;
        const bool fitsDirection = window.direction == PlayDirection::either || window.direction == direction;
        if (window.label == label && isInFrames && fitsVictim && fitsDirection) return &window;
    }
    return nullptr;
}

const ShadowShape& Species::getShadowShape(int camp) const {
    // Camps count from 1 and the vector from 0: with four shapes, camp 4 reads index 3, while
    // camps 0 and 5 get the common shadow.
    const bool hasCamp = camp >= 1 && camp <= std::ssize(campShadows);
    return hasCamp ? campShadows[camp - 1] : shadow;
}

Species::Names Species::getAssembledFigures() const {
    if (campShadows.empty()) return {animal};
    Names figures;
    for (int camp = 1; camp <= std::ssize(campShadows); ++camp)
        figures.push_back(fmt::format("{}Camp{}", animal, camp));
    return figures;
}

const Species* findSpeciesOfTheme(int theme) {
    static_assert(std::size(kSpeciesOfThemes) == kThemeCount, "one species for each theme");
    return theme >= 0 && theme < kThemeCount ? &kSpeciesOfThemes[theme]() : nullptr;
}

const Species& getSpeciesOfTheme(int theme) {
    // The theme must be in range here; for any other number the lookup gives null.
    return *findSpeciesOfTheme(theme);
}
