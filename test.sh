#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: a release build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the device-link tests
# under ThreadSanitizer. Each test that needs a display runs on an Xvfb of its
# own (tests/run-with-display.sh), which is stopped again when the test ends.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${KORVEN_BUILD_PACKAGES[@]}" "${KORVEN_TEST_PACKAGES[@]}"

jobs="$(nproc)"
configure_and_build() {
    local dir="$1"; shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
}

run_tests() {
    local dir="$1"
    echo "== tests in $dir"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

status=0

configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build/release || status=1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
configure_and_build build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVEN_SANITIZE=address,undefined \
    -DKORVEN_BUILD_APP=OFF -DKORVEN_BUILD_BENCH=OFF
run_tests build/asan || status=1

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
configure_and_build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEN_SANITIZE=thread \
    -DKORVEN_DEVICE_TESTS_ONLY=ON -DKORVEN_BUILD_APP=OFF -DKORVEN_BUILD_BENCH=OFF
run_tests build/tsan || status=1

exit "$status"
