/*
 * Keeps log lines in memory through a sink that points back at this object. The destructor must
 * therefore remove the sink before the members go, and the mutex covers lines logged from other
 * threads.
 */
#include "support/LogRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"

LogRecorder::LogRecorder() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        // An error goes into both lists, so count() finds it too.
        lines.emplace_back(line);
        if (level == engine::LogLevel::error) errors.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    engine::setLogSink(nullptr);
}

std::vector<std::string> LogRecorder::getErrors() const {
    const std::scoped_lock lock(mutex);
    return errors;
}

int LogRecorder::count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
