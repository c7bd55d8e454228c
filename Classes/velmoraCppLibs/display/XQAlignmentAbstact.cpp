/*
 * Arranges the children of a host node by their bounding boxes, in the order of the child list.
 * The row, column and step layouts start from the corner of the children's present joint box,
 * while a grid starts from the host's origin. Each then calls restoreBounding, which shifts the
 * whole group back to the anchoring that alignBounding recorded. A grid also stores its group
 * size, which alignBounding reads when asked to measure the first group alone, so the grid has to
 * be laid out before that call.
 */
#include "velmoraCppLibs/display/XQAlignmentAbstact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/scene/Node.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

// A point of a box as shares of its width and height; an axis without a share is left as it is.
struct Pivot {
    std::optional<float> x;
    std::optional<float> y;
};

// Shares count from the left and from the bottom, as y grows upwards: kEnd is the right or the top
// edge.
constexpr float kStart = 0;
constexpr float kMiddle = 0.5F;
constexpr float kEnd = 1;

// In the order of XQAlignBounding.
constexpr std::array<Pivot, 16> kPivots = {{
    {},
    {.x = kEnd},
    {.x = kMiddle},
    {.x = kStart},
    {.y = kStart},
    {.y = kMiddle},
    {.y = kEnd},
    {kEnd, kStart},
    {kEnd, kMiddle},
    {kEnd, kEnd},
    {kMiddle, kStart},
    {kMiddle, kMiddle},
    {kMiddle, kEnd},
    {kStart, kStart},
    {kStart, kMiddle},
    {kStart, kEnd},
}};

// Gives the bottom edge for the box, whichever alignment is asked. In a group 40 high standing at
// 10, a box 30 high leaves room 10: top gives 20, centre 15 and bottom 10.
float getBottomInRow(const engine::Rect& box, const engine::Rect& group, XQAlignHeight align) {
    const float room = group.size.height - box.size.height;
    switch (align) {
        case XQAlignHeight::top: return group.origin.y + room;
        case XQAlignHeight::centre: return group.origin.y + room / 2;
        case XQAlignHeight::bottom: return group.origin.y;
        default: return box.origin.y;
    }
}

float getLeftInColumn(const engine::Rect& box, const engine::Rect& group, XQAlignWidth align) {
    const float room = group.size.width - box.size.width;
    switch (align) {
        case XQAlignWidth::left: return group.origin.x;
        case XQAlignWidth::centre: return group.origin.x + room / 2;
        case XQAlignWidth::right: return group.origin.x + room;
        default: return box.origin.x;
    }
}

}  // namespace

engine::Rect XQAlignmentAbstact::getChildrenBoundingRect() const {
    return measureFirst(static_cast<int>(alignHost->getChildren().size()));
}

engine::Rect XQAlignmentAbstact::getBoundingRect() const {
    engine::Rect box = getChildrenBoundingRect();
    // Only the position is added; the host's scale and rotation play no part.
    box.origin += alignHost->getPosition();
    return box;
}

engine::Rect XQAlignmentAbstact::getChildrenFirstGroupBoundingRect() const {
    // The size is 0 until a grid is laid out. If it exceeds the number of children, measureFirst
    // stops at the last child.
    return alignGroupSize > 0 ? measureFirst(alignGroupSize) : getChildrenBoundingRect();
}

engine::Rect XQAlignmentAbstact::measureFirst(int count) const {
    const auto& children = alignHost->getChildren();
    engine::Rect joint;
    for (int i = 0; i < count && i < std::ssize(children); ++i) {
        const engine::Rect box = XQDisplayUtils::getBoundingRect(children[i]);
        // Begins with the first box instead of uniting it with the empty one, which would draw the
        // origin into the result. Without children the empty box is returned.
        joint = i == 0 ? box : joint.united(box);
    }
    return joint;
}

void XQAlignmentAbstact::setChildrenPositionToInt() {
    for (const auto& child : alignHost->getChildren()) {
        const engine::Vec2 position = child->getPosition();
        // Each child is rounded on its own, so the distance between two of them can change by up
        // to one unit.
        child->setPosition({std::round(position.x), std::round(position.y)});
    }
}

void XQAlignmentAbstact::setChildrenOffset(engine::Vec2 offset) {
    for (const auto& child : alignHost->getChildren()) child->setPosition(child->getPosition() + offset);
}

void XQAlignmentAbstact::setChildrenOpacity(int opacity) {
    // Kept as well as applied, so that a container can give the same opacity to children that it
    // makes later.
    childrenOpacity = opacity;
    for (const auto& child : alignHost->getChildren()) {
        // The cast keeps only the low eight bits, so the value must lie within 0 to 255; 256 would
        // become 0.
        child->setOpacity(static_cast<std::uint8_t>(opacity));
        if (auto* aligned = dynamic_cast<XQAlignmentAbstact*>(child.get()))
            aligned->setChildrenOpacity(opacity);
    }
}

