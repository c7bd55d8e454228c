// An aligned menu whose items swell and spring back when they are pressed.
#pragma once

#include "velmoraCppLibs/display/XQAlignmentMenu.h"

class XQAlignmentWriggleMenu : public XQAlignmentMenu {
public:
    static XQAlignmentWriggleMenu* create() { return engine::create<XQAlignmentWriggleMenu>(); }

    // By how many points an item swells, and the seconds until it is at rest again.
    void setWriggle(engine::Size size, float duration);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Size wriggleSize{8, 8};
    float wriggleDuration = 0.8F;
};
