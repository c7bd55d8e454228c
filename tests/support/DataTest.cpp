/*
 * Sets up what tests of the data and services share: a few files in the test's folder, empty
 * scenes, and stored records in their coded form. The constructor writes the files before the
 * scene director is set up.
 */
#include "support/DataTest.h"

#include <filesystem>

#include "app/Launch.h"
#include "data/BuildSettings.h"
#include "engine/io/Files.h"
#include "support/EmptyScenes.h"
#include "support/Paths.h"
#include "velmoraCppLibs/data/XQEncoder.h"

namespace {

std::string scramble(std::vector<int> entries, const char* key) {
    // The factors run from 1 to 5 and start again, so {2, 3, 4, 5, 6, 7} becomes {2, 6, 12, 20,
    // 30, 7}. The list is a copy, and the caller's stays unchanged.
    for (int position = 0; position < std::ssize(entries); ++position) entries[position] *= position % 5 + 1;
    return XQEncoder::getInstance()->getCodeFromIntegerVector(entries, key);
}

}  // namespace

DataTest::DataTest() {
    folder.writePicture("common_processing.png", 8, 8);
    folder.write("alignTextImage_en.xml", "<list/>");
    // The alerts speak every language, as they do from the game's resources.
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder() + "/app_xml")) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are left out, so a test that needs one has to write it.
        if (name.starts_with("alertTexts_"))
            folder.write(name, engine::files().read(entry.path().string()).value());
    }
    registerEmptyScenes();
    scenes().setupInitialData();
}

void DataTest::launch(engine::Size frame) {
    engine::director().openView("test", frame);
    initApplication();
    ASSERT_TRUE(engine::director().launch());
}

std::string DataTest::settingsCode(const std::vector<int>& entries) {
    return scramble(entries, BuildSettings::kSettingsKey);
}

std::string DataTest::progressCode(const std::vector<int>& entries) {
    return scramble(entries, BuildSettings::kProgressKey);
}
