#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its
# own build folder (build-asan/), so the ordinary build stays as it is. Run it before
# handing work in; it must end with every test passed and no sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=build-asan TERMOVIX_SANITIZE=ON TERMOVIX_WERROR=ON BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
# Leaks are reported at exit and fail the test; a report stops the test at once.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
bash scripts/setup.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900
