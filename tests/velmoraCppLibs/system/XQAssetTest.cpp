/*
 * Checks groups of sounds and sprite sheets that are registered under a name, loaded by
 * attachGroup and dropped by uncacheGroup. The fixture first writes the small files the groups
 * name; the tests then read the effect from the list of preloaded sounds and from the engine's
 * frame and texture caches.
 */
#include "velmoraCppLibs/system/XQAsset.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class XQAssetTest : public EngineTest {
protected:
    XQAssetTest() {
        folder.write("a.wav", "sound");
        folder.write("b.wav", "sound");
        folder.writePicture("sheet.png", 8, 8);
        folder.write("sheet.plist", R"(<plist><dict>
            <key>image</key><string>sheet.png</string>
            <key>frames</key><dict><key>@dust.png</key><dict><key>x</key><integer>0</integer></dict></dict>
        </dict></plist>)");
    }

    XQAsset* assets = XQAsset::getInstance();
};

TEST_F(XQAssetTest, AGroupOfBothKindsIsAttachedAndReleasedAgainAndAgain) {
    // Empty pieces between the bars are skipped, so this names two files.
    assets->addAudioGroup("game", "|a.wav||b.wav");
    assets->addFrameCacheGroup("game", "sheet.plist");
    // The second round shows that uncaching drops the loaded files but keeps the group's
    // registration.
    for (int round = 0; round < 2; ++round) {
        assets->attachGroup("game");
        EXPECT_THAT(sound.preloaded, ElementsAre("a.wav", "b.wav"));
        EXPECT_TRUE(engine::frameCache().contains("@dust.png"));

        assets->uncacheGroup("game");
        EXPECT_THAT(sound.preloaded, IsEmpty());
        EXPECT_FALSE(engine::frameCache().contains("@dust.png"));
        EXPECT_FALSE(engine::textureCache().getIsLoaded("sheet.png"));
    }
    EXPECT_THAT(log.getErrors(), IsEmpty());
}

TEST_F(XQAssetTest, AListRegisteredAgainMovesToTheNewGroup) {
    assets->addAudioGroup("old", "a.wav");
    // The same list now belongs to "new", so attaching "old" loads nothing.
    assets->addAudioGroup("new", "a.wav");
    assets->attachGroup("old");
    EXPECT_THAT(sound.preloaded, IsEmpty());
    assets->attachGroup("new");
    EXPECT_THAT(sound.preloaded, ElementsAre("a.wav"));
}
