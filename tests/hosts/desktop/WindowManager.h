// What a window manager would do on a bare X server. Apart, as Xlib's macros clash with the test framework.
#pragma once

#include <optional>
#include <string>

// As the window's close button does.
void askWindowToClose(const std::string& display, unsigned long window);

// What the screen shows at a pixel, counted from its top left, as 0xRRGGBB; none where it cannot be read.
// Without a window manager, a window stands at the top left.
std::optional<unsigned long> readScreenPixel(const std::string& display, int x, int y);
