# Catalogs of translations built into a program: msgfmt compiles the PO
# file into a .mo file, and cmake/embed-bytes.cmake turns that into a C++
# source file holding its bytes. The Linux and the Windows cross build alike
# run msgfmt of the build machine (Debian package gettext). Only the
# companion has catalogs: without msgfmt the project still configures, and
# prognoz builds; a catalog's rule then fails, saying what is missing.
find_program(PROGNOZ_MSGFMT msgfmt)
if(NOT PROGNOZ_MSGFMT)
  message(WARNING "msgfmt (Debian package gettext) not found: prognoz "
    "builds, prognoz-files and its tests do not")
endif()

# prognoz_embedded_catalog(PO_FILE SOURCE HEADER FUNCTION [MSGFMT_ARGS...]):
# the rules that make SOURCE (a path in the build folder), which defines
# `std::string_view prognoz::FUNCTION()`, declared in HEADER, over the
# catalog compiled from PO_FILE. msgfmt checks the placeholders of every
# translation against its message (--check), so a dropped or swapped one
# fails the build.
function(prognoz_embedded_catalog po_file source header function)
  get_filename_component(stem "${source}" NAME_WE)
  get_filename_component(folder "${source}" DIRECTORY)
  set(mo_file "${folder}/${stem}.mo")
  if(PROGNOZ_MSGFMT)
    set(compile "${PROGNOZ_MSGFMT}" --check ${ARGN} --output-file=${mo_file}
      "${po_file}")
  else()
    set(compile "${CMAKE_COMMAND}" -E echo
      "msgfmt (Debian package gettext) is needed to compile ${po_file}"
      COMMAND "${CMAKE_COMMAND}" -E false)
  endif()
  add_custom_command(OUTPUT "${mo_file}"
    COMMAND ${compile}
    DEPENDS "${po_file}"
    COMMENT "Compiling the catalog ${po_file}"
    VERBATIM)
  add_custom_command(OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${mo_file} -DOUTPUT=${source}
      -DHEADER=${header} -DFUNCTION=${function}
      -P "${PROJECT_SOURCE_DIR}/cmake/embed-bytes.cmake"
    DEPENDS "${mo_file}" "${PROJECT_SOURCE_DIR}/cmake/embed-bytes.cmake"
    VERBATIM)
endfunction()
