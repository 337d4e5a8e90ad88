// Writes a full unit's sample data set (the active set) into a folder:
//   qv_unit_sample FOLDER [SEED]
// The same seed gives the same files; the default seed is 1.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "bench/unit_sample/unit_sample.h"
#include "program/advancement/rules/rules_connection.h"

int main(int argc, char** argv) {
  ConnectAdvancementRules();
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: qv_unit_sample FOLDER [SEED]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long seed = argc == 3 ? std::strtoul(argv[2], &end, 10) : 1;
  if (argc == 3 && (end == argv[2] || *end != '\0')) {
    std::fprintf(stderr, "qv_unit_sample: the seed must be a number: %s\n", argv[2]);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::fprintf(stderr, "qv_unit_sample: cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  if (!WriteUnitSample(argv[1], static_cast<unsigned>(seed))) {
    std::fprintf(stderr, "qv_unit_sample: the data set in %s could not be written\n", argv[1]);
    return 1;
  }
  return 0;
}
