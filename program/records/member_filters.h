// The member selection filters: one global filter per kind of member, set
// from a selection combo box or a filter dialog, and asked member by member
// while a list, report or export walks the sorted index.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/cstring.h"

class CComboBox;

// Selection codes of the member combo boxes besides a patrol, leader,
// category or counselor choice (0-24).
constexpr int SELECT_ALL = -1;
constexpr int SELECT_FILTERED = -100;
constexpr int SELECT_TROOP = 100;
constexpr int SELECT_TEAM = 101;
constexpr int SELECT_CREW = 103;

constexpr int FILTER_PATROLS = 25;
constexpr int FILTER_RANKS = 7;
constexpr int FILTER_POSITIONS = 100;
constexpr int FILTER_CATEGORIES = 20;
constexpr int FILTER_SKILLS = 5;
// Characters a remarks, employer or zip search holds.
constexpr int FILTER_TEXT_CHARS = 29;
constexpr int FILTER_ZIP_CHARS = 10;

struct SCOUT_FILTER {
  int32_t Active;
  int32_t Patrol[FILTER_PATROLS];
  int32_t OAOnly;
  int32_t Rank[FILTER_RANKS];  // ranks 1-7
  char Remarks[32];
  int32_t GroupMode;  // GROUPS_ANY or not 0 for all groups
  char GroupNames[2500];
  unsigned char Member[500];  // scout slots use the first 250
};
static_assert(sizeof(SCOUT_FILTER) == 3172);
static_assert(offsetof(SCOUT_FILTER, OAOnly) == 104 && offsetof(SCOUT_FILTER, Rank) == 108 &&
              offsetof(SCOUT_FILTER, Remarks) == 136 && offsetof(SCOUT_FILTER, GroupMode) == 168 &&
              offsetof(SCOUT_FILTER, GroupNames) == 172 && offsetof(SCOUT_FILTER, Member) == 2672);

struct ADULT_FILTER {
  int32_t Active;
  int32_t Position[FILTER_POSITIONS];
  int32_t LeadersOnly;
  int32_t NonLeadersOnly;
  int32_t OAOnly;
  char Employer[30];
  char Remarks[30];
  int32_t GroupMode;
  char GroupNames[2500];
  unsigned char Member[500];
};
static_assert(sizeof(ADULT_FILTER) == 3480);
static_assert(offsetof(ADULT_FILTER, LeadersOnly) == 404 && offsetof(ADULT_FILTER, OAOnly) == 412 &&
              offsetof(ADULT_FILTER, Employer) == 416 && offsetof(ADULT_FILTER, Remarks) == 446 &&
              offsetof(ADULT_FILTER, GroupMode) == 476 && offsetof(ADULT_FILTER, GroupNames) == 480 &&
              offsetof(ADULT_FILTER, Member) == 2980);

struct POC_FILTER {
  int32_t Active;
  int32_t Category[FILTER_CATEGORIES];
  char Skill[FILTER_SKILLS][30];
  char Padding234[2];
  int32_t MatchAny;  // 0 "Match all entries", 1 "Match any entry"
  char Remarks[32];
  int32_t GroupMode;
  char GroupNames[2500];
  unsigned char Member[500];
};
static_assert(sizeof(POC_FILTER) == 3276);
static_assert(offsetof(POC_FILTER, Skill) == 84 && offsetof(POC_FILTER, MatchAny) == 236 &&
              offsetof(POC_FILTER, Remarks) == 240 && offsetof(POC_FILTER, GroupMode) == 272 &&
              offsetof(POC_FILTER, GroupNames) == 276 && offsetof(POC_FILTER, Member) == 2776);

