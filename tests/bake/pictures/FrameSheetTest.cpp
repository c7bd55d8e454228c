/*
 * Packs generated frames into a sheet, then uses only the sheet and its plist to rebuild every
 * frame and compare it with the original. A second test checks that equal frames are stored once
 * and that packing fails when the size limit is too small.
 */
#include "bake/pictures/FrameSheet.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "bake/core/Xml.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

// A 40 x 30 picture with one block of a colour of its own.
Image makeFrame(int number) {
    // Blocks are at most 25 by 18 and start at most at 10, 6, so they always fit into the frame.
    // Frame 3 has a block of 24 by 17 at 3, 3.
    Image block(3 + number * 7 % 23, 2 + number * 5 % 17);
    std::ranges::fill(block.pixels, 0xff000001 + number);
    Image frame(40, 30);
    frame.copy(block, {0, 0, block.width, block.height}, number % 11, number % 7);
    return frame;
}

// The children alternate between a key and its value, hence the steps of 2.
std::map<std::string, int> readFields(const XmlElement& dictionary) {
    std::map<std::string, int> fields;
    for (size_t index = 0; index < dictionary.children.size(); index += 2) {
        fields[dictionary.children[index].text] = std::stoi(dictionary.children[index + 1].text);
    }
    return fields;
}

TEST(FrameSheetTest, EveryFrameCanBeRebuiltAndHasClearPixelsAroundIt) {
    constexpr int kFrameCount = 40;
    FrameSheet sheet;
    for (int number = 0; number < kFrameCount; ++number) sheet.add(std::to_string(number), makeFrame(number));
    const FrameSheet::Packed packed = sheet.pack("sheet.png", 128).value();
    const Image image = Image::fromPng(packed.image.toPng()).value();

    const TemporaryFolder folder;
    Problems problems;
    const XmlElement plist = readXml(folder.write("sheet.plist", packed.plist), problems).value();
    // The frames are the value of the plist's first key, again alternating between a name and its
    // dictionary.
    const std::vector<XmlElement>& entries = plist.children.at(0).children.at(1).children;
    ASSERT_EQ(entries.size(), 2 * kFrameCount);
    for (size_t index = 0; index < entries.size(); index += 2) {
        std::map<std::string, int> field = readFields(entries[index + 1]);
        const PixelRect area{field["x"], field["y"], field["width"], field["height"]};
        Image rebuilt(field["sourceWidth"], field["sourceHeight"]);
        rebuilt.copy(image, area, field["left"], field["top"]);
        EXPECT_EQ(rebuilt.pixels, makeFrame(std::stoi(entries[index].text)).pixels);

        Image surroundings(area.width + 2, area.height + 2);
        surroundings.copy(image, {area.x - 1, area.y - 1, surroundings.width, surroundings.height}, 0, 0);
        // The blocks are opaque, so only the ring around them is clear: a 3 by 2 block gives 5 * 4
        // - 6 = 14, as does 2 * (3 + 2 + 2).
        EXPECT_EQ(std::ranges::count(surroundings.pixels, 0), 2 * (area.width + area.height + 2));
    }
}

TEST(FrameSheetTest, EqualFramesShareTheirPlaceAndTooManyDoNotFit) {
    FrameSheet sheet;
    for (const char* name : {"a", "b", "c"}) sheet.add(name, makeFrame(3));
    EXPECT_TRUE(sheet.pack("sheet.png", 30));
    // This block is 17 by 12. Beside the 24 by 17 one it needs a width of 41, and stacked a height
    // of 29, which leaves too little of 30 for the clear pixels.
    sheet.add("d", makeFrame(2));
    EXPECT_FALSE(sheet.pack("sheet.png", 30));
}

}  // namespace
}  // namespace bake
