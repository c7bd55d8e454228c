#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/SpareTimeWork.h"
#include "support/LogRecorder.h"

using testing::ElementsAre;
using namespace std::chrono_literals;

TEST(ReadAheadTest, EachPieceIsLoggedWhenItIsTakenAndNotBefore) {
    LogRecorder log;
    engine::ReadAhead<int> ahead;
    for (const int piece : {1, 2}) {
        ahead.add(fmt::format("piece {}", piece), [piece] {
            engine::logError("piece {} found a fault", piece);
            engine::logErrorOnce("a fault told once");
            return piece * 10;
        });
    }
    ahead.add("quiet", [] { return 30; });
    EXPECT_EQ(ahead.take("quiet"), 30);  // By then the pieces before it are done too.
    engine::logError("the drawing thread's own");

    EXPECT_EQ(ahead.take("piece 2"), 20);
    EXPECT_EQ(ahead.take("piece 1"), 10);
    EXPECT_EQ(ahead.take("piece 1"), std::nullopt);
    EXPECT_EQ(ahead.take("never added"), std::nullopt);
    EXPECT_THAT(log.getErrors(), ElementsAre("the drawing thread's own", "piece 2 found a fault",
                                             "a fault told once", "piece 1 found a fault"));
}

TEST(ReadAheadTest, PiecesAddedAfterTheThreadHasEndedGetOneOfTheirOwn) {
    engine::ReadAhead<int> ahead;
    ahead.add("first", [] { return 1; });
    EXPECT_EQ(ahead.take("first"), 1);
    ahead.add("second", [] { return 2; });
    EXPECT_EQ(ahead.take("second"), 2);
}

TEST(SpareTimeWorkTest, ItRunsOnceAskedInAFrameThatLeavesTheTimeItTook) {
    int runs = 0;
    engine::SpareTimeWork work([&runs] { ++runs; }, 4ms);
    work.offer(1s);
    EXPECT_EQ(runs, 0) << "not asked for";

    work.ask();
    work.offer(3ms);
    EXPECT_EQ(runs, 0) << "the frame leaves less than the first guess";
    work.offer(4ms);
    EXPECT_EQ(runs, 1);
    work.offer(1s);
    EXPECT_EQ(runs, 1) << "once for each time it is asked";

    work.ask();
    work.offer(1ms);  // Far more than it took the first time.
    EXPECT_EQ(runs, 2);
}

TEST(SpareTimeWorkTest, BusyFramesDelayItButDoNotStopIt) {
    int runs = 0;
    engine::SpareTimeWork work([&runs] { ++runs; }, 4ms);
    work.ask();
    for (int frame = 1; frame < engine::SpareTimeWork::kMostRefusals; ++frame) work.offer(-2ms);
    EXPECT_EQ(runs, 0);
    work.offer(-2ms);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(work.getIsAsked());
}
