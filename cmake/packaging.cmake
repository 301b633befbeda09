# Installation, the release archives and the Debian package.
#
# `cmake --install` installs the programs to bin/ (component program) and,
# on Linux, their manual pages to share/man/ (component manual). Two more
# components are left out of a plain install and go into one package each:
#   archive  the README, docs/ and the example folders at the root of the
#            tar.gz or zip archive, beside bin/, so that whoever unpacks it
#            finds how to start, the manuals and data to start with;
#   debian   the README, docs/, the examples, the copyright, the Debian
#            changelog and lintian's overrides, where a Debian package keeps
#            them (share/doc/prognoz, share/lintian/overrides).
# The archives hold program and archive, the Debian package program, manual
# and debian (cmake/package-components.cmake chooses them per generator).
include(GNUInstallDirs)

install(TARGETS prognoz RUNTIME DESTINATION bin COMPONENT program)
install(FILES README.md DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
install(DIRECTORY docs DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
install(DIRECTORY examples DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)

set(prognoz_linux OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(prognoz_linux ON)
endif()

# The manual pages run the just-built programs, so a cross build has none.
option(PROGNOZ_MANUAL_PAGES "Make and install the manual pages (help2man)"
  ${prognoz_linux})
if(PROGNOZ_MANUAL_PAGES)
  add_subdirectory(man)
endif()

if(WIN32)
  set(prognoz_system windows)
  set(CPACK_GENERATOR ZIP)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/installer.cmake)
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
set(CPACK_PACKAGE_CONTACT "The prognoz authors <prognoz@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://prognoz.example.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Checks a lottery forecast against the history of draws")
set(CPACK_PACKAGE_FILE_NAME
  "prognoz-${PROJECT_VERSION}-${prognoz_system}-${prognoz_processor}")
set(CPACK_STRIP_FILES ON)
# The components of each package in one file.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program archive)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PROJECT_CONFIG_FILE
  ${CMAKE_CURRENT_LIST_DIR}/package-components.cmake)

# The Debian package, prognoz_<version>-<revision>_<architecture>.deb, where
# dpkg-shlibdeps can find what the programs link.
find_program(PROGNOZ_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(prognoz_linux AND PROGNOZ_MANUAL_PAGES AND PROGNOZ_DPKG_SHLIBDEPS)
  include(${CMAKE_CURRENT_LIST_DIR}/debian-package.cmake)
  list(APPEND CPACK_GENERATOR DEB)
elseif(prognoz_linux)
  message(STATUS "No Debian package: it needs dpkg-shlibdeps (Debian "
    "package dpkg-dev) and the manual pages")
endif()

include(CPack)
