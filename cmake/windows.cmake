# Cross-build for 64-bit Windows with Debian 13's mingw-w64 (posix thread model), against the Qt,
# GMP, MPFR and GoogleTest that scripts/windows-outils builds, and run the results under Wine so
# that ctest and gtest_discover_tests work as on the host (cmake/wine.sh: a Wine prefix and an X
# server of the build's own, in <build>/wine).
#
#   scripts/windows-outils                   the toolchain, once (cached)
#   cmake --workflow --preset windows        the whole tree and its tests
#
# HALVORAN_WINDOWS_OUTILS names the toolchain's folder; by default the last one built.

if(NOT HALVORAN_WINDOWS_OUTILS)
    if(DEFINED ENV{HALVORAN_WINDOWS_OUTILS})
        set(HALVORAN_WINDOWS_OUTILS $ENV{HALVORAN_WINDOWS_OUTILS})
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(HALVORAN_WINDOWS_OUTILS $ENV{XDG_CACHE_HOME}/halvoran/windows/actuel)
    else()
        set(HALVORAN_WINDOWS_OUTILS $ENV{HOME}/.cache/halvoran/windows/actuel)
    endif()
endif()
get_filename_component(HALVORAN_WINDOWS_OUTILS ${HALVORAN_WINDOWS_OUTILS} REALPATH)
if(NOT EXISTS ${HALVORAN_WINDOWS_OUTILS}/.halvoran)
    message(FATAL_ERROR "No Windows toolchain in ${HALVORAN_WINDOWS_OUTILS}: build it with "
                        "scripts/windows-outils")
endif()
# Kept for try_compile, which reads this file again in a project of its own.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HALVORAN_WINDOWS_OUTILS)

# Qt's toolchain file loads the toolchain's own (the compilers) and finds Qt's host tools.
include(${HALVORAN_WINDOWS_OUTILS}/lib/cmake/Qt6/qt.toolchain.cmake)
list(APPEND CMAKE_PREFIX_PATH ${HALVORAN_WINDOWS_OUTILS})
list(APPEND CMAKE_FIND_ROOT_PATH ${HALVORAN_WINDOWS_OUTILS})

# The mingw-w64 runtime's DLLs, which the programs load beside Qt's.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE HALVORAN_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(HALVORAN_MINGW_GCC ${HALVORAN_LIBSTDCXX} DIRECTORY)
set(HALVORAN_WINDOWS_DLL ${HALVORAN_WINDOWS_OUTILS}/bin ${HALVORAN_MINGW_GCC}
    /usr/x86_64-w64-mingw32/lib)

string(JOIN ":" dossiers ${HALVORAN_WINDOWS_DLL})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${CMAKE_BINARY_DIR}/wine
                                  "${dossiers}")
