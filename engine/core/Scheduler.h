// Runs timers, each named by its owner and a key. The director steps the global one every tick;
// a private one is stepped by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Gets the step in seconds, or the interval if the timer has one.
using TimerTask = std::function<void(float)>;

struct Repeat {
    static constexpr unsigned kForever = 0;

    float interval = 0;  // Seconds; 0 fires on every step.
    unsigned count = kForever;
};

// Why an owner's timers stand still. They run when neither reason is left.
enum class Hold : unsigned char { paused = 1, offScene = 2 };

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Replaces the owner's timer of that key. The timer counts from the next step, in full. The owner
    // is kept alive only during a call, and must cancel its timers before it goes. Tasks may
    // schedule and cancel any timer, their own included.
    void schedule(Object* owner, std::string_view key, TimerTask task, Repeat repeat = {});
    void cancel(const Object* owner, std::string_view key);
    void cancelAll(const Object* owner);
    bool getIsScheduled(const Object* owner, std::string_view key) const;

    // Reaches the timers that the owner has now; those that it starts later run.
    void hold(const Object* owner, Hold reason = Hold::paused);
    void release(const Object* owner, Hold reason = Hold::paused);

    // Fires every timer that falls due within the scaled step, the earliest first.
    void step(float seconds);

    // The global scheduler's scale also applies to actions.
    float getTimeScale() const { return timeScale; }
    void setTimeScale(float value) { timeScale = value; }

private:
    struct Timer;
    // Finds a key given as a view without making a string of it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    // Answers from the app can leave tens of thousands of timers with one owner, so a key is found at once.
    using TimersByKey = std::unordered_map<std::string, Timer*, KeyHash, std::equal_to<>>;

    Timer* find(const Object* owner, std::string_view key) const;
    void retire(Timer& timer);
    void enqueueIfDue(Timer& timer);
    void fire(Timer& timer, float seconds);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers;  // In order of arrival, retired ones until the sweep.
    std::unordered_map<const Object*, TimersByKey> timersByOwner;
    std::vector<Timer*> due;  // A heap during a step.
    unsigned long arrivals = 0;
    bool hasRetired = false;
    float timeScale = 1;
};

Scheduler& scheduler();

}  // namespace engine
