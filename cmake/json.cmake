# The JSON library, header-only: Debian's nlohmann-json3-dev, as the
# target nlohmann_json::nlohmann_json, which a library links where its files
# include <nlohmann/json.hpp>. The header holds nothing of a system, so the
# Windows cross build uses the same one; its toolchain looks only under its
# own root, so there the header's folder is found in the build machine's
# /usr/include and reached through a folder of the build tree that holds a
# link to it alone: /usr/include itself on the include path would put Linux
# headers before the target's.
set(PROGNOZ_JSON_VERSION 3.11)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json ${PROGNOZ_JSON_VERSION} REQUIRED CONFIG)
  return()
endif()

find_path(PROGNOZ_JSON_INCLUDE_DIR nlohmann/json.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PROGNOZ_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp (Debian package nlohmann-json3-dev) "
    "not found in /usr/include; PROGNOZ_JSON_INCLUDE_DIR names its folder")
endif()
set(PROGNOZ_JSON_LINKED ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${PROGNOZ_JSON_LINKED})
file(CREATE_LINK ${PROGNOZ_JSON_INCLUDE_DIR}/nlohmann
  ${PROGNOZ_JSON_LINKED}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${PROGNOZ_JSON_LINKED}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${PROGNOZ_JSON_LINKED})
