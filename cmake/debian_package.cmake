# The Debian package `cpack -G DEB` builds (package.sh runs it): the programs under /usr with
# what `cmake --install` puts beside them, the libraries they need worked out from the binaries
# by dpkg-shlibdeps, and what they need at run time that no binary names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kuvalan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kuvalan developers")
set(KUV_MAINTAINER "The Kuvalan developers <kuvalan@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${KUV_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KUV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "House of Quality (QFD) editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Kuvalan edits the House of Quality, the central matrix of Quality Function
Deployment: customer requirements with their importance, competitor and target
ratings and sales points; technical requirements with their directions and
ratings; the 9/3/1 relationship matrix; the roof of correlations; and the
weights, indexes and charts computed from them.

It weighs requirements by pairwise comparison or by a team's votes, offers a
choice of calculation methods and tells how robust the ranking is. It exports
CSV, JSON, calculating XLSX workbooks, PDF, SVG and PNG, and comes with
kuvalan-cli, which does the same without a window. The interface is in Chinese
and in English.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/kuvalan/kuvalan")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the House is drawn and measured with, and Qt's own dialogs in Chinese: loaded at run
# time, so no binary names them. (Qt's window-system and SVG plugins come with the libraries
# the binaries name.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming | fonts-noto-cjk, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, bash-completion")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)
include(CPack)
