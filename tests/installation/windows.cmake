# The Windows delivery, checked on the Linux side with Wine (not under the build's emulator):
# the zip's DLLs against the imports, then the installer in a fresh Wine prefix on an X desktop
# of its own, the installed program used there, and the uninstaller. The packages are made
# again for the test (installation.paquet), so that ctest alone checks this build's.

# Small Windows tools of the checks, linked statically so that they need nothing installed.
foreach(outil reglage fiche cadre separateur)
    add_executable(${outil} ${outil}.cpp argument.h)
    target_link_options(${outil} PRIVATE -static)
    target_compile_definitions(${outil} PRIVATE UNICODE _UNICODE)
    set_target_properties(${outil} PROPERTIES AUTOMOC OFF)
    halvoran_target_setup(${outil})
endforeach()
target_link_libraries(fiche PRIVATE version)

set(paquet ${CMAKE_CURRENT_BINARY_DIR}/paquet)
add_test(NAME installation.paquet
         COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${paquet})
set_tests_properties(installation.paquet PROPERTIES FIXTURES_SETUP paquet)
set(zip ${paquet}/${HALVORAN_PAQUET}.zip)
set(installeur ${paquet}/${HALVORAN_PAQUET}-installation.exe)

# Every import of the zip's programs and DLLs is answered by a file of the zip or by Windows.
add_test(NAME installation.dll
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/dll_test.sh ${zip} ${CMAKE_OBJDUMP})
set_tests_properties(installation.dll PROPERTIES FIXTURES_REQUIRED paquet)

# The Linux program of the same tree, built here with the host's compiler and Qt: the window the
# Windows one is compared with.
set(linux ${CMAKE_CURRENT_BINARY_DIR}/linux)
add_test(NAME installation.linux
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/linux.sh ${PROJECT_SOURCE_DIR} ${linux})
set_tests_properties(installation.linux PROPERTIES FIXTURES_SETUP linux TIMEOUT 900)

add_test(NAME installation.windows
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_test.sh ${installeur} ${zip}
                 $<TARGET_FILE_DIR:reglage> ${HALVORAN_VERSION} ${PROJECT_VERSION}
                 ${CPACK_PACKAGE_VENDOR} ${linux}/app/halvoran)
set_tests_properties(installation.windows PROPERTIES FIXTURES_REQUIRED "paquet;linux"
                     TIMEOUT 600 SKIP_RETURN_CODE 77)
