/*
 * Writes small SVG texts into a temporary folder, reads them as pictures and compares the rendered
 * pixels or the reported problems. Shapes are one or a few points in size, so whole pictures can
 * be written out as short pixel lists, row by row. The last test needs no files and evaluates
 * keyed values directly.
 */
#include "bake/pictures/Drawings.h"

#include <gmock/gmock.h>

#include "bake/pictures/KeyedValue.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Pixels hold alpha in the top byte, then red, green and blue, so 0 is a clear pixel.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

class DrawingsTest : public testing::Test {
protected:
    void SetUp() override { folder.write("palette.toml", "red = '#ff0000'\nblue = '#0000ff'"); }

    // `body` begins on line 2 of "a.svg".
    std::vector<Picture> read(const std::string& body) {
        return Drawings(folder.getPath(), problems)
            .readPictures(folder.write("a.svg", "<svg>\n" + body + "</svg>"));
    }

    TemporaryFolder folder;
    // Shared by all reads of a test, so messages of earlier reads remain in it.
    Problems problems;
};

TEST_F(DrawingsTest, SharedShapesTakeTheValuesOfTheirUser) {
    folder.write("shared/b.svg", R"svg(<svg data-set="paint: $red">
        <rect id="dot" width="1" height="1"/>
        <clipPath id="clip"><use href="#dot"/></clipPath>
        <rect id="bar" width="9" height="1" fill="$paint" clip-path="url(#clip)"/></svg>)svg");
    const std::vector<Picture> pictures = read(R"(<svg id="p" width="3" height="1">
        <use href="shared/b.svg#bar"/><use href="shared/b.svg#bar" x="2" data-set="paint: $blue"/></svg>)");

    ASSERT_EQ(pictures.size(), 1);
    // The bar is 9 wide but clipped to the 1 point dot. The clip has to move with the second use,
    // or the blue pixel at x = 2 would be cut away.
    EXPECT_THAT(pictures[0].render(1)->pixels, ElementsAre(kRed, 0, kBlue));
}

TEST_F(DrawingsTest, FramesFollowTheirKeysAndDelaysWrapRound) {
    const std::vector<Picture> frames =
        read(R"(<svg id="f_##" width="3" height="2" data-frames="3" data-loop="">
        <rect id="dot" x="{1: 0; 3: 2}" width="1" height="1" fill="$red"/>
        <use href="#dot" y="1" data-delay="1"/></svg>)");

    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].name, "f_02.png");
    // The lower dot lags by one frame, so in frame 1 it shows frame 3, at x = 2. In frame 2 the
    // upper dot is halfway between its keys, at x = 1, and the lower one shows frame 1.
    EXPECT_THAT(frames[0].render(1)->pixels, ElementsAre(kRed, 0, 0, 0, 0, kRed));
    EXPECT_THAT(frames[1].render(1)->pixels, ElementsAre(0, kRed, 0, kRed, 0, 0));
}

TEST_F(DrawingsTest, TwinIsScaledAboutItsCentreToWholePoints) {
    const std::vector<Picture> pictures =
        read(R"(<svg id="game_p" width="3" height="2" data-twins="game@150x_">
        <rect width="3" height="2"/></svg>)");

    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[1].name, "game@150x_p.png");
    // At 1.5 times the size the art is 4.5 by 3 points, and the picture is widened to 5 by 3. Four
    // pixels per point make that 20 by 12, with 4.5 * 4 = 18 visible and (20 - 18) / 2 = 1 clear
    // on the left.
    const Image image = *pictures[1].render(4);
    const PixelRect area = image.findVisibleArea();
    EXPECT_THAT((std::array{image.width, image.height, area.x, area.width}), ElementsAre(20, 12, 1, 18));
}

TEST_F(DrawingsTest, FaultsAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect fill="$green"/>)", "$green is not set"},
        {R"(<use href="#lost"/>)", "\"#lost\" names no element"},
        {R"(<g id="loop"><use href="#loop"/><use href="#loop"/></g>)", "uses itself"},
        {R"(<rect x="{5: 1; 2: 3}"/>)", "rising frames"},
        {R"(<rect x="{1: 1"/>)", "keyed values"},
        {R"(<g></rect>)", "mismatched tag"},
        {R"(</svg><svg id="q" width="1.5" height="2">)", "whole points"},
        {R"(</svg><svg id="q" width="1" height="2" data-frames="3">)", "\"##\""},
        {R"(</svg><svg id="q" width="1" height="2" data-twins="game@200x_">)", "a twin needs"},
    };
    for (const auto& [markup, reason] : cases) {
        read(std::string("<svg id='p' width='1' height='1'>\n") + markup + "</svg>");
        EXPECT_THAT(problems.getMessages(), Contains(AllOf(HasSubstr("a.svg:3: "), HasSubstr(reason))));
    }
}

// Outside the keys the nearest value is returned as written, comma included. Halfway from 0 to 8,
// in gives 2, out gives 6 and step still 0. Colours and words hold the earlier key's value, even
// when they contain digits.
TEST(KeyedValueTest, BlendsNumbersAndSwitchesAllElse) {
    struct Case {
        const char* keys;
        double frame;
        const char* value;
    };
    const Case cases[] = {
        {"2: 0 10; 4: 4, 20", 1, "0 10"},  {"2: 0 10; 4: 4, 20", 3, "2 15"},
        {"2: 0 10; 4: 4, 20", 9, "4, 20"}, {"1: M0-2L.5.5Z; 3: M2 2L1.5 1.5Z", 2, "M1 0L1 1Z"},
        {"1: 0; 3: 8 in", 2, "2"},         {"1: 0; 3: 8 out", 2, "6"},
        {"1: 0; 3: 8 step", 2, "0"},       {"1: #100; 3: #300", 2, "#100"},
        {"1: none; 3: inline", 2, "none"},
    };
    for (const Case& each : cases) EXPECT_EQ(evaluateKeys(each.keys, each.frame), each.value) << each.keys;
}

}  // namespace
}  // namespace bake
