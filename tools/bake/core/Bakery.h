// Runs the jobs that write the resource folders: in parallel, and only those whose inputs changed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Problems.h"

namespace bake {

// What a running job writes through, so that its files can be removed once nothing makes them.
class Output {
public:
    Output(std::string folder, Problems& problems) : folder(std::move(folder)), problems(problems) {}

    // `path` is relative to the resource folder: "app_xml/m1_001.xml".
    bool write(const std::string& path, std::string_view bytes);
    // Reports a fault; the job then runs again in the next bake. Always returns false.
    bool fail(const Place& place, const std::string& reason);

    const std::string& getFolder() const { return folder; }
    const std::vector<std::string>& getPaths() const { return paths; }
    bool getHasFailed() const { return hasFailed; }

private:
    std::string folder;
    Problems& problems;
    std::vector<std::string> paths;
    bool hasFailed = false;
};

struct Job {
    std::string name;  // Unique; what --only matches.
    Place source;
    // Everything that the result depends on, apart from the baker itself.
    std::string inputs;
    std::function<void(Output&)> run;  // Called on any thread.
    bool isLate = false;               // Reads what other jobs wrote, so waits until all are up to date.
};

class Bakery {
public:
    struct Options {
        std::string contentFolder;
        std::string resourceFolder;
        std::string only;     // When not empty, only jobs whose name contains it run.
        int threadCount = 0;  // 0 is one a core.
        std::function<void(size_t done, size_t total)> onProgress;
    };

    explicit Bakery(Options options) : options(std::move(options)) {}

    const std::string& getContentFolder() const { return options.contentFolder; }
    Problems& getProblems() { return problems; }

    void add(Job job);
    // A job for a file that is cheap to work out; it is written only when `bytes` changed.
    void addFile(const std::string& path, std::string bytes, const Place& source = {});

    // False when any problem was reported, before or during the run. Sound jobs run all the same.
    bool run();
    size_t getRunCount() const { return runCount; }

private:
    Options options;
    Problems problems;
    std::vector<Job> jobs;
    size_t runCount = 0;
};

}  // namespace bake
