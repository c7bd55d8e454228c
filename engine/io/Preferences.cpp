#include "engine/io/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;
using Found = Preferences::Found;

// A full save holds a few kilobytes. A file far larger is not read at all, as it could not be a save.
constexpr std::int64_t kLargestFile = 1 << 20;

// Between these two lines stands one line a value: the key, a tab and the text, both escaped.
constexpr std::string_view kFirstLine = "preferences 1\n";
constexpr std::string_view kLastLine = "end\n";
constexpr std::string_view kSpecials = "\\\t\n";
constexpr std::string_view kEscapes = "\\tn";

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const std::size_t special = kSpecials.find(letter);
        if (special != std::string_view::npos) escaped += '\\';
        escaped += special != std::string_view::npos ? kEscapes[special] : letter;
    }
    return escaped;
}

// Takes the text up to the terminator off the front of `rest`.
std::optional<std::string> takeField(std::string_view& rest, char terminator) {
    std::string field;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char letter = rest[i];
        if (letter == terminator) {
            rest.remove_prefix(i + 1);
            return field;
        }
        if (letter == '\\') {
            const std::size_t special = ++i < rest.size() ? kEscapes.find(rest[i]) : std::string_view::npos;
            if (special == std::string_view::npos) break;
            letter = kSpecials[special];
        } else if (kSpecials.find(letter) != std::string_view::npos) {
            break;
        }
        field += letter;
    }
    return std::nullopt;
}

std::optional<Values> parse(std::string_view content) {
    if (!content.starts_with(kFirstLine)) return std::nullopt;
    content.remove_prefix(kFirstLine.size());
    Values values;
    while (content != kLastLine) {
        const auto key = takeField(content, '\t');
        const auto value = key ? takeField(content, '\n') : std::nullopt;
        if (!value) return std::nullopt;
        values[*key] = *value;
    }
    return values;
}

std::string serialise(const Values& values) {
    std::string content(kFirstLine);
    for (const auto& [key, value] : values) content += escape(key) + '\t' + escape(value) + '\n';
    return content += kLastLine;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

struct Reading {
    Found found = Found::nothing;
    std::string content;
    std::error_code error;
};

Reading readOpenFile(int descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0) return {Found::unreadable, {}, lastError()};
    if (S_ISDIR(status.st_mode)) return {Found::unreadable, {}, make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(status.st_mode)) return {Found::unreadable, {}, make_error_code(std::errc::not_supported)};
    if (status.st_size > kLargestFile) return {Found::damage, {}, make_error_code(std::errc::file_too_large)};

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t count = read(descriptor, content.data() + length, content.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {Found::unreadable, {}, lastError()};
        if (count == 0) break;  // It shrank while it was read; what came is parsed as it is.
        length += static_cast<std::size_t>(count);
    }
    content.resize(length);
    return {Found::values, std::move(content), {}};
}

Reading readFile(const std::string& path) {
    // Without blocking, so that a pipe at the path cannot hold up the start.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {Found::unreadable, {}, lastError()};
    }
    Reading reading = readOpenFile(descriptor);
    close(descriptor);
    return reading;
}

bool isThere(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::error_code writeAndSync(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return lastError();
    const bool isWritten = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    std::error_code error = isWritten ? std::error_code() : lastError();
    if (std::fclose(file) != 0 && !error) error = lastError();
    return error;
}

// Makes a rename in the folder last through a power cut, where the file system can.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code replaceFile(const fs::path& path, std::string_view content) {
    std::error_code error;
    const fs::path folder = fs::absolute(path, error).parent_path();
    const fs::path temporary = path.string() + ".new";
    if (!error) fs::create_directories(folder, error);
    if (!error) error = writeAndSync(temporary, content);
    if (!error) fs::rename(temporary, path, error);
    if (!error) syncFolder(folder);
    return error;
}

}  // namespace

void Preferences::open(std::string file) {
    *this = {};
    path = std::move(file);
    Reading reading = readFile(path);
    found = reading.found;
    if (found == Found::values) {
        auto parsed = parse(reading.content);
        if (parsed) values = std::move(*parsed);
        found = parsed ? Found::values : Found::damage;
    }
    if (found == Found::damage) {
        inTheWay = moveAside();
    } else if (found == Found::unreadable) {
        inTheWay = reading.error;
        logError("Cannot read {}: {}. It is left as it is, and nothing is saved while it is there.", path,
                 inTheWay.message());
    }
}

std::string Preferences::getString(std::string_view key) const {
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : std::string();
}

void Preferences::setString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), value);
    hasUnsavedChanges = true;
}

void Preferences::remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) hasUnsavedChanges = true;
}

bool Preferences::flush() {
    if (!hasUnsavedChanges) return true;
    std::error_code error = clearTheWay();
    if (!error && !path.empty()) error = replaceFile(path, serialise(values));

    if (error && !hasReportedFailure) logError("Cannot save to {}: {}", path, error.message());
    hasReportedFailure = hasUnsavedChanges = static_cast<bool>(error);
    return !error;
}

std::error_code Preferences::clearTheWay() {
    if (!inTheWay) return {};
    if (found == Found::damage) {
        inTheWay = moveAside();
    } else if (!isThere(path)) {
        inTheWay.clear();  // What could not be read has gone, so nothing is lost by writing.
    }
    return inTheWay;
}

// The damaged file is kept for whoever wants to look into it, under a name that no later one takes.
std::error_code Preferences::moveAside() const {
    std::error_code error;
    if (!isThere(path)) return error;
    const std::string stem =
        fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", path, fmt::localtime(std::time(nullptr)));
    std::string aside = stem;
    for (int number = 2; isThere(aside); ++number) aside = fmt::format("{}-{}", stem, number);
    fs::rename(path, aside, error);
    if (!error) logError("Cannot read {}; it is kept as {}", path, aside);
    return error;
}

Preferences& preferences() {
    static auto* global = new Preferences;
    return *global;
}

}  // namespace engine
