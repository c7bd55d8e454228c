// Work for loads to come, done in order on a thread of its own while a scene shows. Each piece's result
// waits there for its load to take it, and so does what the piece logged, which is written as it is
// taken: the log tells what each load found in the loads' order, as if each had read its file then.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace engine {

template <class Result>
class ReadAhead {
public:
    // The thread's name, for as long as it runs.
    explicit ReadAhead(std::string threadName) : threadName(std::move(threadName)) {}
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() { end(); }

    // After the pieces added before it. The work must be safe on any thread.
    void add(std::string name, std::function<Result()> work) {
        std::packaged_task<Done()> task([work = std::move(work)] {
            Done done;
            {
                const LogHolder holder(done.log);
                done.result = work();
            }
            return done;
        });
        pieces.insert_or_assign(std::move(name), task.get_future());
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(task));
        if (std::exchange(isRunning, true)) return;
        // The thread before has found the queue empty and is on its way out.
        if (worker.joinable()) worker.join();
        worker = startThread(threadName, [this] { runQueued(); });
    }

    // Waits for the piece being done, drops those that have not begun and forgets every result, so that
    // the thread has ended once it returns. Loads to come read their files then. More may be added after.
    void end() {
        {
            const std::scoped_lock lock(mutex);
            queue.clear();
        }
        if (worker.joinable()) worker.join();
        pieces.clear();
    }

    // Waits for the piece if it is not done, writes what it logged and hands its result over. None when
    // no piece of that name is waiting.
    std::optional<Result> take(std::string_view name) {
        const auto found = pieces.find(name);
        if (found == pieces.end()) return std::nullopt;
        Done done = found->second.get();
        pieces.erase(found);
        // With nothing left to do, the thread is on its way out; joined now, it is not left behind in a
        // reader that lives as long as the process.
        if (pieces.empty() && worker.joinable()) worker.join();
        done.log.write();
        return std::move(done.result);
    }

private:
    struct Done {
        Result result{};
        HeldLog log;
    };

    void runQueued() {
        for (;;) {
            std::packaged_task<Done()> task;
            {
                const std::scoped_lock lock(mutex);
                if (queue.empty()) {
                    isRunning = false;
                    return;
                }
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
        }
    }

    std::string threadName;
    std::map<std::string, std::future<Done>, std::less<>> pieces;  // Of the thread that adds and takes.
    std::mutex mutex;
    std::deque<std::packaged_task<Done()>> queue;  // Guarded by the mutex, and so is isRunning.
    bool isRunning = false;
    std::jthread worker;  // Last, so that it is joined before the rest goes.
};

}  // namespace engine
