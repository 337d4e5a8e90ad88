/*
 * Decides which scouts, adults, points of contact and merit badge counselors belong to a
 * selection, through one global filter per kind. A choice code ties the parts together: the combo
 * functions store codes as item data, Select turns a code into criteria, and the title functions
 * turn the same code into words, so the three must agree on each number. Passes then tests one
 * slot, using the index and group flags first and reading the member's record only for criteria
 * that need it. StepToMember moves through a list until the caller's test accepts a position.
 */
#include "program/records/member_filters.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/sorting.h"
#include "platform/afxwin.h"
#include "program/records/adult_data.h"
#include "program/records/dialogs/adult_filter_dlg.h"
#include "program/records/dialogs/mbc_filter_dlg.h"
#include "program/records/dialogs/poc_filter_dlg.h"
#include "program/records/dialogs/scout_filter_dlg.h"
#include "program/records/mbc_data.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

CScoutFilter ScoutFilter;
CAdultFilter AdultFilter;
CPOCFilter POCFilter;
CMBCFilter MBCFilter;

namespace {

// Whether the record text holds the search text, both lower-cased.
template <size_t N, size_t M>
bool ContainsText(const char (&record)[N], const char (&search)[M]) {
  CString text = FieldText(record), wanted = FieldText(search);
  return text.MakeLower().Find(wanted.MakeLower()) >= 0;
}

// The filters take a list without a set flag as no restriction, so they ask this before they ask
// FlagSet.
template <size_t N>
bool AnySet(const int32_t (&flags)[N]) {
  for (int32_t flag : flags)
    if (flag) return true;
  return false;
}

// An index outside the list counts as not set, so odd values from an index or record are refused
// rather than read past the end.
template <size_t N>
bool FlagSet(const int32_t (&flags)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) && flags[index] != 0;
}

// The member's record: the global one when it already holds the member,
// else a private copy read from the open set, so the global stays as it is.
// Null when the record cannot be read.
template <class Record, class... Extra>
const Record* MemberRecord(Record& global, int slot, bool recordInMemory, Extra... extra) {
  if (recordInMemory) return &global;
  // One buffer serves each record type and is overwritten by the next read, so the returned
  // pointer must be used before another member of that kind is tested.
  static Record copy;
  return copy.Read(slot, CString(), extra...) ? &copy : nullptr;
}

// The search ends at the first 0: with 12, 45, 0, 7 stored, badge 45 is found but 7 is not.
bool Teaches(const MBC_DATA& counselor, int badge) {
  for (int32_t taught : counselor.BadgeTaught) {
    if (taught == 0) return false;
    if (taught == badge) return true;
  }
  return false;
}

CString SelectionTitle(const CString& title, const CString& name, const char* selection) {
  CString text;
  if (selection)
    text.Format("%s - %s  (%s)", title, name, selection);
  else
    text.Format("%s - %s", title, name);
  return text;
}

// The suffix shared by every kind's title; null for none.
const char* CommonSelection(int code) {
  if (code == SELECT_FILTERED) return "Filtered Selection";
  return nullptr;
}

const char* UnitSelection(int code) {
  switch (code) {
    case SELECT_TROOP: return "Troop";
    case SELECT_TEAM: return "Team";
    case SELECT_CREW: return "Crew";
    default: return CommonSelection(code);
  }
}

// The LDS unit group a selection code stands for, null for none.
const char* UnitGroupName(int code) {
  switch (code) {
    case SELECT_TROOP: return "LDS_Troop";
    case SELECT_TEAM: return "LDS_Team";
    case SELECT_CREW: return "LDS_Crew";
    default: return nullptr;
  }
}

// The kind's filter dialog edits the global filter in place.
void RunFilterDialog(int kind) {
  switch (kind) {
    case MEMBER_SCOUT: CScoutFilterDlg(nullptr).DoModal(); break;
    case MEMBER_ADULT: CAdultFilterDlg(nullptr).DoModal(); break;
    case MEMBER_POC: CPOCFilterDlg(nullptr).DoModal(); break;
    case MEMBER_MBC: CMBCFilterDlg(nullptr).DoModal(); break;
    default: break;
  }
}

