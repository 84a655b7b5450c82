# Cross-build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, against the :arm64
# libraries that multiarch puts beside the host's (no sysroot), and run the results under
# qemu-aarch64 so that ctest and gtest_discover_tests work as on the host.
#
#   cmake --workflow --preset aarch64      the whole tree, its tests, halvoran_..._arm64.deb

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Debian multiarch: the target's libraries, headers and CMake packages live in the
# aarch64-linux-gnu folders of the host's own prefix.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
list(APPEND CMAKE_SYSTEM_LIBRARY_PATH /usr/lib/aarch64-linux-gnu /lib/aarch64-linux-gnu)
list(APPEND CMAKE_SYSTEM_INCLUDE_PATH /usr/include/aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The target's dynamic loader: multiarch's libc6:arm64 (pulled in by the :arm64 libraries)
# when installed, so that the loader matches the C library the other libraries are found
# beside; otherwise the cross toolchain's own copy.
find_program(HALVORAN_QEMU_AARCH64 qemu-aarch64 REQUIRED)
if(EXISTS /lib/ld-linux-aarch64.so.1)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVORAN_QEMU_AARCH64})
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVORAN_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()

# Qt's build tools (moc and friends) are the host's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# Debian's name of the processor, for the package: CPack would ask dpkg, which names the build
# machine's.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
