#include <filesystem>

#include "engine/io/Files.h"
#include "support/GameTest.h"
#include "support/Paths.h"
#include "whole/Storm.h"

namespace fs = std::filesystem;

namespace {

enum class Harm { removed, cutShort };

// Every file whose name holds the text is harmed.
using Breakage = std::tuple<const char*, Harm>;

class BrokenResourcesTest : public GameTest, public testing::WithParamInterface<Breakage> {
protected:
    // The resources are linked into the test's folder, where some can be replaced.
    void SetUp() override {
        for (const char* part : {"app_xml", "app_sound", "app_skin/hd2"}) {
            fs::create_directories(folder.pathOf(part));
            for (const auto& file : fs::directory_iterator(fs::path(resourceFolder()) / part))
                link(part, file.path());
        }
        launchGame(kDesktopFrame, folder.getPath());
        finishLoading();
    }

private:
    void link(const std::string& part, const fs::path& file) const {
        const auto& [text, harm] = GetParam();
        const std::string name = part + "/" + file.filename().string();
        if (name.find(text) == std::string::npos) {
            fs::create_symlink(file, folder.pathOf(name));
        } else if (harm == Harm::cutShort) {
            // Half of a text file still has sound records; of a picture the silent renderer reads only the
            // start.
            const std::string content = engine::readWholeFile(file).value_or("");
            folder.write(name, content.substr(0, name.ends_with(".png") ? 10 : content.size() / 2));
        }
    }
};

}  // namespace

TEST_P(BrokenResourcesTest, TheFileIsNamedInTheLogAndTheGameGoesOn) {
    Storm storm(java, 1);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        data().getThemeDataVec()[theme]->setEnableLevel(std::max(theme, 1) * 10);
        for (const char* key : {SceneKey::language, SceneKey::setting, SceneKey::theme, SceneKey::weapon,
                                SceneKey::level, SceneKey::ending, SceneKey::tutorial}) {
            data().setCurrentTheme(theme == kTrainingTheme ? 1 : theme);
            data().setIsTutorialStory(theme % 2 == 1);
            showScene(key);
            runFor(7);
        }
        showRound(theme, theme == kTrainingTheme ? 4 : 9, 27 - 3 * theme);
        storm.rage(20);
        ASSERT_TRUE(storm.findWayToTitle())
            << "theme " << theme << ": stuck in " << scenes().getCurrentSceneKey();
    }
    EXPECT_THAT(log.getErrors(), testing::Contains(testing::HasSubstr(std::get<0>(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenResourcesTest,
                         testing::Combine(testing::Values("game_", "game@", "main", "popup_", "common_",
                                                          "theme_", "level_", "weapon_", "setting",
                                                          "gameStory", "gameGuide", "topUI"),
                                          testing::Values(Harm::removed)));

INSTANTIATE_TEST_SUITE_P(Data, BrokenResourcesTest,
                         testing::Combine(testing::Values("@effect_game.", "bodyData", "assemble_hunter",
                                                          "assemble_animal", "clipData_hunter",
                                                          "clipData_animal", "_009.xml", "alignTextImage"),
                                          testing::Values(Harm::removed, Harm::cutShort)));
