# Read by CPack once per generator (CPACK_PROJECT_CONFIG_FILE, cmake/livraison.cmake): the
# installer is named apart from the zip, whose files sit in a folder of the zip's name.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-installation")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
