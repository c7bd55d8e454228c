# Every library comes from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(PNG REQUIRED)
find_package(CLI11 REQUIRED)
find_package(EXPAT REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)

# The baker's own, which runs only on the build machine.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(tomlplusplus REQUIRED)
    pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
    find_library(LAME_LIBRARY mp3lame REQUIRED)
endif()
