// The unit's editable lists: contact categories and skills, awards, training
// courses, leadership positions, activity levels and types, fundraisers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "library/foundation/zero_storage.h"
#include "platform/cstring.h"
#include "program/records/oa_mos_fund.h"  // FUNDRAISERS: one per member fund record
#include "program/records/record_file.h"

// One fundraiser with its items and prices (cents).
struct FUNDRAISER_DEFINITION {
  char Name[30];
  char Item[60][21];
  char Remarks[80];
  int32_t Wholesale[60];
  int32_t Retail[60];
  int32_t WholesalePricing;
  int32_t AllowReturns;
  char Unused[960];
};
static_assert(sizeof(FUNDRAISER_DEFINITION) == 2820);
static_assert(offsetof(FUNDRAISER_DEFINITION, Item) == 30);
static_assert(offsetof(FUNDRAISER_DEFINITION, Remarks) == 1290);
static_assert(offsetof(FUNDRAISER_DEFINITION, Wholesale) == 1372);
static_assert(offsetof(FUNDRAISER_DEFINITION, Retail) == 1612);
static_assert(offsetof(FUNDRAISER_DEFINITION, WholesalePricing) == 1852);
static_assert(offsetof(FUNDRAISER_DEFINITION, AllowReturns) == 1856);

constexpr int TRAINING_COURSES = 300;
constexpr int POSITION_SLOTS = 100;
// Slots below this one hold the built-in positions, which cannot be deleted.
constexpr int FIRST_USER_POSITION = 50;
constexpr int ACTIVITY_TYPES = 24;

struct USER_LISTS {
  char POCCategory[20][35];
  char POCSkill[100][30];
  char AdultAward[100][30];
  char TrainingName[TRAINING_COURSES][40];
  char TrainingCode[TRAINING_COURSES][10];
  int32_t TrainingYears[TRAINING_COURSES];  // 0: never expires
  char AdultPosition[POSITION_SLOTS][20];
  char AdultPositionCode[POSITION_SLOTS][3];
  char CommitteeCode[POSITION_SLOTS][3];
  char ScoutAward[100][30];
  char ScoutTraining[100][30];
  char ScoutPosition[POSITION_SLOTS][20];
  int32_t PositionCredit[POSITION_SLOTS];
  char ActivityLevel[30][10];
  char ActivityType[ACTIVITY_TYPES][10];
  char ActivityUnit[ACTIVITY_TYPES][8];
  int32_t ActivityCredit[ACTIVITY_TYPES];
  int32_t ActivityColor[ACTIVITY_TYPES];  // COLORREF
  uint32_t CustomColors[16];  // the colour dialog's own, COLORREF
  int32_t ActivityMinPercent[ACTIVITY_TYPES];
  int32_t ActivityReserved[ACTIVITY_TYPES];  // written by Reset, read by nothing
  FUNDRAISER_DEFINITION FundraiserDefinition[FUNDRAISERS];
  int32_t FundraiserInProgress;  // -1 none
  char Unused2[10000];
};
static_assert(sizeof(USER_LISTS) == 186084);
static_assert(offsetof(USER_LISTS, POCSkill) == 700);
static_assert(offsetof(USER_LISTS, AdultAward) == 3700);
static_assert(offsetof(USER_LISTS, TrainingName) == 6700);
static_assert(offsetof(USER_LISTS, TrainingCode) == 18700);
static_assert(offsetof(USER_LISTS, TrainingYears) == 21700);
static_assert(offsetof(USER_LISTS, AdultPosition) == 22900);
static_assert(offsetof(USER_LISTS, AdultPositionCode) == 24900);
static_assert(offsetof(USER_LISTS, CommitteeCode) == 25200);
static_assert(offsetof(USER_LISTS, ScoutAward) == 25500);
static_assert(offsetof(USER_LISTS, ScoutTraining) == 28500);
static_assert(offsetof(USER_LISTS, ScoutPosition) == 31500);
static_assert(offsetof(USER_LISTS, PositionCredit) == 33500);
static_assert(offsetof(USER_LISTS, ActivityLevel) == 33900);
static_assert(offsetof(USER_LISTS, ActivityType) == 34200);
static_assert(offsetof(USER_LISTS, ActivityUnit) == 34440);
static_assert(offsetof(USER_LISTS, ActivityCredit) == 34632);
static_assert(offsetof(USER_LISTS, ActivityColor) == 34728);
static_assert(offsetof(USER_LISTS, CustomColors) == 34824);
static_assert(offsetof(USER_LISTS, ActivityMinPercent) == 34888);
static_assert(offsetof(USER_LISTS, ActivityReserved) == 34984);
static_assert(offsetof(USER_LISTS, FundraiserDefinition) == 35080);
static_assert(offsetof(USER_LISTS, FundraiserInProgress) == 176080);

class CUserList : public USER_LISTS, public COneRecordFile<CUserList, DataFileId::UserList> {
public:
  CUserList() { Reset(); }
  explicit CUserList(ZERO_STORAGE) { SetDefaults(); }
  // Every byte zero, then the built-in defaults.
  void Reset();

  // Activity types.
  CString GetActivityUnit(const CString& type) const;
  int FindActivityType(const CString& type) const;
  int AddActivityType(const CString& name, const CString& unit, int color, int minPercent, int credit);
  int RemoveActivityType(const CString& name);
  void RenameActivityType(const CString& oldName, const CString& newName);

  // Leadership positions; 0 when the list is full.
  int AddScoutPosition(const CString& name, int credit, bool showMessages);
  bool DeleteScoutPosition(int slot);
  int AddAdultPosition(const CString& name, bool showMessages);
  bool DeleteAdultPosition(int slot);
  // A position's name; empty for a slot outside the list.
  const char* ScoutPositionName(int slot) const;
  const char* AdultPositionName(int slot) const;

  // Training courses, identified by their code (case-insensitive).
  CString GetTrainingName(const CString& code, bool withCode, bool codeFirst) const;
  CString GetTrainingNameAt(int slot, bool withCode, bool codeFirst) const;
  int FindTraining(const CString& code) const;
  CString GetTrainingExpiryDate(const CString& code) const;
  static CString ParseTrainingCode(const CString& entry);
  bool AnyTrainingExpires() const;

 private:
  // What Reset sets other than zero.
  void SetDefaults();
};

// The course texts of many codes, as GetTrainingName gives them, with the
// courses looked up once for all of them rather than once per code.
class CTrainingNames {
 public:
  CTrainingNames(const CUserList& list, bool withCode, bool codeFirst);
  CString Of(const CString& code) const;

 private:
  const CUserList& list_;
  bool withCode_;
  bool codeFirst_;
  std::unordered_map<std::string, int> slots_;  // folded code -> course
};

extern CUserList UserList;
