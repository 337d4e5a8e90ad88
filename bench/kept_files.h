// For a benchmark whose runs change data files of the open set: the files
// kept beside themselves (".kept") and put back before each run, and the
// best time of a few runs.
#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <unistd.h>

#include "library/foundation/globals.h"
#include "platform/msgbox.h"

inline std::filesystem::path ActiveFile(const char* file) { return std::filesystem::path(FileDir[1]) / file; }

inline std::filesystem::path KeptFile(const char* file) { return ActiveFile(file).string() + ".kept"; }

// The files as they are now are the state every run starts from.
inline void KeepFiles(std::span<const char* const> files) {
  for (const char* file : files)
    std::filesystem::copy_file(ActiveFile(file), KeptFile(file), std::filesystem::copy_options::overwrite_existing);
}

// The kept files back in place, and no message boxes remembered.
inline void PutBackFiles(std::span<const char* const> files) {
  for (const char* file : files)
    std::filesystem::copy_file(KeptFile(file), ActiveFile(file), std::filesystem::copy_options::overwrite_existing);
  ClearMessageBoxes();
}

// The best of runs runs, each after restore: the disk's syncs vary with what
// else the machine does.
inline double BestSeconds(int runs, const std::function<void()>& restore, const std::function<bool()>& work) {
  double best = 0;
  for (int run = 0; run < runs; ++run) {
    restore();
    // The restored files reach the disk now, not inside the timed work's syncs.
    sync();
    const auto start = std::chrono::steady_clock::now();
    if (!work()) std::fprintf(stderr, "the work failed\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run == 0 || seconds < best) best = seconds;
  }
  return best;
}
