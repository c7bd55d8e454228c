// Takes the engine's log for as long as it lives.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    std::vector<std::string> getErrors() const;

    // How many lines of any level hold the text.
    int count(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
