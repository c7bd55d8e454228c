/*
 * Sends each line to the calling thread's holder if it has one, else to the sink, else to standard
 * error, which gets no debug lines. Held lines come back through the same functions when written,
 * so only then does writtenOnce filter repeats.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

struct LogState {
    // Recursive, as logErrorOnce calls writeLog with the lock held, and a sink may itself log.
    std::recursive_mutex mutex;
    LogSink sink;
    std::set<std::string, std::less<>> writtenOnce;
};

LogState& logState() {
    static auto* state = new LogState;
    return *state;
}

thread_local LogHolder* holder = nullptr;

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(logState().mutex);
    logState().sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    if (holder) {
        holder->hold(level, line, false);
        return;
    }
    const std::scoped_lock lock(logState().mutex);
    if (logState().sink) {
        logState().sink(level, line);
    } else if (level != LogLevel::debug) {
        // The view need not end in a null, so its length bounds the print.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void logErrorOnce(std::string_view line) {
    if (holder) {
        holder->hold(LogLevel::error, line, true);
        return;
    }
    const std::scoped_lock lock(logState().mutex);
    if (logState().writtenOnce.emplace(line).second) writeLog(LogLevel::error, line);
}

bool check(bool condition, std::string_view complaint) {
    if (!condition) writeLog(LogLevel::error, complaint);
    return condition;
}

void HeldLog::write() const {
    for (const Line& line : lines) {
        if (line.isOnce) {
            logErrorOnce(line.text);
        } else {
            writeLog(line.level, line.text);
        }
    }
}

// Holders nest: the newest takes the lines, and its destructor brings back the outer one, so they
// must end in reverse order.
LogHolder::LogHolder(HeldLog& log) : log(log), outer(std::exchange(holder, this)) {}

LogHolder::~LogHolder() {
    holder = outer;
}

}  // namespace engine
