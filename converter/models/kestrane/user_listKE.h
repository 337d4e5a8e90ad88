// The Kestrane edition's user-list record: the lists a unit can extend, with
// their defaults.
#pragma once
#include "converter/models/kestrane/recordsKE.h"

class CUserListKE : public COneRecordFileKE<CUserListKE, USER_LIST_KE, FileKE::UserList> {
 public:
  CUserListKE() { Reset(); }
  // The defaults; every other byte zero.
  void Reset();
};

extern CUserListKE UserListKE;
