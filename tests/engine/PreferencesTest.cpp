#include "engine/io/Preferences.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/EngineTest.h"

namespace {

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { store.open(path); }

    std::string savedValue(std::string_view key) const {
        engine::Preferences next;
        next.open(path);
        return next.getString(key);
    }

    const std::string name = "säves 狩/progress.txt";
    const std::string path = folder.pathOf(name);
    engine::Preferences store;
};

}  // namespace

TEST_F(PreferencesTest, AnyTextReadsBack) {
    const std::string awkward("end\n\t\\n \r\0é", 11);
    store.setString(awkward, awkward);
    store.setString("end", "");
    store.setString("gone", "1");
    store.remove("gone");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(savedValue(awkward), awkward);
    EXPECT_EQ(savedValue("gone"), "");
    EXPECT_TRUE(log.getErrors().empty());
}

TEST_F(PreferencesTest, AProcessKilledInTheMiddleOfAWriteLeavesTheLastSave) {
    store.setString("key", "old");
    ASSERT_TRUE(store.flush());
    const auto dieWhileWriting = [&] {
        const rlimit fewBytes{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        store.setString("key", std::string(5000, 'x'));
        store.flush();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(savedValue("key"), "old");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    store.setString("key", "old");
    ASSERT_TRUE(store.flush());
    std::filesystem::create_directory(path + ".new");
    store.setString("key", "new");
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("Cannot save"), 1);
    EXPECT_EQ(savedValue("key"), "old");

    std::filesystem::remove(path + ".new");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(savedValue("key"), "new");
}

TEST_F(PreferencesTest, FilesThatCannotBeParsedAreAllKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"something else", ".damaged"},
        {"preferences 1\nkey\tcut short\n", ".damaged2"},
        {"preferences 1\nkey\tbad \\escape\nend\n", ".damaged3"},
    };
    for (const auto& [content, suffix] : cases) {
        folder.write(name, content);
        store.open(path);
        EXPECT_EQ(store.getString("key"), "");
        store.setString("key", "fresh");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read(name + suffix), content);
    }
}
