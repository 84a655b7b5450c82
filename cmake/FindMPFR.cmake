# Finds GNU MPFR (Debian libmpfr-dev) and defines the imported target MPFR::MPFR.
#
# Plain header and library searches rather than pkg-config, so that a cross build finds the
# target's copy through its toolchain file (CMAKE_LIBRARY_ARCHITECTURE, CMAKE_FIND_ROOT_PATH).
# mpfr.h includes gmp.h; the shared library brings GMP in by itself, a static one (the Windows
# toolchain's) needs it named after it.

find_path(MPFR_INCLUDE_DIR NAMES mpfr.h)
find_library(MPFR_LIBRARY NAMES mpfr)

if(MPFR_INCLUDE_DIR AND EXISTS "${MPFR_INCLUDE_DIR}/mpfr.h")
    file(STRINGS "${MPFR_INCLUDE_DIR}/mpfr.h" _mpfr_version REGEX "^#define MPFR_VERSION_STRING ")
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" MPFR_VERSION "${_mpfr_version}")
    unset(_mpfr_version)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
    REQUIRED_VARS MPFR_LIBRARY MPFR_INCLUDE_DIR
    VERSION_VAR MPFR_VERSION)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
    add_library(MPFR::MPFR UNKNOWN IMPORTED)
    set_target_properties(MPFR::MPFR PROPERTIES
        IMPORTED_LOCATION "${MPFR_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}")
    if(MPFR_LIBRARY MATCHES "\\.a$" AND NOT MPFR_LIBRARY MATCHES "\\.dll\\.a$")
        find_library(MPFR_GMP_LIBRARY NAMES gmp REQUIRED)
        mark_as_advanced(MPFR_GMP_LIBRARY)
        set_target_properties(MPFR::MPFR PROPERTIES INTERFACE_LINK_LIBRARIES "${MPFR_GMP_LIBRARY}")
    endif()
endif()
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY)
