#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Seconds. Absorbs the rounding of float steps, so that six steps of 1/60 make 0.1.
constexpr double kTolerance = 1e-6;

}  // namespace

// How long before the end of the step it fell due; negative while it is not due.
double Scheduler::Timer::getLateness() const {
    const double lateness = getIsEveryStep() ? 0 : elapsed - repeat.interval;
    return std::abs(lateness) < kTolerance ? 0 : lateness;
}

bool Scheduler::Timer::firesAfter(const Timer* one, const Timer* other) {
    const double lead = one->getLateness() - other->getLateness();
    return lead != 0 ? lead < 0 : one->arrival > other->arrival;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // What a task holds may cancel timers as it goes, so the tasks go while the scheduler is whole.
    while (!timersByOwner.empty()) cancelAll(timersByOwner.begin()->first);
}

void Scheduler::schedule(Object* owner, std::string_view key, TimerTask task, Repeat repeat) {
    TimersByKey& owned = timersByOwner[owner];
    const auto named = owned.find(key);
    if (named == owned.end()) {
        add(owned, owner, key, std::move(task), repeat);
        return;
    }
    // Outside a step no timer waits to fire, so the replaced one takes the new task where it stands: the
    // app's answers replace one key as often as they come.
    if (!isStepping) {
        renew(named->second, std::move(task), repeat);
        return;
    }
    TimersByKey::node_type replaced = owned.extract(named);
    add(owned, owner, key, std::move(task), repeat);
    retire(std::move(replaced));
}

void Scheduler::cancel(const Object* owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) retire(*timer);
}

void Scheduler::cancelAll(const Object* owner) {
    for (auto owned = timersByOwner.find(owner); owned != timersByOwner.end();
         owned = timersByOwner.find(owner)) {
        retire(owned->second.begin()->second);
    }
}

bool Scheduler::getIsScheduled(const Object* owner, std::string_view key) const {
    const auto owned = timersByOwner.find(owner);
    return owned != timersByOwner.end() && owned->second.contains(key);
}

void Scheduler::hold(const Object* owner, Hold reason) {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return;
    for (auto& [key, timer] : owned->second) timer.holds |= static_cast<unsigned char>(reason);
}

void Scheduler::release(const Object* owner, Hold reason) {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return;
    for (auto& [key, timer] : owned->second) timer.holds &= ~static_cast<unsigned char>(reason);
}

void Scheduler::step(float seconds) {
    seconds *= timeScale;
    isStepping = true;
    for (Timer* timer : timers) {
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
    isStepping = false;
    sweep();
}

Scheduler::Timer* Scheduler::find(const Object* owner, std::string_view key) {
    const auto owned = timersByOwner.find(owner);
    if (owned == timersByOwner.end()) return nullptr;
    const auto found = owned->second.find(key);
    return found == owned->second.end() ? nullptr : &found->second;
}

Scheduler::Timer& Scheduler::add(TimersByKey& owned, Object* owner, std::string_view key, TimerTask task,
                                 Repeat repeat) {
    auto& [name, timer] =
        *owned.emplace(key, Timer{.owner = owner, .task = std::move(task), .repeat = repeat}).first;
    timer.key = name;
    timer.arrival = arrivals++;
    timers.push_back(&timer);
    return timer;
}

// As a new timer: it counts from the next step in full, fires after those that came before it, and runs
// even while its owner is held.
void Scheduler::renew(Timer& timer, TimerTask task, Repeat repeat) {
    // The old task goes last, with the timer whole, as what it holds may schedule or cancel timers.
    const TimerTask old = std::exchange(timer.task, std::move(task));
    timer.repeat = repeat;
    timer.arrival = arrivals++;
    timer.calls = 0;
    timer.elapsed = 0;
    timer.holds = 0;
}

void Scheduler::retire(Timer& timer) {
    const auto owned = timersByOwner.find(timer.owner);
    TimersByKey::node_type entry = owned->second.extract(owned->second.find(timer.key));
    if (owned->second.empty()) timersByOwner.erase(owned);
    retire(std::move(entry));
}

// The entry is already out of its map, so its key is free for a successor.
void Scheduler::retire(TimersByKey::node_type entry) {
    Timer& timer = retired.emplace_back(std::move(entry)).mapped();
    timer.owner = nullptr;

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
    if (retired.empty()) return;
    std::erase_if(timers, [](const Timer* timer) { return !timer->owner; });
    retired.clear();
}

Scheduler& scheduler() {
    static auto* global = new Scheduler;
    return *global;
}

}  // namespace engine
