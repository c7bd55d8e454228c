#include "hunter/HunterLabels.h"

#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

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
