// A layer that lays its children out in rows, columns and grids.
#pragma once

#include "velmoraCppLibs/display/XQAlignmentAbstact.h"
#include "velmoraCppLibs/scene/XQLayer.h"

class XQAlignmentLayer : public XQLayer, public XQAlignmentAbstact {
public:
    static XQAlignmentLayer* create() { return engine::create<XQAlignmentLayer>(); }
    XQAlignmentLayer() : XQAlignmentAbstact(this) {}
};
