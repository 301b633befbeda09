# Read by cpack once for each generator: the components of its package
# (cmake/packaging.cmake describes them). The archives keep the defaults.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program manual debian)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