void XQAlignmentAbstact::alignChildren(engine::Vec2 step) {
    // Taken before the first move, because moving a child changes the joint box.
    const engine::Vec2 start = getChildrenBoundingRect().origin;
    float index = 0;
    for (const auto& child : alignHost->getChildren()) {
        XQDisplayUtils::setPositionByBounding(child, start + step * index++);
    }
    restoreBounding();
}

void XQAlignmentAbstact::alignChildrenTween(engine::Vec2 step, float duration, TweenEase ease,
                                            float easeParameter) {
    // The children, their starting points and the corner are captured once, so that index i means
    // the same child throughout, even if the host's list changes meanwhile.
    auto move = [this, step, children = alignHost->getChildren(), corner = getChildrenBoundingRect().origin,
                 starts = XQDisplayUtils::getChildrenPoint(alignHost)](float progress) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const engine::Vec2 end = corner + step * static_cast<float>(i);
            // Reckoned from the fixed start, not from the present position, so the shift by
            // restoreBounding does not add up from step to step. From 20 to 100, a progress of 0.5
            // gives 60.
            children[i]->setPosition(starts[i] + (end - starts[i]) * progress);
        }
        restoreBounding();
    };
    XQScheduler::getInstance(alignHost)->scheduleTween(std::move(move), duration, 0, 1, ease, easeParameter,
                                                       "XQAlignmentAbstact::alignChildrenTween");
}

void XQAlignmentAbstact::alignChildrenToHorizon(float spacing, XQAlignHeight align, Spacing measure) {
    const engine::Rect group = getChildrenBoundingRect();
    float x = group.origin.x;
    for (const auto& child : alignHost->getChildren()) {
        const engine::Rect box = XQDisplayUtils::getBoundingRect(child);
        XQDisplayUtils::setPositionByBounding(child, {x, getBottomInRow(box, group, align)});
        // With widths 30 and 50 and spacing 10, gap puts the second child at 40 and the third at
        // 100 from the left edge; pitch puts them at 10 and 20.
        x += measure == Spacing::gap ? box.size.width + spacing : spacing;
    }
    restoreBounding();
}

void XQAlignmentAbstact::alignChildrenToVertical(float spacing, XQAlignWidth align, Spacing measure) {
    const engine::Rect group = getChildrenBoundingRect();
    float y = group.origin.y;
    for (const auto& child : alignHost->getChildren()) {
        const engine::Rect box = XQDisplayUtils::getBoundingRect(child);
        XQDisplayUtils::setPositionByBounding(child, {getLeftInColumn(box, group, align), y});
        // With pitch, a negative spacing runs the column downwards.
        y += measure == Spacing::gap ? box.size.height + spacing : spacing;
    }
    restoreBounding();
}

void XQAlignmentAbstact::alignChildrenToGrid(int columns, engine::Vec2 spacing) {
    alignChildrenToGrid(columns, spacing, static_cast<int>(alignHost->getChildren().size()), {});
}

void XQAlignmentAbstact::alignChildrenToGrid(int columns, engine::Vec2 spacing, int groupSize,
                                             engine::Vec2 groupOffset) {
    // Both counts are divisors below, so they are raised to at least 1, which also covers a host
    // without children.
    columns = std::max(columns, 1);
    alignGroupSize = std::max(groupSize, 1);
    int index = 0;
    for (const auto& child : alignHost->getChildren()) {
        // With 3 columns and groups of 6, child 10 falls in group 1 at place 4, which is row 1,
        // column 1. The group must be worked out before the next line advances the index.
        const int group = index / alignGroupSize;
        const int place = index++ % alignGroupSize;
        const int row = place / columns;
        const engine::Vec2 cell{(place % columns) * spacing.x, -row * spacing.y};
        XQDisplayUtils::setPositionByBounding(child, cell + groupOffset * static_cast<float>(group));
    }
    restoreBounding();
}

void XQAlignmentAbstact::alignBounding(XQAlignBounding kind, engine::Vec2 point, Extent extent) {
    // Only the kind is remembered. A later layout restores it with the default point and extent,
    // whatever was passed here.
    alignBoundingKind = kind;
    const engine::Rect box =
        extent == Extent::firstGroup ? getChildrenFirstGroupBoundingRect() : getChildrenBoundingRect();
    const auto index = static_cast<std::size_t>(kind);
    const Pivot pivot = index < kPivots.size() ? kPivots[index] : Pivot{};
    // Turns the target point into a shift: for a box at 20 that is 100 wide, centring on 0 gives 0
    // - (20 + 50) = -70. On an axis without a share, the point's coordinate is itself the shift.
    if (pivot.x) point.x -= box.origin.x + box.size.width * *pivot.x;
    if (pivot.y) point.y -= box.origin.y + box.size.height * *pivot.y;
    setChildrenOffset(point);
}

void XQAlignmentAbstact::restoreBounding() {
    if (alignBoundingKind != XQAlignBounding::none) alignBounding(alignBoundingKind);
}
