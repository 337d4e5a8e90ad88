/*
 * Puts the 2005 key into EncodeString and later restores the saved bytes; a key too long to fit
 * leaves EncodeString unchanged.
 */
#include "converter/app/record_key05.h"

#include <cstdio>
#include <cstring>

#include "converter/models/edition2005/files05.h"

CRecordKeyLoan::CRecordKeyLoan() {
  std::memcpy(saved_, EncodeString, sizeof saved_);
  LoadRecordKey05();
  const char* key = RecordKey05();
  if (std::strlen(key) < sizeof EncodeString) std::snprintf(EncodeString, sizeof EncodeString, "%s", key);
}

CRecordKeyLoan::~CRecordKeyLoan() { std::memcpy(EncodeString, saved_, sizeof saved_); }