// The codes every kind shares: all members (the filter off) or the kind's
// filter dialog. Any other code starts the filter afresh with the kind's own
// choice.
template <class Filter, class Choice>
int SelectMembers(Filter& filter, int kind, int code, Choice choose) {
  if (code == SELECT_ALL) {
    // Only the switch goes off; the criteria stay stored, and Passes ignores them while Active is
    // 0.
    filter.Active = 0;
  } else if (code == SELECT_FILTERED) {
    // The dialog edits the kind's global filter, so filter must be that same object for the Active
    // returned below to show the outcome.
    RunFilterDialog(kind);
  } else {
    // Clearing first keeps an earlier choice from adding its criteria to the new one. A code that
    // choose does not know leaves the filter active with just the defaults of Reset.
    filter.Reset(true);
    choose();
  }
  return filter.Active;
}

// Loads the LDS unit group the code stands for; false when it stands for none.
template <class Filter>
bool SelectUnitGroup(Filter& filter, int code) {
  const char* unit = UnitGroupName(code);
  if (!unit) return false;
  // The name has to be stored as well as loaded: Passes looks at the Member flags only when
  // GroupNames is not empty.
  CopyText(filter.GroupNames, unit);
  filter.LoadGroup(filter.GroupNames, filter.GroupMode);
  return true;
}

}  // namespace

void CScoutFilter::Reset(bool active) {
  std::memset(static_cast<SCOUT_FILTER*>(this), 0, sizeof(SCOUT_FILTER));
  // Set after the clearing, which would wipe it.
  Active = active;
}

void CAdultFilter::Reset(bool active) {
  std::memset(static_cast<ADULT_FILTER*>(this), 0, sizeof(ADULT_FILTER));
  Active = active;
}

void CPOCFilter::Reset(bool active) {
  std::memset(static_cast<POC_FILTER*>(this), 0, sizeof(POC_FILTER));
  Active = active;
}

void CMBCFilter::Reset(bool active) {
  std::memset(static_cast<MBC_FILTER*>(this), 0, sizeof(MBC_FILTER));
  Active = active;
  // With both include flags at 0 Passes would turn away every counselor, so a fresh filter admits
  // the active ones.
  IncludeActive = 1;
}

// Passes reads the combined Member flags and never the mode, so a group must be loaded again
// whenever its names or mode change.
void CScoutFilter::LoadGroup(const CString& names, int mode) { CombineMemberGroups(names, mode, MEMBER_SCOUT, Member); }
void CAdultFilter::LoadGroup(const CString& names, int mode) { CombineMemberGroups(names, mode, MEMBER_ADULT, Member); }
void CPOCFilter::LoadGroup(const CString& names, int mode) { CombineMemberGroups(names, mode, MEMBER_POC, Member); }
void CMBCFilter::LoadGroup(const CString& names, int mode) { CombineMemberGroups(names, mode, MEMBER_MBC, Member); }

// Every criterion in use must hold, while within the patrol or rank list one match is enough. An
// inactive filter accepts any slot, even one out of range.
bool CScoutFilter::Passes(int slot, bool recordInMemory) const {
  if (!Active) return true;
  if (slot < 0 || slot >= SCOUT_SLOTS) return false;
  if (OAOnly && !ScoutIndex.OAFlag[slot]) return false;
  if (GroupNames[0] && !Member[slot]) return false;
  if (AnySet(Patrol) && !FlagSet(Patrol, UnitInfo.Patrol[slot])) return false;
  // Ranks in the index count from 1 and the flags from 0: rank 3 tests flag 2. Rank 0 gives -1,
  // which FlagSet refuses, so such a scout fails as soon as one rank is chosen.
  if (AnySet(Rank) && !FlagSet(Rank, ScoutIndex.Rank[slot] - 1)) return false;
  if (!Remarks[0]) return true;
  const SCOUT_DATA* scout = MemberRecord(ScoutData, slot, recordInMemory);
  // A scout whose record cannot be read does not pass.
  return scout && ContainsText(scout->Remarks, Remarks);
}

