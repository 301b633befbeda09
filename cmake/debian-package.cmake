# The Debian package: prognoz_<version>-<revision>_amd64.deb with the
# programs in /usr/bin, their manual pages, and in /usr/share/doc/prognoz
# the README, docs/, the examples, the copyright and the Debian changelog.
# Its files come from the install rules: the components program, manual
# and debian, installed under /usr.
set(PROGNOZ_DEBIAN_REVISION 1 CACHE STRING
  "The Debian revision of the package: 1 for each new version, then 2, ...")
set(prognoz_debian_version ${PROJECT_VERSION}-${PROGNOZ_DEBIAN_REVISION})
find_program(PROGNOZ_GZIP gzip REQUIRED)
set(prognoz_maintainer "The prognoz authors <prognoz@example.org>")

# The changelog's one entry, for this version, dated when the build was
# configured (or at SOURCE_DATE_EPOCH); gzip -9n keeps the date and name
# out of the compressed file.
string(TIMESTAMP prognoz_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(prognoz_debian ${CMAKE_CURRENT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in
  ${prognoz_debian}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${prognoz_debian}/changelog.Debian.gz
  COMMAND ${PROGNOZ_GZIP} -9nkf ${prognoz_debian}/changelog.Debian
  DEPENDS ${prognoz_debian}/changelog.Debian
  VERBATIM)
add_custom_target(debian-changelog ALL
  DEPENDS ${prognoz_debian}/changelog.Debian.gz)

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(DIRECTORY docs examples DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
  ${prognoz_debian}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME prognoz
  COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_DEBIAN_PACKAGE_NAME prognoz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PROGNOZ_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${prognoz_maintainer})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://prognoz.example.org)
# The libraries the programs link, as dpkg-shlibdeps finds them: prognoz
# has the C++ runtime linked in, prognoz-files uses the shared one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Below the summary line (CPACK_PACKAGE_DESCRIPTION_SUMMARY); an empty line
# starts a paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
prognoz compares every combination of a forecast, a list of number
combinations, with every draw of a K-of-N lottery's history from the row
the operator names, and writes a report of the hits: for each draw how many
combinations had 0, 1, 2, ... hits and which ones, a table of the counts of
2 to 6 hits per draw, and the totals and averages. Its files are
fixed-column text in code page 866, as years of existing files and report
readers expect.

Its companion prognoz-files writes those files from result exports
(tables) or free-form text, checks existing ones for what prognoz would read
otherwise than it looks, and reports whether a forecast did better than
chance, as text, an HTML page with charts, JSON and CSV.

Both programs come with manual pages in English and Russian.]=])
