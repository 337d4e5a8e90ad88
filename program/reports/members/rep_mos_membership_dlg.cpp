/*
 * Lists the members who pass their kind's filter and reach the lowest wanted Mic-O-Say level,
 * either kind by kind or mixed under one heading per level. The indexes decide who is listed and
 * in what order; two entry printers, shared by both listings, then read each member's records into
 * global records and lay the entry out. A flag passed by reference holds the column heads back
 * until the first entry can be read, so a list without entries gets no heads.
 */
#include "program/reports/members/rep_mos_membership_dlg.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/member_blocks.h"

namespace {

constexpr int IDC_FOXMEN = 1781, IDC_EMAIL = 1780, IDC_ALL_PHONES = 1790, IDC_DOUBLE_SPACE = 1533,
              IDC_ALPHABETICALLY = 2646;
constexpr int kEntryLines = 10, kFoxman = 1, kBrave = 2, kHighestLevel = 7;

// Indexed by level. Place 0 stays blank because the grouped listing stops at level 1 or 2.
const char* const kGroupTitles[kHighestLevel + 1] = {
    "",       "Foxman",           "Braves",         "Honored Women", "Honorary Warriors",
    "Hard-Way Warriors", "Tribal Council", "Council of Chieftains"};

// Without the Foxman choice the lowest level is 2, which drops level 1 members from both listings
// and ends the grouped loop before the Foxman heading.
int LowestLevel(const MOS_MEMBERSHIP_CHOICES& choices) { return choices.foxmen ? kFoxman : kBrave; }

// Level 0 never qualifies, since the lowest level is at least 1.
bool ScoutListed(int slot, const MOS_MEMBERSHIP_CHOICES& choices) {
  return ScoutFilter.Passes(slot, false) && ScoutIndex.MOSLevel[slot] >= LowestLevel(choices);
}

bool AdultListed(int slot, const MOS_MEMBERSHIP_CHOICES& choices) {
  return AdultFilter.Passes(slot, false) && AdultIndex.MOSLevel[slot] >= LowestLevel(choices);
}

// These six widths must match those of the entry's first line in AddMicOSayLines, or the dates
// leave their heads. An unwanted birth date blanks its head but keeps the column.
void SetRosterHeads(const char* heading, bool birthDate) {
  SetColumnHeads({{heading, 40}, {birthDate ? "DOB" : "", 20010}, {"Foxman", 20010}, {"Brave", 20010},
                  {"Warrior", 20010}, {"Hon. Woman", 20010}});
}

// The first line's dates, the paint and the tribal name.
void AddMicOSayLines(CReportBlock& entry, const CString& name, const CString& birthDate, const CMOS& mos) {
  CString line;
  // An empty birth date still has its tab, which keeps the Foxman date in the third column.
  line.Format("%s\t%s\t%s\t%s\t%s\t%s", name.GetString(), birthDate.GetString(),
              ReportDate(FieldText(mos.FoxmanDate)).GetString(), ReportDate(FieldText(mos.BraveDate)).GetString(),
              ReportDate(FieldText(mos.WarriorDate)).GetString(),
              ReportDate(FieldText(mos.HonoredWomanDate)).GetString());
  entry.Add(line, {40, 20010, 20010, 20010, 20010, 20010});
  // An undated paint shows the blank date.
  entry.Add("\tPaint:\t" + FieldText(mos.Responsibility) + "   (" +
                CDate8().Display(FieldText(mos.ResponsibilityDate), true) + ")",
            {2, 1012, 50});
  entry.Add("\tTribal Name:\t" + FieldText(mos.TribalName), {2, 1012, 76});
}

void PrintHeadsOnce(bool& headsDue) {
  if (!headsDue) return;
  PrintColHeader(false);
  headsDue = false;
}

int PrintKind(bool adults, const MOS_MEMBERSHIP_CHOICES& choices) {
  SetRosterHeads(adults ? "Adults" : "Scouts", (adults ? choices.adultBirthDate : choices.scoutBirthDate) != 0);
  bool headsDue = true;
  int listed = 0;
  const int count = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  for (int p = 1; p <= count; ++p) {
    const int slot = adults ? AdultIndex.SlotAt(p) : ScoutIndex.SlotAt(p);
    if (!(adults ? AdultListed(slot, choices) : ScoutListed(slot, choices))) continue;
    // A failed read ends this kind's list; entries already printed stay and are counted.
    // PrintGroups passes over such a member and goes on.
    if (!(adults ? PrintMicOSayAdultEntry : PrintMicOSayScoutEntry)(slot, headsDue, choices)) break;
    ++listed;
  }
  return listed;
}

// A member queued for the grouped listing. Scout and adult slots belong to separate indexes and
// can be equal, so the slot means nothing without the adult flag.
struct LISTED_MEMBER {
  CString name;
  int slot;
  int level;
  bool adult;
};

// Every listed member of both kinds together, by name without regard to case.
std::vector<LISTED_MEMBER> CollectMembers(const MOS_MEMBERSHIP_CHOICES& choices) {
  std::vector<LISTED_MEMBER> members;
  // The choice is part of the loop condition, so an unwanted kind adds nobody.
  for (int p = 1; choices.includeScouts && p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (ScoutListed(slot, choices)) members.push_back({ScoutIndex.GetName(slot, false), slot, ScoutIndex.MOSLevel[slot], false});
  }
  for (int p = 1; choices.includeAdults && p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (AdultListed(slot, choices)) members.push_back({AdultIndex.GetName(slot, false), slot, AdultIndex.MOSLevel[slot], true});
  }
  // The sort is stable, so members with equal names keep the order they were collected in: scouts
  // before adults, and index order within a kind.
  std::stable_sort(members.begin(), members.end(), [](const LISTED_MEMBER& a, const LISTED_MEMBER& b) {
    return CompareNoCase1252(a.name, b.name) < 0;
  });
  return members;
}

// The groups from the Council of Chieftains down; a failed entry is left out.
ROSTER_COUNTS PrintGroups(const MOS_MEMBERSHIP_CHOICES& choices) {
  ROSTER_COUNTS counts;
  const std::vector<LISTED_MEMBER> members = CollectMembers(choices);
  // Both kinds share one heading here, so the DOB head appears when either kind wants it; entries
  // of the other kind leave the column empty.
  const bool birthDate = choices.scoutBirthDate || choices.adultBirthDate;
  // Runs from 7 down to 2, or to 1 with Foxmen. Each pass scans the whole sorted list and takes
  // one level, so every group comes out in name order.
  for (int level = kHighestLevel; level >= LowestLevel(choices); --level) {
    SetRosterHeads(kGroupTitles[level], birthDate);
    bool headsDue = true;
    for (const LISTED_MEMBER& member : members) {
      if (member.level != level) continue;
      if (!(member.adult ? PrintMicOSayAdultEntry : PrintMicOSayScoutEntry)(member.slot, headsDue, choices)) continue;
      // Counted only after the entry has printed, so the totals leave out members whose records
      // failed to read.
      ++(member.adult ? counts.adults : counts.scouts);
    }
    EndRosterSection(choices.doubleSpace != 0);
  }
  return counts;
}

}  // namespace

