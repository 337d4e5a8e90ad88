// The 2005 edition's UserList record: every user-definable list in one
// record (record 0 of UserList, active set only), and its built-in contents.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
#include "program/records/record_catalogue.h"

// One fundraiser definition; an entry with an empty name is free.
struct FUNDRAISER05 {
  char Name[30];
  char ProductName[24][21];
  char Unused1[838];
  int32_t WholesalePrice[24];  // cents
  char Unused2[144];
  int32_t RetailPrice[24];  // cents
  char Unused3[144];
  int32_t WholesalePricing;
  int32_t AllowReturns;
  char Unused4[960];
};
static_assert(sizeof(FUNDRAISER05) == 2820);
static_assert(offsetof(FUNDRAISER05, ProductName) == 30);
static_assert(offsetof(FUNDRAISER05, Unused1) == 534);
static_assert(offsetof(FUNDRAISER05, WholesalePrice) == 1372);
static_assert(offsetof(FUNDRAISER05, Unused2) == 1468);
static_assert(offsetof(FUNDRAISER05, RetailPrice) == 1612);
static_assert(offsetof(FUNDRAISER05, Unused3) == 1708);
static_assert(offsetof(FUNDRAISER05, WholesalePricing) == 1852);
static_assert(offsetof(FUNDRAISER05, AllowReturns) == 1856);
static_assert(offsetof(FUNDRAISER05, Unused4) == 1860);

constexpr int TRAINING_COURSES05 = 300;
constexpr int POSITIONS05 = 100;
// Entries 1-49 of the position lists are the system's; users add from here.
constexpr int FIRST_USER_POSITION05 = 50;
constexpr int ACTIVITY_TYPES05 = 24;
constexpr int FUNDRAISERS05 = 50;

struct USER_LIST05 {
  char POCCategory[20][35];
  char POCSkill[100][30];
  char AdultAward[100][20];
  char TrainingName[TRAINING_COURSES05][40];
  char TrainingCode[TRAINING_COURSES05][10];
  int32_t TrainingValidity[TRAINING_COURSES05];  // years; 0 never expires
  char AdultPosition[POSITIONS05][20];           // entry 0 unused
  char AdultPositionCode[POSITIONS05][3];
  char CommitteeNumber[POSITIONS05][3];
  char ScoutAward[100][20];
  char ScoutTraining[100][20];
  char ScoutPosition[POSITIONS05][20];  // entry 0 unused
  int32_t ScoutPositionCredit[POSITIONS05];
  char ActivityLevel[30][10];
  char ActivityType[ACTIVITY_TYPES05][10];
  char ActivityUnit[ACTIVITY_TYPES05][8];
  int32_t ActivityCredit[ACTIVITY_TYPES05];
  int32_t ActivityColor[ACTIVITY_TYPES05];  // COLORREF
  int32_t CustomColors[16];
  int32_t ActivityGoal[ACTIVITY_TYPES05];  // percent; 0 none
  FUNDRAISER05 Fundraisers[FUNDRAISERS05];
  int32_t CurrentFundraiser;  // -1 none
  char Reserved[10000];
};
static_assert(sizeof(USER_LIST05) == 182988);
static_assert(offsetof(USER_LIST05, POCSkill) == 700);
static_assert(offsetof(USER_LIST05, AdultAward) == 3700);
static_assert(offsetof(USER_LIST05, TrainingName) == 5700);
static_assert(offsetof(USER_LIST05, TrainingCode) == 17700);
static_assert(offsetof(USER_LIST05, TrainingValidity) == 20700);
static_assert(offsetof(USER_LIST05, AdultPosition) == 21900);
static_assert(offsetof(USER_LIST05, AdultPositionCode) == 23900);
static_assert(offsetof(USER_LIST05, CommitteeNumber) == 24200);
static_assert(offsetof(USER_LIST05, ScoutAward) == 24500);
static_assert(offsetof(USER_LIST05, ScoutTraining) == 26500);
static_assert(offsetof(USER_LIST05, ScoutPosition) == 28500);
static_assert(offsetof(USER_LIST05, ScoutPositionCredit) == 30500);
static_assert(offsetof(USER_LIST05, ActivityLevel) == 30900);
static_assert(offsetof(USER_LIST05, ActivityType) == 31200);
static_assert(offsetof(USER_LIST05, ActivityUnit) == 31440);
static_assert(offsetof(USER_LIST05, ActivityCredit) == 31632);
static_assert(offsetof(USER_LIST05, ActivityColor) == 31728);
static_assert(offsetof(USER_LIST05, CustomColors) == 31824);
static_assert(offsetof(USER_LIST05, ActivityGoal) == 31888);
static_assert(offsetof(USER_LIST05, Fundraisers) == 31984);
static_assert(offsetof(USER_LIST05, CurrentFundraiser) == 172984);
static_assert(offsetof(USER_LIST05, Reserved) == 172988);

// The file's row: one record, active set only, plain. Not const, so the
// naming of a 2005 set can give it the set's file name.
extern DATA_FILE UserListFile05;

class CUserList05 : public USER_LIST05 {
 public:
  CUserList05() { Reset(); }
  // Every byte zero, then the built-in contents.
  void Reset();

  // Record 0 of UserList in folder (empty: the open set's folder).
  bool Read(const CString& folder = CString());
  bool Write(const CString& folder = CString());
  // Reset, then a new file holding just that record.
  bool Create(const CString& folder = CString());

  // Activity types: names compared exactly, except where noted.
  CString GetActivityUnit(const CString& type) const;  // "Amount" for an unknown type
  int FindActivityType(const CString& type) const;     // -1 when missing
  // The type of that name (without regard to case), else the first free one,
  // gets all five values; -1 for an empty name or a full list.
  int AddActivityType(const CString& name, const CString& unit, int color, int goal, int credit);
  int RemoveActivityType(const CString& type);
  void RenameActivityType(const CString& oldName, const CString& newName);  // without regard to case

  // Leadership positions. The lists are the converter's one list, so these
  // work on UserList05 whichever object they are called on. The entry of a
  // position of that name (without regard to case), else the user entry
  // given to it, else 0 when the list is full.
  static int AddScoutPosition(const CString& name, int credit, bool prompt);
  static int AddAdultPosition(const CString& name, bool prompt);
  // Only the user's entries (50-99) may be deleted.
  bool DeleteScoutPosition(int entry);
  bool DeleteAdultPosition(int entry);

  // Training courses, found by code without regard to case.
  CString GetTrainingName(const CString& code, bool withCode) const;
  CString GetTrainingNameAt(int entry, bool withCode) const;
  int FindTraining(const CString& code) const;
  // The date before which a completion of the course has expired; empty
  // for a course that never expires or is not in the list.
  CString GetTrainingExpiryDate(const CString& code) const;
};

extern CUserList05 UserList05;

// Reset's work with its outcome: false, with the line at fault in error, when
// the built-in contents do not fit the record.
bool BuildUserList05Defaults(USER_LIST05& list, CString& error);
