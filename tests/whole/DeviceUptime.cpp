// The device of these tests was switched on an hour before the game started, and its time passes with
// the ticks that the tests run, so that the reward timers read the same uptime in every run.
#include <sys/sysinfo.h>

#include "support/Driving.h"

namespace {

constexpr long kUptimeAtLaunch = 3600;  // Seconds.
constexpr long kTicksPerSecond = 60;

}  // namespace

// Takes the place of the C library's.
extern "C" int sysinfo(struct sysinfo* info) noexcept {
    *info = {.uptime = kUptimeAtLaunch + getTicksRun() / kTicksPerSecond};
    return 0;
}
