/*
 * Builds lists of named obstacles that keep a save from being written or read. Each entry's put
 * sets the obstacle up at a path and its clear takes it away; the read obstacles also have
 * isUntouched, which tells whether what put left there is still the same. The disk errors go
 * through failCalls(), which holds one failure for the process, so those obstacles cannot be
 * combined.
 */
#include "support/SaveObstacles.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/FailingCalls.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPlayersSave[] = "preferences 1\nkey\tthe player's own\nend\n";

// Failures are set on the folder and not the file, so they also reach other files beside the save
// and the folder's own descriptor.
fs::path folderOf(const std::string& path) {
    return fs::path(path).parent_path();
}

// A file that cannot be opened gives an empty string, which matches neither expected text, so
// isUntouched then says false.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

std::vector<SaveObstacle> getWriteObstacles() {
    return {
        {.name = "FullDisk",
         .put = [](const std::string& path) { failCalls(FailingCall::write, ENOSPC, folderOf(path)); },
         .clear = [](const std::string&) { healCalls(); }},
        {.name = "DiskErrorOnWrite",
         .put = [](const std::string& path) { failCalls(FailingCall::write, EIO, folderOf(path)); },
         .clear = [](const std::string&) { healCalls(); }},
        // What was written may not be on the disk, and the same holds for the folder's entry.
        {.name = "FailedSync",
         .put = [](const std::string& path) { failCalls(FailingCall::sync, EIO, folderOf(path)); },
         .clear = [](const std::string&) { healCalls(); }},
        {.name = "ReadOnlyFolder",
         .put =
             [](const std::string& path) {
                 // Without this right the owner can create, rename or delete nothing in the
                 // folder, though an existing file can still be written in place. Root is not
                 // bound by it.
                 fs::permissions(folderOf(path), fs::perms::owner_write, fs::perm_options::remove);
             },
         .clear =
             [](const std::string& path) {
                 fs::permissions(folderOf(path), fs::perms::owner_write, fs::perm_options::add);
             },
         .isWithoutRights = true},
        // The save was taken away while the game ran, and a folder put in its place.
        {.name = "FolderAtThePath",
         .put =
             [](const std::string& path) {
                 // Throws when no save exists yet, so one must be written before this obstacle is
                 // put. "progress.txt" waits as "progress.txt.old".
                 fs::rename(path, path + ".old");
                 fs::create_directory(path);
             },
         .clear =
             [](const std::string& path) {
                 // The folder must go first, as a file cannot be renamed over a folder. remove()
                 // throws if something has been put inside.
                 fs::remove(path);
                 fs::rename(path + ".old", path);
             }},
    };
}

std::vector<SaveObstacle> getReadObstacles() {
    return {
        {.name = "Folder",
         .put =
             [](const std::string& path) {
                 fs::create_directories(path);
                 // The file inside keeps the folder from being removed or replaced by a plain
                 // remove or rename. The temporary stream closes at the end of the statement, so
                 // the text is written by then.
                 std::ofstream(path + "/inside") << "x";
             },
         .clear = [](const std::string& path) { fs::remove_all(path); },
         .isUntouched = [](const std::string& path) { return readFile(path + "/inside") == "x"; }},
        {.name = "FileWithoutRights",
         .put =
             [](const std::string& path) {
                 fs::create_directories(folderOf(path));
                 std::ofstream(path) << kPlayersSave;
                 // Comes after the writing, since the stream could not open a file without rights.
                 fs::permissions(path, fs::perms::none);
             },
         .clear = [](const std::string& path) { fs::remove(path); },
         .isUntouched =
             [](const std::string& path) {
                 // Lends the owner the right to read for this look only. The result is stored
                 // before the rights go again, so the obstacle still stands afterwards.
                 fs::permissions(path, fs::perms::owner_read);
                 const bool isSame = readFile(path) == kPlayersSave;
                 fs::permissions(path, fs::perms::none);
                 return isSame;
             },
         .isWithoutRights = true},
        // As where the save lay on a disk that is not there now.
        {.name = "LinkToNothing",
         .put =
             [](const std::string& path) {
                 fs::create_directories(folderOf(path));
                 // The folder "gone" is not created, so writing through the link fails too. The
                 // check below needs both halves: is_symlink() looks at the link itself, while
                 // exists() follows it.
                 fs::create_symlink(folderOf(path) / "gone" / "progress.txt", path);
             },
         .clear = [](const std::string& path) { fs::remove(path); },
         .isUntouched = [](const std::string& path) { return fs::is_symlink(path) && !fs::exists(path); }},
        {.name = "DiskErrorOnRead",
         .put =
             [](const std::string& path) {
                 fs::create_directories(folderOf(path));
                 std::ofstream(path) << kPlayersSave;
                 // Only reads fail, so a save written over this file would succeed, and
                 // isUntouched would show the change. That check runs with the failure still set,
                 // and so relies on the stream's own reads not passing through the wrapper.
                 failCalls(FailingCall::read, EIO, folderOf(path));
             },
         .clear =
             [](const std::string& path) {
                 healCalls();
                 fs::remove(path);
             },
         .isUntouched = [](const std::string& path) { return readFile(path) == kPlayersSave; }},
        {.name = "Pipe",
         .put =
             [](const std::string& path) {
                 fs::create_directories(folderOf(path));
                 // Opening a pipe to read normally blocks until a writer comes, so the check below
                 // asks only for the file's type and does not open it.
                 mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
             },
         .clear = [](const std::string& path) { fs::remove(path); },
         .isUntouched = [](const std::string& path) { return fs::is_fifo(path); }},
    };
}
