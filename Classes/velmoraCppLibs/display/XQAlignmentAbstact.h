// The layout mix-in: lines a node's children up by their boxes and anchors them as a group.
#pragma once

#include "engine/core/Geometry.h"
#include "velmoraCppLibs/display/XQAlign.h"
#include "velmoraCppLibs/utils/TweenEase.h"

namespace engine {
class Node;
}

// A layout is applied once; lay out again after changing the children. Each layout ends by anchoring the
// group at the host's origin as alignBounding last asked.
class XQAlignmentAbstact {
public:
    // What the spacing of a row or column measures.
    enum class Spacing {
        pitch,  // From one child's first edge to the next one's, whatever their sizes.
        gap,    // The room between neighbours.
    };
    enum class Extent { allChildren, firstGroup };

    // The children's joint box in the host's coordinates, and the same moved by the host's position.
    engine::Rect getChildrenBoundingRect() const;
    engine::Rect getBoundingRect() const;
    // The box of the first group of the last grid; without a grid, of all children.
    engine::Rect getChildrenFirstGroupBoundingRect() const;

    void setChildrenPositionToInt();
    void setChildrenOffset(engine::Vec2 offset);
    int getChildrenOpacity() const { return childrenOpacity; }
    // Reaches down through nested aligned containers.
    void setChildrenOpacity(int opacity);

    // Puts the children's lower-left corners a fixed step apart.
    void alignChildren(engine::Vec2 step);
    // Moves the children's positions, not their corners, onto such steps.
    void alignChildrenTween(engine::Vec2 step, float duration, TweenEase ease = TweenEase::linear,
                            float easeParameter = 0);
    void alignChildrenToHorizon(float spacing, XQAlignHeight align, Spacing measure = Spacing::pitch);
    // The first child stands lowest.
    void alignChildrenToVertical(float spacing, XQAlignWidth align, Spacing measure = Spacing::pitch);
    // Rows run downwards from the host's origin.
    void alignChildrenToGrid(int columns, engine::Vec2 spacing);
    // One such grid for every groupSize children, each groupOffset from the one before.
    void alignChildrenToGrid(int columns, engine::Vec2 spacing, int groupSize, engine::Vec2 groupOffset);
    void alignBounding(XQAlignBounding kind, engine::Vec2 point = {}, Extent extent = Extent::allChildren);

protected:
    explicit XQAlignmentAbstact(engine::Node* host) : alignHost(host) {}
    virtual ~XQAlignmentAbstact() = default;

private:
    engine::Rect measureFirst(int count) const;
    void restoreBounding();

    engine::Node* alignHost;
    int childrenOpacity = 255;
    int alignGroupSize = 0;
    XQAlignBounding alignBoundingKind = XQAlignBounding::none;
};
