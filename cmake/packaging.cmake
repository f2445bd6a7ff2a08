# A Debian package of what `cmake --install` installs: `cpack -G DEB` in the build folder.
# dpkg-shlibdeps finds the shared libraries the programs link; the Qt platform plugins and
# translations are loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME "ovra-calculator")
set(CPACK_PACKAGE_VENDOR "Marlith")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "hydraulic calculator for partly filled circular gravity sewer pipes")
# Lines of at most 79 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Hydraulic calculator Marlith, for sewer design engineers: flow rate,\n\
diameter, filling ratio, slope, operating roughness and critical slope of\n\
partly filled circular sewer pipes by Prandtl-Colebrook or\n\
Manning-Strickler, with warnings and recommendations, in seven languages.\n\
The window saves calculations, copies them as tables and prints reports;\n\
ovra-calc runs the same calculations from the command line and over CSV\n\
files.")
set(CPACK_PACKAGE_CONTACT "Marlith calculator maintainers <maintainers@marlith.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
if(OVRA_BUILD_PYTHON)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${OVRA_PYTHON_DEB_DEPENDS}")
endif()
# The SVG icon engine draws the window icon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2, libqt6svg6")
set(CPACK_GENERATOR "DEB")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
# Debian keeps each package's licence as /usr/share/doc/<package>/copyright, machine-readable
# and pointing at the common licences, and its history as changelog.gz; the changelog's
# first entry names the version being built.
set(OVRA_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/ovra-calculator")
install(FILES "${PROJECT_SOURCE_DIR}/cmake/debian/copyright" DESTINATION "${OVRA_DOC_DIR}")
file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/debian/changelog" OVRA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT OVRA_CHANGELOG_TOP MATCHES "^ovra-calculator \\(${PROJECT_VERSION}\\) ")
  message(WARNING "cmake/debian/changelog has no entry for version ${PROJECT_VERSION} on top")
endif()
ovra_install_compressed("${PROJECT_SOURCE_DIR}/cmake/debian/changelog" "${OVRA_DOC_DIR}")
include(CPack)
