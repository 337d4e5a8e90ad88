// The point-of-contact record: a person or organisation the unit works with ("POCData").
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/record_file.h"

// Changing this moves every field after Skill, and the offset checks below then fail to compile.
constexpr int POC_SKILLS = 20;

// Plain fixed-size data, which lets Reset clear it with one memset; room for a new field comes out
// of Unused, so the offsets and total size stay put.
struct POC_DATA {
  int32_t Version;
  FULL_NAME Name;
  char SpouseName[16];
  ADDRESS Address;
  PHONE_NUMBER Phone[4];
  char Email1[60];
  char Email2[60];
  int32_t EmailReports1;
  int32_t EmailReports2;
  char Position[30];
  char Occupation[30];
  char Organization[30];
  char Website[70];
  char Remarks[400];
  int32_t Category;  // index into the contact categories, -1 none
  char Skill[POC_SKILLS][30];
  // Family record 12 with relative 3 is stored as 123: dividing by 10 gives 12, the remainder 3.
  int32_t RelativeLink;  // family record x 10 + 1..3, -1 none
  int32_t AdultLink;
  int32_t MBCLink;
  int32_t ListByOrganization;
  char Unused[1000];
};
static_assert(sizeof(POC_DATA) == 2620);
static_assert(offsetof(POC_DATA, Name) == 4 && offsetof(POC_DATA, SpouseName) == 84);
static_assert(offsetof(POC_DATA, Address) == 100 && offsetof(POC_DATA, Phone) == 198);
static_assert(offsetof(POC_DATA, Email1) == 310 && offsetof(POC_DATA, Email2) == 370);
// Email2 ends at 430, so two padding bytes come before this 4-byte aligned field.
static_assert(offsetof(POC_DATA, EmailReports1) == 432 && offsetof(POC_DATA, EmailReports2) == 436);
static_assert(offsetof(POC_DATA, Position) == 440 && offsetof(POC_DATA, Occupation) == 470);
static_assert(offsetof(POC_DATA, Organization) == 500 && offsetof(POC_DATA, Website) == 530);
static_assert(offsetof(POC_DATA, Remarks) == 600 && offsetof(POC_DATA, Category) == 1000);
static_assert(offsetof(POC_DATA, Skill) == 1004 && offsetof(POC_DATA, RelativeLink) == 1604);
static_assert(offsetof(POC_DATA, AdultLink) == 1608 && offsetof(POC_DATA, MBCLink) == 1612);
static_assert(offsetof(POC_DATA, ListByOrganization) == 1616 && offsetof(POC_DATA, Unused) == 1620);

// Joins the fields to the file handling of its base; the constructor runs Reset, so a new object
// starts as an empty contact.
class CPOCData : public POC_DATA, public CMemberRecordFile<CPOCData, DataFileId::POCData> {
public:
  CPOCData() { Reset(); }
  void Reset();
};

extern CPOCData POCData;
