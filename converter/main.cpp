#include <cstdio>
#include <cstring>

#include "library/zel.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ConvertQV %s\n", ProductVersion().GetString());
    return 0;
  }
  return 0;
}