bool CAdultFilter::Passes(int slot, bool recordInMemory) const {
  if (!Active) return true;
  if (slot < 0 || slot >= ADULT_SLOTS) return false;
  if (OAOnly && !AdultIndex.OAFlag[slot]) return false;
  if (GroupNames[0] && !Member[slot]) return false;
  if (LeadersOnly && !AdultIndex.LeaderReports[slot]) return false;
  if (NonLeadersOnly && AdultIndex.LeaderReports[slot]) return false;
  const bool positions = AnySet(Position);
  // Leadership and groups were settled without the record; it is read only when a position,
  // employer or remark is asked for.
  if (!positions && !Employer[0] && !Remarks[0]) return true;
  const ADULT_DATA* adult = MemberRecord(AdultData, slot, recordInMemory, true);
  if (!adult) return false;
  if (positions) {
    bool held = false;
    // One chosen position among those the adult holds is enough.
    for (int32_t code : adult->PositionCode) held = held || FlagSet(Position, code);
    if (!held) return false;
  }
  // The employer must match as a whole apart from case, unlike the remarks, where a part is
  // enough.
  if (Employer[0] && FieldText(adult->Employer).CompareNoCase(FieldText(Employer)) != 0) return false;
  return !Remarks[0] || ContainsText(adult->Remarks, Remarks);
}

bool CPOCFilter::Passes(int slot, bool recordInMemory) const {
  if (!Active) return true;
  if (slot < 0 || slot >= POC_SLOTS) return false;
  if (AnySet(Category) && !FlagSet(Category, POCIndex.Category[slot])) return false;
  if (GroupNames[0] && !Member[slot]) return false;
  bool skills = false;
  // One filled skill field is enough to make the record necessary.
  for (const auto& skill : Skill) skills = skills || skill[0];
  if (!skills && !Remarks[0]) return true;
  const POC_DATA* contact = MemberRecord(POCData, slot, recordInMemory);
  if (!contact) return false;
  if (skills && !CheckPOCSkill(contact->Skill, MatchAny, FieldText(Skill[0]), FieldText(Skill[1]),
                               FieldText(Skill[2]), FieldText(Skill[3]), FieldText(Skill[4])))
    return false;
  return !Remarks[0] || ContainsText(contact->Remarks, Remarks);
}

bool CMBCFilter::Passes(int slot, bool recordInMemory) const {
  if (!Active) return true;
  if (slot < 0 || slot >= MBC_SLOTS) return false;
  if (GroupNames[0] && !Member[slot]) return false;
  const bool active = MBCIndex.Active[slot] != 0;
  if (active ? !IncludeActive : !IncludeInactive) return false;
  // Badge 0 means no badge is asked for, so with the other fields empty the index has already
  // decided.
  if (Badge == 0 && !Zip[0] && !CertifiedFrom[0] && !CertifiedTo[0] && !Remarks[0]) return true;
  // Passing false spares reading the linked adult for each counselor: that step changes only the
  // orientation and youth protection dates, which are not tested here.
  const MBC_DATA* counselor = MemberRecord(MBCData, slot, recordInMemory, false);
  if (!counselor) return false;
  // Badge -1 selects counselors who teach no badge, seen by a list that ends at its first entry.
  if (Badge == -1 && counselor->BadgeTaught[0] != 0) return false;
  if (Badge > 0 && !Teaches(*counselor, Badge)) return false;
  const CString zip = FieldText(Zip);
  // The search zip is compared with the start of the stored one: 841 matches 84101, but 84101 does
  // not match a stored 841.
  if (!zip.IsEmpty() && FieldText(counselor->Address.Zip).Left(zip.GetLength()).CompareNoCase(zip) != 0)
    return false;
  const CString recertified = FieldText(counselor->RecertificationDate);
  // Both bounds are exclusive, so a date equal to either is refused. An empty date sorts before
  // every other: a lower bound refuses it, an upper bound alone lets it through.
  if (CertifiedFrom[0] && recertified.CompareNoCase(FieldText(CertifiedFrom)) <= 0) return false;
  if (CertifiedTo[0] && recertified.CompareNoCase(FieldText(CertifiedTo)) >= 0) return false;
  return !Remarks[0] || ContainsText(counselor->Remarks, Remarks);
}

