#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

constexpr engine::Rgb kRed{255, 0, 0};
constexpr engine::Rgb kBlue{0, 0, 255};

testing::Matcher<engine::Rgb> IsAbout(int r, int g, int b) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
    };
    return testing::FieldsAre(near(r), near(g), near(b));
}

class PixelsTest : public EngineTest {
protected:
    PixelsTest() {
        useSoftwareGl({1136, 640});
        engine::director().getView()->setFrameSize({1136, 640});
        engine::director().setContentScale(2);
        folder.writePicture("square.png", 80, 80);
    }

    // 40 points wide.
    static engine::Sprite* square(engine::Vec2 corner, engine::Rgb colour) {
        auto* sprite = engine::Sprite::create("square.png");
        sprite->setAnchor({0, 0});
        sprite->setPosition(corner);
        sprite->setColour(colour);
        return sprite;
    }

    engine::Scene* scene = show();
};

}  // namespace

TEST_F(PixelsTest, NegativeZIsBehindTheParent) {
    auto* parent = square({100, 100}, engine::kWhite);
    parent->addChild(square({20, 20}, kBlue));
    parent->addChild(square({-20, -20}, kRed), -1);
    scene->addChild(parent);
    EXPECT_EQ(pixelAt({90, 90}), kRed);
    EXPECT_EQ(pixelAt({110, 110}), engine::kWhite);
    EXPECT_EQ(pixelAt({130, 130}), kBlue);
}

TEST_F(PixelsTest, OpacityCascadesOnlyFromMenus) {
    auto* sprite = square({0, 0}, kRed);
    sprite->setOpacity(128);
    sprite->addChild(square({50, 0}, kRed));
    auto* menu = engine::Menu::create();
    menu->setOpacity(64);
    menu->addChild(engine::MenuItem::create(square({200, 100}, kRed), nullptr, {}));
    scene->addChild(engine::ColourLayer::create(withAlpha(kBlue)));
    scene->addChild(sprite);
    scene->addChild(menu);
    EXPECT_THAT(pixelAt({20, 20}), IsAbout(128, 0, 127));
    EXPECT_EQ(pixelAt({70, 20}), kRed);
    EXPECT_THAT(pixelAt({200, 100}), IsAbout(64, 0, 191));
}

// A straight colour keeps its alpha apart from its red, green and blue; laid over, it looks as the same
// colour premultiplied does. The premultiplied one comes second, after the straight one in the same frame.
TEST_F(PixelsTest, AStraightColourIsLaidOverAsThePremultipliedOne) {
    scene->addChild(engine::ColourLayer::create(withAlpha(kBlue)));
    for (const auto& [corner, mode] : {std::pair{engine::Vec2{0, 0}, engine::BlendMode::straight},
                                       std::pair{engine::Vec2{100, 0}, engine::BlendMode::premultiplied}}) {
        auto* sprite = square(corner, kRed);
        sprite->setOpacity(128);
        sprite->setBlendMode(mode);
        scene->addChild(sprite);
    }
    EXPECT_THAT(pixelAt({20, 20}), IsAbout(128, 0, 127));
    EXPECT_THAT(pixelAt({120, 20}), IsAbout(128, 0, 127));
}

TEST_F(PixelsTest, ClippingHoldsOnlyForDescendants) {
    auto* clip = engine::ClippingNode::create({0, 0, 20, 20});
    clip->setPosition({100, 100});
    clip->addChild(square({0, 0}, kRed));
    scene->addChild(clip);
    scene->addChild(square({200, 200}, kBlue));
    EXPECT_EQ(pixelAt({119, 119}), kRed);
    EXPECT_EQ(pixelAt({121, 119}), engine::kBlack);
    EXPECT_EQ(pixelAt({220, 220}), kBlue);
}

TEST_F(PixelsTest, ARenderedTextureShowsUpsideDownUntilFlipped) {
    auto* sprite =
        engine::Sprite::create(engine::renderToTexture({40, 80}, withAlpha(kBlue), square({0, 0}, kRed)));
    sprite->setPosition({100, 100});
    scene->addChild(sprite);
    runTicks(1);
    EXPECT_EQ(pixelAt({100, 130}), kRed);
    EXPECT_EQ(pixelAt({100, 70}), kBlue);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt({100, 70}), kRed);
}

