// The start-up loader threads read their first file only once the tick in which they began is over.
// The title screen, which that tick builds, then always finds the animals' clips still loading, as it
// mostly does on a phone, however fast the machine is and however its threads are run. The thread that
// reads the data files ahead is not held: the main thread waits for it within a tick.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/io/Files.h"
#include "support/Driving.h"

namespace {

const std::thread::id mainThread = std::this_thread::get_id();
// The tick in which the main thread last read a file. It starts the loader threads in the tick in which
// it reads the hunter's clips, and reads nothing after that tick before it waits for them.
std::atomic<long> tickOfLastRead = -1;
// The files that the loaders read, and no other thread.
constexpr std::string_view kAnimalClips = "clipData_animal";

}  // namespace

// The linker sends the game's calls of engine::Files::read here.
using FileRead = std::optional<std::string>(const engine::Files* files, std::string_view name);
FileRead readFile asm("__real_" FILES_READ_SYMBOL);
FileRead readHeldFile asm("__wrap_" FILES_READ_SYMBOL);

std::optional<std::string> readHeldFile(const engine::Files* files, std::string_view name) {
    if (std::this_thread::get_id() == mainThread) {
        tickOfLastRead = getTicksRun();
    } else if (name.starts_with(kAnimalClips)) {
        thread_local const long tickBegun = tickOfLastRead;
        while (getTicksRun() <= tickBegun) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return readFile(files, name);
}
