/*
 * Opens the test screens by their keys and drives them with touches and running time. One test
 * checks that a touch replaces a screen with a new one under the same key; the other reads the
 * bodies of the Box2D screen's world.
 */
#include "velmoraCppLibs/testScreens/XQTestScreen.h"

#include <box2d/b2_world.h>

#include "support/EngineTest.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/testScreens/XQTestLayer_Box2d.h"

class XQTestScreenTest : public EngineTest {
protected:
    XQLayer* enter(const std::string& key) {
        director->changeScene(key);
        runTicks(1);
        return director->getCurrentScene()->getMainLayer();
    }

    XQSceneDirector* director = XQSceneDirector::getInstance();
};

TEST_F(XQTestScreenTest, ATouchRebuildsEachScreenAndFreesTheOldOne) {
    for (const char* key :
         {"XQTestLayer_Macro", "XQTestLayer_Utils", "XQTestLayer_XQEncoder", "XQTestLayer_Box2d"}) {
        // This reference keeps the replaced layer readable; a count of 1 later shows that nothing
        // else holds it.
        const engine::Retained<XQLayer> touched = enter(key);
        tap({1, 1});
        runTicks(1);
        EXPECT_EQ(director->getPrevSceneKey(), key);
        EXPECT_EQ(director->getCurrentSceneKey(), key);
        EXPECT_EQ(touched->getReferenceCount(), 1) << key;
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(XQTestScreenTest, FiftyBallsBounceAndStayInTheirBox) {
    b2World* world = dynamic_cast<XQTestLayer_Box2d&>(*enter("XQTestLayer_Box2d")).getWorld();
    const engine::Rect box(34, 10, 500, 300);
    runFor(1);
    int rising = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetLinearVelocity().y > 1) ++rising;
    }
    EXPECT_GT(rising, 10);

    runFor(4);
    int inside = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // The box is in pixels, so positions are converted first. Counting dynamic bodies alone
        // leaves out the fixed ones.
        if (body->GetType() == b2_dynamicBody && box.contains(toPixels(body->GetPosition()))) ++inside;
    }
    EXPECT_EQ(inside, 50);
}
