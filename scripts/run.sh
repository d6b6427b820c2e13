#!/usr/bin/env bash
# Builds the program and starts it from its installation folder (build/termovix),
# over the shipped databases. Without a display it runs inside a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/xdg-runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/termovix/termovix "$@"
fi
exec build/termovix/termovix "$@"
