// The release build as `cmake --install` puts it into a scratch root, where a desktop would find it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include <fmt/core.h>

#include "hosts/desktop/Process.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The sizes of the icon theme's folders that a desktop looks in first. Pixels.
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128, 256, 512};

class InstallTest : public testing::Test {
protected:
    // The release build, whose resources the tests read.
    static std::string releaseBuild() { return fs::path(resourceFolder()).parent_path(); }

    // As a package would, into /usr.
    bool install(const std::string& component) const {
        return Process(fmt::format(
                           "DESTDIR='{}' exec cmake --install '{}' --prefix /usr --component {} >'{}' 2>&1",
                           folder.pathOf("root"), releaseBuild(), component, folder.pathOf("installing")))
                   .wait() == 0;
    }

    // Below the scratch root's /usr.
    fs::path installed(const std::string& path) const { return fs::path(folder.pathOf("root/usr")) / path; }

    // The only file of the folder; empty when there is not exactly one.
    fs::path findOnlyFile(const std::string& path) const {
        std::vector<fs::path> found;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(installed(path), ignored))
            found.push_back(entry.path());
        return found.size() == 1 ? found[0] : fs::path();
    }

    // The first file of that name below the scratch root's /usr; empty when there is none.
    fs::path findInstalled(const std::string& name) const {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(installed(""), ignored))
            if (entry.path().filename() == name) return entry.path();
        return {};
    }

    // Its exit code; what it printed goes to the file "output".
    int run(const std::string& command) const {
        return Process(fmt::format("cd / && exec {} >'{}' 2>&1", command, folder.pathOf("output"))).wait();
    }

    std::string read(const fs::path& path) const {
        return folder.read(fs::relative(path, folder.getPath()).string());
    }

    TemporaryFolder folder;
};

std::string findValue(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

// From a PNG's header; 0 x 0 for anything else.
std::pair<int, int> readPictureSize(const std::string& png) {
    constexpr std::size_t kWidthAt = 16;
    if (png.size() < kWidthAt + 8 || !png.starts_with("\x89PNG")) return {0, 0};
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    return {number(kWidthAt), number(kWidthAt + 4)};
}

}  // namespace

// The program is found where it was installed to, not where it was built, and finds its resources from
// there; the damaged save's line tells that it has got past them.
TEST_F(InstallTest, TheInstalledProgramTellsItsVersionAndStartsOnItsInstalledResources) {
    ASSERT_TRUE(install("game")) << folder.read("installing");
    const fs::path program = installed("games/spearfall");
    const std::string metainfo = read(findOnlyFile("share/metainfo"));
    const std::string version = findValue(metainfo, "<release version=\"([^\"]+)\"");
    ASSERT_FALSE(version.empty()) << metainfo;

    EXPECT_EQ(run(fmt::format("'{}' --version", program.string())), 0);
    EXPECT_EQ(folder.read("output"), fmt::format("spearfall {}\n", version));

    folder.write("saves/progress.txt", "damaged");
    Process game(
        fmt::format("cd / && exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}' --size 480x320 "
                    "--save-dir '{}' >'{}' 2>&1",
                    program.string(), folder.pathOf("saves"), folder.pathOf("output")));
    EXPECT_TRUE(waitUntil([this] {
        return folder.read("output").find("it is kept as") != std::string::npos;
    })) << folder.read("output");
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << folder.read("output");
}

