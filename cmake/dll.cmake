# Installation script of the Windows delivery (cmake/livraison.cmake): puts beside the programs
# every DLL that the installed programs and plugins import, and the DLLs those import in turn,
# found in HALVORAN_DLL_DOSSIERS (the toolchain's folders, first match wins). An import found in
# none of them is the system's (KERNEL32.dll, USER32.dll...) and stays out; the installation
# checks tell the two apart independently (tests/installation/dll_test.sh).
#
# Windows matches DLL names without case, the toolchain's folders do not: names are compared in
# lower case, and copied under the file's own name.

cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(racine "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# lower-case name -> file, in the folders' order.
foreach(dossier IN LISTS HALVORAN_DLL_DOSSIERS)
    file(GLOB trouves LIST_DIRECTORIES false "${dossier}/*.dll")
    foreach(f IN LISTS trouves)
        get_filename_component(nom "${f}" NAME)
        string(TOLOWER "${nom}" nom)
        if(NOT DEFINED "dll_${nom}")
            set("dll_${nom}" "${f}")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE reste LIST_DIRECTORIES false "${racine}/*.exe" "${racine}/*.dll")
set(vus "")
foreach(f IN LISTS reste)
    get_filename_component(nom "${f}" NAME)
    string(TOLOWER "${nom}" nom)
    list(APPEND vus "${nom}")
endforeach()
set(plugins "${reste}")
list(FILTER plugins INCLUDE REGEX "\\.dll$")

set(copies "")
while(reste)
    list(POP_FRONT reste binaire)
    execute_process(COMMAND "${HALVORAN_OBJDUMP}" -p "${binaire}" OUTPUT_VARIABLE entetes
                    RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${HALVORAN_OBJDUMP} -p ${binaire} failed (${code})")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${entetes}")
    foreach(ligne IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" nom "${ligne}")
        string(STRIP "${nom}" nom)
        string(TOLOWER "${nom}" bas)
        if(bas IN_LIST vus)
            continue()
        endif()
        list(APPEND vus "${bas}")
        if(DEFINED "dll_${bas}")
            file(INSTALL "${dll_${bas}}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
            get_filename_component(copie "${dll_${bas}}" NAME)
            list(APPEND reste "${racine}/${copie}")
            list(APPEND copies "${racine}/${copie}")
        endif()
    endforeach()
endwhile()

# The toolchain keeps its symbols; the delivery does not need them. Stripped as CMake strips the
# programs (all symbols: a DLL's exports are in its export table).
if(CMAKE_INSTALL_DO_STRIP)
    foreach(f IN LISTS copies plugins)
        execute_process(COMMAND "${HALVORAN_STRIP}" "${f}" RESULT_VARIABLE code)
        if(NOT code EQUAL 0)
            message(FATAL_ERROR "${HALVORAN_STRIP} ${f} failed (${code})")
        endif()
    endforeach()
endif()
cmake_policy(POP)
