// One entry of a clip player's list of labels.
#pragma once

#include <string>

struct xqClipLabelData {
    std::string label;
    int repeat = 0;  // Runs after the first; -1 for no end.
    bool isReverse = false;
};
