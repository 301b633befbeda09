# The Windows installer, prognoz-<version>-windows-x86_64-setup.exe, made by
# CPack's NSIS generator (makensis, Debian package nsis) beside the zip, from
# the same files: the programs, the README, docs/, the example folders, and
# for Windows the notices, ПРОЧТИ.txt and the console script. The installer
# itself is cmake/windows/NSIS.template.in with its texts in
# installer-texts.nsh (cmake/windows/package-components.cmake chooses its
# files).
set(prognoz_windows_files ${CMAKE_CURRENT_BINARY_DIR}/windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LICENSE.txt.in
  ${prognoz_windows_files}/LICENSE.txt @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ПРОЧТИ.txt.in
  ${prognoz_windows_files}/ПРОЧТИ.txt @ONLY)
install(FILES ${prognoz_windows_files}/LICENSE.txt
  ${prognoz_windows_files}/ПРОЧТИ.txt
  ${CMAKE_CURRENT_LIST_DIR}/prognoz-console.cmd
  DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)

find_program(PROGNOZ_MAKENSIS makensis)
if(PROGNOZ_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
else()
  message(STATUS "No Windows installer: it needs makensis (Debian package "
    "nsis); the zip is made all the same")
endif()
# The template and the texts, found by cpack.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PROGNOZ_TEXTS ${CMAKE_CURRENT_LIST_DIR}/installer-texts.nsh)
set(CPACK_RESOURCE_FILE_LICENSE ${prognoz_windows_files}/LICENSE.txt)
set(CPACK_NSIS_PROGNOZ_PUBLISHER "The prognoz authors")
