// What an accepted import or receive must leave: the session going on
// undamaged and data the next start opens (its data check, as the tests
// run it). Otherwise the finding is written out and the target aborts.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "library/foundation/globals.h"
#include "tests/support/next_start.h"

inline void AbortUnlessNextStartOpens() {
  if (DataFilesDamaged) {
    std::fprintf(stderr, "The session's data were marked damaged.\n");
    std::abort();
  }
  const CString damage = NextStartDamage();
  if (damage.IsEmpty()) return;
  std::fprintf(stderr, "The next start finds the data damaged:\n%s\n", damage.GetString());
  std::abort();
}
