// What other threads give the drawing thread between two of its turns: the touches, the back key and the
// app's life, in the order they came, and the app's answers, in theirs. It keeps to a bound whatever comes:
// consecutive moves of a finger wait as one, as the platform's own input delivers them; past a bound that
// no hand reaches between two frames a new touch is dropped, with the rest of its gesture, while every
// press that waits keeps its release; and equal answers in a row wait as one, with a count.
//
// The app's life and its answers are never dropped. Each answer that differs from the one before holds
// 16 bytes, and an achievement's identifier besides; each call of the app's life 16.
//
// Not thread-safe: the host posts and takes under a lock of its own, so that it decides under the same
// lock whether a call waits at all.
#pragma once

#include <bitset>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "hosts/jni/Answer.h"

class WaitingCalls {
public:
    static constexpr int kMostPointers = 32;  // Pointer ids are below this.
    // Touches that wait for a frame before new ones are dropped: ten fingers tapping for a whole second
    // give some 400, and the moves between wait as one.
    static constexpr std::size_t kMostTouches = 1024;
    // A flood ends once no touch has been dropped for this long.
    static constexpr std::chrono::seconds kQuietAfterFlood{1};

    enum class Kind : std::uint8_t { down, move, up, cancel, back, pause, resume, destroy };
    struct Call {
        Kind kind;
        int pointerId = 0;  // For a touch, from 0 to kMostPointers - 1, as the host has checked.
        float x = 0;        // Surface pixels.
        float y = 0;
    };

    // One answer, given `count` times.
    struct AnswerRun {
        Answer answer;
        std::uint32_t count;
    };

    struct Taken {
        std::deque<Call> calls;
        std::vector<AnswerRun> answers;
    };

    // True when a touch was dropped after none had been for a while: the host logs each flood once.
    bool post(const Call& call);
    void post(Answer answer);

    // Every call that waits, then no more than that many answers; the rest wait, in order.
    Taken take(std::size_t mostAnswers);

    bool getIsEmpty() const { return calls.empty() && answers.empty(); }

private:
    // An answer that waits, and how many times in a row it came. An achievement's identifier waits beside.
    struct Run {
        Answer::Kind kind;
        std::uint32_t count;
        int number;
        float percent;
    };

    bool postTouch(const Call& call);
    bool drop();
    void append(const Call& call);
    Answer toAnswer(const Run& run) const;

    std::deque<Call> calls;
    // Where each finger's last move waits in calls, while nothing but other fingers' moves came after it.
    std::optional<std::size_t> lastMoves[kMostPointers];
    std::bitset<kMostPointers> pressed;  // Went down, and its release has not yet been posted.
    std::bitset<kMostPointers> dropped;  // Went down while touches were dropped: the rest of it goes too.
    std::optional<std::chrono::steady_clock::time_point> lastDrop;

    std::deque<Run> answers;
    std::deque<std::string> achievements;  // The identifiers of the achievements' runs, in order.
};
