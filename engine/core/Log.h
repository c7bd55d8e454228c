// The log: one line a message, on standard error unless a sink takes it. Safe on any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

// Debug lines reach only a sink. An error is something that the game survives but should not meet.
enum class LogLevel { debug, info, error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// An empty sink gives the log back to standard error.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

// For a fault that would otherwise be logged on every tick: the same line is written only once.
void logErrorOnce(std::string_view line);

// An assertion that logs the complaint and goes on. Returns the condition.
bool check(bool condition, std::string_view complaint);

// What a piece of work logged on a thread of its own, held back for the thread that takes its result to
// write in its turn, so that the log tells what each step found in the order of the steps.
class HeldLog {
public:
    // Writes the lines, each as it would have been written then; a line logged once is written only if
    // it has not been since.
    void write() const;

private:
    struct Line {
        LogLevel level;
        std::string text;
        bool isOnce;
    };

    friend class LogHolder;
    std::vector<Line> lines;
};

// While it lives, what its thread logs goes into the held log instead.
class LogHolder {
public:
    explicit LogHolder(HeldLog& log);
    LogHolder(const LogHolder&) = delete;
    LogHolder& operator=(const LogHolder&) = delete;
    ~LogHolder();

    void hold(LogLevel level, std::string_view line, bool isOnce) {
        log.lines.push_back({level, std::string(line), isOnce});
    }

private:
    HeldLog& log;
    LogHolder* outer;
};

}  // namespace engine
