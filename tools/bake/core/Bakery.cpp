/*
 * Collects jobs and runs those that are due. `add` turns a job's inputs into a fingerprint,
 * `schedule` compares it with the ledger, and `run` works through the early jobs, then the late
 * ones, and records the files of each. Worker threads share the ledger and the counts under one
 * lock.
 */
#include "bake/core/Bakery.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "bake/core/Ledger.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// Each thread takes the next index until none is left, so a slow job holds up only its own thread.
// Returns when all jobs are done, as the threads join when `threads` is destroyed.
void runInParallel(const std::vector<const Job*>& jobs, int threadCount,
                   const std::function<void(const Job&)>& run) {
    // `hardware_concurrency` may answer 0 when it cannot tell.
    if (threadCount <= 0) threadCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::atomic<size_t> next = 0;
    // Declared after `next`, so that the threads are joined before the counter they use goes away.
    std::vector<std::jthread> threads(threadCount);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < jobs.size(); index = next++) run(*jobs[index]);
        });
    }
}

// The jobs of one bake, sorted by when they run.
struct Schedule {
    // Holds the jobs that are up to date as well, since `forgetAllBut` drops every job not named
    // here.
    std::set<std::string> names;
    std::vector<const Job*> early;
    std::vector<const Job*> late;
};

Schedule schedule(const std::vector<Job>& jobs, const std::string& only, Ledger& ledger, Problems& problems) {
    Schedule result;
    bool isAnyLeftOut = false;
    for (const Job& job : jobs) {
        if (!result.names.insert(job.name).second) {
            const Place& first = std::ranges::find(jobs, job.name, &Job::name)->source;
            problems.report(job.source,
                            fmt::format("\"{}\" is also made at {}:{}", job.name, first.file, first.line));
        } else if (!ledger.getIsUpToDate(job.name, job.inputs)) {
            // Also done for a job that `only` leaves out, so that it is still due in the next
            // bake.
            ledger.invalidate(job.name);
            if (job.isLate) {
                result.late.push_back(&job);
            } else if (job.name.find(only) != std::string::npos) {
                // An empty `only` is found in every name, so it leaves nothing out.
                result.early.push_back(&job);
            } else {
                isAnyLeftOut = true;
            }
        }
    }
    // A due job that was left out has old files, which a late job might read.
    if (isAnyLeftOut) result.late.clear();
    return result;
}

}  // namespace

bool Output::write(const std::string& path, std::string_view bytes) {
    // Noted before the write, so that the ledger knows the file even if writing fails.
    paths.push_back(path);
    const std::string fullPath = folder + "/" + path;
    return writeFile(fullPath, bytes) || fail({fullPath}, "cannot be written");
}

bool Output::fail(const Place& place, const std::string& reason) {
    hasFailed = true;
    return problems.report(place, reason);
}

void Bakery::add(Job job) {
    // A changed baker may write any file differently.
    static const std::string program = digest(readFile("/proc/self/exe").value_or(""));
    job.inputs = digest(program + job.inputs);
    jobs.push_back(std::move(job));
}

void Bakery::addFile(const std::string& path, std::string bytes, const Place& source) {
    // The digest must be taken before the next line moves `bytes` away.
    Job job{.name = path, .source = source, .inputs = digest(bytes)};
    job.run = [path, bytes = std::move(bytes)](Output& output) { output.write(path, bytes); };
    add(std::move(job));
}

bool Bakery::run() {
    Ledger ledger(options.resourceFolder);
    const Schedule due = schedule(jobs, options.only, ledger, problems);
    const size_t total = due.early.size() + due.late.size();
    // Saved first too, so that an interrupted bake leaves no replaced file marked as up to date.
    if (total > 0) ledger.save();

    std::mutex mutex;
    bool hasAnyFailed = false;
    const auto runJob = [&](const Job& job) {
        Output output(options.resourceFolder, problems);
        job.run(output);
        // Taken only after the job has run, so jobs overlap while the records and `onProgress`
        // calls go one at a time.
        const std::lock_guard lock(mutex);
        ledger.record(job.name, job.inputs, output.getPaths());
        if (output.getHasFailed()) {
            // Keeps the recorded paths but spoils the fingerprint, so the job runs again.
            ledger.invalidate(job.name);
            hasAnyFailed = true;
        }
        ++runCount;
        if (options.onProgress) options.onProgress(runCount, total);
    };
    runInParallel(due.early, options.threadCount, runJob);
    // Late jobs skipped here were already invalidated by `schedule`, so they remain due.
    if (!hasAnyFailed) runInParallel(due.late, options.threadCount, runJob);

    // A faulty source adds no jobs, which must not be taken to mean that its files are stale.
    if (problems.getIsEmpty()) ledger.forgetAllBut(due.names);
    if (!ledger.save()) problems.report({options.resourceFolder}, "cannot be written");
    return problems.getIsEmpty();
}

}  // namespace bake