TEST_F(InstallTest, ItsDesktopEntryAndMetainfoPassTheirChecksAndNameWhatIsInstalled) {
    ASSERT_TRUE(install("game")) << folder.read("installing");
    const fs::path entry = findOnlyFile("share/applications");
    const fs::path metainfo = findOnlyFile("share/metainfo");
    ASSERT_FALSE(entry.empty() || metainfo.empty());

    EXPECT_EQ(run(fmt::format("desktop-file-validate '{}'", entry.string())), 0);
    EXPECT_EQ(folder.read("output"), "");
    EXPECT_EQ(run(fmt::format("appstreamcli validate --pedantic --no-net '{}'", metainfo.string())), 0)
        << folder.read("output");

    // The metainfo launches the entry by its name, which launches the program and shows its icon.
    const std::string text = read(entry);
    EXPECT_THAT(read(metainfo), HasSubstr(fmt::format(">{}<", entry.filename().string())));
    EXPECT_TRUE(fs::is_regular_file(installed("games/" + findValue(text, "\nExec=(\\S+)"))));
    const std::string icon = findValue(text, "\nIcon=(\\S+)");
    for (const int side : kIconSides) {
        const fs::path picture =
            installed(fmt::format("share/icons/hicolor/{0}x{0}/apps/{1}.png", side, icon));
        EXPECT_EQ(readPictureSize(read(picture)), std::pair(side, side)) << picture;
    }
}

TEST_F(InstallTest, TheDevelopersComponentHoldsTheLibraryTheJarsTheKeepRulesAndTheGuide) {
    ASSERT_TRUE(install("development")) << folder.read("installing");
    const std::string listed = folder.read("installing");
    for (const char* file :
         {"/libspearfall.so", "/include/SpearfallLog.h", "/share/java/spearfall-engine.jar",
          "/share/java/spearfall-bridges.jar", "/share/spearfall-dev/spearfall-rules.pro",
          "/share/doc/spearfall-dev/architecture.md"}) {
        EXPECT_THAT(listed, HasSubstr(file));
    }
    EXPECT_THAT(listed, testing::Not(HasSubstr("games/spearfall")));
}

// An app's own native code compiles against the installed header, links with the installed library, and
// the loader finds the library by the versioned name that the link recorded.
TEST_F(InstallTest, AnAppsNativeCodeBuildsAndRunsOnTheInstalledHeaderAndLibrary) {
    ASSERT_TRUE(install("development")) << folder.read("installing");
    const fs::path libraries = findInstalled("libspearfall.so").parent_path();
    ASSERT_FALSE(libraries.empty()) << folder.read("installing");
    folder.write("app.c", R"(#include <SpearfallLog.h>

static void ignoreLine(int level, const char* line, void* context) {
    (void)level;
    (void)line;
    (void)context;
}

int main(void) {
    spearfall_set_log_sink(ignoreLine, 0);
    spearfall_set_log_sink(0, 0);
    return SPEARFALL_LOG_DEBUG < SPEARFALL_LOG_INFO && SPEARFALL_LOG_INFO < SPEARFALL_LOG_ERROR ? 0 : 1;
}
)");
    EXPECT_EQ(run(fmt::format("cc -std=c99 -Wall -Wextra -Werror -I'{}' '{}' -L'{}' -lspearfall -o '{}'",
                              installed("include").string(), folder.pathOf("app.c"), libraries.string(),
                              folder.pathOf("app"))),
              0)
        << folder.read("output");
    EXPECT_EQ(run(fmt::format("env LD_LIBRARY_PATH='{}' '{}'", libraries.string(), folder.pathOf("app"))), 0)
        << folder.read("output");
}

// Debian's own checks find no error in either package that cpack makes.
TEST_F(InstallTest, LintianFindsNoErrorInEitherPackage) {
    ASSERT_EQ(run(fmt::format("cpack --config '{}/CPackConfig.cmake' -B '{}'", releaseBuild(),
                              folder.pathOf("packages"))),
              0)
        << folder.read("output");
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator(folder.pathOf("packages")))
        if (entry.path().extension() == ".deb") packages.push_back(entry.path());
    ASSERT_EQ(packages.size(), 2U) << folder.read("output");
    for (const fs::path& package : packages) {
        EXPECT_EQ(run(fmt::format("lintian --fail-on error '{}'", package.string())), 0)
            << package.filename() << ":\n"
            << folder.read("output");
    }
}
