#!/usr/bin/env bash
# Installs, builds and runs every test.
# The programs, tools and tests are built once, with
# AddressSanitizer and UndefinedBehaviorSanitizer, into build-asan/, and every
# test runs there, so a wild write or undefined behaviour fails CI even where a
# plain run would pass. It uses clang, which compiles the sources in about half
# of GCC's time, as the optimised build of scripts/start.sh does (CC=gcc
# CXX=g++ scripts/build.sh builds them with GCC). Tests that need a display
# get one from Xvfb. The libraries and tests build on precompiled headers
# (QUORVANE_PCH): most of a source file's compile time is the window layer's
# headers and GoogleTest's. The programs' own libraries are shared ones there
# (QUORVANE_SHARED_PARTS), so that each of the 250 test runners links in a
# fraction of a second instead of copying the whole program.
# The benchmarks are left out: they were a tenth of the build and no test runs
# them; scripts/build.sh builds them optimised, where they are measured. The
# tests' own code is built without line tables (QUORVANE_TEST_LINES), a
# quarter of each test file's compile.
# A test without a time limit of its own (tests/CMakeLists.txt sets them) has
# 300 s, so a hang fails by name instead of using up CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test-peers

CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF -DQUORVANE_TESTS=ON \
  -DQUORVANE_PCH=ON -DQUORVANE_SHARED_PARTS=ON -DQUORVANE_TEST_LINES=OFF
cmake --build build-asan
# The tests write and sync thousands of small files: on a disk every sync
# waits for it (a fifth of the tests' time), in memory it does not. Their
# files take about 300 MB at most, and some run programs they copied there.
# A memory file system with less room (a container's) or where nothing may
# run, or a temporary folder of the caller's own, is left as it is.
shm=$(findmnt -n -o FSTYPE,OPTIONS -T /dev/shm 2>/dev/null || true)
if [ -z "${TMPDIR:-}" ] && [[ $shm == tmpfs* && $shm != *noexec* ]] &&
  [ "$(df --output=avail -k /dev/shm | tail -n 1)" -ge $((2 * 1024 * 1024)) ]; then
  # A short name: the tests' sockets lie below it, and a socket's path holds
  # at most 107 characters.
  TMPDIR=$(mktemp -d /dev/shm/qvXXX)
  # Open to all as /tmp is: some tests run a part as an ordinary user.
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
# Leaks are not looked for: windows and drawing objects live until the end on purpose.
# Freed memory waits in a quarantine of 8 MB before it is reused, not 256:
# a use after free is still caught within that much freeing, and the runners
# touch half the pages; on a busy machine each page fault is dear, and the
# runners that fork at every step copy every page they touch (docs/ci.md).
# The tests wait for a third of their time (on the display server, their peers
# and the programs they start), so twice as many run as there are cores.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=8 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-asan --output-on-failure --timeout 300 \
  -j "$(($(nproc) * 2))"
