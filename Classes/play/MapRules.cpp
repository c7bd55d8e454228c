/*
 * Answers from tables how large the animal is on a day, how a body part behaves and whether a
 * strike counts at a given frame. The searches stop at the first row that fits, so the order of
 * rows matters: an earlier row hides a later one.
 */
#include "play/MapRules.h"

#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

struct ScaleStep {
    int lastDay;
    float scale;
};

// Days must rise from step to step, as the first one not yet passed is taken: day 10 gets 1.2, day
// 11 gets 1.35. Past day 95 kAnimalMaxScale applies.
constexpr ScaleStep kScaleSteps[] = {
    {5, 1.0F},  {10, 1.2F}, {20, 1.35F}, {30, 1.5F}, {40, 1.6F}, {50, 1.7F},
    {60, 1.8F}, {70, 1.9F}, {80, 2.0F},  {90, 2.1F}, {95, 2.2F},
};

int lookUp(const std::vector<MapRules::PartRow>& rows, std::string_view bodyID, int otherwise) {
    for (const MapRules::PartRow& row : rows) {
        if (XQStringUtils::hasInVector(bodyID, row.names)) return row.value;
    }
    return otherwise;
}

}  // namespace

float getAnimalScaleOfDay(int day) {
    for (const ScaleStep& step : kScaleSteps) {
        if (day <= step.lastDay) return step.scale;
    }
    return kAnimalMaxScale;
}

PartRoles MapRules::getRoles(std::string_view bodyID) const {
    const auto isIn = [bodyID](const Names& prefixes) {
        return XQStringUtils::hasPrefixInVector(bodyID, prefixes);
    };
    // Every string starts with an empty prefix, so without the test for empty jaws each part would
    // count as a jaw.
    PartRoles roles{
        .mask = lookUp(masks, bodyID, otherMask),
        .depth = bodyID.starts_with("animal") ? lookUp(depths, bodyID, Depth::animal) : Depth::animal,
        .isHard = XQStringUtils::hasInVector(bodyID, hardParts),
        .isClawed = isIn(clawedParts),
        .isHead = isIn(headParts),
        .isHeadshot = isIn(headshotParts),
        .isLimb = isIn(limbs),
        .isLanding = isIn(landingParts),
        .isJaw = !jaws.empty() && bodyID.starts_with(jaws),
    };
    // Filled in afterwards, because it falls back on the depth just found.
    roles.stuckDepth = isIn(stuckInFront) ? stuckInFrontDepth : roles.depth;
    return roles;
}

// Both end frames belong to a window: 10 to 12 takes in 10, 11 and 12. Null means that no window
// fits.
const StrikeWindow* MapRules::findWindow(Victim victim, std::string_view label, int frame,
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
