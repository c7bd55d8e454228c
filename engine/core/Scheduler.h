// Runs timers, each named by its owner and a key. The director steps the global one every tick;
// a private one is stepped by hand.
#pragma once

#include <functional>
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
    struct Timer {
        Object* owner = nullptr;  // Null once retired.
        std::string_view key;     // The map's own, which lasts as long as the timer.
        TimerTask task;
        Repeat repeat;
        unsigned long arrival = 0;
        unsigned calls = 0;
        double elapsed = 0;  // Towards the next call.
        unsigned char holds = 0;
        bool isFiring = false;

        bool getIsActive() const { return owner != nullptr && holds == 0; }
        bool getIsEveryStep() const { return repeat.interval <= 0; }
        double getLateness() const;
        static bool firesAfter(const Timer* one, const Timer* other);
    };
    // Finds a key given as a view without making a string of it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    // Answers from the app can leave tens of thousands of timers with one owner, so a key is found at once,
    // and a timer lives in the map's own entry.
    using TimersByKey = std::unordered_map<std::string, Timer, KeyHash, std::equal_to<>>;

    Timer* find(const Object* owner, std::string_view key);
    Timer& add(TimersByKey& owned, Object* owner, std::string_view key, TimerTask task, Repeat repeat);
    void renew(Timer& timer, TimerTask task, Repeat repeat);
    void retire(Timer& timer);
    void retire(TimersByKey::node_type entry);
    void enqueueIfDue(Timer& timer);
    void fire(Timer& timer, float seconds);
    void sweep();

    std::unordered_map<const Object*, TimersByKey> timersByOwner;
    std::vector<Timer*> timers;                   // Retired ones too, until the sweep.
    std::vector<TimersByKey::node_type> retired;  // Out of their maps; a step may still reach them.
    std::vector<Timer*> due;                      // A heap during a step.
    unsigned long arrivals = 0;                   // Ties fire in the order of arrival.
    bool isStepping = false;                      // Timers may then wait in the due heap.
    float timeScale = 1;
};

Scheduler& scheduler();

}  // namespace engine
