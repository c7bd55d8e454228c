/*
 * Runs a shell command as a child process that a test can signal and wait for, and polls for
 * conditions. A positive id marks a child not yet waited for.
 */
#include "hosts/desktop/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

Process::Process(const std::string& command) {
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ);
}

Process::~Process() {
    send(SIGTERM);
    wait();
}

void Process::send(int signal) const {
    if (id > 0) kill(id, signal);
}

int Process::wait() {
    // Clearing the id lets a second wait() return the kept status and stops send() from reaching a
    // process that has since got the same id.
    if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
