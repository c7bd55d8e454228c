/*
 * Checks that a save folder lets in one run at a time, whatever the folder's mode, and that a
 * plain file is never taken for one. Most tests put two locks into this one process and compare
 * what each take returns. The last race needs real processes, so startAtOnce forks them, holds
 * them at one pipe, collects their outcomes through a second and lets them go with a third.
 */
#include "hosts/desktop/SaveFolderLock.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/EngineTest.h"
#include "support/Unprivileged.h"

namespace {

using Outcome = SaveFolderLock::Outcome;

class SaveFolderLockTest : public EngineTest {
protected:
    // Set to the mode for everybody, so that it binds whoever the test acts as.
    std::string makeFolder(const std::string& name, mode_t mode) const {
        const std::string path = folder.pathOf(name);
        std::filesystem::create_directories(path);
        // The umask cuts the mode of a newly made folder but not that of chmod, so 0777 arrives
        // whole.
        chmod(path.c_str(), mode);
        return path;
    }
};

// A lock belongs to what was opened, so two in one process meet as two runs do.
TEST_F(SaveFolderLockTest, HoldsOnEveryFolderThatTheGameCanSaveInto) {
    // 0333 allows writing but no listing, 0555 the reverse, and 0111 neither, which is the one
    // mode where no lock is to be had. In the rows whose mode changes, the second run has other
    // rights than the first had and must still meet its lock.
    const struct {
        const char* name;
        mode_t first;
        mode_t second;
        Outcome firstOutcome;
        Outcome secondOutcome;
    } cases[] = {
        {"open", 0777, 0777, Outcome::taken, Outcome::held},
        {"not readable", 0333, 0333, Outcome::taken, Outcome::held},
        {"read-only", 0555, 0555, Outcome::taken, Outcome::held},
        {"made unreadable between the runs", 0777, 0333, Outcome::taken, Outcome::held},
        {"made readable between the runs", 0333, 0777, Outcome::taken, Outcome::held},
        {"made read-only between the runs", 0777, 0555, Outcome::taken, Outcome::held},
        {"only searchable", 0111, 0111, Outcome::unsaveable, Outcome::unsaveable},
    };
    for (const auto& [name, first, second, firstOutcome, secondOutcome] : cases) {
        const std::string saves = makeFolder(name, first);
        // Both locks live outside the block below, so the first is still held when the second run
        // tries.
        SaveFolderLock firstRun;
        SaveFolderLock secondRun;
        {
            // Root passes over mode bits, so the rows mean something only under an ordinary user.
            // The block ends before the next chmod, which needs the folder's owner or root.
            const Unprivileged withoutRights(folder);
            if (!withoutRights.getIsReady()) GTEST_SKIP() << "Root cannot step down here";
            EXPECT_EQ(firstRun.take(saves), firstOutcome) << name;
        }
        chmod(saves.c_str(), second);
        const Unprivileged withoutRights(folder);
        EXPECT_EQ(secondRun.take(saves), secondOutcome) << name;
    }
}

TEST_F(SaveFolderLockTest, IsFreeOnceTheFirstRunHasGone) {
    const std::string saves = makeFolder("saves", 0777);
    // Outlives the first run and tries twice, so a refused take must leave the lock fit for
    // another.
    SaveFolderLock secondRun;
    {
        SaveFolderLock firstRun;
        ASSERT_EQ(firstRun.take(saves), Outcome::taken);
        EXPECT_EQ(secondRun.take(saves), Outcome::held);
    }
    EXPECT_EQ(secondRun.take(saves), Outcome::taken);
}

// Each run in a process of its own, both let go at once. Each holds what it took until every run has told
// its outcome, however late the system lets one of them start.
std::vector<Outcome> startAtOnce(const std::string& saves, int runs) {
    int gate[2];
    int told[2];
    int end[2];
    if (pipe(gate) != 0 || pipe(told) != 0 || pipe(end) != 0) return {};
    for (int run = 0; run < runs; ++run) {
        if (fork() != 0) continue;
        // A pipe reports its end only when no process has its writing end open, so each child
        // closes its own copies of gate and end, or it would wait for itself.
        close(gate[1]);
        close(told[0]);
        close(end[1]);
        char ignored = 0;
        [[maybe_unused]] const auto opened = read(gate[0], &ignored, 1);
        SaveFolderLock lock;
        const auto outcome = static_cast<char>(lock.take(saves));
        [[maybe_unused]] const auto written = write(told[1], &outcome, 1);
        [[maybe_unused]] const auto ended = read(end[0], &ignored, 1);
        // Leaves without destructors or the flushing of output buffers copied from the parent, so
        // the lock goes only with the process.
        _exit(0);
    }
    for (const int unused : {gate[0], told[1], end[0]}) close(unused);
    // No byte is sent: closing the last writing end wakes all waiting children together.
    close(gate[1]);
    std::vector<Outcome> outcomes;
    // Outcomes arrive in the order in which the children tell them, so an index here names no
    // particular run.
    for (char outcome = 0; std::ssize(outcomes) < runs && read(told[0], &outcome, 1) == 1;)
        outcomes.push_back(static_cast<Outcome>(outcome));
    close(told[0]);
    close(end[1]);
    // Collects the children until none is left, so that none is still at work when the next pair
    // starts.
    while (wait(nullptr) > 0) {
    }
    return outcomes;
}

}  // namespace

TEST_F(SaveFolderLockTest, OfTwoRunsStartedAtOnceExactlyOnePlays) {
    constexpr int kPairs = 100;
    int pairsWithoutOnePlaying = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        // The folder is not made beforehand, so the two runs race to create it as well as to lock
        // it. An empty answer, after a failed pipe, counts against the pair.
        const std::vector<Outcome> outcomes = startAtOnce(folder.pathOf("saves" + std::to_string(pair)), 2);
        if (std::ranges::count(outcomes, Outcome::taken) != 1 ||
            std::ranges::count(outcomes, Outcome::held) != 1)
            ++pairsWithoutOnePlaying;
    }
    EXPECT_EQ(pairsWithoutOnePlaying, 0);
}

// Whatever its mode: a file that could be written would otherwise be taken for a folder that cannot.
TEST_F(SaveFolderLockTest, AFileIsNoFolderToSaveIn) {
    for (const mode_t mode : {0644, 0755, 0000}) {
        const std::string file = folder.write("file" + std::to_string(mode), "not a folder");
        chmod(file.c_str(), mode);
        // The second path leads through the file, and has to give the same outcome and problem as
        // the file itself.
        for (const std::string& saves : {file, file + "/saves"}) {
            SaveFolderLock lock;
            EXPECT_EQ(lock.take(saves), Outcome::notFolder) << saves << " " << mode;
            EXPECT_EQ(lock.getProblem(), std::errc::not_a_directory);
        }
    }
    SaveFolderLock lock;
    EXPECT_EQ(lock.take(folder.pathOf("new/saves")), Outcome::taken);
    EXPECT_TRUE(std::filesystem::is_directory(folder.pathOf("new/saves")));
}
