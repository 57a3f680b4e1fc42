# The Debian package (`make deb`, or `cpack -G DEB` in a build directory):
# what `cmake --install` puts under the prefix, under /usr, stripped.

# The version the program prints, so that the package and `vorna --version`
# cannot disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/cli/include/cli/usage.h version_line
     REGEX "VersionText = \"vorna [^\\\\]*")
string(REGEX REPLACE ".*\"vorna ([^\\\\]*).*" "\\1" VORNA_PACKAGE_VERSION "${version_line}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorna)
set(CPACK_PACKAGE_VERSION ${VORNA_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "VORNA developers <vorna@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph editor and analyser for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "\
VORNA draws graphs of up to 26 nodes with node and edge weights, keeps them
in .GRF files and writes their reports: counts, matrices, components,
degrees, the Pruefer code, cheapest paths, the center, the minimal
spanning tree, a topological order and the strong components. Batch
commands report and draw many graphs without a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The libraries the program was linked against, as dpkg-shlibdeps finds
# them; a static program still takes its character sets and locales from
# the C library's files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
include(CPack)
