/*
 * Runs an Xvfb process of its own and reads its screen through one shared image. The constructor
 * tries display numbers until a server starts, then opens the connection; the name is set only
 * when both have worked, so grab() and savePicture() may be called only if it is not empty. Both
 * of them refill the same image though they are const, so two threads must not call them at once.
 * The destructor undoes the start in reverse.
 */
#include "XServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <png.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

// The screen is read into memory shared with the server, which takes a millisecond where copying it
// through the connection takes tens.
struct XServer::Connection {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo memory{};

    bool open(const std::string& name, int width, int height);
    ~Connection();
};

bool XServer::Connection::open(const std::string& name, int width, int height) {
    display = XOpenDisplay(name.c_str());
    if (!display || !XShmQueryExtension(display)) return false;
    const int screen = DefaultScreen(display);
    image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                            nullptr, &memory, width, height);
    if (!image) return false;
    // Sized from the image's own row length, which includes any padding. At four bytes a pixel,
    // 1280 by 720 takes 5120 * 720 = 3,686,400 bytes.
    memory.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (memory.shmid < 0) return false;
    memory.shmaddr = image->data = static_cast<char*>(shmat(memory.shmid, nullptr, 0));
    memory.readOnly = False;
    const bool isAttached = XShmAttach(display, &memory);
    // Waits until the server has handled the attach request, which may otherwise still be queued
    // here when the segment is marked for removal.
    XSync(display, False);
    shmctl(memory.shmid, IPC_RMID, nullptr);  // It goes once both have let go of it.
    return isAttached;
}

XServer::Connection::~Connection() {
    if (image) {
        XShmDetach(display, &memory);
        image->data = nullptr;  // Not the library's to free.
        XDestroyImage(image);
        shmdt(memory.shmaddr);
    }
    if (display) XCloseDisplay(display);
}

namespace {

// Blocks until the server writes a whole line or the pipe has no writer left. The bytes "40" and a
// line end give "40"; a pipe closed unwritten gives an empty string.
std::string readDisplayNumber(int pipe) {
    std::string number;
    for (char c = 0; read(pipe, &c, 1) == 1 && c != '\n';) number += c;
    return number;
}

}  // namespace

// Numbers well above those that people give their own servers by hand, so that the bench takes none
// of theirs, nor they one of the bench's.
constexpr int kFirstDisplay = 40;
constexpr int kLastDisplay = 99;

// The server writes its display number and a line end to the pipe once it takes connections; it
// closes the pipe unwritten when it cannot have that number.
int XServer::start(int display, const std::string& size) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const std::string name = ":" + std::to_string(display);
    // The server inherits the pipe's write end under the same number, so the number can be passed
    // as text.
    const std::string descriptor = std::to_string(pipe[1]);
    const char* arguments[] = {"Xvfb",    name.c_str(), "-displayfd", descriptor.c_str(),
                               "-screen", "0",          size.c_str(), "-nolisten",
                               "tcp",     "-br",        "-noreset",   nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, pipe[0]);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool isStarted =
        posix_spawnp(&process, "Xvfb", &files, nullptr, const_cast<char**>(arguments), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    // This copy of the write end has to go before the read: while it is open, the pipe has a
    // writer, and a server that quits without a word would leave the read waiting for ever.
    close(pipe[1]);
    const std::string number = isStarted ? readDisplayNumber(pipe[0]) : "";
    close(pipe[0]);
    if (!number.empty()) return std::stoi(number);
    // Collects the server that gave up, so that no zombie stays behind for each number tried. The
    // 0 after it tells the destructor that there is nothing to stop.
    if (isStarted) waitpid(process, nullptr, 0);
    process = 0;
    return -1;
}

XServer::XServer(int width, int height) : connection(std::make_unique<Connection>()) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    for (int display = kFirstDisplay; display <= kLastDisplay; ++display) {
        const int number = start(display, size);
        if (number < 0) continue;
        if (connection->open(":" + std::to_string(number), width, height))
            name = ":" + std::to_string(number);
        // The search ends with the first server that starts, even if the connection to it fails.
        // The name is then still empty, and the destructor stops that server.
        return;
    }
}

XServer::~XServer() {
    // The connection is closed while the server still runs to answer it.
    connection.reset();
    // The check matters: kill() with a process of 0 would signal the bench's own process group.
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
}

std::vector<Greys> XServer::grab(const std::vector<Patch>& patches) const {
    XImage* image = connection->image;
    // Fills the image from the screen's top left corner at the full size given to open(), so
    // patches must lie within that size.
    XShmGetImage(connection->display, DefaultRootWindow(connection->display), image, 0, 0, AllPlanes);
    std::vector<Greys> greys;
    for (const Patch& patch : patches) {
        Greys& grey = greys.emplace_back();
        // Starts at the patch's corner and rounds the count up: 1280 by 720 at a stride of 16
        // gives 80 * 45 = 3600 levels.
        for (int y = patch.y; y < patch.y + patch.height; y += patch.stride) {
            for (int x = patch.x; x < patch.x + patch.width; x += patch.stride) {
                // Red is read from bits 16 to 23, green from 8 to 15 and blue from the lowest 8.
                // The weights add up to 256, so white stays 255, and pure red gives 77 * 255 >> 8
                // = 76.
                const unsigned long pixel = XGetPixel(image, x, y);
                // The usual weights of red, green and blue, in 256ths.
                const unsigned long level =
                    (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
                grey.push_back(static_cast<std::uint8_t>(level));
            }
        }
    }
    return greys;
}

bool XServer::savePicture(const std::string& path) const {
    XImage* image = connection->image;
    XShmGetImage(connection->display, DefaultRootWindow(connection->display), image, 0, 0, AllPlanes);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(image->width) * image->height * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // From the highest byte down, which gives the red, green, blue order that
            // PNG_FORMAT_RGB names.
            for (const int shift : {16, 8, 0})
                rgb.push_back(static_cast<std::uint8_t>(pixel >> shift & 0xFF));
        }
    }
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image->width),
                   .height = static_cast<png_uint_32>(image->height),
                   .format = PNG_FORMAT_RGB};
    return png_image_write_to_file(&file, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}
