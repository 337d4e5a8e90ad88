#!/usr/bin/env bash
# Makes the start order lists cmake/start_order/quorvane.txt and zel.txt: the
# functions the program and ZEL run from their start until the program idles,
# in the order of their first run, which the optimised builds' link lays out
# together at the front of the code (cmake/QuorvaneLinkLayout.cmake).
#   scripts/start-order.sh [BUILD_FOLDER]
# It builds the program with clang, optimised as a Release build and with each
# function noting its first run (scripts/start-order-probe.c), into
# BUILD_FOLDER (default: a folder in $TMPDIR), and starts it three times: on
# an empty home (the first start, which makes the data set), on the set that
# start made, and on the full unit sample. Run it again after large changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-${TMPDIR:-/tmp}/quorvane-start-order}
after_ms=${QV_START_ORDER_AFTER_MS:-8000}
mkdir -p "$build"
build=$(cd "$build" && pwd)

probe=$build/libqv_start_order_probe.so
clang -O2 -fPIC -shared -o "$probe" scripts/start-order-probe.c -lpthread -ldl
link="-fno-sanitize-link-runtime -Wl,--push-state,--no-as-needed $probe -Wl,--pop-state"
CC=clang CXX=clang++ cmake -S . -B "$build/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize-coverage=func,trace-pc-guard" \
  -DCMAKE_CXX_FLAGS="-fsanitize-coverage=func,trace-pc-guard" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link" >/dev/null
cmake --build "$build/build" --target quorvane qv_unit_sample_tool

program=$build/build/program/quorvane
zel=$build/build/library/libzel.so
runs=$build/runs
rm -rf "$runs"
mkdir -p "$runs"

# Starts the program on home until the probe writes what ran to out.
start() {
  local home=$1 out=$2
  local env=(QUORVANE_HOME="$home" QV_START_ORDER_OUT="$out" QV_START_ORDER_AFTER_MS="$after_ms")
  if [[ -n ${DISPLAY:-} ]]; then
    env "${env[@]}" "$program" >/dev/null 2>&1 || true
  else
    env "${env[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$program" >/dev/null 2>&1 || true
  fi
  [[ -s $out ]] || { echo "start-order: the run on $home noted nothing" >&2; exit 1; }
}

# The probe ends the program before it could close its window, which leaves
# its placement in the profile that every later start reads.
placed() {
  printf '[Window size]\nIconic=0\nMaximized=1\nRect=0020 0020 0600 0400\n' >"$1/QV4.ini"
}

mkdir -p "$runs/first"
start "$runs/first" "$runs/first-start.txt"
[[ -e $runs/first/Data/UnitInfo.qv4 ]] || { echo "start-order: the first start made no data set" >&2; exit 1; }
placed "$runs/first"
start "$runs/first" "$runs/first-set.txt"
# The first start writes its data folder's path into the home, so the full
# unit's home is made by a first start of its own.
mkdir -p "$runs/full"
start "$runs/full" "$runs/full-first-start.txt"
placed "$runs/full"
"$build/build/tools/qv_unit_sample" "$runs/full/Data" 1
start "$runs/full" "$runs/full-unit.txt"

# The full unit's order first (the usual start), then what only the others ran.
python3 scripts/start-order-names.py "$program" "$zel" "$root/cmake/start_order" \
  "$runs/full-unit.txt" "$runs/first-set.txt" "$runs/first-start.txt"
wc -l "$root"/cmake/start_order/*.txt
