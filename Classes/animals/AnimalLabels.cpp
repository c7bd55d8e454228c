/*
 * Compares what an animal's code and tables name with the labels of its clip. The check takes the
 * listed labels first, then the names that listLabelNames gathers from the speeds, moves and cues,
 * and asks hasLabelFor about each.
 */
#include "animals/AnimalLabels.h"

#include <algorithm>

#include "animals/NamePattern.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

namespace {

// Splits at the bars, so "walking|attack1" adds two names. They are views into the pattern's own
// text, which must outlive the list.
void addNames(std::vector<std::string_view>& names, std::string_view pattern) {
    while (!pattern.empty()) {
        const auto bar = pattern.find('|');
        names.push_back(pattern.substr(0, bar));
        pattern.remove_prefix(bar == std::string_view::npos ? pattern.size() : bar + 1);
    }
}

bool hasLabelFor(const XQClipData& clip, std::string_view name) {
    // The name may itself be a pattern, and a label without frames counts as missing.
    return std::ranges::any_of(clip.getFramesMp(), [name](const auto& label) {
        return !label.second.empty() && matchesPattern(label.first, name);
    });
}

}  // namespace

std::vector<std::string_view> listLabelNames(const AnimalTraits& traits) {
    std::vector<std::string_view> names;
    for (const LabelRate& row : traits.rates) addNames(names, row.pattern);
    for (const LabelMove& row : traits.moves) addNames(names, row.pattern);
    for (const cue::LabelCues& row : traits.labelCues) {
        addNames(names, row.pattern);
        for (const cue::Cue& item : row.cues) {
            if (const auto* sound = std::get_if<cue::SoundIfStillPlaying>(&item.effect))
                addNames(names, sound->label);
        }
    }
    return names;
}

bool checkAnimalLabels(const AnimalTraits& traits, const XQClipData& clip) {
    // A loss doesn't end the check, so one run logs them all.
    bool isComplete = true;
    for (std::string_view label : traits.labels) {
        if (hasLabelFor(clip, label)) continue;
        engine::logError("The clip {} has no label {}, which the animal's code plays", clip.getID(), label);
        isComplete = false;
    }
    for (std::string_view name : listLabelNames(traits)) {
        if (hasLabelFor(clip, name)) continue;
        engine::logError("The clip {} has no label {}, which the animal's tables name", clip.getID(), name);
        isComplete = false;
    }
    return isComplete;
}
