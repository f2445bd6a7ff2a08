# A Debian package of what `cmake --install` installs: `cpack -G DEB` in the build folder.
# dpkg-shlibdeps finds the shared libraries the programs link; the Qt platform plugins and
# translations are loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME "ovra-calculator")
set(CPACK_PACKAGE_VENDOR "Marlith")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "hydraulic calculator for partly filled circular gravity sewer pipes")
set(CPACK_PACKAGE_DESCRIPTION
    "A calculator for sewer design engineers: flow rate, diameter, filling ratio, slope,\n\
operating roughness and critical slope of partly filled circular sewer pipes by\n\
Prandtl-Colebrook or Manning-Strickler, with warnings and recommendations, in seven\n\
languages. The window saves calculations, copies them as tables and prints reports;\n\
ovra-calc runs the same calculations from the command line and over CSV files.")
set(CPACK_PACKAGE_CONTACT "Marlith calculator maintainers <maintainers@marlith.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
if(OVRA_BUILD_PYTHON)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${OVRA_PYTHON_DEB_DEPENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_GENERATOR "DEB")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
# Debian keeps each package's licence as /usr/share/doc/<package>/copyright.
install(FILES "${PROJECT_SOURCE_DIR}/COPYING" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ovra-calculator"
        RENAME copyright)
include(CPack)
