// Counts the reads of each record of the data files while a benchmark
// runs ("most_reads"), and the writes (recordWrites): the data files are
// opened, read and written by the shared library, whose calls come here
// first. Include it in one file of a benchmark only.
#pragma once
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

bool counting = false;
std::map<FILE*, std::string> openFiles;
std::map<std::pair<std::string, long>, int> recordReads;
std::map<std::pair<std::string, long>, int> recordWrites;

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

FILE* Opened(FILE* file, const char* path) {
  if (file && counting) openFiles[file] = path;
  return file;
}

}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode) {
  static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
  return Opened(real(path, mode), path);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
  static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen64");
  return Opened(real(path, mode), path);
}

// Data files are opened on a descriptor of their own: named by its link.
extern "C" FILE* fdopen(int fd, const char* mode) {
  static const auto real = Real<FILE* (*)(int, const char*)>("fdopen");
  char path[4096] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  if (readlink(link.c_str(), path, sizeof path - 1) < 0) path[0] = 0;
  return Opened(real(fd, mode), path);
}

extern "C" size_t fread(void* buffer, size_t size, size_t count, FILE* file) {
  static const auto real = Real<size_t (*)(void*, size_t, size_t, FILE*)>("fread");
  if (counting)
    if (const auto found = openFiles.find(file); found != openFiles.end())
      ++recordReads[{found->second, ftello(file)}];
  return real(buffer, size, count, file);
}

extern "C" size_t fwrite(const void* buffer, size_t size, size_t count, FILE* file) {
  static const auto real = Real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  if (counting)
    if (const auto found = openFiles.find(file); found != openFiles.end())
      ++recordWrites[{found->second, ftello(file)}];
  return real(buffer, size, count, file);
}

extern "C" int fclose(FILE* file) {
  static const auto real = Real<int (*)(FILE*)>("fclose");
  openFiles.erase(file);
  return real(file);
}


// Each iteration: restore (not timed), then run with the reads counted; the
// most reads of one record in any run go to the "most_reads" counter.
template <typename Restore, typename Run>
void MeasureReads(benchmark::State& state, Restore restore, Run run) {
  int most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    restore();
    recordReads.clear();
    counting = true;
    state.ResumeTiming();
    run();
    state.PauseTiming();
    counting = false;
    for (const auto& [record, reads] : recordReads) most = std::max(most, reads);
    state.ResumeTiming();
  }
  state.counters["most_reads"] = most;
}
