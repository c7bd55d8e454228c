/*
 * Checks how a body record becomes a Box2D body: its lengths, given in pixels, are scaled and
 * converted to metres, and its shapes become fixtures. The tests fill a record, build from it and
 * inspect the result. Polygons without a usable area are logged and dropped before they can reach
 * Box2D.
 */
#include "velmoraCppLibs/box2d/XQBodyData.h"

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

class XQBodyDataTest : public WorldTest {
protected:
    // Each call makes a new body from the record as it stands, so a test can change the record and
    // build again.
    b2Body* build() { return data->getCreateBodyFromWorld(layer->getWorld()); }

    static int countFixtures(b2Body* body) {
        int count = 0;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
        return count;
    }

    engine::Retained<XQBodyData> data = XQBodyData::create();
};

TEST_F(XQBodyDataTest, TheScaleAppliesToThePositionAndEveryLength) {
    data->setBodyType(b2_dynamicBody);
    data->setPosition({64, 32});
    data->setRotation(90);
    data->setBodyScale(0.5F);
    data->setShapeAsBox({1, 1});
    data->setShapeAsBox({128, 64});
    data->setBodyAllDensity(3, 0, 0);
    // There is no fixture 7, so this must leave the density of 3 alone.
    data->setFixtureDensity(100, 0, 0, 7);
    const b2Body* body = build();

    EXPECT_EQ(toPixels(body->GetPosition()), engine::Vec2(32, 16));
    // The second box replaces the first: 128 by 64 pixels at half scale are 2 by 1 m, and a
    // density of 3 makes that 6.
    EXPECT_FLOAT_EQ(body->GetMass(), 6);
    // Turned upright, the box reaches from 0.5 to 1.5 m in x and from -0.5 to 1.5 m in y. Without
    // the turn both results would be reversed.
    EXPECT_TRUE(XQBox2dUtils::getIsPointInBody({1, 1.4F}, body));
    EXPECT_FALSE(XQBox2dUtils::getIsPointInBody({1.6F, 0.5F}, body));
}

TEST_F(XQBodyDataTest, AControlPointBetweenAnchorsBecomesFiveEdges) {
    // For example, "aacaa" gives one straight edge, five for the curve and another straight one, 7
    // in all.
    const std::pair<std::string, int> cases[] = {{"a", 0},   {"aaa", 2}, {"aca", 5}, {"aacaa", 7},
                                                 {"aac", 1}, {"ac", 1},  {"ca", 1}};
    for (const auto& [modes, edges] : cases) {
        data = XQBodyData::create();
        engine::Vec2 point;
        for (const char mode : modes) {
            point += {40, mode == 'c' ? 30.0F : -10.0F};
            mode == 'c' ? data->addShapeAsEdgeToControlPoint(point)
                        : data->addShapeAsEdgeToAnchorPoint(point);
        }
        EXPECT_EQ(countFixtures(build()), edges) << modes;
    }
}

TEST_F(XQBodyDataTest, APolygonUsesItsFirstEightPoints) {
    // The points lie on a parabola, so each is a corner of the hull and none is lost for being in
    // line with others.
    for (int i = 0; i < 10; ++i) data->addShapeAsPolygonToPoint({10.0F * i, 5.0F * i * i});
    EXPECT_EQ(static_cast<b2PolygonShape*>(build()->GetFixtureList()->GetShape())->m_count, 8);
}

TEST_F(XQBodyDataTest, ShapesWithoutAreaAreLoggedAndLeftOutExceptAStaticBox) {
    // Too few points, points in one line, and points so close together that Box2D would weld them.
    const std::vector<engine::Vec2> polygons[] = {
        {{0, 0}, {9, 9}}, {{0, 0}, {9, 9}, {20, 20}}, {{0, 0}, {0.01F, 0}, {0, 0.01F}}};
    for (const auto& polygon : polygons) {
        data->addFixture();
        for (const engine::Vec2 point : polygon) data->addShapeAsPolygonToPoint(point);
    }
    data->addFixture();
    data->setShapeAsBox({0, 0});
    EXPECT_EQ(countFixtures(build()), 1);
    EXPECT_EQ(log.getErrors().size(), 3U);

    data->setBodyType(b2_dynamicBody);
    data->setLinearDamping(-1);
    EXPECT_EQ(countFixtures(build()), 0);
}

}  // namespace
