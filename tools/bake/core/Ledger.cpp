/*
 * Remembers between bakes which files each job made and from what inputs. `knownPaths` only grows,
 * while `entries` holds the current state; `save` deletes the files that are in the first but no
 * longer in the second.
 */
#include "bake/core/Ledger.h"

#include <algorithm>
#include <filesystem>

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// A line a job: its name, its fingerprint and its files, separated by tabs.
constexpr const char* kLedgerFile = "/.bake/ledger.tsv";
constexpr char kNoFingerprint = '-';

}  // namespace

Ledger::Ledger(std::string resourceFolder) : folder(std::move(resourceFolder)) {
    const std::string text = readFile(folder + kLedgerFile).value_or("");
    for (const std::string_view line : split(text, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        // Skips the empty piece after the last line end.
        if (fields.size() < 2) continue;
        record(std::string(fields[0]), std::string(fields[1]), {fields.begin() + 2, fields.end()});
    }
}

bool Ledger::getIsUpToDate(const std::string& job, const std::string& fingerprint) const {
    const auto entry = entries.find(job);
    if (entry == entries.end() || entry->second.fingerprint != fingerprint) return false;
    // A job whose file was deleted by hand is due again.
    return std::ranges::all_of(entry->second.paths, [this](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(folder + "/" + path, error);
    });
}

void Ledger::record(const std::string& job, std::string fingerprint, std::vector<std::string> paths) {
    // Must precede the move below. Paths of an earlier record stay known, so files that the job no
    // longer makes can be found.
    knownPaths.insert(paths.begin(), paths.end());
    entries[job] = {std::move(fingerprint), std::move(paths)};
}

void Ledger::invalidate(const std::string& job) {
    // Makes an entry without files for a new job; a known job keeps its paths, so `save` spares
    // them.
    entries[job].fingerprint = kNoFingerprint;
}

void Ledger::forgetAllBut(const std::set<std::string>& jobs) {
    std::erase_if(entries, [&](const auto& entry) { return !jobs.contains(entry.first); });
}

bool Ledger::save() const {
    // If a job made a.xml and b.xml before and now records only a.xml, b.xml is left here and
    // removed.
    std::set<std::string> stalePaths = knownPaths;
    std::string text;
    for (const auto& [job, entry] : entries) {
        text.append(job).append("\t").append(entry.fingerprint);
        for (const std::string& path : entry.paths) {
            text.append("\t").append(path);
            stalePaths.erase(path);
        }
        text += '\n';
    }
    for (const std::string& path : stalePaths) {
        std::error_code error;
        std::filesystem::remove(folder + "/" + path, error);
    }
    return writeFile(folder + kLedgerFile, text);
}

}  // namespace bake
