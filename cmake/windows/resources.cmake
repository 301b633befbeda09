# The Windows resources of a program: its application manifest and its
# version information (cmake/windows/app.manifest.in, resources.rc.in),
# compiled by windres into the program.
enable_language(RC)

# prognoz_windows_resources(TARGET DESCRIPTION): the resources of the
# program TARGET, described in its version information as DESCRIPTION.
function(prognoz_windows_resources target description)
  set(PROGNOZ_RESOURCE_NAME ${target})
  set(PROGNOZ_RESOURCE_DESCRIPTION "${description}")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/resources)
  set(PROGNOZ_RESOURCE_MANIFEST ${folder}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/app.manifest.in
    ${PROGNOZ_RESOURCE_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/resources.rc.in
    ${folder}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
  set_property(SOURCE ${folder}/${target}.rc APPEND PROPERTY
    OBJECT_DEPENDS ${PROGNOZ_RESOURCE_MANIFEST})
endfunction()
