#include "engine/io/Preferences.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;
using Found = Preferences::Found;

// A full save holds a few kilobytes. A file far larger is not read at all, as it could not be a save.
constexpr std::int64_t kLargestFile = 1 << 20;
constexpr mode_t kNewFileMode = 0666;  // Less what the player's mask takes away, as for any new file.
// A save's new file is named after the save, this and eight random hexadecimal digits.
constexpr std::string_view kNewFileMark = ".new-";
constexpr std::size_t kNewFileDigits = 8;

// Between these two lines stands one line a value: the key, a tab and the text, both escaped. The
// last line ends with a digest of all before it, so that a change to any bit or byte shows; the saves
// of older versions end without one, and are read as they are.
constexpr std::string_view kFirstLine = "preferences 1\n";
constexpr std::string_view kLastLine = "end\n";
constexpr std::string_view kLastLineWithDigest = "end {:08x}\n";
constexpr std::string_view kSpecials = "\\\t\n";

// What the log says of a file moved aside: its path and the name it is kept under.
constexpr std::string_view kDamagedFileKept = "Cannot read {}; it is kept as {}";
constexpr std::string_view kForeignFileKept =
    "{} was put there after the game read or wrote it; it is kept as {}";
constexpr std::string_view kEscapes = "\\tn";

// CRC-32: a change that spans 32 bits or fewer, as any one byte's does, always changes it.
std::uint32_t getDigest(std::string_view text) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t digest = 0xFFFFFFFF;
    for (const char letter : text) {
        digest ^= static_cast<unsigned char>(letter);
        for (int bit = 0; bit < 8; ++bit) digest = (digest >> 1) ^ (kPolynomial & (0U - (digest & 1U)));
    }
    return ~digest;
}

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

// The lines before the last, when the last is one that the game writes and its digest fits them.
std::optional<std::string_view> takeCheckedLines(std::string_view content) {
    if (!content.starts_with(kFirstLine) || !content.ends_with('\n')) return std::nullopt;
    const std::size_t lastLine = content.rfind('\n', content.size() - 2) + 1;
    if (lastLine < kFirstLine.size()) return std::nullopt;
    const std::string_view lines = content.substr(0, lastLine);
    const std::string_view last = content.substr(lastLine);
    if (last != kLastLine && last != fmt::format(kLastLineWithDigest, getDigest(lines))) return std::nullopt;
    return lines.substr(kFirstLine.size());
}

