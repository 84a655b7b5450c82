# Installation, desktop integration and packages.
#
#   cmake --install build/default --prefix /usr/local   the program, its menu entry and icons
#   cd build/default && cpack -G DEB                     halvoran_<version>-1_amd64.deb
#
# One application id names the desktop entry, the AppStream data and the icon everywhere.

include(GNUInstallDirs)

set(HALVORAN_CONTACT "Les développeurs de Halvoran <contact@halvoran.example>")
set(HALVORAN_HOMEPAGE "https://halvoran.example/")
set(HALVORAN_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
# The manual pages, the AppStream data and the Debian changelog, with the version written in.
set(HALVORAN_CONFIGURE ${CMAKE_BINARY_DIR}/packaging)
foreach(f halvoran.1 halvoran-table.1 changelog.Debian ${HALVORAN_APPID}.metainfo.xml)
    configure_file(${HALVORAN_PACKAGING}/${f}.in ${HALVORAN_CONFIGURE}/${f} @ONLY)
endforeach()
# GNUInstallDirs would name the documentation folder after the project, capital H included.
set(HALVORAN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/halvoran)
# On Windows the programs sit at the top of their folder, their DLLs beside them.
if(WIN32)
    set(HALVORAN_BINDIR .)
else()
    set(HALVORAN_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

if(TARGET halvoran)
    if(APPLE)
        set(icns ${HALVORAN_PACKAGING}/macos/halvoran.icns)
        target_sources(halvoran PRIVATE ${icns})
        set_source_files_properties(${icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
        set_target_properties(halvoran PROPERTIES
            MACOSX_BUNDLE_BUNDLE_NAME "Halvoran"
            MACOSX_BUNDLE_GUI_IDENTIFIER ${HALVORAN_APPID}
            MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
            MACOSX_BUNDLE_SHORT_VERSION_STRING
                ${HALVORAN_VERSION}
            MACOSX_BUNDLE_LONG_VERSION_STRING ${PROJECT_VERSION}
            MACOSX_BUNDLE_INFO_STRING "Halvoran ${PROJECT_VERSION}"
            MACOSX_BUNDLE_COPYRIGHT "© 2026 Les développeurs de Halvoran"
            MACOSX_BUNDLE_ICON_FILE halvoran.icns)
    endif()
    if(UNIX AND NOT APPLE)
        # Only the system's Qt: no search path next to the program.
        set_target_properties(halvoran PROPERTIES INSTALL_RPATH "")
    endif()
    install(TARGETS halvoran
        RUNTIME DESTINATION ${HALVORAN_BINDIR}
        BUNDLE DESTINATION .)
endif()

# The tables, from a terminal or a script, beside the window's program.
if(TARGET halvoran-table)
    if(UNIX AND NOT APPLE)
        set_target_properties(halvoran-table PROPERTIES INSTALL_RPATH "")
    endif()
    install(TARGETS halvoran-table RUNTIME DESTINATION ${HALVORAN_BINDIR})
endif()

if(UNIX AND NOT APPLE)
    install(FILES ${HALVORAN_PACKAGING}/${HALVORAN_APPID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${HALVORAN_CONFIGURE}/${HALVORAN_APPID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The hicolor theme: the program's own 32 x 32 picture, the larger sizes rendered from the
    # master drawing (packaging/icones.sh), and the drawing itself as the scalable one.
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/src/ressources/mainicon.png
        DESTINATION ${icons}/32x32/apps RENAME ${HALVORAN_APPID}.png)
    foreach(n 48 64 128 256 512)
        install(FILES ${HALVORAN_PACKAGING}/icons/${n}x${n}/${HALVORAN_APPID}.png
            DESTINATION ${icons}/${n}x${n}/apps)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/src/ressources/halvoran.svg
        DESTINATION ${icons}/scalable/apps RENAME ${HALVORAN_APPID}.svg)

    # Debian wants the manual page and the changelog compressed, without a time stamp in the
    # gzip header so that two builds give the same package.
    find_program(HALVORAN_GZIP gzip REQUIRED)
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/packaging)
    add_custom_command(
        OUTPUT ${gz}/halvoran.1.gz ${gz}/halvoran-table.1.gz ${gz}/changelog.Debian.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${gz}
        COMMAND ${HALVORAN_GZIP} -9nc ${HALVORAN_CONFIGURE}/halvoran.1 > ${gz}/halvoran.1.gz
        COMMAND ${HALVORAN_GZIP} -9nc ${HALVORAN_CONFIGURE}/halvoran-table.1
                > ${gz}/halvoran-table.1.gz
        COMMAND ${HALVORAN_GZIP} -9nc ${HALVORAN_CONFIGURE}/changelog.Debian
                > ${gz}/changelog.Debian.gz
        DEPENDS ${HALVORAN_CONFIGURE}/halvoran.1 ${HALVORAN_CONFIGURE}/halvoran-table.1
                ${HALVORAN_CONFIGURE}/changelog.Debian
        VERBATIM)
    add_custom_target(manuel ALL
        DEPENDS ${gz}/halvoran.1.gz ${gz}/halvoran-table.1.gz ${gz}/changelog.Debian.gz)
    install(FILES ${gz}/halvoran.1.gz ${gz}/halvoran-table.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${HALVORAN_PACKAGING}/copyright ${gz}/changelog.Debian.gz
        DESTINATION ${HALVORAN_DOCDIR})
elseif(NOT WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${HALVORAN_DOCDIR})
endif()

# --- Packages -----------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME halvoran)
set(CPACK_PACKAGE_VENDOR "Les développeurs de Halvoran")
set(CPACK_PACKAGE_CONTACT ${HALVORAN_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${HALVORAN_HOMEPAGE})
set(CPACK_PACKAGE_VERSION ${HALVORAN_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "position du Soleil et rayon de la Terre par la double disparition")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR TGZ)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The synopsis line comes from the summary above.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "Halvoran calcule, pour une date, la déclinaison et l'ascension droite du
Soleil. Il applique la méthode de la double disparition du Soleil pour
mesurer la Terre : de la hauteur de l'œil, de la latitude, de la
déclinaison et de la durée entre deux couchers, il donne le rayon de la
Terre ; d'un rayon, la durée attendue. Fenêtre et textes en français.
.
La commande halvoran-table fait les mêmes calculs pour beaucoup de jours
ou de mesures à la fois, sans bureau, avec les mêmes textes, en colonnes,
en CSV ou en JSON, et dessine la déclinaison d'une année en PNG ou en SVG.")
    # The libraries come from the links (Qt Svg through halvoran-table); the platform plugin,
    # the font and Qt's French texts are loaded at run time, so no link shows them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
    # The platform plugin of Wayland desktops; without it Qt falls back to XWayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
elseif(WIN32 AND TARGET halvoran)
    # The DLLs and plugins beside the programs, the zip and the installer.
    include(livraison)
endif()

# The id, version and package name for the shell checks of the installed tree and the package
# (tests/installation, CI), so that they are written only here.
if(UNIX AND NOT APPLE)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/identite.sh CONTENT [[
# Written by cmake/installation.cmake.
appid=@HALVORAN_APPID@
version=@CPACK_PACKAGE_VERSION@
paquet=@CPACK_PACKAGE_NAME@_@CPACK_PACKAGE_VERSION@-@CPACK_DEBIAN_PACKAGE_RELEASE@
]] @ONLY)
endif()

include(CPack)
