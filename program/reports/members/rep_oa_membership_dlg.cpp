/*
 * Prints the O/A roster in a scout and an adult section and runs the dialog that sets its options.
 * Both sections share PrintSection; a MEMBERSHIP_SECTION table supplies the index, filter, record
 * and line functions in which they differ. The line builders are handed a slot but take most of
 * their data from the global records (ScoutOA, ScoutData, ParentData and the adult ones), so
 * PrintSection must have read that slot before it calls them.
 */
#include "program/reports/members/rep_oa_membership_dlg.h"

#include <cstddef>
#include <initializer_list>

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
#include "program/reports/members/membership_roster.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_NEWLY_ELECTED = 1785, IDC_ACTIVE_ONLY = 1769,
              IDC_EMAIL = 1780, IDC_ALL_PHONES = 1790, IDC_DOUBLE_SPACE = 1533;
constexpr int kEntryLines = 10;

// The name, birth date and the four honour dates.
CString DatesLine(const CString& name, const CString& birthDate, const COA& oa) {
  // Six tab-separated fields, in the order of the six codes in kDateCodes and the six headings in
  // PrintSection; a change to one needs the other two changed as well.
  CString line;
  line.Format("%s\t%s\t%s\t%s\t%s\t%s", name.GetString(), birthDate.GetString(),
              ReportDate(FieldText(oa.ElectionDate)).GetString(), ReportDate(FieldText(oa.OrdealDate)).GetString(),
              ReportDate(FieldText(oa.BrotherhoodDate)).GetString(),
              ReportDate(FieldText(oa.VigilDate)).GetString());
  return line;
}

// The same numbers stand in PrintSection's column heads, which keeps the dates under their
// headings.
constexpr std::initializer_list<int32_t> kDateCodes = {32, 20010, 20012, 20012, 20012, 20012};

void AddScoutLines(CReportBlock& entry, int slot, const OA_MEMBERSHIP_CHOICES& choices) {
  // An unwanted birth date becomes an empty field rather than a missing one, so the honour dates
  // keep their columns.
  const CString born = choices.scoutBirthDate ? ReportDate(GetScoutDOB(nullptr, false)) : CString();
  entry.Add(DatesLine(ScoutIndex.GetName(slot, true), born, ScoutOA), kDateCodes);
  CString line;
  // The leading tab leaves the first field empty, which sets the rank and the position in from the
  // name above.
  line.Format("\t%s\t%s", RankNameOf(ScoutIndex.Rank[slot]).GetString(), FieldText(ScoutOA.Position).GetString());
  entry.Add(line, {2, 20, 30});
  AddRosterPhone(entry, ParentData.HomePhone);
  if (choices.allPhones) AddFilledPhones(entry, ScoutData.Phone, 2);
  if (choices.email) AddEmails(entry, ScoutData.Email1, ScoutData.Email2, GetScoutEmail);
}

void AddAdultLines(CReportBlock& entry, int slot, const OA_MEMBERSHIP_CHOICES& choices) {
  const CString born = choices.adultBirthDate ? ReportDate(GetAdultDOB(nullptr, false)) : CString();
  entry.Add(DatesLine(AdultIndex.GetName(slot, true), born, AdultOA), kDateCodes);
  entry.Add("\t" + PhoneFields(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones) + "\t" +
                FieldText(AdultOA.Position),
            {2, 3, 17, 30});
  // Phone[0] is already on the line above, so the further phones start one entry later.
  if (choices.allPhones) AddFilledPhones(entry, AdultData.Phone + 1, 3);
  if (choices.email) AddEmails(entry, AdultData.Email1, AdultData.Email2, GetAdultEmail);
}

// What PrintSection needs to know about one kind of member. The entries are plain function
// pointers, so the lambdas that fill them must not capture anything.
struct MEMBERSHIP_SECTION {
  const char* heading;
  const char* firstHonour;  // the adults' election is a recommendation
  int (*listed)();
  int (*slotAt)(int position);
  bool (*passes)(int slot);
  int (*active)(int slot);
  int (*member)(int slot);
  // A reference to the global record, not a copy: the line builders read ScoutOA or AdultOA
  // directly and must see what PrintSection read through this field.
  COA& oa;
  bool (*read)(int slot);
  void (*lines)(CReportBlock& entry, int slot, const OA_MEMBERSHIP_CHOICES& choices);
};

// The values follow the field order of MEMBERSHIP_SECTION. Scouts are read together with their
// family because AddScoutLines takes the home phone from ParentData.
const MEMBERSHIP_SECTION kScoutSection = {
    "Scouts", "Election", [] { return ScoutIndex.Listed(); }, [](int p) { return ScoutIndex.SlotAt(p); },
    [](int slot) { return ScoutFilter.Passes(slot, false); }, [](int slot) { return int{ScoutIndex.OAValue[slot]}; },
    [](int slot) { return int{ScoutIndex.OAFlag[slot]}; }, ScoutOA, ReadScoutAndFamily, AddScoutLines};
