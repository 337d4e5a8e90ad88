// The current personal files are scrambled with the record key the 2005
// files use, the key the main program reads them with. The converter keeps
// its own copy of the key; the record model, which scrambles through the
// library's key, has it only while an object of this class lives.
#pragma once
#include "library/foundation/globals.h"

class CRecordKeyLoan {
 public:
  CRecordKeyLoan();
  ~CRecordKeyLoan();
  CRecordKeyLoan(const CRecordKeyLoan&) = delete;
  CRecordKeyLoan& operator=(const CRecordKeyLoan&) = delete;

 private:
  char saved_[sizeof EncodeString];
};
