/*
 * Speaks to an X server as a window manager or a screen reader would. Each function opens a
 * connection of its own and closes it before returning, so nothing is kept between calls.
 */
#include "hosts/desktop/WindowManager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

void askWindowToClose(const std::string& display, unsigned long window) {
    Display* server = XOpenDisplay(display.c_str());
    if (!server) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
    XSendEvent(server, window, False, NoEventMask, &event);
    // Closing also sends off the event, which Xlib may still have in its queue.
    XCloseDisplay(server);
}

std::optional<unsigned long> readScreenPixel(const std::string& display, int x, int y) {
    Display* server = XOpenDisplay(display.c_str());
    if (!server) return std::nullopt;
    std::optional<unsigned long> pixel;
    if (XImage* image = XGetImage(server, DefaultRootWindow(server), x, y, 1, 1, AllPlanes, ZPixmap)) {
        // Keeps the lower 24 bits: 0xFF102030 becomes 0x102030.
        pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return pixel;
}
