// The actions that are made of others. Any part may stop the whole, or run it anew.
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine::actions {
namespace {

using Parts = std::vector<Retained<Action>>;

class Composite : public Action {
public:
    Composite(float seconds, Parts madeOf) : Action(seconds), parts(std::move(madeOf)) {}

    void stop() override {
        for (Action* part : parts) part->stop();
        Action::stop();
        // Lets play notice that the whole was stopped while a part was showing, even if it was
        // started anew and has a target again.
        ++stopCount;
    }

protected:
    // Shows a part `seconds` after its start, starting it if need be. True when that ends the part, and
    // the whole is to go on.
    bool play(Action& part, double seconds, bool mustEnd) {
        if (!part.getTarget()) part.start(getTarget());
        const bool isOver = mustEnd || seconds + kTolerance >= part.getDuration();
        const unsigned stopsBefore = stopCount;
        // A part of zero length is over at once, so the divisor is never 0. The tolerance can end
        // the part before this one a little early, which makes seconds slightly negative here;
        // that counts as 0.
        part.show(isOver ? 1 : static_cast<float>(std::max(seconds, 0.0) / part.getDuration()));
        if (stopCount != stopsBefore) return false;
        if (isOver) part.stop();
        return isOver;
    }

    Parts parts;
    unsigned stopCount = 0;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void show(float progress) override {
        const double now = static_cast<double>(progress) * getDuration();
        // One call may finish several parts. With parts of 1 and 2 seconds and now at 1.5, the
        // first is shown at its end, partStart becomes 1, and the second is shown at 0.5 / 2 =
        // 0.25.
        while (getTarget() && index < parts.size()) {
            Action& part = *parts[index];
            // At progress 1 each part that is left is made to end, so rounding in the total can't
            // cut the last one short.
            if (!play(part, now - partStart, progress >= 1)) return;
            partStart += part.getDuration();
            ++index;
        }
    }

private:
    void onStart() override {
        index = 0;
        partStart = 0;
    }

    std::size_t index = 0;
    double partStart = 0;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void show(float progress) override {
        const unsigned stopsBefore = stopCount;
        for (Action* part : parts) {
            if (stopCount != stopsBefore) return;
            // Parts shorter than the longest have ended and lost their target; without this check
            // play would start them again.
            if (part->getTarget()) play(*part, static_cast<double>(progress) * getDuration(), progress >= 1);
        }
    }

private:
    void onStart() override {
        for (Action* part : parts) part->start(getTarget());
    }
};

class Forever : public Composite {
public:
    explicit Forever(Action* repeated) : Composite(repeated->getDuration(), {repeated}) {}

    // The work is done in advance, which only a stepped action gets. A composite calls just show
    // on its parts.
    void show(float /*progress*/) override {}

private:
    bool advance() override {
        // Catches up on long steps: with a length of 1 and 2.5 elapsed, two rounds end and the
        // third is shown at 0.5. A part of zero length is played once a step, as it would
        // otherwise loop here without end.
        while (getTarget() && play(*parts.front(), elapsed, false) && getDuration() > 0) {
            elapsed -= getDuration();
        }
        return false;
    }
};

class Eased : public Composite {
public:
    Eased(Ease curve, Action* eased, float parameter)
        : Composite(eased->getDuration(), {eased}), curve(curve), parameter(parameter) {}

    // Passes the eased value straight on, not through play, so a curve that swings past its ends
    // reaches the part unclamped.
    void show(float progress) override { parts.front()->show(applyEase(curve, progress, parameter)); }

private:
    void onStart() override { parts.front()->start(getTarget()); }

    Ease curve;
    float parameter;
};

Parts withoutNulls(const std::vector<Action*>& actions) {
    Parts parts(actions.begin(), actions.end());
    std::erase(parts, nullptr);
    return parts;
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    Parts parts = withoutNulls(steps);
    double total = 0;
    for (const Action* part : parts) total += part->getDuration();
    return create<Sequence>(static_cast<float>(total), std::move(parts));
}

Action* spawn(const std::vector<Action*>& together) {
    Parts parts = withoutNulls(together);
    float longest = 0;
    for (const Action* part : parts) longest = std::max(longest, part->getDuration());
    return create<Spawn>(longest, std::move(parts));
}

Action* repeat(Action* action, unsigned times) {
    // One object fills every place, which works because a sequence stops a part before it starts
    // the next. Zero times gives an empty sequence.
    return sequence(std::vector<Action*>(times, action));
}

Action* repeatForever(Action* action) {
    return action ? create<Forever>(action) : nullptr;
}

Action* ease(Ease curve, Action* action, float parameter) {
    return action ? create<Eased>(curve, action, parameter) : nullptr;
}

}  // namespace engine::actions
