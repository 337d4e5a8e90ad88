#include <cstdio>
#include <cstring>

#include "library/zel.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", ProductName().GetString(), ProductVersion().GetString());
    return 0;
  }
  std::printf("%s %s: program folder %s\n", ProductName().GetString(), ProductVersion().GetString(),
              ProgramFolder().GetString());
  return 0;
}