bool PrintMicOSayScoutEntry(int slot, bool& headsDue, const MOS_MEMBERSHIP_CHOICES& choices) {
  // Both reads come before any output, so a failure prints nothing and leaves headsDue set for the
  // next member.
  if (!ReadScoutAndFamily(slot) || !ScoutMOS.Read(slot)) return false;
  PrintHeadsOnce(headsDue);
  CString name = ScoutIndex.GetName(slot, true);
  // Rank 0 adds nothing; a higher one follows the name in brackets.
  if (ScoutIndex.Rank[slot] > 0) name += "   (" + RankNameOf(ScoutIndex.Rank[slot]) + ")";
  CReportBlock entry(kEntryLines);
  AddMicOSayLines(entry, name, choices.scoutBirthDate ? ReportDate(GetScoutDOB(nullptr, false)) : CString(),
                  ScoutMOS);
  // The listed phone comes from the family's record, so the scout's own phones appear only when
  // all phones are chosen.
  AddRosterPhone(entry, ParentData.HomePhone);
  if (choices.allPhones) AddFilledPhones(entry, ScoutData.Phone, 2);
  if (choices.email) AddEmails(entry, ScoutData.Email1, ScoutData.Email2, GetScoutEmail);
  entry.Print(choices.doubleSpace != 0);
  return true;
}

