#include "support/DataTest.h"

#include "app/Launch.h"
#include "data/BuildSettings.h"
#include "support/EmptyScenes.h"
#include "velmoraCppLibs/data/XQEncoder.h"

namespace {

std::string scramble(std::vector<int> entries, const char* key) {
    for (int position = 0; position < std::ssize(entries); ++position) entries[position] *= position % 5 + 1;
    return XQEncoder::getInstance()->getCodeFromIntegerVector(entries, key);
}

}  // namespace

DataTest::DataTest() {
    folder.writePicture("common_processing.png", 8, 8);
    folder.write("alignTextImage_en.xml", "<list/>");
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
