#!/usr/bin/env bash
# Installs, builds what running needs and starts Quorvane on its default data:
# the two programs (the help pages are built into them) and the manual. The
# tools, benchmarks and tests are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh quorvane convertqv quorvane_manual
exec ./build/program/quorvane "$@"
