// These also run under ThreadSanitizer: see the "threads" preset.
#include "engine/render/gl/PictureDecoder.h"

#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace {

constexpr int kPictureCount = 24;

// Writes 24 small pictures into a temporary folder before each test; picture 5, for one, is 45 by
// 30.
class PictureDecoderTest : public testing::Test {
protected:
    PictureDecoderTest() {
        for (int index = 0; index < kPictureCount; ++index) paths.push_back(writePicture(index));
    }

    // Each of its own size and colours, so that one cannot pass for another.
    std::string writePicture(int index) const {
        engine::Bitmap bitmap{40 + index, 30};
        for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
            // The cast keeps the low 8 bits, so the red ramp starts again at 0: after 256 pixels
            // in picture 0, after 128 in picture 1.
            const auto shade = static_cast<std::uint8_t>(pixel * (index + 1));
            bitmap.pixels.push_back({shade, static_cast<std::uint8_t>(index), 0, 255});
        }
        const std::string path = folder.pathOf(fmt::format("picture{}.png", index));
        EXPECT_TRUE(bitmap.savePng(path));
        return path;
    }

    TemporaryFolder folder;
    std::vector<std::string> paths;
};

}  // namespace

// The last ones asked are taken first, mostly before a decoder thread has reached them.
TEST_F(PictureDecoderTest, EachPictureArrivesWholeWhicheverThreadDecodesItAndDroppedOnesAreSkipped) {
    engine::PictureDecoder decoder(2);
    std::vector<std::shared_ptr<engine::PictureDecoder::Decoding>> decodings(paths.size());
    std::ranges::transform(paths, decodings.begin(),
                           [&](const std::string& path) { return decoder.decode(path); });
    // Gives up pictures 0, 3, 6 and so on to 21, which leaves 16 of the 24 to be taken.
    for (std::size_t index = 0; index < decodings.size(); index += 3) decodings[index].reset();

    // The test comes before the decrement, so the body sees 23 down to 0 and the unsigned index
    // never wraps inside it.
    for (std::size_t index = decodings.size(); index-- > 0;) {
        if (!decodings[index]) continue;
        const auto taken = decodings[index]->take();
        ASSERT_TRUE(taken) << paths[index];
        EXPECT_TRUE(decodings[index]->getIsDone());
        EXPECT_EQ(taken->pixels, engine::Bitmap::load(paths[index])->pixels) << paths[index];
    }
}

TEST_F(PictureDecoderTest, ADamagedFileGivesNothingAndADecodingOutlivesItsDecoder) {
    // Half of a real picture begins like a PNG and then breaks off.
    const std::string whole = folder.read("picture0.png");
    const std::string torn = folder.write("torn.png", whole.substr(0, whole.size() / 2));

    std::shared_ptr<engine::PictureDecoder::Decoding> damaged;
    std::shared_ptr<engine::PictureDecoder::Decoding> last;
    {
        engine::PictureDecoder decoder(1);
        damaged = decoder.decode(torn);
        // Each turn drops the handle before it, so only the final picture's is left when the
        // decoder is destroyed at the end of this block.
        for (const std::string& path : paths) last = decoder.decode(path);
    }
    EXPECT_FALSE(damaged->take());
    const auto taken = last->take();
    ASSERT_TRUE(taken);
    // 40 + 24 - 1 = 63, a width that only the last picture has.
    EXPECT_EQ(taken->width, 40 + kPictureCount - 1);
}
