/*
 * Changes files on disk around a preferences store and checks what the store finds, writes, logs
 * and leaves beside the save. The usual course is setString, flush, then savedValue, which opens a
 * second store on the path, so that a value held only in memory cannot pass for a saved one.
 * Damage tests write bytes to the path and call open again, because the fixture opened the store
 * before those bytes were there. The two parameterised suites put an obstacle in the way, see
 * flush fail, then clear it and see the same store recover.
 */
#include "engine/io/Preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "support/EngineTest.h"
#include "support/SaveObstacles.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Found = engine::Preferences::Found;

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { store.open(path); }

    // Not a passive look: opening a damaged save moves it aside, so call this only once the test
    // has finished with the file at the path. An empty result can mean an empty value or no such
    // key.
    std::string savedValue(std::string_view key) const {
        engine::Preferences next;
        next.open(path);
        return next.getString(key);
    }

    // The contents of the damaged files kept beside the save, oldest first.
    std::vector<std::string> keptFiles() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            if (entry.path().filename().string().starts_with("progress.txt.damaged-")) kept.push_back(entry);
        }
        // The order comes from the modification times, not from what follows "damaged-" in the
        // names.
        std::ranges::sort(kept, {}, [](const fs::path& file) { return fs::last_write_time(file); });
        std::vector<std::string> contents;
        contents.reserve(kept.size());
        // The folder reads by paths relative to its own root, while the iterator gives full ones.
        for (const fs::path& file : kept)
            contents.push_back(folder.read(fs::relative(file, folder.getPath()).string()));
        return contents;
    }

    // The folder, the space and the letters outside ASCII put every test of this fixture through
    // such a path. The members below are built from this one, so their order of declaration
    // matters.
    const std::string name = "säves 狩/progress.txt";
    const std::string path = folder.pathOf(name);
    const std::string saveFolder = fs::path(path).parent_path();
    engine::Preferences store;
};

}  // namespace

TEST_F(PreferencesTest, AnyTextReadsBack) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The tab, line break and backslash are characters that the file format itself uses.
    const std::string awkward("end\n\t\\n \r\0é", 11);
    store.setString(awkward, awkward);
    // This key is also the word that closes a save, so a record must not be taken for the closing
    // line.
    store.setString("end", "");
    store.setString("gone", "1");
    store.remove("gone");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(savedValue(awkward), awkward);
    EXPECT_EQ(savedValue("gone"), "");
    EXPECT_TRUE(log.getErrors().empty());
}

