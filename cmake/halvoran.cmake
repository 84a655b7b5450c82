# Compiler settings shared by every target of the project.

if(HALVORAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The numeric core relies on IEEE semantics: no contraction into fused operations, no
# finite-math shortcuts, so every step rounds where the source says it does.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffp-contract=off -fno-fast-math)
endif()

function(halvoran_target_setup target)
    if(HALVORAN_WARNINGS)
        if(MSVC)
            target_compile_options(${target} PRIVATE /W4)
        else()
            target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                      -Wsign-conversion -Wold-style-cast)
        endif()
    endif()
    if(HALVORAN_WERROR)
        if(MSVC)
            target_compile_options(${target} PRIVATE /WX)
        else()
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# Adds the layer `nom`: the folder src/<nom>, whose target has the same name, above the layers
# added before it; the other arguments are the layers it may link. Both are kept (global
# properties HALVORAN_COUCHES, HALVORAN_PERMIS_<nom>) for the architecture test.
function(halvoran_couche nom)
    add_subdirectory(src/${nom})
    set_property(GLOBAL APPEND PROPERTY HALVORAN_COUCHES ${nom})
    set_property(GLOBAL PROPERTY HALVORAN_PERMIS_${nom} ${ARGN})
endfunction()

# Every target that links Qt Test in this folder and below gets tests/attente.h before its
# sources: Qt 6.8's QTRY_* macros with their conversions written out, so that the tests' own
# -Wconversion stays on.
function(halvoran_qtest)
    set(entete ${PROJECT_SOURCE_DIR}/tests/attente.h)
    set_property(TARGET Qt6::Test APPEND PROPERTY INTERFACE_COMPILE_OPTIONS
        "$<IF:$<CXX_COMPILER_ID:MSVC>,/FI${entete},SHELL:-include ${entete}>")
endfunction()
