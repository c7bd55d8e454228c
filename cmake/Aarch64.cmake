# Builds for aarch64 with Debian's cross compiler against the arm64 libraries that multiarch installs
# beside the build machine's, and runs what it builds (the tests, through CTest) under user-mode emulation.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config reads the arm64 libraries' files only.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# The JNI library links the arm64 JVM. The JDK that compiles Java and its headers, the same for every
# CPU, are the build machine's.
set(JAVA_JVM_LIBRARY /usr/lib/jvm/java-17-openjdk-arm64/lib/server/libjvm.so CACHE FILEPATH "The arm64 JVM")

# The root is the emulator's sysroot: the program's loader must be multiarch's, of the same build as the C
# library beside the other arm64 libraries. The cross compiler's older copy in /usr/aarch64-linux-gnu, which a
# prefix there would load, only serves the link.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
