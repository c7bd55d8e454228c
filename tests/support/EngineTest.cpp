/*
 * Sets up the engine around each test and gives tests ways to print and compare its geometry. The
 * fixture's folder, log and sound members are built before the constructor's body and destroyed
 * after the destructor's, so they are in place while the view opens and while the director shuts
 * down.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"

EngineTest::EngineTest() {
    engine::director().openView("test", {568, 320});
    engine::files().setRoot(folder.getPath());
    engine::seedRandom(1);
}

EngineTest::~EngineTest() {
    engine::director().shutDown();
}

engine::Scene* EngineTest::show(engine::Node* node) {
    auto* scene = engine::Scene::create();
    scene->addChild(node);
    engine::director().replaceScene(scene);
    runTicks(1);
    return scene;
}

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The unary plus promotes a channel to int, so a byte-sized one prints as a number and not as a
// character.
void PrintTo(Rgb colour, std::ostream* out) {
    *out << "rgb(" << +colour.r << ", " << +colour.g << ", " << +colour.b << ')';
}

}  // namespace engine

using testing::FieldsAre;
using testing::FloatNear;

testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance) {
    return FieldsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance));
}

testing::Matcher<engine::Rect> IsNear(const engine::Rect& expected, float tolerance) {
    return FieldsAre(
        IsNear(expected.origin, tolerance),
        FieldsAre(FloatNear(expected.size.width, tolerance), FloatNear(expected.size.height, tolerance)));
}
