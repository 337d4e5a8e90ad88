// Puts the library's settings copies back after a test that changes them.
#pragma once
#include <cstring>

#include "library/zel.h"

// Declare it before a test's first change: the constructor takes the copies, and the destructor
// writes them back even when a fatal assertion returns early. The key is copied as raw bytes,
// whatever it contains.
class SettingsGuard {
public:
  SettingsGuard()
      : usTroop_(USTroop), includeAreaCode_(IncludeAreaCode), defaultAreaCode_(DefaultAreaCode),
        formal_(FormalNameOnReports) {
    std::memcpy(key_, EncodeString, sizeof key_);
  }
  ~SettingsGuard() {
    USTroop = usTroop_;
    IncludeAreaCode = includeAreaCode_;
    DefaultAreaCode = defaultAreaCode_;
    FormalNameOnReports = formal_;
    std::memcpy(EncodeString, key_, sizeof key_);
  }

private:
  int usTroop_, includeAreaCode_;
  CString defaultAreaCode_;
  int formal_;
  char key_[sizeof(EncodeString)];
};
