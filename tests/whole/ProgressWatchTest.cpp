#include <gtest/gtest-spi.h>

#include "data/StoredKey.h"
#include "engine/io/Preferences.h"
#include "support/GameTest.h"
#include "whole/ProgressWatch.h"

namespace {

class ProgressWatchTest : public GameTest {
protected:
    void SetUp() override {
        engine::preferences().open(saveFile);
        GameTest::SetUp();
        runFor(1);
    }

    // As the end of a round does: the write-out follows a tenth of a second later.
    static void earnIvory() {
        data().getInventoryData()->addIvory(10);
        data().saveInventoryData();
    }

    const std::string saveFile = folder.pathOf("progress.txt");
};

}  // namespace

// The storm looks after each deed, and one deed may last many seconds: a look may find a save on its way
// to the disk each time, though each of them reached it in time.
TEST_F(ProgressWatchTest, SavesOnTheirWayAtLooksSecondsApartAreNoSaveLeftBehind) {
    ProgressWatch watch(saveFile);
    earnIvory();
    watch.look(getTicksRun());
    runFor(5);
    earnIvory();
    watch.look(getTicksRun());
    runFor(1);
    watch.look(getTicksRun());
}

// Put into the store, but never written out.
TEST_F(ProgressWatchTest, ASaveThatNeverReachesTheDiskIsCaught) {
    ProgressWatch watch(saveFile);
    data().getInventoryData()->addIvory(10);
    engine::preferences().setString(StoredKey::inventory, data().getInventoryData()->getEncodeData());
    watch.look(getTicksRun());
    runFor(5);
    EXPECT_NONFATAL_FAILURE(watch.look(getTicksRun()), "the disk holds an older save");
}