// EXPECT_EXIT runs the lambda in a child process, so the file size limit, the signal handler and
// the new value never reach this one. What is left to compare is the file on disk.
TEST_F(PreferencesTest, AProcessKilledInTheMiddleOfAWriteLeavesTheLastSave) {
    store.setString("key", "old");
    ASSERT_TRUE(store.flush());
    const auto dieWhileWriting = [&] {
        // The value of 5000 characters cannot fit in 1000 bytes, so the system raises SIGXFSZ
        // during the write. The handler turns it into SIGKILL, which gives the store no chance to
        // tidy up or report an error.
        const rlimit fewBytes{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        store.setString("key", std::string(5000, 'x'));
        store.flush();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(savedValue("key"), "old");
}

class FailedWriteTest : public PreferencesTest, public testing::WithParamInterface<SaveObstacle> {};

TEST_P(FailedWriteTest, IsLoggedOnceTriedAgainAndLeavesTheLastSave) {
    const SaveObstacle& obstacle = GetParam();
    store.setString("key", "old");
    ASSERT_TRUE(store.flush());
    obstacle.put(path);
    // Held in an optional so that the lowered rights can be given back in the middle of the test,
    // before the obstacle is cleared.
    std::optional<Unprivileged> withoutRights;
    if (obstacle.isWithoutRights) withoutRights.emplace(folder);
    if (withoutRights && !withoutRights->getIsReady()) GTEST_SKIP() << "Root cannot step down here";

    store.setString("key", "new");
    EXPECT_FALSE(store.flush());
    // A second failure shows that the change is still waiting to be written, while the count below
    // shows that the repeat is not logged.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("Cannot save"), 1);
    withoutRights.reset();
    obstacle.clear(path);
    // The store still holds "new" here, but a fresh one must read the last save that succeeded.
    EXPECT_EQ(savedValue("key"), "old");

    // No value is set again: the change that failed twice must have been kept for this flush.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(savedValue("key"), "new");
}

// The obstacle's name becomes the end of the test's name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FailedWriteTest, testing::ValuesIn(getWriteObstacles()),
                         [](const auto& info) { return info.param.name; });

// The cases share one folder, so each round must add exactly one kept file and leave the earlier
// ones alone. The fresh save of one round is replaced by the next case before open sees it. An
// empty file counts as damage, not as a missing save, and a repeated key spoils the whole file:
// neither "newer" nor "older" is returned.
TEST_F(PreferencesTest, FilesThatCannotBeParsedAreAllKept) {
    const std::string cases[] = {
        "something else",
        "preferences 1\nkey\tcut short\n",
        "preferences 1\nkey\tbad \\escape\nend\n",
        "preferences 1\nkey\tnewer\nkey\tolder\nend\n",
        "preferences 1\nkey\tvalue\nend 00000000\n",
        "",
    };
    std::vector<std::string> kept;
    for (const std::string& content : cases) {
        folder.write(name, content);
        store.open(path);
        EXPECT_EQ(store.getFound(), Found::damage);
        EXPECT_EQ(store.getString("key"), "");
        store.setString("key", "fresh");
        EXPECT_TRUE(store.flush());
        kept.push_back(content);
        EXPECT_EQ(keptFiles(), kept);
    }
    EXPECT_EQ(savedValue("key"), "fresh");
}

TEST_F(PreferencesTest, ASaveCutShortAnywhereIsDamageAndKeptWhole) {
    for (int record = 0; record < 8; ++record)
        store.setString(fmt::format("ntd{}", record), std::string(120, 'Q'));
    ASSERT_TRUE(store.flush());
    const std::string whole = folder.read(name);
    // Runs from the empty file to the one that lacks only its last line break. Even that one must
    // be damage.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        folder.write(name, cut);
        store.open(path);
        ASSERT_EQ(store.getFound(), Found::damage) << length;
        EXPECT_EQ(store.getString("ntd0"), "");
        EXPECT_FALSE(fs::exists(path));
        ASSERT_EQ(keptFiles(), std::vector{cut}) << length;
        // Empties the folder, so that the comparison with a single kept file holds for the next
        // length too.
        for (const auto& entry : fs::directory_iterator(saveFolder)) fs::remove(entry);
    }
}

// A closing line without a digest is accepted when read, but a flush always writes one.
// MatchesRegex compares the whole file, so nothing may follow the digest.
TEST_F(PreferencesTest, ASaveOfAnOlderVersionWithoutADigestIsReadAndGetsOne) {
    folder.write(name, "preferences 1\nkey\told\nend\n");
    store.open(path);
    EXPECT_EQ(store.getFound(), Found::values);
    EXPECT_EQ(store.getString("key"), "old");
    store.setString("key", "new");
    ASSERT_TRUE(store.flush());
    EXPECT_THAT(folder.read(name), testing::MatchesRegex("preferences 1\nkey\tnew\nend [0-9a-f]{8}\n"));
}

TEST_F(PreferencesTest, ASaveWithALineTakenOutOrAnyBitChangedIsDamage) {
    for (const char* key : {"nsd0", "ntd0", "ntd1", "nsd1"}) store.setString(key, std::string(40, 'Q'));
    ASSERT_TRUE(store.flush());
    const std::string whole = folder.read(name);
    const std::size_t line = whole.find("ntd0");
    // Cuts from the start of the record to just after its line break. What remains is still well
    // formed, so only the digest can tell that a record is missing.
    std::vector<std::string> changes = {whole.substr(0, line) + whole.substr(whole.find('\n', line) + 1)};
    for (std::size_t bit = 0; bit < whole.size() * 8; ++bit) {
        changes.push_back(whole);
        // Flips a single bit: bit 13, for example, is bit 5 of byte 1, as 13 / 8 is 1 and 13 % 8
        // is 5.
        changes.back()[bit / 8] = static_cast<char>(changes.back()[bit / 8] ^ (1 << bit % 8));
    }
    // Counted rather than checked one by one, so that a failure gives one number instead of over a
    // thousand messages.
    int untold = 0;
    for (const std::string& change : changes) {
        folder.write(name, change);
        store.open(path);
        if (store.getFound() != Found::damage) ++untold;
        for (const auto& entry : fs::directory_iterator(saveFolder)) fs::remove(entry);
    }
    EXPECT_EQ(untold, 0);
}

