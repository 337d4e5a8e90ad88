// The main of the benchmarks without one of their own: the program measured
// (bench/CMakeLists.txt names it) connects its parts, and with them its
// embedded files, as its start does; then the benchmarks run.
#include <benchmark/benchmark.h>

#include QV_PARTS_HEADER

int main(int argc, char** argv) {
  QV_CONNECT_PARTS();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
