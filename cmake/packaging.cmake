# Installation and the release archive.
#
# `cmake --install` installs the programs to bin/ and, on Linux, their
# manual pages to share/man/ (component manual). The archive made by cpack
# adds the README and the example folders at its root, beside bin/, so that
# whoever unpacks it finds how to start and data to start with; they are left
# out of a plain install, where a prefix such as /usr/local has no place for
# them.
install(TARGETS prognoz RUNTIME DESTINATION bin COMPONENT program)
install(FILES README.md DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
install(DIRECTORY examples DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)

# The manual pages run the just-built programs, so a cross build has none.
include(GNUInstallDirs)
set(prognoz_linux OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(prognoz_linux ON)
endif()
option(PROGNOZ_MANUAL_PAGES "Make and install the manual pages (help2man)"
  ${prognoz_linux})
if(PROGNOZ_MANUAL_PAGES)
  add_subdirectory(man)
endif()

if(WIN32)
  set(prognoz_system windows)
  set(CPACK_GENERATOR ZIP)
else()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" prognoz_system)
  set(CPACK_GENERATOR TGZ)
endif()
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" prognoz_processor)
if(prognoz_processor STREQUAL "amd64")
  set(prognoz_processor x86_64)
endif()

set(CPACK_PACKAGE_NAME prognoz)
set(CPACK_PACKAGE_VENDOR prognoz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Checks a lottery forecast against the history of draws")
set(CPACK_PACKAGE_FILE_NAME
  "prognoz-${PROJECT_VERSION}-${prognoz_system}-${prognoz_processor}")
set(CPACK_STRIP_FILES ON)
# Both components in one archive.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program archive)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
