#!/usr/bin/env bash
# Installs what is needed and builds everything into build/. Arguments go to
# CMake's configure step (scripts/test.sh leaves the tests out of build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build
