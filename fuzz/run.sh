#!/usr/bin/env bash
# Runs the fuzz targets with libFuzzer for a while each, starting from the
# seed corpora. Usage: fuzz/run.sh [seconds per target] [target ...]
# (default 600 seconds, every target). Needs clang; builds into build-fuzz/
# with FUZZ_JOBS parallel jobs (default: all cores).
# Findings are written to build-fuzz/findings/<target>/; new inputs worth
# keeping go to build-fuzz/corpus/<target>/ (copy good ones into fuzz/corpus/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(backup_container implode record_files dates_numbers encrypted_files pictures resource_texts data_files
  settings_files report_pages member_groups)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" || status=1
done
exit $status