CString FormatScoutSelectionTitle(const CString& title, int slot, int code) {
  CString patrol;
  if (code >= 0 && code < FILTER_PATROLS) patrol = FieldText(UnitInfo.PatrolName[code]) + " Patrol";
  // A patrol code yields at least the word Patrol, so an empty text here means the code is no
  // patrol and the unit names are tried.
  return SelectionTitle(title, ScoutIndex.GetName(slot, false), patrol.IsEmpty() ? UnitSelection(code) : patrol.GetString());
}

CString FormatAdultSelectionTitle(const CString& title, int slot, int code) {
  const char* selection = code == 0 ? "Unit Leaders" : code == 1 ? "Non-Leaders" : UnitSelection(code);
  return SelectionTitle(title, AdultIndex.GetName(slot, false), selection);
}

CString FormatPocSelectionTitle(const CString& title, int slot, int code) {
  CString category;
  if (code >= 0 && code < FILTER_CATEGORIES) category = FieldText(UserList.POCCategory[code]);
  // The title call points into category's text, so category must be declared outside the range
  // test to live long enough.
  return SelectionTitle(title, POCIndex.GetName(slot, false),
                        code >= 0 && code < FILTER_CATEGORIES ? category.GetString() : CommonSelection(code));
}

CString FormatMbcSelectionTitle(const CString& title, int slot, int code) {
  const char* selection = code == 0 ? "Active Counselors" : code == 1 ? "Inactive Counselors" : CommonSelection(code);
  return SelectionTitle(title, MBCIndex.GetName(slot), selection);
}

int CScoutFilter::Select(int code) {
  return SelectMembers(*this, MEMBER_SCOUT, code, [&] {
    // Unit codes are tried first; otherwise only a valid patrol number sets a flag, which guards
    // the array against other codes.
    if (!SelectUnitGroup(*this, code) && code >= 0 && code < FILTER_PATROLS) Patrol[code] = 1;
  });
}

int CAdultFilter::Select(int code) {
  return SelectMembers(*this, MEMBER_ADULT, code, [&] {
    if (SelectUnitGroup(*this, code)) return;
    // Any code other than 0 and 1 leaves both flags off, and then leaders and non-leaders alike
    // pass.
    LeadersOnly = code == 0;
    NonLeadersOnly = code == 1;
  });
}

int CPOCFilter::Select(int code) {
  return SelectMembers(*this, MEMBER_POC, code, [&] {
    if (code >= 0 && code < FILTER_CATEGORIES) Category[code] = 1;
  });
}

int CMBCFilter::Select(int code) {
  return SelectMembers(*this, MEMBER_MBC, code, [&] {
    // Both flags are assigned because Reset has just turned IncludeActive on; code 1 must turn it
    // off again. A code other than 0 or 1 clears both, and no counselor passes.
    IncludeActive = code == 0;
    IncludeInactive = code == 1;
  });
}

