#!/usr/bin/env bash
# Builds the program and runs every test (offscreen: no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
