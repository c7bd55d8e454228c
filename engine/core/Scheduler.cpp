#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Seconds. Absorbs the rounding of float steps, so that six steps of 1/60 make 0.1.
constexpr double kTolerance = 1e-6;

}  // namespace

struct Scheduler::Timer {
    Object* owner = nullptr;  // Null once retired.
    std::string key;
    TimerTask task;
    Repeat repeat;
    unsigned long arrival = 0;
    unsigned calls = 0;
    double elapsed = 0;  // Towards the next call.
    unsigned char holds = 0;
    bool isFiring = false;

    bool getIsActive() const { return owner != nullptr && holds == 0; }
    bool getIsEveryStep() const { return repeat.interval <= 0; }

    // How long before the end of the step it fell due; negative while it is not due.
    double getLateness() const {
        const double lateness = getIsEveryStep() ? 0 : elapsed - repeat.interval;
        return std::abs(lateness) < kTolerance ? 0 : lateness;
    }

    static bool firesAfter(const Timer* one, const Timer* other) {
        const double lead = one->getLateness() - other->getLateness();
        return lead != 0 ? lead < 0 : one->arrival > other->arrival;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // What a task holds may cancel timers as it goes, so the tasks go while the scheduler is whole.
    while (!timersByOwner.empty()) cancelAll(timersByOwner.begin()->first);
}

void Scheduler::schedule(Object* owner, std::string_view key, TimerTask task, Repeat repeat) {
    auto timer = std::make_unique<Timer>(
        Timer{.owner = owner, .key = std::string(key), .task = std::move(task), .repeat = repeat});
    timer->arrival = arrivals++;
    Timer* replaced = find(owner, key);
    timersByOwner[owner][std::string(key)] = timers.emplace_back(std::move(timer)).get();
    if (replaced) retire(*replaced);
}

void Scheduler::cancel(const Object* owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) retire(*timer);
}

void Scheduler::cancelAll(const Object* owner) {
    for (auto owned = timersByOwner.find(owner); owned != timersByOwner.end();
         owned = timersByOwner.find(owner)) {
        retire(*owned->second.begin()->second);
    }
}

bool Scheduler::getIsScheduled(const Object* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::hold(const Object* owner, Hold reason) {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return;
    for (const auto& [key, timer] : owned->second) timer->holds |= static_cast<unsigned char>(reason);
}

void Scheduler::release(const Object* owner, Hold reason) {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return;
    for (const auto& [key, timer] : owned->second) timer->holds &= ~static_cast<unsigned char>(reason);
}

void Scheduler::step(float seconds) {
    seconds *= timeScale;
    for (const auto& timer : timers) {
        if (!timer->getIsActive()) continue;
        if (!timer->getIsEveryStep()) timer->elapsed += seconds;
        enqueueIfDue(*timer);
    }
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), Timer::firesAfter);
        Timer& timer = *due.back();
        due.pop_back();
        if (timer.getIsActive()) fire(timer, seconds);
    }
    sweep();
}

Scheduler::Timer* Scheduler::find(const Object* owner, std::string_view key) const {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return nullptr;
    const auto found = owned->second.find(key);
    return found == owned->second.end() ? nullptr : found->second;
}

void Scheduler::retire(Timer& timer) {
    const auto owned = timersByOwner.find(timer.owner);
    // A replaced timer has already lost its key to its successor.
    if (const auto named = owned->second.find(timer.key); named->second == &timer) owned->second.erase(named);
    if (owned->second.empty()) timersByOwner.erase(owned);
    timer.owner = nullptr;
    hasRetired = true;

    // What the task holds goes now: a private scheduler may never be stepped, and swept, again.
    if (!timer.isFiring) std::exchange(timer.task, nullptr);
}

void Scheduler::enqueueIfDue(Timer& timer) {
    if (timer.getLateness() < 0) return;
    due.push_back(&timer);
    std::push_heap(due.begin(), due.end(), Timer::firesAfter);
}

void Scheduler::fire(Timer& timer, float seconds) {
    const Retained<Object> owner = timer.owner;
    timer.isFiring = true;
    timer.elapsed = timer.getLateness();
    if (timer.repeat.count != Repeat::kForever && ++timer.calls == timer.repeat.count) retire(timer);
    timer.task(timer.getIsEveryStep() ? seconds : timer.repeat.interval);
    timer.isFiring = false;

    if (!timer.owner) {
        std::exchange(timer.task, nullptr);
    } else if (!timer.getIsEveryStep()) {
        enqueueIfDue(timer);
    }
}

void Scheduler::sweep() {
    if (!std::exchange(hasRetired, false)) return;
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
}

Scheduler& scheduler() {
    static auto* global = new Scheduler;
    return *global;
}

}  // namespace engine
