/*
 * Turns each form of timer into a task that takes the tick's length, and files it in one of two
 * stores. targetNode, as it stands at the moment of the call, decides which: the clock holds
 * timers aimed at the scheduler itself, and nodeTimers those aimed at a node. Tweens are built on
 * scheduleDuration, which like most other forms ends in start. init must run before anything is
 * scheduled, since it sets up both stores.
 */
#include "velmoraCppLibs/scheduler/XQScheduler.h"

#include <algorithm>
#include <utility>

#include "velmoraCppLibs/scheduler/XQNodeTimers.h"
#include "velmoraCppLibs/utils/Immortal.h"
#include "velmoraCppLibs/utils/XQTweenUtils.h"

namespace {

// Turns the time so far into the eased value.
template <class Value>
XQScheduler::NumberTask makeTween(std::function<void(Value)> task, float duration, Value from, Value to,
                                  TweenEase ease, float easeParameter) {
    // The equality test is sound because scheduleDuration clamps the time to this same duration.
    // From 10 to 20 over 2 seconds, a time of 0.5 eases 0.25, and an eased 0.25 gives 12.5. A
    // duration of 0 goes straight to the final value, so it never divides by zero.
    return [=, task = std::move(task)](float elapsed) {
        if (elapsed == duration) {
            task(to);
        } else {
            task(from + (to - from) * XQTweenUtils::ease(elapsed / duration, ease, easeParameter));
        }
    };
}

}  // namespace

XQScheduler* XQScheduler::getInstance() {
    return getInstance(nullptr);
}

XQScheduler* XQScheduler::getInstance(engine::Node* node) {
    static auto* const instance = createImmortal<XQScheduler>();
    // Aims the one shared instance anew on each call; null aims it back at the scheduler itself.
    instance->targetNode = node;
    return instance;
}

bool XQScheduler::init() {
    clock = privateClock ? privateClock.get() : &engine::scheduler();
    nodeTimers = std::make_shared<XQNodeTimers>();
    return true;
}

XQScheduler::~XQScheduler() {
    // Without a clock init never ran, and nodeTimers is null as well.
    if (clock) unscheduleAll();
}

engine::Object* XQScheduler::getTarget() {
    if (targetNode) return targetNode;
    return this;
}

void XQScheduler::setTarget(engine::Object* target) {
    // Whatever is not a node, this scheduler included, casts to null and so selects the scheduler
    // itself.
    targetNode = dynamic_cast<engine::Node*>(target);
}

std::string XQScheduler::getNewKey() {
    // Without a formatting library, as the app's answers may take tens of thousands of keys in one frame.
    std::string key = "__key_";
    key += std::to_string(keyCount++);
    key += "__";
    return key;
}

void XQScheduler::setTimeScale(float scale) {
    clock->setTimeScale(scale);
}

std::string XQScheduler::schedule(NumberTask task, std::string_view key) {
    return start(std::move(task), {}, key);
}

std::string XQScheduler::scheduleInterval(NumberTask task, float interval, std::string_view key) {
    return start(std::move(task), {.interval = interval}, key);
}

std::string XQScheduler::scheduleDuration(NumberTask task, float duration, std::string_view key) {
    // Settled before the task is built, as the task must know its own key to end itself.
    const std::string chosen = chooseKey(key);
    // The target is captured now, because the shared scheduler may be aimed elsewhere by the time
    // this ends.
    auto advance = [this, task = std::move(task), duration, chosen, target = getTarget(),
                    elapsed = 0.0F](float step) mutable {
        // With a duration of 1 and steps of 0.4 the task gets 0.4, 0.8 and then 1, not 1.2.
        elapsed = std::min(elapsed + step, duration);
        // Ended first, so that the last call may schedule under the same key.
        if (elapsed == duration) unschedule(chosen, target);
        task(elapsed);
    };
    return start(std::move(advance), {}, chosen);
}

std::string XQScheduler::scheduleTween(NumberTask task, float duration, float from, float to, TweenEase ease,
                                       float easeParameter, std::string_view key) {
    return scheduleDuration(makeTween(std::move(task), duration, from, to, ease, easeParameter), duration,
                            key);
}

std::string XQScheduler::scheduleTween(PointTask task, float duration, engine::Vec2 from, engine::Vec2 to,
                                       TweenEase ease, float easeParameter, std::string_view key) {
    return scheduleDuration(makeTween(std::move(task), duration, from, to, ease, easeParameter), duration,
                            key);
}

std::string XQScheduler::scheduleCount(CountTask task, float interval, unsigned count, std::string_view key) {
    // Nothing is started, and a timer already live under the key is left running.
    if (count == 0) return chooseKey(key);
    return start([task = std::move(task), calls = 0U](float) mutable { task(++calls); },
                 {.interval = interval, .count = count}, key);
}

std::string XQScheduler::scheduleOnce(Task task, float delay, std::string_view key) {
    if (!targetNode)
        return start([task = std::move(task)](float) { task(); }, {.interval = delay, .count = 1}, key);
    std::string chosen = chooseKey(key);
    nodeTimers->startDelayedCall(targetNode, chosen, std::move(task), delay);
    return chosen;
}

void XQScheduler::unschedule(std::string_view key) {
    unschedule(key, getTarget());
}

void XQScheduler::unschedule(std::string_view key, const engine::Object* target) {
    // Mirrors the choice in start: a timer can only be found in the store it was put in.
    if (target == this) {
        clock->cancel(this, key);
    } else {
        nodeTimers->stop(target, key);
    }
}

void XQScheduler::unscheduleTarget(const engine::Object* target) {
    if (target == this) {
        clock->cancelAll(this);
    } else {
        nodeTimers->stopAllOf(target);
    }
}

void XQScheduler::unscheduleAll() {
    clock->cancelAll(this);
    // Takes in the timers of every node, not just those of the current target.
    nodeTimers->stopAll();
}

bool XQScheduler::getIsScheduled(std::string_view key) const {
    return clock->getIsScheduled(this, key);
}

void XQScheduler::pauseAll() {
    clock->hold(this);
}

void XQScheduler::resumeAll() {
    clock->release(this);
}

std::string XQScheduler::chooseKey(std::string_view key) {
    return key.empty() ? getNewKey() : std::string(key);
}

std::string XQScheduler::start(engine::TimerTask task, engine::Repeat repeat, std::string_view key) {
    std::string chosen = chooseKey(key);
    if (targetNode) {
        nodeTimers->startTimer(targetNode, chosen, std::move(task), repeat);
    } else {
        clock->schedule(this, chosen, std::move(task), repeat);
    }
    return chosen;
}
