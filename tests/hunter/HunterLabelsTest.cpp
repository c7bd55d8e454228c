/*
 * Checks the hunter's labels from both sides. The baked clip, loaded through AppData from the
 * resource folder, must satisfy checkHunterLabels without a logged error. Clips built in memory
 * then show what it reports when labels fail. These start from listHunterLabels, so the tests keep
 * no full list of their own.
 */
#include "hunter/HunterLabels.h"

#include "data/AppData.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/box2d/XQClipData.h"

namespace {

class HunterLabelsTest : public EngineTest {
protected:
    // A clip of one frame for each label.
    static engine::Retained<XQClipData> makeClip(const std::vector<std::string>& labels) {
        auto clip = engine::make<XQClipData>();
        clip->setID("hunter");
        for (const std::string& label : labels) clip->getFramesMp()[label] = {engine::make<XQFrameData>()};
        return clip;
    }
};

TEST_F(HunterLabelsTest, TheBakedClipHasEveryLabelThatHisCodeNames) {
    engine::files().setRoot(resourceFolder());
    engine::files().setSearchPaths({"app_xml"});
    AppData::getInstance()->loadClipData("clipData_hunter.xml");
    const XQClipData* clip = AppData::getInstance()->getClipDataMp().find("hunter");
    ASSERT_TRUE(clip);

    EXPECT_TRUE(checkHunterLabels(*clip));
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(HunterLabelsTest, EachLabelThatIsMissingOrEmptyIsNamedWithTheClip) {
    std::vector<std::string> labels = listHunterLabels();
    EXPECT_THAT(labels, testing::IsSupersetOf(
                            {"throwReady", "throw4", "throwReadyBack_bow", "throw_blowgun", "throwAim_bow"}));
    // One label is removed and another, below, keeps its entry but loses its frames: both must
    // count as missing.
    std::erase(labels, "throwup_blowgun");
    engine::Retained<XQClipData> clip = makeClip(labels);
    clip->getFramesMp()["success2"].clear();

    EXPECT_FALSE(checkHunterLabels(*clip));
    EXPECT_THAT(log.getErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("hunter has no label success2"),
                                              testing::HasSubstr("hunter has no label throwup_blowgun")));
    // The untouched list passes, so the two errors above come from those two changes alone.
    EXPECT_TRUE(checkHunterLabels(*makeClip(listHunterLabels())));
}

}  // namespace
