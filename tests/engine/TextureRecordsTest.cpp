#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/render/gl/TextureRecords.h"

namespace {

using engine::TextureId;
using engine::TextureRecords;

constexpr engine::Rgba kRed{255, 0, 0, 255};
constexpr engine::Rgba kBlue{0, 0, 255, 255};
constexpr engine::Rgba kClear{0, 0, 0, 0};

// Each texture made again is named after its clear colour's red and blue, so that a drawing's replay
// tells what each of its batches shows.
class TextureRecordsTest : public testing::Test {
protected:
    TextureId drawn(engine::Rgba clearColour, const std::vector<TextureId>& shown = {}) {
        const TextureId id = records.add({.width = 1, .height = 1});
        records.beginDrawing(id, clearColour);
        for (const TextureId each : shown) records.addBatch(id, {.texture = each}, quad);
        return id;
    }

    struct Replay {
        unsigned name;
        std::vector<unsigned> shown;
        bool operator==(const Replay&) const = default;
    };

    std::vector<Replay> remakeAll() {
        std::vector<Replay> replays;
        unmade = 0;
        records.remakeAll(
            [](TextureRecords::Record& record) {
                const auto& drawing = std::get<TextureRecords::Drawing>(record.source);
                record.name = 1 + drawing.clearColour.r + drawing.clearColour.b * 1000;
            },
            [&](TextureId, const TextureRecords::Record& record) {
                Replay replay{record.name, {}};
                for (const auto& step : std::get<TextureRecords::Drawing>(record.source).steps)
                    replay.shown.push_back(
                        records.nameOf(std::get<TextureRecords::Batch>(step).state.texture));
                replays.push_back(replay);
            },
            [&](TextureRecords::Record& record) {
                record.name = 0;
                ++unmade;
            });
        return replays;
    }

    static constexpr unsigned kRedName = 256;
    static constexpr unsigned kBlueName = 255001;
    static constexpr unsigned kClearName = 1;

    TextureRecords records;
    std::vector<engine::Vertex> quad{6};
    int unmade = 0;
};

}  // namespace

// A drawing shows what a texture was when it was drawn, even once that texture is drawn again or
// destroyed, and each drawing is made again after those it shows.
TEST_F(TextureRecordsTest, ADrawingShowsWhatItShowedThroughARedrawAndADestroy) {
    const TextureId shown = drawn(kRed);
    const TextureId first = drawn(kClear, {shown});
    records.beginDrawing(shown, kBlue);
    const TextureId second = drawn(kClear, {shown, shown});
    records.remove(shown);
    EXPECT_EQ(records.find(shown), nullptr);

    EXPECT_EQ(remakeAll(), (std::vector<Replay>{{kRedName, {}},
                                                {kClearName, {kRedName}},
                                                {kBlueName, {}},
                                                {kClearName, {kBlueName, kBlueName}}}));
    EXPECT_EQ(unmade, 2);

    // What no drawing shows any more is forgotten with the last that showed it.
    records.remove(second);
    EXPECT_EQ(remakeAll().size(), 2U);
    EXPECT_EQ(unmade, 1);
    records.remove(first);
    EXPECT_TRUE(remakeAll().empty());
    EXPECT_EQ(unmade, 0);
}

// A texture that is destroyed while no drawing shows it, or drawn again, leaves nothing behind.
TEST_F(TextureRecordsTest, WhatNoDrawingShowsIsNotKept) {
    const TextureId alone = drawn(kRed);
    records.beginDrawing(alone, kBlue);
    EXPECT_EQ(remakeAll(), (std::vector<Replay>{{kBlueName, {}}}));
    records.remove(alone);
    EXPECT_TRUE(remakeAll().empty());
    EXPECT_EQ(unmade, 0);
}
