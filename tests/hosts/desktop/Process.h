// A shell command that runs beside a test, and is stopped at the latest when the test ends; for the
// tests of the real program, which alone run in real time.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>

class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void send(int signal) const;

    // The exit code; -1 when a signal ended it.
    int wait();
    // The signal that ended it, once it has been waited for; 0 for none.
    int getEndingSignal() const { return WIFSIGNALED(status) ? WTERMSIG(status) : 0; }

private:
    pid_t id = 0;
    int status = 0;
};

// Asks every 50 ms; false once the patience has run out.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::seconds patience = std::chrono::seconds(60));