// Each is made new beside the save, so that nothing left at the old name is followed or opened.
TEST_F(PreferencesTest, WhatAnEarlierRunLeftAtTheNameOfTheNewFileDoesNoHarm) {
    // Lies outside the save folder as the target of a link. Its text changes if a save is written
    // through that link.
    const std::string other = folder.write("other", "not the game's");
    const std::string left = path + ".new";
    const struct {
        const char* name;
        std::function<void()> put;
    } cases[] = {
        {"folder", [&] { fs::create_directories(left); }},
        {"link to a file", [&] { fs::create_symlink(other, left); }},
        {"link to a full disk", [&] { fs::create_symlink("/dev/full", left); }},
        {"pipe", [&] { mkfifo(left.c_str(), S_IRUSR | S_IWUSR); }},
    };
    for (const auto& [what, put] : cases) {
        fs::create_directories(saveFolder);
        put();
        // symlink_status looks at the link itself, so the check after the flush notices a link
        // that was replaced by a file.
        const fs::file_type type = fs::symlink_status(left).type();
        store.setString("key", what);
        // Opening the pipe to write would wait for a reader, so a store that used this name would
        // hang here rather than fail.
        EXPECT_TRUE(store.flush()) << what;
        EXPECT_EQ(savedValue("key"), what);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << what;
        EXPECT_EQ(fs::symlink_status(left).type(), type) << what;
        // The save and the leftover, and so no temporary file of the flush.
        EXPECT_EQ(std::distance(fs::directory_iterator(saveFolder), {}), 2) << what;
        EXPECT_EQ(folder.read("other"), "not the game's");
        fs::remove(left);
    }
}

TEST_F(PreferencesTest, AHugeFileIsMovedAsideWithoutBeingRead) {
    for (const std::uintmax_t size : {std::uintmax_t{64} << 30, std::uintmax_t{1} << 40}) {
        folder.write(name, "preferences 1\n");
        // Extends the file without writing its contents, so where sparse files are supported 64
        // GiB and 1 TiB take up hardly any disk space.
        fs::resize_file(path, size);
        store.open(path);
        EXPECT_EQ(store.getFound(), Found::damage);
        EXPECT_FALSE(fs::exists(path));
        store.setString("key", "fresh");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(savedValue("key"), "fresh");
    }
    // Compares sizes because keptFiles would load the contents into memory.
    std::vector<std::uintmax_t> keptSizes;
    for (const auto& entry : fs::directory_iterator(saveFolder)) {
        if (entry.path() != fs::path(path)) keptSizes.push_back(entry.file_size());
    }
    EXPECT_THAT(keptSizes, testing::UnorderedElementsAre(std::uintmax_t{64} << 30, std::uintmax_t{1} << 40));
}

class UnreadableSaveTest : public PreferencesTest, public testing::WithParamInterface<SaveObstacle> {};

TEST_P(UnreadableSaveTest, IsLeftAsItIsAndNotWrittenOverUntilItHasGone) {
    const SaveObstacle& obstacle = GetParam();
    obstacle.put(path);
    std::optional<Unprivileged> withoutRights;
    if (obstacle.isWithoutRights) withoutRights.emplace(folder);
    if (withoutRights && !withoutRights->getIsReady()) GTEST_SKIP() << "Root cannot step down here";

    // The fixture's own open came before the obstacle, so the store must look again to meet it.
    store.open(path);
    EXPECT_EQ(store.getFound(), Found::unreadable);
    store.setString("key", "new");
    // Unlike a damaged save, an unreadable one is not moved aside, so the store has to refuse to
    // write.
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    withoutRights.reset();
    EXPECT_EQ(log.count("Cannot read"), 1);
    EXPECT_EQ(log.count("Cannot save"), 1);
    EXPECT_THAT(keptFiles(), testing::IsEmpty());
    EXPECT_TRUE(obstacle.isUntouched(path));

    obstacle.clear(path);
    // The store is not opened again: flush itself must notice that the obstacle has gone.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(savedValue("key"), "new");
}

