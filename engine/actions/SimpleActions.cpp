// The actions that change one thing about their node, or nothing.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

// Reads a value of the node at the start, and shows each step from it.
template <class Read, class Show>
class Change : public Action {
public:
    Change(float seconds, Read read, Show write)
        : Action(seconds), read(std::move(read)), write(std::move(write)) {}

    // `from` is handed over as an lvalue, so a write that takes it by reference, as in moveBy, can
    // keep state in it from step to step.
    void show(float progress) override { write(*getTarget(), from, progress); }

private:
    // std::invoke lets read be a member function such as &Node::getPosition as well as a lambda
    // that takes the node.
    void onStart() override { from = std::invoke(read, *getTarget()); }

    Read read;
    Show write;
    // Has the type that read returns. It is read again at each start, so a repeated rotateBy goes
    // on from the angle the node has by then.
    std::invoke_result_t<Read, Node&> from{};
};

template <class Read, class Show>
Action* change(float seconds, Read read, Show write) {
    return create<Change<Read, Show>>(seconds, std::move(read), std::move(write));
}

class Step : public Action {
public:
    using Function = std::function<void(Node&, float)>;

    Step(float seconds, Function function) : Action(seconds), function(std::move(function)) {}

    void show(float progress) override { function(*getTarget(), progress); }

private:
    Function function;
};

// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float progress) {
    // At 1 the target itself is returned, since from + (to - from) can be off by a rounding in
    // floats. A progress beyond 1, as some eased curves give, carries on past the target.
    return progress == 1 ? to : from + (to - from) * progress;
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress) {
    // Mixing in float keeps an overshoot from wrapping round: from 200 to 250 at a progress of 1.2
    // gives 260, which is clamped to 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix<float>(from, to, progress)), 0L, 255L));
}

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
        node.setPosition(mix(from, position, progress));
    });
}

Action* moveBy(float seconds, Vec2 offset) {
    struct Track {
        Vec2 start;
        Vec2 lastShown;
    };
    const auto read = [](Node& node) { return Track{node.getPosition(), node.getPosition()}; };
    return change(seconds, read, [=](Node& node, Track& track, float progress) {
        // Whatever else moved the node since the last step is added to the start. If x was last
        // shown at 10 and is now 13, the start shifts by 3, so two of these running together add
        // up.
        track.start += node.getPosition() - track.lastShown;
        track.lastShown = track.start + offset * progress;
        node.setPosition(track.lastShown);
    });
}

Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float t) {
        // De Casteljau's construction: mixes of neighbouring points are mixed again until one is
        // left, and both halves share the middle one. As mix is exact at 1, the path finishes on
        // `end` itself.
        const Vec2 middle = mix(firstControl, secondControl, t);
        const Vec2 early = mix(mix(from, firstControl, t), middle, t);
        const Vec2 late = mix(middle, mix(secondControl, end, t), t);
        node.setPosition(mix(early, late, t));
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto read = [](Node& node) { return Vec2(node.getScaleX(), node.getScaleY()); };
    return change(seconds, read, [=](Node& node, Vec2 from, float progress) {
        node.setScale(mix(from.x, scaleX, progress), mix(from.y, scaleY, progress));
    });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [=](Node& node, float from, float progress) {
        node.setRotation(mix(from, degrees, progress));
    });
}

Action* rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [=](Node& node, float from, float progress) {
        // Counts from the angle at the start, so unlike moveBy it writes over whatever else turns
        // the node meanwhile.
        node.setRotation(from + degrees * progress);
    });
}

Action* skewTo(float seconds, Vec2 degrees) {
    return change(seconds, &Node::getSkew,
                  [=](Node& node, Vec2 from, float progress) { node.setSkew(mix(from, degrees, progress)); });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity, [=](Node& node, std::uint8_t from, float progress) {
        node.setOpacity(mixChannel(from, opacity, progress));
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Rgb colour) {
    return change(seconds, &Node::getColour, [=](Node& node, Rgb from, float progress) {
        node.setColour({mixChannel(from.r, colour.r, progress), mixChannel(from.g, colour.g, progress),
                        mixChannel(from.b, colour.b, progress)});
    });
}

Action* animate(std::vector<Retained<SpriteFrame>> frames, float secondsPerFrame) {
    // Read before the frames are moved into the lambda, as the duration is another argument of
    // that same call.
    const auto count = static_cast<float>(frames.size());
    const auto read = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return change(count * secondsPerFrame, read,
                  [count, frames = std::move(frames)](Node&, Sprite* sprite, float progress) {
                      if (!sprite || frames.empty()) return;
                      constexpr float kRounding = 1e-3F;  // A frame that is due on this tick shows on it.
                      // With 4 frames, progress 0.5 gives frame 2, and progress 1 gives 4, which
                      // is held to the last index, 3. An empty list has to return earlier, as the
                      // upper bound would be -1, below the lower one.
                      const float index = std::clamp(progress * count + kRounding, 0.0F, count - 1);
                      sprite->setFrame(frames[static_cast<std::size_t>(index)]);
                  });
}

Action* delay(float seconds) {
    return create<Step>(seconds, [](Node&, float) {});
}

Action* call(std::function<void()> function) {
    // With no length it is over as soon as it is shown, so the function runs once for each start.
    return create<Step>(0.0F, [function = std::move(function)](Node&, float) {
        if (function) function();
    });
}

Action* removeSelf() {
    return create<Step>(0.0F, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::actions
