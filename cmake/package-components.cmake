# Read by cpack once for each generator: the components of its package
# (cmake/packaging.cmake describes them). The archives keep the defaults.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program manual debian)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
if(CPACK_GENERATOR STREQUAL "NSIS")
  # One tree of the programs and the files beside them, installed whole:
  # the installer's own lists of what to remove come from it.
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 prognoz_build)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${prognoz_build};prognoz;program;/;${prognoz_build};prognoz;archive;/")
  set(CPACK_COMPONENTS_ALL "")
  set(CPACK_MONOLITHIC_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
