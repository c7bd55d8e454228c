// A bare X server of its own, and the grey levels of what it shows. Apart, as Xlib's macros clash with
// the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A rectangle of the screen, read at every `stride`-th pixel each way.
struct Patch {
    int x = 0;
    int y = 0;  // From the top.
    int width = 0;
    int height = 0;
    int stride = 1;
};

// Grey levels, 0 to 255, of a patch, row by row.
using Greys = std::vector<std::uint8_t>;

class XServer {
public:
    // Starts the server with a screen of that size; check getName() for success.
    XServer(int width, int height);
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // As in DISPLAY; empty when the server did not start.
    const std::string& getName() const { return name; }

    // Reads the whole screen once, and gives the parts asked for.
    std::vector<Greys> grab(const std::vector<Patch>& patches) const;

    // What the screen shows now, in colour, as a PNG file.
    bool savePicture(const std::string& path) const;

private:
    struct Connection;

    // The server's display number, or -1 when it cannot take that one.
    int start(int display, const std::string& size);

    int process = 0;
    std::string name;
    std::unique_ptr<Connection> connection;
};