struct MBC_FILTER {
  int32_t Active;
  int32_t Badge;  // 0 any, -1 teaches no badge, else a merit badge number
  char Zip[11];
  char CertifiedFrom[9];
  char CertifiedTo[9];
  char Padding37[3];
  int32_t IncludeActive;
  int32_t IncludeInactive;
  char Remarks[32];
  int32_t GroupMode;
  char GroupNames[2500];
  unsigned char Member[500];
};
static_assert(sizeof(MBC_FILTER) == 3084);
static_assert(offsetof(MBC_FILTER, Zip) == 8 && offsetof(MBC_FILTER, CertifiedFrom) == 19 &&
              offsetof(MBC_FILTER, CertifiedTo) == 28 && offsetof(MBC_FILTER, IncludeActive) == 40 &&
              offsetof(MBC_FILTER, IncludeInactive) == 44 && offsetof(MBC_FILTER, Remarks) == 48 &&
              offsetof(MBC_FILTER, GroupMode) == 80 && offsetof(MBC_FILTER, GroupNames) == 84 &&
              offsetof(MBC_FILTER, Member) == 2584);

// Every filter: Reset(active) zeroes it; Select(code) applies a selection code
// and returns the active flag (-100 runs the kind's filter dialog); Passes
// tells whether the member of that slot passes, reading the member's record
// into a private copy when a test needs it unless recordInMemory says the
// global record already holds it; LoadGroup fills the member flags from the
// tab-separated group names.

class CScoutFilter : public SCOUT_FILTER {
 public:
  CScoutFilter() { Reset(false); }
  void Reset(bool active);
  int Select(int code);
  bool Passes(int slot, bool recordInMemory) const;
  void LoadGroup(const CString& names, int mode);
};

class CAdultFilter : public ADULT_FILTER {
 public:
  CAdultFilter() { Reset(false); }
  void Reset(bool active);
  int Select(int code);
  bool Passes(int slot, bool recordInMemory) const;
  void LoadGroup(const CString& names, int mode);
};

class CPOCFilter : public POC_FILTER {
 public:
  CPOCFilter() { Reset(false); }
  void Reset(bool active);
  int Select(int code);
  bool Passes(int slot, bool recordInMemory) const;
  void LoadGroup(const CString& names, int mode);
};

class CMBCFilter : public MBC_FILTER {
 public:
  CMBCFilter() { Reset(false); }
  // Also includes the active counselors.
  void Reset(bool active);
  int Select(int code);
  bool Passes(int slot, bool recordInMemory) const;
  void LoadGroup(const CString& names, int mode);
};

static_assert(std::is_standard_layout_v<CScoutFilter> && sizeof(CScoutFilter) == sizeof(SCOUT_FILTER));
static_assert(std::is_standard_layout_v<CAdultFilter> && sizeof(CAdultFilter) == sizeof(ADULT_FILTER));
static_assert(std::is_standard_layout_v<CPOCFilter> && sizeof(CPOCFilter) == sizeof(POC_FILTER));
static_assert(std::is_standard_layout_v<CMBCFilter> && sizeof(CMBCFilter) == sizeof(MBC_FILTER));

extern CScoutFilter ScoutFilter;
extern CAdultFilter AdultFilter;
extern CPOCFilter POCFilter;
extern CMBCFilter MBCFilter;

// Fill a selection combo box with the kind's choices, each with its code as
// item data; withFiltered adds "Filtered Selection" last.
void FillScoutFilterCombo(CComboBox* combo, bool withFiltered);
void FillAdultFilterCombo(CComboBox* combo, bool withFiltered);
void FillPocFilterCombo(CComboBox* combo, bool withFiltered);
void FillMbcFilterCombo(CComboBox* combo, bool withFiltered);

// "title - member name" followed by the selection the code stands for.
CString FormatScoutSelectionTitle(const CString& title, int slot, int code);
CString FormatAdultSelectionTitle(const CString& title, int slot, int code);
CString FormatPocSelectionTitle(const CString& title, int slot, int code);
CString FormatMbcSelectionTitle(const CString& title, int slot, int code);

// Prev and Next of a record sheet: moves position (1..count) one step at a
// time with GotoNext or GotoPrev and the item word, which wrap round with
// their note, until passes(position) holds. False when it came back to
// where it started without finding another member that passes.
bool StepToMember(const CString& word, int& position, int count, bool forward,
                  const std::function<bool(int position)>& passes);
