// Keyed timers: delays, repeats, counts and tweens, bound to a node or to the scheduler itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "velmoraCppLibs/utils/TweenEase.h"

namespace engine {
class Node;
}

class XQNodeTimers;

// A timer is named by its target and its key. Scheduling under a live name replaces that timer; without a
// key a fresh one is made. Every form returns the key it used. Times are in seconds.
//
// A node's timers pause with it and end when it is cleaned up. The others run whatever happens to the
// scene, so a task of theirs must hold what it uses, or be unscheduled in time.
class XQScheduler : public engine::Object {
public:
    using Task = std::function<void()>;
    using NumberTask = std::function<void(float)>;
    using PointTask = std::function<void(engine::Vec2)>;
    using CountTask = std::function<void(unsigned)>;

    // The shared scheduler, aimed at itself or at the node. The aim lasts only until the next getInstance,
    // so schedule in the same expression.
    static XQScheduler* getInstance();
    static XQScheduler* getInstance(engine::Node* node);
    static XQScheduler* create() { return engine::create<XQScheduler>(); }
    bool init();
    ~XQScheduler() override;

    // A node, or the scheduler itself.
    engine::Object* getTarget();
    void setTarget(engine::Object* target);
    std::string getNewKey();
    // Except on a passive scheduler, this scales every timer and action of the game.
    void setTimeScale(float scale);

    // Every tick, with the tick's length.
    std::string schedule(NumberTask task, std::string_view key = {});
    // First one interval from now.
    std::string scheduleInterval(NumberTask task, float interval, std::string_view key = {});
    // Every tick, with the time so far; the last call gets exactly the duration.
    std::string scheduleDuration(NumberTask task, float duration, std::string_view key = {});
    // Every tick, with the eased value; the last call gets exactly `to`.
    std::string scheduleTween(NumberTask task, float duration, float from, float to,
                              TweenEase ease = TweenEase::linear, float easeParameter = 0,
                              std::string_view key = {});
    std::string scheduleTween(PointTask task, float duration, engine::Vec2 from, engine::Vec2 to,
                              TweenEase ease = TweenEase::linear, float easeParameter = 0,
                              std::string_view key = {});
    // With 1, 2 and so on up to the count. A count of 0 does nothing at all.
    std::string scheduleCount(CountTask task, float interval, unsigned count, std::string_view key = {});
    // On a node this is an action, which stopAllActions ends.
    std::string scheduleOnce(Task task, float delay, std::string_view key = {});

    void unschedule(std::string_view key);
    void unschedule(std::string_view key, const engine::Object* target);
    void unscheduleTarget(const engine::Object* target);
    void unscheduleAll();

    // These reach only the timers that are bound to the scheduler itself.
    bool getIsScheduled(std::string_view key) const;
    void pauseAll();
    void resumeAll();

protected:
    // Set before init by a scheduler that keeps its own time.
    std::unique_ptr<engine::Scheduler> privateClock;

private:
    std::string chooseKey(std::string_view key);
    std::string start(engine::TimerTask task, engine::Repeat repeat, std::string_view key);

    unsigned long keyCount = 0;
    engine::Node* targetNode = nullptr;  // Null while the target is the scheduler itself.
    engine::Scheduler* clock = nullptr;
    std::shared_ptr<XQNodeTimers> nodeTimers;
};