TEST_F(PixelsTest, AFadeGoesThroughItsColour) {
    scene->addChild(engine::ColourLayer::create(withAlpha(kRed)));
    auto* next = engine::Scene::create();
    next->addChild(engine::ColourLayer::create(withAlpha(kBlue)));
    engine::director().replaceScene(engine::FadeTransition::create(0.4F, next, {0, 255, 0}));
    runTicks(7);
    EXPECT_THAT(pixelAt({9, 9}), IsAbout(128, 128, 0));
    runTicks(12);
    EXPECT_THAT(pixelAt({9, 9}), IsAbout(0, 128, 128));
}

TEST_F(PixelsTest, ALabelWithoutItsFontFileIsStillDrawn) {
    auto* label = engine::Label::create("I", "absent.ttf", 100);
    label->setPosition({100, 100});
    label->setColour(kRed);
    scene->addChild(label);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_TRUE(log.getErrors().empty());
}

TEST_F(PixelsTest, ASheetReadAheadShowsItsPictureAsOneReadInItsTurn) {
    folder.writePicture("@sheet.png", 80, 80);
    std::string fields;
    for (const char* key : {"width", "height", "sourceWidth", "sourceHeight"})
        fields += std::string("<key>") + key + "</key><integer>80</integer>";
    folder.write("@sheet.plist",
                 "<plist><dict><key>frames</key><dict><key>@a.png</key><dict>" + fields +
                     "</dict></dict><key>image</key><string>@sheet.png</string></dict></plist>");
    engine::frameCache().prepareSheet("@sheet.plist");
    engine::frameCache().addSheet("@sheet.plist");
    auto* sprite = engine::Sprite::create(engine::frameCache().find("@a.png"));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchor({0, 0});
    sprite->setColour(kRed);
    scene->addChild(sprite);
    EXPECT_EQ(pixelAt({20, 20}), kRed);
    EXPECT_TRUE(log.getErrors().empty());
    engine::frameCache().removeSheet("@sheet.plist");
}

// The sheet reader hands the renderer its picture, so the end of the game waits for it before the host
// lets the renderer go. A sheet added later is read then. The pause lets the reader begin to decode, as
// it has when a player quits during the intro; without it the end would come first, and show nothing.
TEST_F(PixelsTest, TheEndOfTheGameEndsTheSheetReadAheadBeforeTheRendererGoes) {
    folder.writePicture("@large.png", 2048, 2048);
    folder.write("@large.plist",
                 "<plist><dict><key>frames</key><dict><key>@whole.png</key><dict><key>width</key><integer>"
                 "2048</integer><key>height</key><integer>2048</integer></dict></dict><key>image</key>"
                 "<string>@large.png</string></dict></plist>");
    engine::frameCache().prepareSheet("@large.plist");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::director().shutDown();
    closeSoftwareGl();

    engine::frameCache().addSheet("@large.plist");
    EXPECT_NE(engine::frameCache().find("@whole.png"), nullptr);
    EXPECT_TRUE(log.getErrors().empty());
    engine::frameCache().removeSheet("@large.plist");
}

