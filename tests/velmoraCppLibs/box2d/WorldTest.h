// A fixture with a world layer on show, whose hooks a test can watch, and with builders for actors and clips.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "support/EngineTest.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

class WatchedWorld : public XQWorldLayer {
public:
    void listenerBeginCollision(xqContactData& contact) override {
        begun.push_back(contact);
        if (onBegin) onBegin();
    }
    void listenerEndCollision(xqContactData& contact) override { ended.push_back(contact); }
    void listenerPreSolveCollision(xqContactData& contact) override { preSolved.push_back(contact); }
    void listenerPostSolveCollision(xqContactData& contact) override { postSolved.push_back(contact); }

    std::vector<xqContactData> begun;
    std::vector<xqContactData> ended;
    std::vector<xqContactData> preSolved;
    std::vector<xqContactData> postSolved;
    std::function<void()> onBegin;
};

class WorldTest : public EngineTest {
protected:
    WorldTest() {
        layer->startWorldWithGravity({0, -20}, true, true);
        show(layer);
    }

    // A box of one square metre.
    static XQBodyData* box(const std::string& id, engine::Vec2 position, b2BodyType type = b2_dynamicBody) {
        XQBodyData* data = XQBodyData::create();
        data->setBodyID(id);
        data->setPosition(position);
        data->setBodyType(type);
        data->setShapeAsBox({32, 32});
        return data;
    }

    template <class Actor = XQActor>
    engine::Retained<Actor> add(XQBodyData* data) {
        auto actor = engine::make<Actor>();
        actor->setDisplayID(data->getBodyID());
        layer->addWorldActor(actor, data);
        return actor;
    }

    // Gives the clip a label in whose frame n the sprite stands at (10 n, 5) and is turned by 30 n degrees.
    static void addLabel(XQClipData& clip, const std::string& label, int frames,
                         const std::vector<std::string>& sprites) {
        for (int number = 1; number <= frames; ++number) {
            const auto prop = engine::make<XQPropData>();
            prop->setPosition({10.0F * number, 5});
            prop->setRotation(30.0F * number);
            const auto frame = engine::make<XQFrameData>();
            for (const std::string& name : sprites) frame->getPropDataMp()[name] = prop;
            clip.getFramesMp()[label].push_back(frame);
        }
    }

    // Runs the function inside a world step, from the contact of two new bodies.
    void insideAStep(const std::function<void()>& function) {
        add(box("floor", {900, 0}, b2_staticBody));
        add(box("crate", {900, 20}));
        layer->onBegin = function;
        layer->executeWorldStep(0);
        layer->onBegin = nullptr;
    }

    engine::Retained<WatchedWorld> layer = engine::make<WatchedWorld>();
};