// A key twice can only come of damage, and either value could be the older.
std::optional<Values> parse(std::string_view content) {
    std::optional<std::string_view> lines = takeCheckedLines(content);
    if (!lines) return std::nullopt;
    Values values;
    while (!lines->empty()) {
        auto key = takeField(*lines, '\t');
        auto value = key ? takeField(*lines, '\n') : std::nullopt;
        if (!value || !values.try_emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return values;
}

std::string serialise(const Values& values) {
    std::string content(kFirstLine);
    for (const auto& [key, value] : values) content += escape(key) + '\t' + escape(value) + '\n';
    return content += fmt::format(kLastLineWithDigest, getDigest(content));
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

FileIdentity identify(const struct stat& status) {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

// The file that reading the path would read now; none where that would find no file.
std::optional<FileIdentity> identifyFileAt(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return identify(status);
}

struct Reading {
    Found found = Found::nothing;
    std::string content;
    std::error_code error;
    std::optional<FileIdentity> identity;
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
    return {Found::values, std::move(content), {}, identify(status)};
}

Reading readFile(const std::string& path) {
    // Without blocking, so that a pipe at the path cannot hold up the start.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // A link to nothing may stand for a save on a disk that is not there now.
        struct stat status{};
        if (lstat(path.c_str(), &status) == 0)
            return {Found::unreadable, {}, make_error_code(std::errc::no_link)};
        return {};
    }
    if (descriptor < 0) return {Found::unreadable, {}, lastError()};
    Reading reading = readOpenFile(descriptor);
    close(descriptor);
    return reading;
}

bool isThere(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Made new under a name that nothing stands at, so that whatever was left beside the save, a link or a
// pipe, is neither followed nor opened. The name is drawn apart from the game's random numbers, which
// a seed may be replaying.
int createTemporary(const std::string& path, std::string& name) {
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        name = fmt::format("{}{}{:0{}x}", path, kNewFileMark, arc4random(), kNewFileDigits);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Whether the name is one that createTemporary gives a new file of the save named `file`.
bool isNewFileOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kNewFileMark)) return false;
    const std::string_view digits = name.substr(file.size() + kNewFileMark.size());
    const auto isDigit = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
    };
    return digits.size() == kNewFileDigits && std::ranges::all_of(digits, isDigit);
}

std::error_code writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(descriptor, content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastError();
        if (count == 0) return make_error_code(std::errc::io_error);
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

// Once a sync has failed, what the disk holds of the file is unknown, so it is never put in place.
std::error_code writeAndSync(int descriptor, std::string_view content, FileIdentity& written) {
    std::error_code error = writeAll(descriptor, content);
    if (!error && fsync(descriptor) != 0) error = lastError();
    struct stat status{};
    if (!error && fstat(descriptor, &status) != 0) error = lastError();
    if (close(descriptor) != 0 && !error) error = lastError();
    if (!error) written = identify(status);
    return error;
}

// Makes a rename in the folder last through a power cut. A folder that may not be opened, or a file
// system that cannot sync one, leaves that to the system; a disk that fails to is a failed save.
std::error_code syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const bool isFailed = fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP;
    std::error_code error = isFailed ? lastError() : std::error_code();
    close(descriptor);
    return error;
}

// Tells which file stands at the path once the new one has taken its place, even if the folder's sync
// then fails.
std::error_code replaceFile(const fs::path& path, std::string_view content,
                            std::optional<FileIdentity>& atPath) {
    std::error_code error;
    const fs::path folder = fs::absolute(path, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return error;

    std::string temporary;
    const int descriptor = createTemporary(path, temporary);
    if (descriptor < 0) return lastError();
    FileIdentity written;
    error = writeAndSync(descriptor, content, written);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    atPath = written;
    return syncFolder(folder);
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
        known = reading.identity;
    }
    if (found == Found::damage) {
        inTheWay = moveAside(kDamagedFileKept);
    } else if (found == Found::unreadable) {
        inTheWay = reading.error;
        logError("Cannot read {}: {}. It is left as it is, and nothing is saved while it is there.", path,
                 inTheWay.message());
    }
}

void Preferences::openWithoutFile(std::error_code why) {
    *this = {};
    inTheWay = why;
}

void Preferences::keepAsDamaged() {
    if (found != Found::values) return;
    found = Found::damage;
    inTheWay = moveAside(kDamagedFileKept);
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
    if (!error && !path.empty()) error = keepForeignFile();
    if (!error && !path.empty()) error = replaceFile(path, serialise(values), known);

    if (error && !hasReportedFailure && !path.empty())
        logError("Cannot save to {}: {}", path, error.message());
    hasReportedFailure = hasUnsavedChanges = static_cast<bool>(error);
    return !error;
}

std::error_code Preferences::clearTheWay() {
    if (!inTheWay) return {};
    if (found == Found::damage) {
        inTheWay = moveAside(kDamagedFileKept);
    } else if (!path.empty() && !isThere(path)) {
        inTheWay.clear();  // What could not be read has gone, so nothing is lost by writing.
    }
    return inTheWay;
}

// A file that something else put at the path may hold progress that this run never saw, so it is kept
// as a damaged one is. One that the game neither read nor wrote there is such a file, and so is a
// file of the same name and another inode, size or time of writing.
std::error_code Preferences::keepForeignFile() {
    const std::optional<FileIdentity> there = identifyFileAt(path);
    if (!there || there == known) return {};
    std::error_code error = moveAside(kForeignFileKept);
    if (!error) hasKeptForeignFile = true;
    return error;
}

bool Preferences::takeForeignFileKept() {
    return std::exchange(hasKeptForeignFile, false);
}

// The file is kept for whoever wants to look into it, under a name that no later one takes.
std::error_code Preferences::moveAside(std::string_view message) {
    std::error_code error;
    if (!isThere(path)) return error;
    const std::string stem =
        fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", path, fmt::localtime(std::time(nullptr)));
    std::string aside = stem;
    for (int number = 2; isThere(aside); ++number) aside = fmt::format("{}-{}", stem, number);
    fs::rename(path, aside, error);
    if (error) return error;
    known.reset();
    logError(fmt::runtime(message), path, aside);
    return error;
}

std::string readStoredValue(const std::string& file, std::string_view key) {
    const Reading reading = readFile(file);
    const std::optional<Values> values =
        reading.found == Found::values ? parse(reading.content) : std::nullopt;
    if (!values) return {};
    const auto value = values->find(key);
    return value != values->end() ? value->second : std::string();
}

Preferences& preferences() {
    static auto* global = new Preferences;
    return *global;
}

// Through the folder's descriptor, so that each name is looked at and removed in the same folder. A link
// or anything else under such a name is not the game's making, and stays.
void removeUnfinishedSaves(const std::string& file) {
    const fs::path path(file);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries)) {
        if (isNewFileOf(entry->d_name, path.filename().native())) names.emplace_back(entry->d_name);
    }
    int removed = 0;
    for (const std::string& name : names) {
        struct stat status{};
        const bool isFile = fstatat(dirfd(entries), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISREG(status.st_mode);
        if (isFile && unlinkat(dirfd(entries), name.c_str(), 0) == 0) ++removed;
    }
    closedir(entries);
    if (removed > 0) logInfo("Removed {} unfinished saves beside {}", removed, file);
}

}  // namespace engine
