/*
 * Writes the sample unit into a benchmark's own folder and keeps a copy of one data file beside
 * it, so that Restore can undo what a run changed.
 */
#include "bench/unit_sample/sample_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/unit_sample/unit_sample.h"
#include "platform/msgbox.h"

// file_ and kept_ are built from folder_.Path(), so folder_ has to stay declared before them.
CSampleUnitFolder::CSampleUnitFolder(const char* name, const char* file)
    : folder_(name), file_(std::filesystem::path(folder_.Path()) / file),
      kept_(std::filesystem::path(folder_.Path()) / (std::string(file) + ".kept")) {
  // Whatever a benchmark writes to the program folder stays here too.
  setenv("QUORVANE_HOME", folder_.Path().c_str(), 1);
  if (!WriteUnitSample(folder_.Path().c_str(), 1))
    std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.Path().c_str());
  Keep();
}

void CSampleUnitFolder::Keep() const {
  std::filesystem::copy_file(file_, kept_, std::filesystem::copy_options::overwrite_existing);
}

void CSampleUnitFolder::Restore() const {
  std::filesystem::copy_file(kept_, file_, std::filesystem::copy_options::overwrite_existing);
  ClearMessageBoxes();
}
