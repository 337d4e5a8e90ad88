#include "bench/unit_sample/sample_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "bench/unit_sample/unit_sample.h"
#include "platform/msgbox.h"

CSampleUnitFolder::CSampleUnitFolder(const char* name, const char* file) {
  folder_ = std::filesystem::temp_directory_path() / (std::string("quorvane-bench-") + name + "-" +
                                                      std::to_string(getpid()));
  file_ = folder_ / file;
  kept_ = folder_ / (std::string(file) + ".kept");
  std::filesystem::create_directories(folder_);
  // Whatever a benchmark writes to the program folder stays here too.
  setenv("QUORVANE_HOME", folder_.c_str(), 1);
  if (!WriteUnitSample(folder_.c_str(), 1))
    std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.c_str());
  Keep();
}

CSampleUnitFolder::~CSampleUnitFolder() { std::filesystem::remove_all(folder_); }

void CSampleUnitFolder::Keep() const {
  std::filesystem::copy_file(file_, kept_, std::filesystem::copy_options::overwrite_existing);
}

void CSampleUnitFolder::Restore() const {
  std::filesystem::copy_file(kept_, file_, std::filesystem::copy_options::overwrite_existing);
  ClearMessageBoxes();
}
