// The sample unit written once into a temporary folder of its own (which is
// also QUORVANE_HOME), with one data file kept aside so that every run of a
// benchmark starts from the same state of it.
#pragma once
#include <filesystem>

#include "bench/bench_folder.h"

class CSampleUnitFolder {
 public:
  // name: part of the folder's name; file: the data file Restore brings back.
  CSampleUnitFolder(const char* name, const char* file);
  // Takes the file as it is now as the state every run starts from.
  void Keep() const;
  // The kept file back in place, and no message boxes remembered.
  void Restore() const;

 private:
  CBenchFolder folder_;
  std::filesystem::path file_, kept_;
};