bool PrintMicOSayAdultEntry(int slot, bool& headsDue, const MOS_MEMBERSHIP_CHOICES& choices) {
  if (!AdultData.Read(slot) || !AdultMOS.Read(slot)) return false;
  PrintHeadsOnce(headsDue);
  CReportBlock entry(kEntryLines);
  AddMicOSayLines(entry, AdultIndex.GetName(slot, true),
                  choices.adultBirthDate ? ReportDate(GetAdultDOB(nullptr, false)) : CString(), AdultMOS);
  AddRosterPhone(entry, AdultData.Phone[0], 17);
  // Phone[0] is already on the roster line, so the extra phones start at Phone[1] and run through
  // Phone[3].
  if (choices.allPhones) AddFilledPhones(entry, AdultData.Phone + 1, 3);
  if (choices.email) AddEmails(entry, AdultData.Email1, AdultData.Email2, GetAdultEmail);
  entry.Print(choices.doubleSpace != 0);
  return true;
}

bool BuildMicOSayMembershipReport(const MOS_MEMBERSHIP_CHOICES& choices) {
  // Both branches return ROSTER_COUNTS, as a lambda with a deduced return type requires. The
  // grouped branch tests the chosen kinds itself, in CollectMembers.
  return BuildRoster("Mic-O-Say Membership", choices, [&] {
    if (choices.byGroup) return PrintGroups(choices);
    return ListRosterKinds(choices, choices.doubleSpace != 0, [&](bool adults) { return PrintKind(adults, choices); });
  });
}

// Ties each choice to its field in the preferences by offset. Two field names do not tell their
// use: Setting holds the Foxman choice and OrderChoice the grouping. The first number after each
// choice equals its initial value in MOS_MEMBERSHIP_CHOICES; keep the two alike.
CRepMicOSayMembership::CRepMicOSayMembership(CWnd* parent) : CRosterDialog(IDD, parent, "12.08c") {
  RememberKinds<MOS_MEMBERSHIP_OPTIONS>(offsetof(PREFERENCES, MOSMembership));
  Remember(offsetof(PREFERENCES, MOSMembership.Setting), m_choices.foxmen, 0, 1);
  Remember(offsetof(PREFERENCES, MOSMembership.IncludeEmail), m_choices.email, 1, 1);
  Remember(offsetof(PREFERENCES, MOSMembership.AllPhones), m_choices.allPhones, 0, 1);
  Remember(offsetof(PREFERENCES, MOSMembership.DoubleSpace), m_choices.doubleSpace, 1, 1);
  Remember(offsetof(PREFERENCES, MOSMembership.OrderChoice), m_choices.byGroup, 0, 1);
}

void CRepMicOSayMembership::DoDataExchange(CDataExchange* pDX) {
  CRosterDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_FOXMEN, m_choices.foxmen);
  DDX_Check(pDX, IDC_EMAIL, m_choices.email);
  DDX_Check(pDX, IDC_ALL_PHONES, m_choices.allPhones);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  // DDX_Radio stores the position of the chosen button within its group, counted from the control
  // named here: 0 is alphabetical, 1 by group. The buttons must therefore stay in that tab order.
  DDX_Radio(pDX, IDC_ALPHABETICALLY, m_choices.byGroup);
}

bool CRepMicOSayMembership::BuildReport() {
  // The base dialog keeps the scout and adult choices. Assigning through the ROSTER_KINDS base
  // replaces just that part and leaves the other choices alone; it must precede the build, which
  // reads them.
  static_cast<ROSTER_KINDS&>(m_choices) = Kinds();
  return BuildMicOSayMembershipReport(m_choices);
}
