#include "hosts/desktop/SaveFolderLock.h"

#include <sys/stat.h>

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
        chmod(path.c_str(), mode);
        return path;
    }
};

// A lock belongs to what was opened, so two in one process meet as two runs do.
TEST_F(SaveFolderLockTest, HoldsOnEveryFolderThatTheGameCanSaveInto) {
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
        SaveFolderLock firstRun;
        SaveFolderLock secondRun;
        {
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
    SaveFolderLock secondRun;
    {
        SaveFolderLock firstRun;
        ASSERT_EQ(firstRun.take(saves), Outcome::taken);
        EXPECT_EQ(secondRun.take(saves), Outcome::held);
    }
    EXPECT_EQ(secondRun.take(saves), Outcome::taken);
}

}  // namespace
