// The umbrella header exports the whole library: every header below
// library/ is included by library/zel.h, and the umbrella builds as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "library/zel.h"

namespace {

namespace fs = std::filesystem;

TEST(LibraryUmbrella, IncludesEveryHeaderOfTheLibrary) {
  fs::path root = fs::path(QV_SOURCE_DIR);
  fs::path umbrella = root / "library" / "zel.h";
  std::set<std::string> headers;
  // Paths are taken relative to the root and with forward slashes, so that they equal the text
  // between an include's quotes; the umbrella need not include itself.
  for (const auto& entry : fs::recursive_directory_iterator(root / "library"))
    if (entry.path().extension() == ".h" && entry.path() != umbrella)
      headers.insert(entry.path().lexically_relative(root).generic_string());
  // A walk that found too few headers would leave little to miss, so the count must pass 60.
  ASSERT_GT(headers.size(), 60u);

  std::set<std::string> included;
  std::ifstream in(umbrella);
  std::string line;
  const std::string prefix = "#include \"";
  // Only a line that starts with the prefix counts: an indented include is passed over, and its
  // header then reported as left out.
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) included.insert(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));

  // set_difference needs both ranges sorted alike, which std::set gives.
  std::set<std::string> missing, stale;
  std::set_difference(headers.begin(), headers.end(), included.begin(), included.end(),
                      std::inserter(missing, missing.end()));
  std::set_difference(included.begin(), included.end(), headers.begin(), headers.end(),
                      std::inserter(stale, stale.end()));
  for (const std::string& h : missing) ADD_FAILURE() << "library/zel.h leaves out " << h;
  for (const std::string& h : stale) ADD_FAILURE() << "library/zel.h includes " << h << ", which is not in library/";
}

}  // namespace
