// The floor of a conversion benchmark: every source file read whole and every
// converted file written whole again (into a scratch folder), file by file.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::string> RegularFilesOf(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// sources: the files read; written: the files whose bytes are written anew.
inline double WholeFilesSeconds(const std::vector<std::string>& sources, const std::vector<std::string>& written,
                                const std::string& scratch) {
  std::vector<std::pair<std::string, std::string>> converted;
  for (const std::string& path : written) {
    std::ifstream in(path, std::ios::binary);
    converted.emplace_back(std::filesystem::path(path).filename().string(),
                           std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::vector<char> buffer;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& path : sources) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) continue;
    buffer.resize(std::filesystem::file_size(path));
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    std::fclose(file);
  }
  for (const auto& [name, bytes] : converted) {
    FILE* file = std::fopen((scratch + "/" + name).c_str(), "wb");
    if (!file) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Times the conversion and the floor `runs` times each, one after the other,
// and reports both medians and their ratio.
template <class Convert, class Floor>
void CountConversionRatio(benchmark::State& state, int runs, Convert convertSeconds, Floor wholeFilesSeconds) {
  std::vector<double> convert, whole;
  for (int run = 0; run < runs; ++run) {
    convert.push_back(convertSeconds());
    whole.push_back(wholeFilesSeconds());
  }
  state.counters["convert_s"] = MedianOf(convert);
  state.counters["whole_files_s"] = MedianOf(whole);
  state.counters["ratio"] = MedianOf(convert) / MedianOf(whole);
}
