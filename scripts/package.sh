#!/usr/bin/env bash
# Builds the Debian package of the program and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
BUILD_DIR=${BUILD_DIR:-build}
rm -rf "$BUILD_DIR/pacote"
(cd "$BUILD_DIR" && cpack -G DEB >&2)
ls "$PWD/$BUILD_DIR"/pacote/termovix_*.deb