const MEMBERSHIP_SECTION kAdultSection = {
    "Adults", "Recommended", [] { return AdultIndex.Listed(); }, [](int p) { return AdultIndex.SlotAt(p); },
    [](int slot) { return AdultFilter.Passes(slot, false); }, [](int slot) { return int{AdultIndex.OAValue[slot]}; },
    [](int slot) { return int{AdultIndex.OAFlag[slot]}; }, AdultOA, [](int slot) { return AdultData.Read(slot); },
    AddAdultLines};

// The section's members, each kept on one page; returns how many.
int PrintSection(const MEMBERSHIP_SECTION& section, bool birthDate, const OA_MEMBERSHIP_CHOICES& choices) {
  // Without birth dates the heading is blank but its column stays, matching the empty field in
  // DatesLine.
  SetColumnHeads({{section.heading, 32}, {birthDate ? "DOB" : "", 20010}, {section.firstHonour, 20012},
                  {"Ordeal", 20012}, {"Brotherhood", 20012}, {"Vigil", 20012}});
  int listed = 0;
  for (int p = 1; p <= section.listed(); ++p) {
    const int slot = section.slotAt(p);
    // These tests need only the index and the filter, so they come before the record reads.
    if (!section.passes(slot) || (choices.activeOnly && !section.active(slot))) continue;
    // A failed read ends the section; the members printed so far still count in the result.
    if (!section.oa.Read(slot)) break;
    // A member whose index flag is 0 gets in only if newlyElected is chosen and an election date
    // is filled in. With activeOnly also set, he must have passed the active test above first.
    if (!section.member(slot) && !(choices.newlyElected && section.oa.ElectionDate[0])) continue;
    if (!section.read(slot)) break;
    // The headings wait for the first member who qualifies, so an empty section prints none.
    if (listed++ == 0) PrintColHeader(false);
    CReportBlock entry(kEntryLines);
    section.lines(entry, slot, choices);
    entry.Print(choices.doubleSpace != 0);
  }
  return listed;
}

}  // namespace

// The inner callback prints one kind of member and returns how many it listed. The birth date
// choice is passed separately because scouts and adults each have their own.
bool BuildOAMembershipReport(const OA_MEMBERSHIP_CHOICES& choices) {
  return BuildRoster("O/A Membership", choices, [&] {
    return ListRosterKinds(choices, choices.doubleSpace != 0, [&](bool adults) {
      return adults ? PrintSection(kAdultSection, choices.adultBirthDate != 0, choices)
                    : PrintSection(kScoutSection, choices.scoutBirthDate != 0, choices);
    });
  });
}

CRepOAMembership::CRepOAMembership(CWnd* parent) : CRosterDialog(IDD, parent, "12.09d") {
  RememberKinds<OA_MEMBERSHIP_OPTIONS>(offsetof(PREFERENCES, OAMembership));
  // Each call ties a field to its place in PREFERENCES by byte offset. The third argument repeats
  // the field's initial value in OA_MEMBERSHIP_CHOICES; keep the two alike.
  Remember(offsetof(PREFERENCES, OAMembership.NewlyElected), m_choices.newlyElected, 0, 1);
  Remember(offsetof(PREFERENCES, OAMembership.Setting), m_choices.activeOnly, 0, 1);
  Remember(offsetof(PREFERENCES, OAMembership.IncludeEmail), m_choices.email, 1, 1);
  Remember(offsetof(PREFERENCES, OAMembership.AllPhones), m_choices.allPhones, 0, 1);
  Remember(offsetof(PREFERENCES, OAMembership.DoubleSpace), m_choices.doubleSpace, 1, 1);
}

void CRepOAMembership::DoDataExchange(CDataExchange* pDX) {
  CRosterDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_NEWLY_ELECTED, m_choices.newlyElected);
  DDX_Check(pDX, IDC_ACTIVE_ONLY, m_choices.activeOnly);
  DDX_Check(pDX, IDC_EMAIL, m_choices.email);
  DDX_Check(pDX, IDC_ALL_PHONES, m_choices.allPhones);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

bool CRepOAMembership::BuildReport() {
  // Assigns only the ROSTER_KINDS base part of m_choices, so the five options exchanged in
  // DoDataExchange keep their values.
  static_cast<ROSTER_KINDS&>(m_choices) = Kinds();
  return BuildOAMembershipReport(m_choices);
}