TEST_F(PixelsTest, APictureCutShortIsLoggedAndNotShown) {
    const std::string whole = folder.read("square.png");
    folder.write("header.png", whole.substr(0, 20));
    folder.write("pixels.png", whole.substr(0, whole.find("IDAT") + 12));
    EXPECT_EQ(engine::Sprite::create("header.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("pixels.png"), nullptr);
    EXPECT_THAT(log.getErrors(),
                testing::ElementsAre("Damaged picture: header.png", "Damaged picture: pixels.png"));
}

// Peak resident memory, in bytes.
std::int64_t getPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

// A file of a few bytes claims a picture of a gigabyte, or one just over what a picture may hold. Each
// way in which a picture is read refuses it before its pixels have a byte: the decoding threads, the
// sheet read ahead, and the drawing thread's own reading.
TEST_F(PixelsTest, APictureWhoseHeaderClaimsTooManyPixelsIsRefusedBeforeAnythingIsAllocated) {
    const struct {
        const char* file;
        std::uint32_t width;
        std::uint32_t height;
    } claims[] = {{"huge.png", 16384, 16384}, {"over.png", 4096, 2049}, {"sheet.png", 16384, 16384}};
    for (const auto& [file, width, height] : claims) folder.writePictureClaiming(file, width, height);
    folder.write(
        "sheet.plist",
        "<plist><dict><key>frames</key><dict/><key>image</key><string>sheet.png</string></dict></plist>");
    pixelAt({0, 0});  // The driver's own memory for the surface comes first.
    const std::int64_t before = getPeakMemory();

    EXPECT_EQ(engine::Sprite::create("huge.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("over.png"), nullptr);
    engine::frameCache().prepareSheet("sheet.plist");
    engine::frameCache().addSheet("sheet.plist");
    for (const auto& claim : claims) EXPECT_EQ(engine::Bitmap::load(folder.pathOf(claim.file)), std::nullopt);
    pixelAt({0, 0});

    EXPECT_THAT(log.getErrors(),
                testing::ElementsAre("Damaged picture: huge.png", "Damaged picture: over.png",
                                     "Damaged picture: sheet.png"));
    EXPECT_LT(getPeakMemory() - before, std::int64_t{engine::kMostPicturePixels} * sizeof(engine::Rgba));
}

// Its chunks are whole, so it is known to be damaged only once its pixels are decoded, off the drawing
// thread: when it is first drawn, it is logged and shows nothing. A picture dropped before its pixels are
// decoded is let go safely.
TEST_F(PixelsTest, APictureDamagedWithinItsPixelsIsLoggedWhenDrawnAndShowsNothing) {
    std::string damaged = folder.read("square.png");
    const std::size_t pixels = damaged.find("IDAT") + 4;
    for (std::size_t byte = pixels; byte < pixels + 8; ++byte)
        damaged[byte] = static_cast<char>(~damaged[byte]);
    folder.write("damaged.png", damaged);
    for (int dropped = 0; dropped < 8; ++dropped) {
        EXPECT_NE(engine::Sprite::create("square.png"), nullptr);
        engine::drainReleasePool();
        engine::textureCache().removeUnused();
    }

    scene->addChild(engine::ColourLayer::create(withAlpha(kBlue)));
    auto* sprite = square({0, 0}, kRed);
    ASSERT_TRUE(sprite);
    scene->addChild(sprite);
    auto* broken = engine::Sprite::create("damaged.png");
    ASSERT_NE(broken, nullptr);
    broken->setAnchor({0, 0});
    broken->setPosition({100, 0});
    scene->addChild(broken);
    EXPECT_EQ(pixelAt({20, 20}), kRed);
    EXPECT_EQ(pixelAt({120, 20}), kBlue);
    EXPECT_THAT(log.getErrors(), testing::ElementsAre(testing::StartsWith("Damaged picture: ")));
}

// Columns of one texel, black and white, blend to grey when drawn small; without mipmaps, their
// samples would be anything from dark to light.
class StripesTest : public PixelsTest {
protected:
    StripesTest() { writeStripes(120, 40); }

    void writeStripes(int width, int height) {
        engine::Bitmap stripes{width, height};
        for (int pixel = 0; pixel < stripes.width * stripes.height; ++pixel) {
            stripes.pixels.push_back(withAlpha(pixel % 2 ? engine::kWhite : engine::kBlack));
        }
        EXPECT_TRUE(stripes.savePng(folder.pathOf("stripes.png")));
    }

    engine::Sprite* showStripes(float scale) {
        scene->removeAllChildren();
        engine::drainReleasePool();
        engine::textureCache().removeUnused();
        EXPECT_FALSE(engine::textureCache().getIsLoaded("stripes.png"));
        auto* sprite = engine::Sprite::create("stripes.png");
        sprite->setAnchor({0, 0});
        sprite->setScale(scale);
        scene->addChild(sprite);
        return sprite;
    }

    // Beside those that show already, at its size.
    void addStripes(engine::Vec2 corner) const {
        auto* full = engine::Sprite::create("stripes.png");
        full->setAnchor({0, 0});
        full->setPosition(corner);
        scene->addChild(full);
    }

    // Within the frames that a second gives.
    static bool getIsSmoothSoon() {
        bool isSmooth = false;
        for (int frame = 0; frame < 200 && !isSmooth; ++frame) {
            isSmooth = getIsSmooth();
            if (!isSmooth) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return isSmooth;
    }

    static bool getIsSmooth() {
        return std::ranges::all_of(std::initializer_list<float>{2.0F, 2.5F, 3.0F, 3.5F, 4.0F}, [](float x) {
            return testing::Value(pixelAt({x, 2}), IsAbout(128, 128, 128));
        });
    }
};

TEST_F(StripesTest, APictureDrawnSmallIsSmoothedEachTimeItIsLoadedAndSharpAtFullSize) {
    for (int load = 0; load < 2; ++load) {
        showStripes(0.3F);
        EXPECT_TRUE(getIsSmooth()) << "load " << load;
    }
    showStripes(1);
    EXPECT_EQ(pixelAt({0.25F, 2}), engine::kBlack);
    EXPECT_EQ(pixelAt({0.75F, 2}), engine::kWhite);
}

// Its pixels are no longer at hand, so its file is decoded again for them.
TEST_F(StripesTest, APictureFirstShrunkOnceItIsOnTheGpuIsSmoothedSoonAfter) {
    engine::Sprite* sprite = showStripes(1);
    EXPECT_EQ(pixelAt({0.25F, 2}), engine::kBlack);
    sprite->setScale(0.3F);
    EXPECT_TRUE(getIsSmoothSoon());
}

// Its mipmaps are made on the decoding threads rather than in the frame that first shrinks it, and put
// beside it: the same picture drawn at its size stays sharp, with them and after a lost context.
TEST_F(StripesTest, ALargePictureDrawnSmallIsSmoothedSoonAfterAndStaysSharpAtItsSize) {
    engine::GlRenderer& gl = softwareGl();
    writeStripes(1200, 400);
    showStripes(0.3F);
    addStripes({0, 100});
    for (int context = 0; context < 2; ++context) {
        if (context == 1) {
            gl.loseContext();
            ASSERT_TRUE(gl.remakeObjects());
        }
        EXPECT_TRUE(getIsSmoothSoon()) << "context " << context;
        EXPECT_EQ(pixelAt({0.25F, 102}), engine::kBlack) << "context " << context;
        EXPECT_EQ(pixelAt({0.75F, 102}), engine::kWhite) << "context " << context;
    }
}

// A new context decodes the files and a large picture's mipmaps again on the decoding threads, and draws the
// frame that the old one drew, to the byte.
TEST_F(StripesTest, ANewContextDrawsTheFrameThatTheOldOneDrew) {
    writeStripes(1200, 400);
    showStripes(0.3F);
    addStripes({0, 150});
    for (int each = 0; each < 3; ++each) {
        scene->addChild(square({420.0F + 50.0F * static_cast<float>(each), 20}, each % 2 ? kRed : kBlue));
    }
    ASSERT_TRUE(getIsSmoothSoon());
    engine::GlRenderer& gl = softwareGl();
    engine::director().draw();
    const engine::Bitmap before = gl.readSurface();

    gl.loseContext();
    ASSERT_TRUE(gl.remakeObjects());
    engine::director().draw();
    const engine::Bitmap after = gl.readSurface();
    EXPECT_TRUE(after.pixels == before.pixels);
    EXPECT_TRUE(getIsSmooth());
}

// Each level halves the one above, to a pixel, and averages the four pixels above each of its own; a side of
// one keeps its one, and the last column or row of an odd side is left out.
TEST(MipmapLevelsTest, HalveTheirPictureDownToAPixel) {
    const auto sizesBelow = [](int width, int height) {
        std::vector<std::pair<int, int>> sizes;
        const engine::Bitmap picture{width, height,
                                     std::vector<engine::Rgba>(static_cast<std::size_t>(width) * height)};
        for (const engine::Bitmap& level : picture.makeSmallerLevels()) {
            EXPECT_EQ(level.pixels.size(), static_cast<std::size_t>(level.width) * level.height);
            sizes.emplace_back(level.width, level.height);
        }
        return sizes;
    };
    using Sizes = std::vector<std::pair<int, int>>;
    EXPECT_EQ(sizesBelow(52, 68), (Sizes{{26, 34}, {13, 17}, {6, 8}, {3, 4}, {1, 2}, {1, 1}}));
    EXPECT_EQ(sizesBelow(4, 1), (Sizes{{2, 1}, {1, 1}}));
    EXPECT_EQ(sizesBelow(1, 1), Sizes{});

    // 3 x 2: a dark and a light column, and a third that the level below leaves out.
    const engine::Rgba dark{0, 10, 20, 255};
    const engine::Rgba light{101, 110, 120, 255};
    const engine::Rgba red{255, 0, 0, 255};
    const engine::Bitmap picture{3, 2, {dark, light, red, dark, light, red}};
    const std::vector<engine::Bitmap> levels = picture.makeSmallerLevels();
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].pixels, (std::vector<engine::Rgba>{{51, 60, 70, 255}}));

    const engine::Bitmap column{1, 2, {dark, light}};
    EXPECT_EQ(column.makeSmallerLevels().at(0).pixels, (std::vector<engine::Rgba>{{51, 60, 70, 255}}));
}

// What is drawn into a texture is kept as it is drawn, so it comes back with a new context though the
// picture that it showed has gone; drawn small, it is smoothed before and after.
TEST_F(StripesTest, ADrawnTextureComesBackWithANewContextThoughWhatItShowedHasGone) {
    engine::GlRenderer& gl = softwareGl();
    auto* stripes = engine::Sprite::create("stripes.png");
    stripes->setAnchor({0, 0});
    auto* drawn = engine::Sprite::create(engine::renderToTexture({60, 20}, withAlpha(kRed), stripes));
    drawn->setAnchor({0, 0});
    scene->addChild(drawn);
    engine::drainReleasePool();
    engine::textureCache().removeUnused();
    ASSERT_FALSE(engine::textureCache().getIsLoaded("stripes.png"));

    for (const float scale : {1.0F, 0.3F}) {
        drawn->setScale(scale);
        for (int context = 0; context < 2; ++context) {
            if (context == 1) {
                gl.loseContext();
                ASSERT_TRUE(gl.remakeObjects());
            }
            if (scale == 1) {
                EXPECT_EQ(pixelAt({0.25F, 2}), engine::kBlack) << "context " << context;
                EXPECT_EQ(pixelAt({0.75F, 2}), engine::kWhite) << "context " << context;
                EXPECT_EQ(pixelAt({59.5F, 19.5F}), engine::kWhite) << "context " << context;
            } else {
                EXPECT_TRUE(getIsSmooth()) << "context " << context;
            }
        }
    }
}

// A drawing is made in GL when a frame has time for it or something shows it, after the drawings that it
// shows; the frame then goes on within its clip.
TEST_F(StripesTest, ADrawingShownBeforeItIsMadeComesWithWhatItShowsAndKeepsTheClip) {
    writeStripes(2400, 800);  // Still being decoded when the frame begins.
    const auto anchored = [](engine::Sprite* sprite) {
        sprite->setAnchor({0, 0});
        return sprite;
    };
    auto* stripes = anchored(engine::Sprite::create("stripes.png"));
    auto* inner =
        anchored(engine::Sprite::create(engine::renderToTexture({600, 200}, withAlpha(kRed), stripes)));
    auto* outer =
        anchored(engine::Sprite::create(engine::renderToTexture({600, 200}, withAlpha(kBlue), inner)));
    auto* clip = engine::ClippingNode::create({0, 0, 300, 100});
    clip->addChild(outer);
    scene->addChild(clip);
    scene->addChild(square({400, 200}, kBlue));

    // Each look draws a frame, so the first is the one that makes the drawings.
    EXPECT_EQ(pixelAt({300.75F, 50}), engine::kBlack);
    EXPECT_EQ(pixelAt({299.75F, 100.5F}), engine::kBlack);
    EXPECT_EQ(pixelAt({0.25F, 2}), engine::kBlack);
    EXPECT_EQ(pixelAt({0.75F, 2}), engine::kWhite);
    EXPECT_EQ(pixelAt({299.75F, 99}), engine::kWhite);
    EXPECT_EQ(pixelAt({420, 220}), kBlue);
}
