# The Windows delivery: a folder that runs on any 64-bit Windows, as a portable zip and an
# installer.
#
#   cmake --install build/windows --prefix DOSSIER   the programs with what they load beside them
#   cpack --preset windows                            halvoran-<version>-windows-x64.zip and
#                                                     halvoran-<version>-windows-x64-installation.exe
#
# A cross build has no windeployqt: the DLLs come from the programs' and plugins' imports, read
# with objdump at installation time and looked up in the toolchain's folders (cmake/dll.cmake).
# The plugins are the ones Qt loads at run time, which no import shows: the platform and the
# desktop's style. The programs read no picture file (their pictures are compiled in as pixels
# and written as PNG, which Qt Gui does itself), so no image-format or icon-engine plugin.

# Qt built from Debian's source leaves its plugins' targets out unless asked for by name.
set(HALVORAN_PLUGINS
    QWindowsIntegrationPlugin Gui platforms
    QModernWindowsStylePlugin Widgets styles)
while(HALVORAN_PLUGINS)
    list(POP_FRONT HALVORAN_PLUGINS plugin module dossier)
    find_package(Qt6${plugin} REQUIRED CONFIG PATHS ${Qt6${module}_DIR} NO_DEFAULT_PATH
                 NO_CMAKE_FIND_ROOT_PATH)
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION plugins/${dossier})
endwhile()
# Qt's own texts (the boxes' buttons, the fields' menus) in French; Debian's catalogue.
install(FILES ${HALVORAN_WINDOWS_OUTILS}/translations/qtbase_fr.qm DESTINATION translations)
# Qt looks for its plugins and translations under the program's folder, not where it was built.
install(FILES ${HALVORAN_PACKAGING}/windows/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Last: the DLLs of everything installed before, with the strip of `--strip` and CPack.
install(CODE "set(HALVORAN_DLL_DOSSIERS \"${HALVORAN_WINDOWS_DLL}\")
set(HALVORAN_OBJDUMP \"${CMAKE_OBJDUMP}\")
set(HALVORAN_STRIP \"${CMAKE_STRIP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/dll.cmake)

# --- The zip and the installer ------------------------------------------------------------
# CPack stages the installation once for both; the installer is NSIS's, from a script of our
# own (packaging/windows/NSIS.template.in): French pages only, the 64-bit stub, the Uninstall
# entry Windows lists, and an uninstaller that removes exactly the files it put.
set(CPACK_GENERATOR ZIP NSIS)
# The packages' name, also for their checks (CPack's own variable does not last the
# directory: include(CPack) writes the source package's there).
set(HALVORAN_PAQUET halvoran-${HALVORAN_VERSION}-windows-x64)
set(CPACK_PACKAGE_FILE_NAME ${HALVORAN_PAQUET})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Halvoran)
set(CPACK_MODULE_PATH ${HALVORAN_PACKAGING}/windows)
# The installer's own name, and its settings that the zip does not share.
set(CPACK_PROJECT_CONFIG_FILE ${HALVORAN_PACKAGING}/windows/cpack.cmake)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Read by NSIS.template.in.
set(CPACK_HALVORAN_VERSION_FICHE ${PROJECT_VERSION})
set(CPACK_HALVORAN_ICONE ${PROJECT_SOURCE_DIR}/src/ressources/mainicon.ico)
set(CPACK_HALVORAN_PAGE ${HALVORAN_HOMEPAGE})
