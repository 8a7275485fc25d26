# The Debian package tork_<version>_<arch>.deb, made by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake      (tools/setup.sh package does this)
# The package always installs under /usr, whatever CMAKE_INSTALL_PREFIX the build has.

set(TORK_PACKAGE_MAINTAINER "T.O.R.K. maintainers <maintainers@tork.invalid>" CACHE STRING
    "Name and address in the Debian package's Maintainer field and change log")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tork)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meridian energy analysis with a skin-conductance instrument")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "T.O.R.K. measures the skin conductance at the 24 source points of the twelve\n"
    "meridians with a USB instrument (or a simulated one), keeps patients and their\n"
    "measurements in a local database, analyses a measurement into indices,\n"
    "statements and charts, recommends therapy protocols, prints reports, compares\n"
    "measurements and exchanges data with other desks.\n"
    "\n"
    "The package holds the program tork, the companion command-line tool\n"
    "tork-tool, the delivered reference texts, therapy protocols and pictures, and\n"
    "the udev rule that lets the user at the desk open the instrument. Its texts\n"
    "are for research and reference by trained practitioners, not medical advice.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TORK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps. What Qt and the program only load
# at run time is named here: the SQLite driver of Qt Sql and the platform plugins that show a
# window; the Tahoma, Liberation and DejaVu faces, xdg-open (launch buttons) and Qt's driver for
# a practice's database server are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
# Qt's own dialog texts in the program's languages, and a font with the Chinese characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wine, fonts-liberation, fonts-dejavu-core, xdg-utils, udev, libqt6sql6-psql, qt6-translations-l10n, fonts-arphic-uming | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_SOURCE_DIR}/packaging/debian/postinst;${CMAKE_SOURCE_DIR}/packaging/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's documentation folder: copyright and the compressed change log.
set(TORK_DEBIAN_VERSION "${PROJECT_VERSION}")
execute_process(COMMAND date -u -R -d "${TORK_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TORK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _date_status)
if(NOT _date_status EQUAL 0)
  message(FATAL_ERROR "TORK_RELEASE_DATE \"${TORK_RELEASE_DATE}\" is no date (YYYY-MM-DD)")
endif()
set(_debian_doc "${CMAKE_BINARY_DIR}/generated/debian")
configure_file("${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in" "${_debian_doc}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${_debian_doc}/changelog.gz"
  COMMAND gzip -9 -n -f -k "${_debian_doc}/changelog"
  DEPENDS "${_debian_doc}/changelog"
  VERBATIM)
add_custom_target(tork_debian_changelog ALL DEPENDS "${_debian_doc}/changelog.gz")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${_debian_doc}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

include(CPack)
