#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/SpareTimeWork.h"
#include "engine/render/gl/DecodedAhead.h"
#include "engine/render/gl/PictureDecoder.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using namespace std::chrono_literals;

TEST(ReadAheadTest, EachPieceIsLoggedWhenItIsTakenAndNotBefore) {
    LogRecorder log;
    engine::ReadAhead<int> ahead("test");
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
    engine::ReadAhead<int> ahead("test");
    ahead.add("first", [] { return 1; });
    EXPECT_EQ(ahead.take("first"), 1);
    ahead.add("second", [] { return 2; });
    EXPECT_EQ(ahead.take("second"), 2);
}

// A quit need not wait for every picture of the scene to come: a decoder that goes finishes only those
// that its two threads have begun, and the tickets of the rest are done and give nothing.
TEST(PictureDecoderTest, ItsEndDropsThePicturesStillQueued) {
    constexpr int kPictures = 40;
    const TemporaryFolder folder;
    const std::string path = folder.writePicture("large.png", 2048, 2048);
    std::vector<engine::PictureDecoder::Ticket> tickets;
    {
        engine::PictureDecoder decoder;
        for (int picture = 0; picture < kPictures; ++picture) tickets.push_back(decoder.start(path, 2048));
    }
    int decoded = 0;
    for (const auto& ticket : tickets) {
        ASSERT_NE(ticket, nullptr);
        ASSERT_TRUE(engine::PictureDecoder::getIsDone(ticket));
        if (engine::PictureDecoder::take(ticket)) ++decoded;
    }
    EXPECT_LT(decoded, kPictures / 2);
}

// A texture that goes cancels its picture, though a copy of its ticket may still be held elsewhere: the
// pictures that no thread has begun are dropped, and taking them gives nothing at once.
TEST(PictureDecoderTest, ACancelledPictureIsNotDecodedThoughItsTicketIsHeldElsewhere) {
    constexpr int kPictures = 40;
    const TemporaryFolder folder;
    const std::string path = folder.writePicture("large.png", 2048, 2048);
    engine::PictureDecoder decoder;
    std::vector<engine::PictureDecoder::Ticket> tickets;
    for (int picture = 0; picture < kPictures; ++picture) {
        tickets.push_back(decoder.start(path, 2048));
        ASSERT_NE(tickets.back(), nullptr);
        engine::PictureDecoder::cancel(tickets.back());
    }
    int decoded = 0;
    for (const auto& ticket : tickets) {
        if (engine::PictureDecoder::take(ticket)) ++decoded;
    }
    EXPECT_LT(decoded, kPictures / 2);
    const engine::PictureDecoder::Ticket wanted = decoder.start(path, 2048);
    EXPECT_TRUE(engine::PictureDecoder::take(wanted)) << "the threads go on with what is not cancelled";
}

// The thread that reads ahead decodes pictures for the drawing thread, which takes each once, as it comes: a
// file that fails is taken as none, and a path never decoded ahead is left for the renderer to load.
TEST(DecodedAheadTest, TheDrawingThreadTakesEachPictureOnceAsItComes) {
    const TemporaryFolder folder;
    const std::string picture = folder.writePicture("picture.png", 30, 20);
    const std::string broken = folder.write("broken.png", "not a picture");
    engine::DecodedAhead ahead;
    std::jthread reader([&] {
        ahead.decode(broken);
        ahead.decode(picture);
    });
    std::optional<std::optional<engine::Bitmap>> taken;
    while (!taken) taken = ahead.take(picture);
    ASSERT_TRUE(taken->has_value());
    EXPECT_EQ((*taken)->width, 30);
    EXPECT_EQ((*taken)->height, 20);
    EXPECT_EQ((*taken)->pixels.size(), 30U * 20U);
    EXPECT_FALSE(ahead.take(picture).has_value()) << "taken once";

    reader.join();
    const auto failed = ahead.take(broken);
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->has_value());
    EXPECT_FALSE(ahead.take(folder.pathOf("never.png")).has_value());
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
