# CI's other configurations as tests of this tree (the ci preset): a workflow preset has one
# configure preset, so `cmake --workflow --preset ci` reaches the others through its tests.
# Each test runs one preset's workflow (configure, build, test) from the source folder; it
# fails when that workflow fails, or when its output holds a "warning:" that -Werror does
# not turn into an error (the linker's, the driver's).
set(HALVORAN_CONFIGURATIONS "" CACHE STRING
    "Presets whose workflows run as tests of this tree (set by the ci preset)")

foreach(preset IN LISTS HALVORAN_CONFIGURATIONS)
    add_test(NAME ci.${preset}
             COMMAND ${CMAKE_COMMAND} --workflow --preset ${preset}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # Each build uses every processor; the sanitizer build and the qemu run take minutes.
    set_tests_properties(ci.${preset} PROPERTIES
        LABELS configuration RUN_SERIAL ON TIMEOUT 3600 FAIL_REGULAR_EXPRESSION "warning:")
endforeach()
