#!/usr/bin/env bash
# Installs the Debian packages the program needs (only when one is missing), then
# configures and builds it in build/. Safe to run again: it does only what is left.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-image-formats-plugins
  libsodium-dev libboost-math-dev libgumbo-dev libsqlite3-dev sqlite3
  fonts-liberation2 fonts-dejavu-core fonts-noto-core qt6-translations-l10n
  xvfb xauth poppler-utils imagemagick clang-format
  lintian desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DTERMOVIX_WERROR="${TERMOVIX_WERROR:-OFF}" -DTERMOVIX_SANITIZE="${TERMOVIX_SANITIZE:-OFF}"
fi
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
