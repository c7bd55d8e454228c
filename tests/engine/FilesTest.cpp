/*
 * Writes small files into a test folder and checks what the engine's readers make of them: search
 * paths, pictures, frame sheets, XML and leading numbers. Faulty files are judged by what the call
 * returns and by the exact list of logged errors, so a repeated message fails a test too.
 */
#include "engine/io/Files.h"

#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/io/Xml.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

using FilesTest = EngineTest;

TEST_F(FilesTest, TheFirstSearchPathWithTheNameWins) {
    folder.write("near/@both.txt", "near");
    folder.write("far/@both.txt", "far");
    folder.write("far/only.txt", "only");
    engine::files().setSearchPaths({"near", "far"});
    EXPECT_EQ(engine::files().read("@both.txt"), "near");
    EXPECT_EQ(engine::files().read("only.txt"), "only");
    // The name is matched whole: without its @ the file is not found in either folder.
    EXPECT_EQ(engine::files().read("both.txt"), std::nullopt);
    engine::files().setSearchPaths({"far"});
    EXPECT_EQ(engine::files().read("@both.txt"), "far");
}

TEST_F(FilesTest, WhatIsMissingOrDamagedIsLoggedOnceByName) {
    // The PNG signature breaks off after four of its eight bytes. The hex escape ends at P, which
    // is no hex digit.
    folder.write("torn.png", "\x89PNG");
    folder.writePictureClaiming("huge.png", 16384, 16384);
    // The list below has one message for each kind of fault, so the second round must add none.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(engine::Sprite::create("gone.png"), nullptr);
        EXPECT_EQ(engine::Sprite::create("torn.png"), nullptr);
        EXPECT_EQ(engine::Sprite::create("huge.png"), nullptr);
        EXPECT_EQ(engine::Sprite::create(engine::frameCache().find("frame")), nullptr);
        engine::audio().playEffect("gone.wav", 1);
    }
    EXPECT_THAT(log.getErrors(), ElementsAre("Missing picture: gone.png", "Damaged picture: torn.png",
                                             "Damaged picture: huge.png", "Invalid spriteFrameName: frame",
                                             "Missing sound: gone.wav"));
    EXPECT_TRUE(sound.effects.empty());
}

TEST_F(FilesTest, OnlyUnusedTexturesAreDropped) {
    folder.writePicture("used.png", 2, 2);
    folder.writePicture("idle.png", 2, 2);
    engine::textureCache().load("idle.png");
    show(engine::Sprite::create("used.png"));
    engine::textureCache().removeUnused();
    EXPECT_TRUE(engine::textureCache().getIsLoaded("used.png"));
    EXPECT_FALSE(engine::textureCache().getIsLoaded("idle.png"));
}

TEST_F(FilesTest, ASheetGivesTrimmedFramesTheirFullSizeAndLeavesOutThoseBeyondIt) {
    engine::director().setContentScale(2);
    folder.writePicture("@sheet.png", 100, 50);
    std::string fields;
    for (const auto& [key, value] : {std::pair{"x", "50"},
                                     {"y", "10"},
                                     {"width", "20"},
                                     {"height", "10"},
                                     {"left", "4"},
                                     {"top", "6"},
                                     {"sourceWidth", "40"},
                                     {"sourceHeight", "30"}}) {
        fields += std::string("<key>") + key + "</key> <integer>" + value + "</integer>\n";
    }
    // x 90 + width 20 = 110, past the sheet's width of 100 pixels, so this frame is refused.
    const std::string beyond =
        "<key>x</key><integer>90</integer><key>width</key><integer>20</integer>"
        "<key>sourceWidth</key><integer>20</integer>";
    folder.write("@sheet.plist",
                 "<plist><dict><key>frames</key><dict><key>@a.png</key><dict>" + fields +
                     "</dict>\n<key>@b.png</key><dict>" + beyond +
                     "</dict></dict><key>image</key><string>@sheet.png</string></dict></plist>");
    // Read in its turn, and read ahead on a thread before it.
    for (const bool isReadAhead : {false, true}) {
        SCOPED_TRACE(isReadAhead ? "read ahead" : "read in its turn");
        if (isReadAhead) engine::frameCache().prepareSheet("@sheet.plist");
        engine::frameCache().addSheet("@sheet.plist");
        EXPECT_FALSE(engine::frameCache().contains("@b.png"));

        const engine::SpriteFrame* frame = engine::frameCache().find("@a.png");
        ASSERT_NE(frame, nullptr);
        // The untrimmed 40 x 30 pixels, halved by the content scale of 2.
        EXPECT_EQ(frame->getSize(), engine::Size(20, 15));
        // In points from the bottom left: 4 / 2 = 2 across, and 15 - 6 / 2 - 10 / 2 = 7 up, as top
        // counts from the upper edge.
        EXPECT_THAT(frame->getDrawnRect(), IsNear({2, 7, 10, 5}));
        // Fractions of the 100 x 50 picture: 50 / 100, 10 / 50, 20 / 100 and 10 / 50.
        EXPECT_THAT(frame->getTexelRect(), IsNear({0.5F, 0.2F, 0.2F, 0.2F}));
        // Dropping the sheet makes the next round read it afresh, which is why the error comes
        // twice.
        engine::frameCache().removeSheet("@sheet.plist");
        EXPECT_FALSE(engine::frameCache().contains("@a.png"));
    }
    const auto outside = HasSubstr("@sheet.plist:10: the frame @b.png");
    EXPECT_THAT(log.getErrors(), ElementsAre(outside, outside));
}

TEST_F(FilesTest, XmlTextArrivesWholeAndAnErrorNamesItsLine) {
    struct : engine::XmlHandler {
        void onElementStart(std::string_view name,
                            std::span<const engine::XmlAttribute> attributes) override {
            events.push_back(std::string(name) +
                             (attributes.empty() ? "" : std::string(attributes[0].value)));
        }
        void onElementEnd(std::string_view /*name*/) override { events.emplace_back("end"); }
        void onText(std::string_view text) override { events.emplace_back(text); }
        std::vector<std::string> events;
    } handler;
    folder.write("bad.xml", "<a n='1'>one\n&amp; two<b/></c>");
    EXPECT_FALSE(engine::parseXmlFile("bad.xml", handler));
    EXPECT_THAT(handler.events, ElementsAre("a1", "one\n& two", "b", "end"));
    EXPECT_THAT(log.getErrors(), ElementsAre(HasSubstr("bad.xml:2:")));
}

TEST(TextTest, TheLeadingNumberIsRead) {
    EXPECT_EQ(engine::parseInt(" +12px"), 12);
    // Too large for a 32-bit int, which gives 0 rather than the nearest limit.
    EXPECT_EQ(engine::parseInt("99999999999"), 0);
    // The exponent counts and the comma ends the number: -1.5 x 10 = -15.
    EXPECT_EQ(engine::parseFloat("-1.5e1,3"), -15);
    EXPECT_EQ(engine::parseFloat("nan"), 0);
    EXPECT_EQ(engine::parseFloat(""), 0);
}
