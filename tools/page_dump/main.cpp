// Prints a report page file ("report.tmp") as text:
//
//   qv_pagedump report.tmp
//
// Each page shows its counters and flags, then one line a report line: its
// index, then each field as its layout code and its quoted text, fields
// separated by "|" ("?" for text beyond the line's codes).
#include <cstdio>

#include "tools/page_dump/page_dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qv_pagedump <page file>\n");
    return 2;
  }
  std::fputs(DumpPageFile(argv[1]).c_str(), stdout);
  return 0;
}
