// These also run under ThreadSanitizer: see the "threads" preset.
#include <cstdlib>

#include <fmt/format.h>

#include "support/DataTest.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

using testing::ElementsAre;

namespace {

constexpr std::size_t kFrameCount = 1500;

class StartUpLoadingTest : public DataTest {
protected:
    void writeClips(std::initializer_list<const char*> creatures) {
        std::string frames;
        for (std::size_t frame = 0; frame < kFrameCount; ++frame) frames += "head=x:4,y:8,r:1@leg=r:2|";
        for (const char* creature : creatures) {
            folder.write(
                fmt::format("app_xml/clipData_{}.xml", creature),
                fmt::format("<clips><clip id='{}' rate='60'><frames label='walk'>{}</frames></clip></clips>",
                            creature, frames));
        }
    }

    static void tickUntilTheLoadersStart() {
        ASSERT_TRUE(runUntil([] { return scenes().getCountXMLTotal() > 0; }, 1));
    }
};

TEST_F(StartUpLoadingTest, TheMainThreadFindsOnlyWholeClipsWhileTheOthersLoad) {
    writeClips({"hunter", "animalT0", "animalT1", "animalT2", "animalT3", "animalT4"});
    launch();
    tickUntilTheLoadersStart();
    ASSERT_TRUE(data().getClipDataMp().find("hunter"));

    for (bool isLoading = true; isLoading;) {
        isLoading = scenes().getCountXMLLoaded() < scenes().getCountXMLTotal();
        for (const std::string& name : data().getClipDataMp().getNames()) {
            const engine::Retained<XQClipData> clip = data().getClipDataMp().find(name);
            ASSERT_EQ(clip->getFrames("walk").size(), kFrameCount);
        }
        runTicks(1);
    }
    EXPECT_EQ(data().getClipDataMp().getNames().size(), 6);
}

TEST_F(StartUpLoadingTest, MissingAndDamagedFilesAreLoggedAndStillCounted) {
    writeClips({"hunter", "animalT4"});
    folder.write("app_xml/clipData_animalT2.xml", "<clips><clip id='animalT2' rate='60'>");
    launch();
    finishLoading();
    EXPECT_EQ(scenes().getCountXMLLoaded(), 5);
    EXPECT_THAT(data().getClipDataMp().getNames(), ElementsAre("animalT4", "hunter"));
    EXPECT_EQ(log.count("clipData_animalT"), 4);
}

TEST_F(StartUpLoadingTest, ShuttingDownWaitsForTheLoaders) {
    writeClips({"animalT0", "animalT1", "animalT2", "animalT3", "animalT4"});
    launch();
    tickUntilTheLoadersStart();
    engine::director().shutDown();
    EXPECT_EQ(scenes().getCountXMLLoaded(), 5);
}

TEST_F(StartUpLoadingTest, ExitingWithoutAShutdownIsSafeToo) {
    // The launch has started a thread that reads ahead; a child forked beside it could inherit its locks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    writeClips({"animalT0", "animalT1", "animalT2", "animalT3", "animalT4"});
    launch();
    const auto exitWhileLoading = [] {
        // Registered before the loaders start, so it runs after they should have been joined.
        std::atexit([] { std::_Exit(scenes().getCountXMLLoaded()); });
        tickUntilTheLoadersStart();
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileLoading(), testing::ExitedWithCode(5), "");
    // Here too the start-up takes the sheet that the launch reads ahead, and its thread is joined.
    finishLoading();
}

}  // namespace
