// The baker's command line.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "bake/Content.h"
#include "bake/core/Files.h"
#include "bake/creatures/ContactSheet.h"
#include "bake/pictures/Icons.h"
#include "bake/pictures/Overview.h"

namespace {

// Filled in by the parser through references, so it must outlive the parsing. The values given
// here are the defaults.
struct OverviewRequest {
    std::vector<std::string> words;
    std::string path = "overview.png";
    bake::OverviewStyle style;
};

CLI::App* addOverviewCommand(CLI::App& app, OverviewRequest& request) {
    CLI::App* command = app.add_subcommand("overview", "Draw pictures side by side in place of baking");
    command->add_option("words", request.words, "Parts of picture names or of their source files' names")
        ->required();
    command->add_option("--to", request.path, "The PNG file to write");
    command->add_option("--ground", request.style.ground, "The colour behind the pictures");
    command->add_option("--width", request.style.width, "In points")->check(CLI::Range(50, 2000));
    command->add_option("--zoom", request.style.pixelsPerPoint, "Pixels a point")->check(CLI::Range(1, 8));
    return command;
}

void writeOverview(bake::Content& content, const OverviewRequest& request) {
    std::vector<bake::Picture> chosen;
    for (const bake::Picture& picture : content.gallery.getPictures()) {
        // Name and source are searched as one text, so a word may match either.
        const std::string names = picture.name + " " + picture.source.file;
        const auto isInNames = [&](const std::string& word) { return names.find(word) != std::string::npos; };
        // One matching word is enough; further words widen the choice rather than narrow it.
        if (std::ranges::any_of(request.words, isInNames)) chosen.push_back(picture);
    }
    // A file that can't be written becomes a problem like any other, and so makes the program's
    // exit code a failure.
    if (!bake::writeFile(request.path, bake::drawOverview(chosen, request.style).toPng())) {
        content.bakery.getProblems().report({request.path}, "cannot be written");
    }
}

// As with the overview, the options write straight into the request, whose own values stand for
// those not given.
CLI::App* addSheetCommand(CLI::App& app, bake::SheetRequest& request) {
    CLI::App* command = app.add_subcommand("sheet", "Draw a creature's contact sheets in place of baking");
    command->add_option("creature", request.creature, "Its folder's name")->required();
    command->add_option("--out", request.folder, "The folder to write");
    command->add_option("--label", request.labels, "The labels to draw; all if absent");
    command->add_option("--look", request.look, "Counting from 1")->check(CLI::PositiveNumber);
    command->add_option("--every", request.every, "Frames from one picture to the next");
    command->add_option("--zoom", request.zoom, "Pixels a point")->check(CLI::Range(0.5, 8.0));
    command->add_option("--ground", request.ground, "The colour behind the creature");
    command->add_flag("--outlines", request.showsOutlines, "Show fixtures, pivots and points");
    return command;
}

CLI::App* addIconCommand(CLI::App& app, std::string& folder) {
    CLI::App* command =
        app.add_subcommand("icons", "Draw the program's icon at each usual size in place of baking");
    command->add_option("--to", folder, "The folder to write, which gets a hicolor/ theme folder")
        ->required();
    return command;
}

// A line for each tenth, which reads well both on a terminal and in a log.
void showProgress(size_t done, size_t total) {
    constexpr size_t kSteps = 10;
    // Below 100 tasks nothing is shown. Otherwise a line appears when the count enters a new
    // tenth: of 250 tasks, the 25th gives 1 where the 24th gave 0, and prints 10%. The count must
    // start at 1, as 0 would wrap around in the subtraction.
    if (total < kSteps * kSteps || done * kSteps / total == (done - 1) * kSteps / total) return;
    fmt::print("Baking resources: {}%\n", done * 100 / total);
    // Output to a pipe or a file is buffered, so without this the lines would come late.
    std::fflush(stdout);
}

}  // namespace

// Parses the options, does one of four jobs and then prints the problems gathered on the way.
// Without a subcommand the job is to bake.
int main(int argc, char** argv) {
    bake::Bakery::Options options{
        .contentFolder = CONTENT_FOLDER, .resourceFolder = RESOURCE_FOLDER, .onProgress = showProgress};
    OverviewRequest overview;
    bake::SheetRequest sheet;
    std::string iconFolder;

    CLI::App app("Compiles Spearfall's content into the resource folders.");
    // Must come before the options and subcommands are added, since they take over these settings
    // when created. It makes the help text show the default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.contentFolder, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--resources", options.resourceFolder, "The folder to write");
    app.add_option("--only", options.only, "Bake only what has this in its name");
    app.add_option("-j,--jobs", options.threadCount, "Threads to use; 0 is one a core")
        ->check(CLI::Range(0, 256));
    const CLI::App* overviewCommand = addOverviewCommand(app, overview);
    const CLI::App* sheetCommand = addSheetCommand(app, sheet);
    const CLI::App* iconCommand = addIconCommand(app, iconFolder);
    // Returns from main at once after a mistake in the arguments or a request for help.
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    // Made after parsing, since the options hold just their defaults until then.
    bake::Bakery bakery(options);
    bake::Content content(bakery);
    // Icons and contact sheets skip the reading of all content. An overview needs it, because it
    // chooses from the gallery that this fills.
    if (!sheetCommand->parsed() && !iconCommand->parsed()) content.read();
    // If several subcommands are given, the first in this chain wins.
    if (iconCommand->parsed()) {
        bake::writeIcons(content.drawings, bakery.getContentFolder(), iconFolder, bakery.getProblems());
    } else if (sheetCommand->parsed()) {
        bake::writeContactSheets(sheet, content);
    } else if (overviewCommand->parsed()) {
        // Draws from the gathered pictures without running the bakery.
        writeOverview(content, overview);
    } else if (bakery.run()) {
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        fmt::print("Resources are up to date: {} baked in {:.1f} s\n", bakery.getRunCount(), time.count());
    }

    // Problems from reading, drawing and baking end up in the same list. A single one makes the
    // exit code a failure, even if the files were written.
    for (const std::string& message : bakery.getProblems().getMessages()) fmt::print(stderr, "{}\n", message);
    return bakery.getProblems().getIsEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
