#!/usr/bin/env bash
# Installs, builds and starts Quorvane on its default data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec ./build/program/quorvane "$@"
