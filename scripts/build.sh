#!/usr/bin/env bash
# Installs what is needed and builds into build/ the targets named as
# arguments, or everything (programs, tools, benchmarks and tests) when none
# are named. The build is optimised (Release) and made the way CI's is: with
# clang, which compiles the sources in about half of GCC's time, on
# precompiled headers (the window layer's and Qt's). The programs still link
# with GNU ld, which packs their relative relocations, and the start order
# (cmake/start_order/) is taken from clang's code, so the program starts as
# the benchmarks measure it. CC=gcc CXX=g++ builds with GCC instead; a build
# folder set up for another compiler is set up afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cc=$(command -v "${CC:-clang}")
cxx=$(command -v "${CXX:-clang++}")
if [[ -f build/CMakeCache.txt ]] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$cxx" build/CMakeCache.txt; then
  rm -rf build/CMakeCache.txt build/CMakeFiles
fi
cmake -S . -B build -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_PCH=ON
cmake --build build ${1+--target "$@"}