namespace {

void AddChoice(CComboBox* combo, const char* text, int code) {
  // The code goes to the position AddString returns, which in a sorting combo need not be the
  // last. Widening through intptr_t keeps the sign, so a negative code survives the cast back to
  // int.
  combo->SetItemData(combo->AddString(text), static_cast<DWORD_PTR>(static_cast<intptr_t>(code)));
}

void AddUnitChoices(CComboBox* combo) {
  if (!UnitInfo.LDSUnit) return;
  AddChoice(combo, "Troop", SELECT_TROOP);
  AddChoice(combo, "Team", SELECT_TEAM);
  AddChoice(combo, "Crew", SELECT_CREW);
}

void AddFilteredChoice(CComboBox* combo, bool withFiltered) {
  if (withFiltered) AddChoice(combo, "Filtered Selection", SELECT_FILTERED);
}

}  // namespace

void FillScoutFilterCombo(CComboBox* combo, bool withFiltered) {
  combo->ResetContent();
  // The leading space puts this entry first if the combo sorts its strings.
  AddChoice(combo, " All Scouts", SELECT_ALL);
  AddUnitChoices(combo);
  // The code is the patrol's number, not its place in the list: with only patrols 0 and 2 named,
  // the entries carry 0 and 2.
  for (int patrol = 0; patrol < FILTER_PATROLS; ++patrol)
    if (UnitInfo.PatrolName[patrol][0]) AddChoice(combo, FieldText(UnitInfo.PatrolName[patrol]), patrol);
  AddFilteredChoice(combo, withFiltered);
}

void FillAdultFilterCombo(CComboBox* combo, bool withFiltered) {
  combo->ResetContent();
  AddChoice(combo, " All Adults", SELECT_ALL);
  AddChoice(combo, "Adult Leaders", 0);
  AddChoice(combo, "Non-Leaders", 1);
  AddUnitChoices(combo);
  AddFilteredChoice(combo, withFiltered);
}

void FillPocFilterCombo(CComboBox* combo, bool withFiltered) {
  combo->ResetContent();
  AddChoice(combo, " All Points of Contact", SELECT_ALL);
  // Names and numbers are gathered in local arrays so that sorting leaves the user's own category
  // order alone.
  char names[FILTER_CATEGORIES][sizeof UserList.POCCategory[0]] = {};
  int numbers[FILTER_CATEGORIES] = {};
  int count = 0;
  for (int category = 0; category < FILTER_CATEGORIES; ++category) {
    if (!UserList.POCCategory[category][0]) continue;
    CopyText(names[count], FieldText(UserList.POCCategory[category]));
    numbers[count++] = category;
  }
  // The numbers move with their names: category 0 "Vendor" and 2 "Church" become "Church",
  // "Vendor" with the codes 2, 0.
  BubbleSort(StringAscending, count, names, sizeof names[0], numbers, sizeof numbers[0]);
  for (int i = 0; i < count; ++i) AddChoice(combo, names[i], numbers[i]);
  AddFilteredChoice(combo, withFiltered);
}

void FillMbcFilterCombo(CComboBox* combo, bool withFiltered) {
  combo->ResetContent();
  AddChoice(combo, " All Counselors", SELECT_ALL);
  // Codes 0 and 1 are what CMBCFilter::Select and FormatMbcSelectionTitle test for; change them
  // together.
  AddChoice(combo, "Active Counselors", 0);
  AddChoice(combo, "Inactive Counselors", 1);
  AddFilteredChoice(combo, withFiltered);
}

bool StepToMember(const CString& word, int& position, int count, bool forward,
                  const std::function<bool(int position)>& passes) {
  if (count < 1) return false;
  const int start = position;
  // The bound ends the search even when the walk never comes back to start, as when start is no
  // position in the list.
  for (int steps = 0; steps <= count; ++steps) {
    if (forward)
      GotoNext(word, position, count, 1);
    else
      GotoPrev(word, position, count, 1);
    // Tested before passes, so the starting member is never offered: when no other one qualifies,
    // the result is false with position unchanged.
    if (position == start) return false;
    if (passes(position)) return true;
  }
  // Here position may differ from where it began, so a caller should not rely on it after false.
  return false;
}
