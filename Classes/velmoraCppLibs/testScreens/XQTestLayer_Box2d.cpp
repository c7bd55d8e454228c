/*
 * Fills a walled box with bouncing balls to try out the physics world. run starts the world first,
 * because createBody takes it from getWorld, then adds the walls and the balls around the centre
 * of the window. Both kinds of body are described by an XQBodyData and made through createBody.
 */
#include "velmoraCppLibs/testScreens/XQTestLayer_Box2d.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

namespace {

struct Wall {
    engine::Size size;
    engine::Vec2 offset;  // From the centre of the window.
};

// The walls' centre lines enclose 500 by 300 points.
constexpr Wall kWalls[] = {
    {.size = {10, 300}, .offset = {-250, 0}},
    {.size = {10, 300}, .offset = {250, 0}},
    {.size = {500, 10}, .offset = {0, -150}},
    {.size = {500, 10}, .offset = {0, 150}},
};

constexpr int kBallCount = 50;
constexpr float kBallRadius = 10;

}  // namespace

void XQTestLayer_Box2d::run() {
    startWorldWithGravity({0, -20}, /*allowsSleeping=*/true, /*listensToContacts=*/true);
    startWorldDebugDraw();
    const engine::Vec2 centre = engine::windowSize().centre();
    createWalls(centre);
    for (int i = 0; i < kBallCount; ++i) {
        // A random unit of 0.5 in both places gives an offset of 0 across and 75 up.
        createBall(centre + engine::Vec2{engine::randomUnit() * 200 - 100, engine::randomUnit() * 150});
    }
}

void XQTestLayer_Box2d::createWalls(engine::Vec2 centre) {
    XQBodyData* data = XQBodyData::create();
    // The walls are fixtures of a single body, so their places are set in the shapes and not by a
    // body position.
    for (const Wall& wall : kWalls) {
        data->addFixture();
        data->setShapeAsBox(wall.size, 0, centre + wall.offset);
    }
    createBody(data);
}

void XQTestLayer_Box2d::createBall(engine::Vec2 centre) {
    XQBodyData* data = XQBodyData::create();
    data->setBodyType(b2_dynamicBody);
    data->setPosition(centre);
    data->setShapeAsCircle(kBallRadius);
    data->setFixtureDensity(0.5F, /*friction=*/0.5F, /*restitution=*/0.8F);
    XQBox2dUtils::applyForce({0, 50}, createBody(data), engine::randomUnit() * 360);
}

b2Body* XQTestLayer_Box2d::createBody(XQBodyData* data) {
    bodyDataVec.emplace_back(data);
    return data->getCreateBodyFromWorld(getWorld());
}
