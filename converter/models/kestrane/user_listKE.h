// The Kestrane edition's user-list record: the lists a unit can extend, with
// their defaults (kestrane/userlist.txt of the converter's resources) and the
// operations the conversion steps use on them.
#pragma once
#include "converter/models/kestrane/recordsKE.h"
#include "platform/cstring.h"

constexpr int FIRST_USER_POSITION_KE = 41;

class CUserListKE : public COneRecordFileKE<CUserListKE, USER_LIST_KE, FileKE::UserList> {
 public:
  CUserListKE() { Reset(); }
  // The defaults; every other byte zero.
  void Reset();

  // The unit word of the type (names compared byte-wise); "Amount" for none.
  CString GetActivityUnit(const CString& type) const;
  // 0-14, -1 for none; byte-wise.
  int FindActivityType(const CString& type) const;
  // The new type's entry; -1 for a duplicate (with a message) or a full list.
  int AddActivityType(const CString& name, const CString& unit, int credit);
  int RemoveActivityType(const CString& type);
  // The entry of the position (an existing one or a new user entry 41-49);
  // 0 when the list is full.
  int AddScoutPosition(const CString& name, int credit, bool tell);
  int AddAdultPosition(const CString& name, bool tell);
  // Only user entries can go.
  bool DeleteScoutPosition(int entry);
  bool DeleteAdultPosition(int entry);
};

extern CUserListKE UserListKE;

// Reset's work with its outcome: false, with the file and line at fault in
// error, when the built-in data do not fit the record.
bool BuildUserListKEDefaults(USER_LIST_KE& list, CString& error);
