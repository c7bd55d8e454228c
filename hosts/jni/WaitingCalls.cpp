/*
 * Folds, bounds and hands over what waits for the drawing thread. A post appends the newcomer,
 * merges it into what already waits, or drops it; a take empties the calls but only as much of the
 * answers as its caller asks for. The marks that a finger's press leaves outlive a take, since a
 * gesture can span several.
 */
#include "hosts/jni/WaitingCalls.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::uint32_t kLongestRun = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool WaitingCalls::post(const Call& call) {
    switch (call.kind) {
        case Kind::down:
        case Kind::move:
        case Kind::up:
        case Kind::cancel: return postTouch(call);
        case Kind::back:
            if (calls.size() >= kMostTouches) return drop();
            append(call);
            return false;
        case Kind::pause:
        case Kind::resume:
        case Kind::destroy: append(call); return false;
    }
    return false;
}

bool WaitingCalls::postTouch(const Call& call) {
    const int pointer = call.pointerId;
    const bool isFull = calls.size() >= kMostTouches;
    switch (call.kind) {
        case Kind::down:
            // A press that finds room also clears the mark of an earlier dropped gesture.
            dropped.set(pointer, isFull);
            if (isFull) return drop();
            pressed.set(pointer);
            break;
        case Kind::move:
            if (dropped.test(pointer)) return false;
            if (const std::optional<std::size_t> last = lastMoves[pointer]) {
                calls[*last].x = call.x;
                calls[*last].y = call.y;
                return false;
            }
            if (isFull) return drop();
            break;
        default:  // An end: it goes wherever its press went.
            if (dropped.test(pointer)) {
                dropped.reset(pointer);
                return false;
            }
            // With 1024 calls waiting, a finger whose press was queued still gets its end in, as
            // the 1025th.
            if (isFull && !pressed.test(pointer)) return drop();
            pressed.reset(pointer);
            break;
    }
    append(call);
    return false;
}

// Each drop restarts the quiet time: after drops at 0, 0.6 and 1.2 seconds only the first gives
// true, and the next true needs a pause of more than a second.
bool WaitingCalls::drop() {
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(lastDrop, now);
    return !last || now - *last > kQuietAfterFlood;
}

void WaitingCalls::append(const Call& call) {
    calls.push_back(call);
    if (call.kind == Kind::move) {
        lastMoves[call.pointerId] = calls.size() - 1;
    } else {
        // A later move must not be folded into one from before this call, or it would be played
        // too early.
        std::ranges::fill(lastMoves, std::nullopt);
    }
}

void WaitingCalls::post(Answer answer) {
    if (!answers.empty()) {
        Run& last = answers.back();
        // Kinds are compared first, so back() is reached only when the last run is an achievement,
        // whose identifier is then the last one.
        const bool isSame = last.kind == answer.kind && last.number == answer.number &&
                            last.percent == answer.percent &&
                            (answer.kind != Answer::Kind::achievement || achievements.back() == answer.text);
        if (isSame && last.count < kLongestRun) {
            ++last.count;
            return;
        }
    }
    answers.push_back({.kind = answer.kind, .count = 1, .number = answer.number, .percent = answer.percent});
    if (answer.kind == Answer::Kind::achievement) achievements.push_back(std::move(answer.text));
}

WaitingCalls::Taken WaitingCalls::take(std::size_t mostAnswers) {
    Taken taken{.calls = std::exchange(calls, {}), .answers = {}};
    // The noted places belong to the queue just taken.
    std::ranges::fill(lastMoves, std::nullopt);

    // With runs of 3 and 5 and room for 4, it gives 3 and 1, and a run of 4 stays at the front.
    for (std::size_t left = mostAnswers; left > 0 && !answers.empty();) {
        Run& run = answers.front();
        const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(run.count, left));
        taken.answers.push_back({.answer = toAnswer(run), .count = count});
        left -= count;
        run.count -= count;
        if (run.count > 0) break;
        if (run.kind == Answer::Kind::achievement) achievements.pop_front();
        answers.pop_front();
    }
    return taken;
}

Answer WaitingCalls::toAnswer(const Run& run) const {
    return {.kind = run.kind,
            .number = run.number,
            .percent = run.percent,
            .text = run.kind == Answer::Kind::achievement ? achievements.front() : std::string()};
}