INSTANTIATE_TEST_SUITE_P(, UnreadableSaveTest, testing::ValuesIn(getReadObstacles()),
                         [](const auto& info) { return info.param.name; });

// Only what a save ended while writing leaves: a file under the exact name that a save gives its new file.
TEST_F(PreferencesTest, TheNewFilesThatAnEndedRunLeftAreRemoved) {
    const std::string other = folder.write("other", "not the game's");
    store.setString("key", "kept");
    ASSERT_TRUE(store.flush());
    const std::string beside = fs::path(name).parent_path().string() + "/";
    for (const char* left : {"progress.txt.new-0123abcd", "progress.txt.new-ffffffff"})
        folder.write(beside + left, "half a save");
    // Near misses that must stay: capital digits, seven or nine digits instead of eight, a letter
    // beyond f, no suffix, another file's name and a damaged save.
    const std::vector<std::string> others = {
        "progress.txt.new-0123ABCD", "progress.txt.new-0123abc", "progress.txt.new-0123abcde",
        "progress.txt.new-0123abcg", "progress.txt.new",         "other.txt.new-0123abcd",
        "progress.txt.damaged-1",
    };
    for (const std::string& kept : others) folder.write(beside + kept, "x");
    // These three names do match, but a link, a folder and a pipe are not regular files and must
    // stay as well.
    fs::create_symlink(other, saveFolder + "/progress.txt.new-00000001");
    fs::create_directory(saveFolder + "/progress.txt.new-00000002");
    mkfifo((saveFolder + "/progress.txt.new-00000003").c_str(), S_IRUSR | S_IWUSR);

    engine::removeUnfinishedSaves(path);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(saveFolder)) left.push_back(entry.path().filename());
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"progress.txt", "progress.txt.new-00000001", "progress.txt.new-00000002",
                                     "progress.txt.new-00000003"});
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(folder.read("other"), "not the game's");
    EXPECT_EQ(savedValue("key"), "kept");

    // A folder that does not exist has nothing to remove, and that is no error.
    engine::removeUnfinishedSaves(folder.pathOf("nowhere/progress.txt"));
    EXPECT_TRUE(log.getErrors().empty());
}

// A save put at the path after the game read or last wrote it, as a backup put back, may hold progress
// that this run never saw.
TEST_F(PreferencesTest, ASaveThatTookThePlaceOfTheOneKnownIsKeptBesideOnce) {
    const std::string backup = "preferences 1\nkey\tfrom a backup\nend\n";
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> put;
    } cases[] = {
        {"on a folder without a save", [] {}, [&] { folder.write(name, backup); }},
        {"in place of the save read",
         [&] {
             folder.write(name, "preferences 1\nkey\tread\nend\n");
             store.open(path);
         },
         [&] { fs::rename(folder.write("backup", backup), path); }},
        {"written over the save written",
         [&] {
             store.setString("key", "written");
             ASSERT_TRUE(store.flush());
         },
         [&] { folder.write(name, backup); }},
    };
    for (const auto& [what, before, put] : cases) {
        // Opening after the folder is emptied makes the store forget the file known from the
        // previous case.
        fs::remove_all(saveFolder);
        store.open(path);
        before();
        store.setString("key", "mine");
        // Comes after setString, so the store already has a change to write when the other file
        // appears.
        put();
        EXPECT_TRUE(store.flush()) << what;
        EXPECT_EQ(savedValue("key"), "mine") << what;
        EXPECT_EQ(keptFiles(), std::vector{backup}) << what;
        EXPECT_TRUE(store.takeForeignFileKept()) << what;
        // Taking the answer resets it, so one kept file is reported once.
        EXPECT_FALSE(store.takeForeignFileKept()) << what;

        // The game's own file, or none, is written over without a word.
        store.setString("key", "mine again");
        EXPECT_TRUE(store.flush());
        fs::remove(path);
        store.setString("key", "mine once more");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(savedValue("key"), "mine once more") << what;
        EXPECT_EQ(keptFiles(), std::vector{backup}) << what;
        EXPECT_FALSE(store.takeForeignFileKept()) << what;
    }
}
