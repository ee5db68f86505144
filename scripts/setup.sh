#!/usr/bin/env bash
# Installs the Debian packages Kuvalan needs: to build and run the editor, and with --tests also
# to build and run its tests, benchmarks and fuzzers, and with --package to build and check its
# Debian package.
# Idempotent: when everything is present it does nothing.
#   scripts/setup.sh [--tests | --package]
set -euo pipefail

PACKAGES=(
  # the build
  cmake ninja-build g++ pkg-config
  # Qt: widgets, charts, SVG export; Qt Charts' CMake files ask for Qt6OpenGL and Qt6Gui's for
  # the GL headers
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  # Qt's own dialogs in Chinese
  qt6-translations-l10n
  # the feedback mail and the update check; the mail password in the desktop's secret store
  libcurl4-openssl-dev qtkeychain-qt6-dev
  # the JPEG snapshot
  libjpeg62-turbo-dev
  # the command line, the JSON export, the XLSX export
  libcli11-dev nlohmann-json3-dev libxlsxwriter-dev
  # the faces the layout is measured with: Song (AR PL UMing, Noto CJK) and Liberation for Latin
  fonts-arphic-uming fonts-noto-cjk fonts-liberation2
  # the manual pages, made from the programs' --help
  help2man
)
if [ "${1:-}" = "--tests" ]; then
  PACKAGES+=(
    # the tests and the benchmarks; Qt's private headers for the window system's input queue
    libgtest-dev googletest libbenchmark-dev qt6-base-private-dev
    # the PDF export's text layer is read back with pdftotext
    poppler-utils
    # the XLSX export's formulas are recalculated by LibreOffice
    libreoffice-calc-nogui
    # ... and by Gnumeric, a second engine
    gnumeric
    # the installed menu entry, document type and icon are validated
    desktop-file-utils libxml2-utils shared-mime-info
    # the fuzzers: clang's libFuzzer with its sanitizers
    clang libclang-rt-14-dev
    # the software centre's metadata, the shell completion and the document type by its content
    appstream bash-completion libglib2.0-bin
    # the House read over AT-SPI as a screen reader reads it, under a virtual X server
    xvfb dbus at-spi2-core python3-pyatspi
  )
fi
if [ "${1:-}" = "--package" ]; then
  PACKAGES+=(
    # the Debian package: the libraries it needs, its checks and its metadata's
    dpkg-dev lintian appstream man-db
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
