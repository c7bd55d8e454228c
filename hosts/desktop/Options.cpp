/*
 * Turns the command line into Options, or into an exit code once the help, the version or a
 * complaint is printed. CLI11 fills the flag and the folders directly, but the size arrives as
 * text and is checked only after parsing, so a request for help wins over a bad size.
 */
#include "hosts/desktop/Options.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/Launch.h"

namespace {

constexpr int kLeastSide = 160;
constexpr int kGreatestSide = 8192;
constexpr ExitCode kBadUsage{2};

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // A failed conversion leaves the side at 0, below the least, so the range check also rejects
    // empty text and numbers too large for an int. The end check rejects "720px".
    if (end != text.data() + text.size() || side < kLeastSide || side > kGreatestSide) return std::nullopt;
    return static_cast<float>(side);
}

std::optional<engine::Size> parseSize(std::string_view text) {
    // Split at the first cross: "1280x720x2" leaves "720x2" for the height, which parseSide()
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size(*width, *height);
}

ExitCode complain(std::string_view problem) {
    fmt::print(stderr,
               "spearfall: {}\nUsage: spearfall [--size WxH] [--fullscreen] [--resources DIR] "
               "[--save-dir DIR] [--version] [--help]\n",
               problem);
    return kBadUsage;
}

}  // namespace

std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv) {
    Options options;
    // The default passes through parseSize() like a given size and then replaces the one in
    // Options, so the two defaults have to agree.
    std::string sizeText = "1280x720";
    CLI::App parser("Spearfall, a hunting game.", "spearfall");
    parser.add_option("--size", sizeText, "The window's size; 1280x720 by default")->type_name("WxH");
    parser.add_flag("--fullscreen", options.isFullScreen, "Fill the screen");
    parser
        .add_option("--resources", options.resourceFolder,
                    "The baked resources; beside the program by default")
        ->type_name("DIR");
    parser
        .add_option("--save-dir", options.saveFolder,
                    "Where progress is kept; ~/.local/share/spearfall by default")
        ->type_name("DIR");
    parser.set_version_flag("--version", "spearfall " + programVersion());

    // CLI11 reports only by exceptions; they stop here.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return ExitCode{parser.exit(request)};
    } catch (const CLI::ParseError& error) {
        return complain(error.what());
    }

    const auto size = parseSize(sizeText);
    if (!size) return complain(fmt::format("a size is WxH, each from {} to {}", kLeastSide, kGreatestSide));
    options.size = *size;
    return options;
}

std::string programVersion() {
    return std::string(gameVersion());
}
