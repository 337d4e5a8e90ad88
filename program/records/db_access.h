// The data access record ("DBAccess"): the passwords of the administrator
// and of up to ten profiles, and per profile the areas it may change and the
// protected fields it may see. It answers for the user working now, whose
// password is the current data access password of the preferences.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "library/foundation/zero_storage.h"
#include "platform/afx.h"
#include "program/records/record_file.h"

// Areas of the rights check: 1-9 may be changed, 20-25 protected fields that
// may be seen; 0 asks for the administrator or every area 1-9.
enum AccessArea {
  ACCESS_ALL = 0,
  ACCESS_ACTIVITIES = 1,
  ACCESS_ADVANCEMENT = 2,
  ACCESS_DUTY_TO_GOD = 3,
  ACCESS_FUNDRAISERS = 4,
  ACCESS_OA_MOS = 5,
  ACCESS_ADULTS = 6,
  ACCESS_COUNSELORS = 7,
  ACCESS_CONTACTS = 8,
  ACCESS_SCOUTS = 9,
  ACCESS_SSN = 20,
  ACCESS_BIRTH_DATE = 21,
  ACCESS_LICENSE = 22,
  ACCESS_SPECIAL_NEEDS = 23,
  ACCESS_OTHER_MEDICAL = 24,
  ACCESS_REMARKS = 25,
};

constexpr int ACCESS_PASSWORDS = 15;  // slot 0 the administrator, 1-10 the profiles, 11-14 never filled
constexpr int ACCESS_PROFILES = 11;   // slots the Passwords dialog edits
constexpr int ACCESS_AREAS = 25;
constexpr int ACCESS_COLUMNS = 30;

struct DB_ACCESS_RECORD {
  char Unused0[20];
  char Password[ACCESS_PASSWORDS][20];  // scrambled in place; empty for none
  char Unused320[420];
  char LastBackupDate[9];
  char Unused749[263];
  int32_t ProfileValue[ACCESS_COLUMNS];         // 0 for a profile left without a password
  char ProfileText[ACCESS_COLUMNS][260];        // emptied for a profile left without a password
  int32_t ProfileSetting[ACCESS_COLUMNS];       // -1 for a profile left without a password
  int32_t Rights[ACCESS_AREAS][ACCESS_COLUMNS];  // row area-1, column slot: 1 granted
};
static_assert(sizeof(DB_ACCESS_RECORD) == 12052);
static_assert(offsetof(DB_ACCESS_RECORD, Password) == 20 && offsetof(DB_ACCESS_RECORD, LastBackupDate) == 740 &&
              offsetof(DB_ACCESS_RECORD, ProfileValue) == 1012 && offsetof(DB_ACCESS_RECORD, ProfileText) == 1132 &&
              offsetof(DB_ACCESS_RECORD, ProfileSetting) == 8932 && offsetof(DB_ACCESS_RECORD, Rights) == 9052);

class CDBAccess : public DB_ACCESS_RECORD, public COneRecordFile<CDBAccess, DataFileId::DBAccess> {
  using Base = COneRecordFile<CDBAccess, DataFileId::DBAccess>;

 public:
  CDBAccess() { Reset(); }
  explicit CDBAccess(ZERO_STORAGE) { SetDefaults(); }
  // No passwords; the administrator may change everything and see every field.
  void Reset();
  // The administrator sees every protected field, whatever the file says.
  void GrantDefaultRights();
  // Reads the record and grants the administrator's field rights again.
  bool Read(const CString& folder = CString());
  using Base::Create;
  using Base::Write;

  // The first slot 0-14 holding this scrambled password; -1 for none or empty.
  int FindPassword(const char* scrambled) const;
  bool IsAdministrator() const;
  // True when the current password belongs to this record. Otherwise erases
  // the files directly in folder (when one is given), tells the user and
  // returns false.
  bool VerifyPassword(const CString& folder) const;
  // 1 when the current user may change data of the area (or, for 20-25, see
  // the field), 0 otherwise; any area number not listed above is not guarded
  // (1), except in an archive for anyone but the administrator.
  int HasAccess(int area, bool ignoreOnlineState) const;
  bool HasNoAccess() const;
  bool HasFullAccess() const;
  void SetPassword(int slot, const CString& plain);
  CString GetPassword(int slot) const;

 private:
  // What Reset sets other than zero.
  void SetDefaults();
};
static_assert(std::is_standard_layout_v<CDBAccess> && sizeof(CDBAccess) == sizeof(DB_ACCESS_RECORD));

extern CDBAccess DBAccess;
