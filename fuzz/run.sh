#!/usr/bin/env bash
# Runs the fuzz targets with libFuzzer for a while each, starting from the
# seed corpora. Usage: fuzz/run.sh [seconds per target] [target ...]
# (default 600 seconds, every target of fuzz/CMakeLists.txt). Needs clang;
# builds into build-fuzz/ with FUZZ_JOBS parallel jobs (default: all cores),
# the program's core and ZEL instrumented too, so coverage guides the fuzzer
# through the program's code and not only through the target's file.
# Findings are written to build-fuzz/findings/<target>/; new inputs worth
# keeping go to build-fuzz/corpus/<target>/ (copy good ones into fuzz/corpus/).
# An input that runs longer than FUZZ_INPUT_SECONDS (default 5) is a finding
# (a hang), not a run that ends the time of its target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF >/dev/null
# Every target the build defines, those linking the program's core among them
# (the list has no line end, so read reports its end of file).
if [ ${#targets[@]} -eq 0 ]; then IFS=';' read -ra targets < build-fuzz/fuzz/targets.txt || true; fi
cmake --build build-fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" \
    -timeout="${FUZZ_INPUT_SECONDS:-5}" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" || status=1
done
exit $status
