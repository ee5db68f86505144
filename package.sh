#!/usr/bin/env bash
# Installs what is missing, builds the Debian package dist/kuvalan_VERSION_ARCH.deb with CPack
# and checks it: lintian, the AppStream metadata, and the programs and the manual pages run from
# the unpacked package.
#   ./package.sh            builds in build-package/ and writes dist/
#   ./package.sh --install  then also installs the package with apt, tries the installed
#                           programs and manual pages and removes the package again, checking
#                           that every file it installed has gone (needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --package

# Built as Debian builds its packages: with the distribution's flags, every hardening on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUV_BUILD_TESTS=OFF \
  -DKUV_BUILD_BENCH=OFF -DKUV_DEBIAN_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-package
rm -f dist/kuvalan_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls dist/kuvalan_*.deb)
echo "package: $deb"

# lintian's verdict: an error fails the package; warnings and notes are printed.
status=0
verdict=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || status=$?
printf '%s\n' "$verdict" | grep -v "root privileges is not recommended" || true
[ $status -eq 0 ] || { echo "lintian found errors in $deb"; exit 1; }
appstreamcli validate --no-net data/io.github.kuvalan.Kuvalan.metainfo.xml

# The unpacked package: its programs run and man finds its pages.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
"$scratch/usr/bin/kuvalan-cli" --version
"$scratch/usr/bin/kuvalan" --version
for page in kuvalan kuvalan-cli; do
  MANPATH="$scratch/usr/share/man" man -w "$page" >/dev/null
done

[ "${1:-}" = "--install" ] || exit 0
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get install -y -qq "./$deb" >/dev/null
kuvalan-cli --version
kuvalan --version
man -w kuvalan-cli kuvalan
files=$(dpkg-query -L kuvalan | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
"${SUDO[@]}" apt-get remove -y -qq kuvalan >/dev/null
left=0
for f in $files; do
  if [ -e "$f" ]; then
    echo "left behind: $f"
    left=1
  fi
done
[ $left -eq 0 ] && echo "installed, tried and removed: every file has gone"
exit $left
