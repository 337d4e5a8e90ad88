// The Duty to God certificates: where each certificate's requirements and
// dates live, and when a category of requirements counts as complete.
#pragma once
#include <cstdint>

#include "platform/cstring.h"

class CDutyToGod;

enum DutyToGodCertificate { DEACON_CERTIFICATE = 0, TEACHER_CERTIFICATE = 1, PRIEST_CERTIFICATE = 2 };

constexpr int DUTY_TO_GOD_CERTIFICATES = 3, DUTY_TO_GOD_CATEGORY_COUNT = 7;
// A certificate's dates: the seven categories, Service Project, Personal
// Journal, then the certificate itself.
constexpr int DUTY_TO_GOD_REQUIREMENT_DATES = 9, DUTY_TO_GOD_CERTIFICATE_DATE = 9, DUTY_TO_GOD_DATES = 10;

// The category names in category order.
extern const char* const kDutyToGodCategoryNames[DUTY_TO_GOD_CATEGORY_COUNT];
// "Deacon's Certificate", "Teacher's Certificate", "Priest's Certificate".
extern const char* const kDutyToGodCertificateNames[DUTY_TO_GOD_CERTIFICATES];

using DutyToGodTitles = const char (*)[50];

// One certificate of a scout's record with its requirement definitions;
// requirement numbers count from the certificate's first one.
struct DUTY_TO_GOD_CERTIFICATE_VIEW {
  DutyToGodTitles titles;
  const int32_t* first;  // per category
  const int32_t* last;
  int32_t* flags;
  char (*dates)[9];
};
DUTY_TO_GOD_CERTIFICATE_VIEW DutyToGodCertificateOf(CDutyToGod& record, int certificate);

// 0 (every requirement) for the first three categories, 8 units for the rest.
int DutyToGodNeeded(int category);

// True when the ticked requirements first..last make the category complete;
// needed 0 asks for all of them, otherwise for that many units.
bool DutyToGodCategoryComplete(DutyToGodTitles titles, int first, int last, const int32_t* flags, int needed);
// The units ticked in first..last: a plain code counts one, a lettered group
// one when all its members are ticked.
int DutyToGodCategoryUnits(DutyToGodTitles titles, int first, int last, const int32_t* flags);
// number: the group's "a" requirement on entry, its last member on return.
// True when the "a" and every member after it up to last are ticked.
bool DutyToGodGroupComplete(DutyToGodTitles titles, int& number, int last, const int32_t* flags);
// The latest of the nine requirement dates; empty unless all are set, and
// empty when none of them is a date.
CString LatestRequirementDate(const char (*dates)[9]);
