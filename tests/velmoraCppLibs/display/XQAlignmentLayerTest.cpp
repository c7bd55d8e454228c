#include "velmoraCppLibs/display/XQAlignmentLayer.h"

#include "support/EngineTest.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using Spacing = XQAlignmentAbstact::Spacing;

class XQAlignmentLayerTest : public EngineTest {
protected:
    // Boxes centred on the origin.
    static XQAlignmentLayer* createGroup(const std::vector<engine::Size>& sizes) {
        XQAlignmentLayer* group = XQAlignmentLayer::create();
        for (const engine::Size size : sizes) {
            engine::Node* box = engine::Node::create();
            box->setContentSize(size);
            box->setAnchor({0.5F, 0.5F});
            group->addChild(box);
        }
        return group;
    }

    static std::vector<Vec2> getCorners(const engine::Node* group) {
        std::vector<Vec2> corners;
        for (const auto& child : group->getChildren())
            corners.push_back(XQDisplayUtils::getBoundingRect(child).origin);
        return corners;
    }
};

TEST_F(XQAlignmentLayerTest, ARowStartsAtTheGroupsLeftEdge) {
    const std::pair<XQAlignHeight, float> cases[] = {{XQAlignHeight::keep, -2},
                                                     {XQAlignHeight::top, 5},
                                                     {XQAlignHeight::centre, -5},
                                                     {XQAlignHeight::bottom, -15}};
    for (const auto& [align, bottom] : cases) {
        XQAlignmentLayer* row = createGroup({{20, 10}, {40, 30}});
        row->getChildren()[0]->setPositionY(3);
        row->alignChildrenToHorizon(10, align, Spacing::gap);
        EXPECT_THAT(getCorners(row), ElementsAre(Vec2(-20, bottom), Vec2(10, -15)));
        row->alignChildrenToHorizon(50, align);
        EXPECT_THAT(getCorners(row), ElementsAre(Vec2(-20, bottom), Vec2(30, -15)));
    }
}

TEST_F(XQAlignmentLayerTest, AColumnGrowsUpwards) {
    const std::pair<XQAlignWidth, float> cases[] = {{XQAlignWidth::keep, -7},
                                                    {XQAlignWidth::left, -20},
                                                    {XQAlignWidth::centre, -10},
                                                    {XQAlignWidth::right, 0}};
    for (const auto& [align, left] : cases) {
        XQAlignmentLayer* column = createGroup({{20, 10}, {40, 30}});
        column->getChildren()[0]->setPositionX(3);
        column->alignChildrenToVertical(4, align, Spacing::gap);
        EXPECT_THAT(getCorners(column), ElementsAre(Vec2(left, -15), Vec2(-20, -1)));
    }
}

TEST_F(XQAlignmentLayerTest, AGridFillsItsGroupsRowByRowDownwards) {
    XQAlignmentLayer* grid = createGroup(std::vector<engine::Size>(5, {8, 8}));
    grid->alignChildrenToGrid(3, {40, 30});
    EXPECT_THAT(getCorners(grid),
                ElementsAre(Vec2(0, 0), Vec2(40, 0), Vec2(80, 0), Vec2(0, -30), Vec2(40, -30)));

    grid->alignChildrenToGrid(2, {10, 10}, 3, {100, 1});
    EXPECT_THAT(getCorners(grid),
                ElementsAre(Vec2(0, 0), Vec2(10, 0), Vec2(0, -10), Vec2(100, 1), Vec2(110, 1)));

    grid->alignBounding(XQAlignBounding::centre, {50, 0}, XQAlignmentAbstact::Extent::firstGroup);
    EXPECT_EQ(grid->getChildrenFirstGroupBoundingRect(), Rect(41, -9, 18, 18));

    grid->removeAllChildren();
    grid->alignChildrenToGrid(0, {});
    EXPECT_EQ(grid->getChildrenFirstGroupBoundingRect(), Rect());
}

TEST_F(XQAlignmentLayerTest, EachBoundingKindBringsItsPointOntoTheOrigin) {
    // The corner of a box of 20 x 10 that lay at (90, 95), by kind.
    const Vec2 corners[] = {{90, 95},   {-20, 95}, {-10, 95}, {0, 95},    {90, 0},  {90, -5},
                            {90, -10},  {-20, 0},  {-20, -5}, {-20, -10}, {-10, 0}, {-10, -5},
                            {-10, -10}, {0, 0},    {0, -5},   {0, -10},   {90, 95}};
    for (int kind = 0; kind < std::ssize(corners); ++kind) {
        XQAlignmentLayer* group = createGroup({{20, 10}});
        group->setChildrenOffset({100, 100});
        group->alignBounding(static_cast<XQAlignBounding>(kind));
        EXPECT_THAT(getCorners(group), ElementsAre(corners[kind])) << kind;
    }
}

TEST_F(XQAlignmentLayerTest, AnAnchoredGroupStaysAnchoredAndIsMeasuredByItsChildren) {
    XQAlignmentLayer* inner = createGroup({{10, 10}, {10, 10}});
    inner->alignBounding(XQAlignBounding::centre, {7, 7});
    inner->alignChildren({30, 0});
    EXPECT_EQ(inner->getChildrenBoundingRect(), Rect(-20, -5, 40, 10));

    XQAlignmentLayer* outer = createGroup({{10, 10}});
    outer->addChild(inner);
    outer->alignChildrenToHorizon(2, XQAlignHeight::centre, Spacing::gap);
    EXPECT_EQ(inner->getBoundingRect(), Rect(-8, -5, 40, 10));

    outer->setChildrenOpacity(128);
    EXPECT_EQ(inner->getChildren()[1]->getOpacity(), 128);
}

TEST_F(XQAlignmentLayerTest, ATweenedLayoutMovesPositionsAndReplacesARunningOne) {
    XQAlignmentLayer* group = createGroup({{10, 10}, {10, 10}});
    show(group);
    group->alignChildrenTween({0, 99}, 5);
    group->alignChildrenTween({25, 0}, 1);
    runFor(0.5F);
    EXPECT_THAT(group->getChildren()[1]->getPosition(), IsNear(Vec2(10, -2.5F)));
    runFor(1);
    EXPECT_THAT(XQDisplayUtils::getChildrenPoint(group), ElementsAre(Vec2(-5, -5), Vec2(20, -5)));
}
