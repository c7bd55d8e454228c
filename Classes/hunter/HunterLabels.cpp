#include "hunter/HunterLabels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

// The names keep to the beginnings that tell the phases: every throw releases, and of the labels that he
// plays only the draw, backing off, the four throws and the recovery are part of a throw.
static_assert(std::ranges::all_of(HunterLabel::throws, [](std::string_view label) {
    return getThrowPhase(label) == ThrowPhase::releasing;
}));
static_assert(getThrowPhase(HunterLabel::throwup) == ThrowPhase::recovering);
static_assert(std::ranges::count_if(kHunterPlayedLabels, [](std::string_view label) {
                  return getThrowPhase(label) != ThrowPhase::none;
              }) == 7);

std::vector<std::string> listHunterLabels() {
    std::vector<std::string> labels(kHunterPlayedLabels.begin(), kHunterPlayedLabels.end());
    for (const std::string suffix : {WeaponLabel::bow, WeaponLabel::blowgun}) {
        for (const std::string label : WeaponLabel::replaced) labels.push_back(label + suffix);
        labels.push_back(HunterLabel::throwing + suffix);
    }
    labels.emplace_back(WeaponLabel::bowAim);
    return labels;
}

bool checkHunterLabels(const XQClipData& clip) {
    bool isComplete = true;
    for (const std::string& label : listHunterLabels()) {
        if (!clip.getFrames(label).empty()) continue;
        engine::logError("The clip {} has no label {}, which the hunter plays", clip.getID(), label);
        isComplete = false;
    }
    return isComplete;
}
