#!/usr/bin/env bash
# Installs the Debian packages Kuvalan needs to build, test and run.
# Idempotent: when everything is present it does nothing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsimpleini-dev libcurl4-openssl-dev libjpeg62-turbo-dev libjpeg-turbo-progs
  libcli11-dev nlohmann-json3-dev qtkeychain-qt6-dev
  fonts-noto-cjk fonts-arphic-uming fonts-liberation2 qt6-translations-l10n
  xvfb xauth
  qt6-svg-dev poppler-utils
  clang libclang-rt-14-dev desktop-file-utils libxml2-utils shared-mime-info
)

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
