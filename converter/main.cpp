#include <cstdio>
#include <cstring>

#include "library/zel.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  KeepFreedHeapForReuse();
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ConvertQV %s\n", ProductVersion().GetString());
    return 0;
  }
  return 0;
}
