#!/usr/bin/env bash
# Installs what is needed and builds into build/ the targets named as
# arguments, or everything (programs, tools, benchmarks and tests) when none
# are named.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build ${1+--target "$@"}
