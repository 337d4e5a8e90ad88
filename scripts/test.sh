#!/usr/bin/env bash
# Installs, builds and runs every test. Tests that need a display get one from Xvfb.
# Then builds the platform, library, record-model and fuzz-corpus runners again
# with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# them there, so a wild write or undefined behaviour in the layers every part
# stands on fails CI even where the plain run passes. (The whole suite under the
# sanitizers would take CI past its time on 2 cores; run it by hand with
# `cmake --build build-asan && ctest --test-dir build-asan`.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=$(nproc)
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
checked='^(platform|library|program_records|fuzz)_'
runners=$(ctest --test-dir build-asan -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -E "$checked" | sed 's/_corpus$//')
# shellcheck disable=SC2086
cmake --build build-asan --target $runners
# Leaks are not looked for: windows and drawing objects live until the end on purpose.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-asan --output-on-failure -j "$jobs" -R "$checked"
