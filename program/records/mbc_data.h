// The merit badge counselor record ("MBCData").
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/record_file.h"

constexpr int MBC_BADGES = 136;

struct MBC_DATA {
  int32_t Version;
  FULL_NAME Name;
  ADDRESS Address;
  PHONE_NUMBER Phone[4];
  char Email1[60];
  char Email2[60];
  int32_t EmailReports1;
  int32_t EmailReports2;
  int32_t BadgeTaught[MBC_BADGES];  // merit badge numbers from the start; 0 ends the list
  int32_t RelativeLink;             // family record x 10 + 1..3, -1 none
  int32_t AdultLink;
  int32_t POCLink;
  int32_t Active;
  int32_t Sex;  // 0 male, 1 female
  char BSAID[41];
  char OrientationDate[9];       // the course "D76"
  char YouthProtectionDate[9];   // the course "Y01"
  char UnusedDate[2][9];
  char CertificationDate[9];
  char RecertificationDate[9];
  char Remarks[400];
  char Unused[681];
};
static_assert(sizeof(MBC_DATA) == 2164);
static_assert(offsetof(MBC_DATA, Name) == 4 && offsetof(MBC_DATA, Address) == 84);
static_assert(offsetof(MBC_DATA, Phone) == 182 && offsetof(MBC_DATA, Email1) == 294);
static_assert(offsetof(MBC_DATA, Email2) == 354 && offsetof(MBC_DATA, EmailReports1) == 416);
static_assert(offsetof(MBC_DATA, EmailReports2) == 420 && offsetof(MBC_DATA, BadgeTaught) == 424);
static_assert(offsetof(MBC_DATA, RelativeLink) == 968 && offsetof(MBC_DATA, AdultLink) == 972);
static_assert(offsetof(MBC_DATA, POCLink) == 976 && offsetof(MBC_DATA, Active) == 980);
static_assert(offsetof(MBC_DATA, Sex) == 984 && offsetof(MBC_DATA, BSAID) == 988);
static_assert(offsetof(MBC_DATA, OrientationDate) == 1029 && offsetof(MBC_DATA, YouthProtectionDate) == 1038);
static_assert(offsetof(MBC_DATA, UnusedDate) == 1047 && offsetof(MBC_DATA, CertificationDate) == 1065);
static_assert(offsetof(MBC_DATA, RecertificationDate) == 1074 && offsetof(MBC_DATA, Remarks) == 1083);
static_assert(offsetof(MBC_DATA, Unused) == 1483);

class CMBCData : public MBC_DATA, public CMemberRecordFile<CMBCData, DataFileId::MBCData> {
public:
  CMBCData() { Reset(); }
  void Reset();
  // With reconcile, later D76 and Y01 dates of the linked adult's training
  // are taken over (the adult is read without reconciling back).
  bool Read(int record, const CString& folder = CString(), bool reconcile = true);
};

extern CMBCData MBCData;
