#include "engine/io/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;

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
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;

    const auto content = readWholeFile(path);
    if (auto parsed = content ? parse(*content) : std::nullopt) {
        values = std::move(*parsed);
    } else {
        unreadableFileError = moveAside();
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
    if (unreadableFileError) unreadableFileError = moveAside();
    std::error_code error = unreadableFileError;
    if (!error && !path.empty()) error = replaceFile(path, serialise(values));

    if (error && !hasReportedFailure) logError("Cannot save to {}: {}", path, error.message());
    hasReportedFailure = hasUnsavedChanges = static_cast<bool>(error);
    return !error;
}

std::error_code Preferences::moveAside() const {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    if (!fs::exists(path, error)) return error;
    fs::rename(path, aside, error);
    if (!error) logError("Cannot read {}; it is kept as {}", path, aside);
    return error;
}

Preferences& preferences() {
    static auto* global = new Preferences;
    return *global;
}

}  // namespace engine
