// What a window manager would do on a bare X server. Apart, as Xlib's macros clash with the test framework.
#pragma once

#include <string>

// As the window's close button does.
void askWindowToClose(const std::string& display, unsigned long window);
