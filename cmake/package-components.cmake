# Read by cpack once for each generator: the components of its package
# (cmake/packaging.cmake describes them). The archives keep the defaults.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program manual debian)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
# The Windows packages hold ПРОЧТИ.txt: libarchive and makensis read its
# name in the locale's characters, and fail on it in another.
if(CPACK_GENERATOR MATCHES "^(ZIP|NSIS)$" AND CPACK_SYSTEM_NAME STREQUAL "win64")
  set(prognoz_locale "$ENV{LC_ALL}")
  foreach(variable LC_CTYPE LANG)
    if(prognoz_locale STREQUAL "")
      set(prognoz_locale "$ENV{${variable}}")
    endif()
  endforeach()
  if(NOT prognoz_locale MATCHES "[Uu][Tt][Ff]-?8")
    message(FATAL_ERROR "The Windows packages hold ПРОЧТИ.txt, whose name "
      "needs a UTF-8 locale: run cpack with LC_ALL=C.UTF-8 (the locale is "
      "'${prognoz_locale}')")
  endif()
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
