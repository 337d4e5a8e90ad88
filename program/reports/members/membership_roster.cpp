/*
 * Runs the frame shared by the rosters: BuildRoster opens the report, calls the roster's own list
 * function and turns the counts it returns into the note before finishing. ListRosterKinds can
 * serve as the body of that function, running one callback for the scouts and then the adults. The
 * Add helpers append lines to an entry's block, and CRosterDialog keeps the birth date options
 * consistent with the kinds chosen.
 */
#include "program/reports/members/membership_roster.h"

#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUT_DOB = 2573, IDC_ADULT_DOB = 1044;

// Zero takes the plural too: "0 Scouts", "1 Scout".
CString Count(int count, const char* word) {
  CString text;
  text.Format("%d %s%s", count, word, count == 1 ? "" : "s");
  return text;
}

}  // namespace

bool BuildRoster(const char* title, const ROSTER_KINDS& kinds, const std::function<ROSTER_COUNTS()>& list) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle(title));
  StartPage(0, true);
  const ROSTER_COUNTS counts = list();
  // The note waits for the counts, which exist only once list() has printed the entries.
  SetMembershipNote(kinds.includeScouts != 0, kinds.includeAdults != 0, counts.scouts, counts.adults);
  return FinishReport();
}

ROSTER_COUNTS ListRosterKinds(const ROSTER_KINDS& kinds, bool doubleSpace,
                              const std::function<int(bool adults)>& listKind) {
  ROSTER_COUNTS counts;
  if (kinds.includeScouts) {
    counts.scouts = listKind(false);
    EndRosterSection(doubleSpace);
  }
  if (kinds.includeAdults) counts.adults = listKind(true);
  return counts;
}

void AddRosterPhone(CReportBlock& entry, const PHONE_NUMBER& phone, int width) {
  entry.Add("\t" + PhoneFields(phone, false, Preferences.HiddenFields.HidePhones), {2, 3, width});
}

void AddFilledPhones(CReportBlock& entry, const PHONE_NUMBER* phones, int count) {
  for (int k = 0; k < count; ++k)
    if (phones[k].Number[0]) AddRosterPhone(entry, phones[k]);
}

// The stored field decides whether a line appears; shown() supplies only what is printed, so a
// hidden address still gets its line.
void AddEmails(CReportBlock& entry, const char* first, const char* second, CString (*shown)(int which)) {
  if (first[0]) entry.Add("\t" + shown(0), {2, 30});
  if (second[0]) entry.Add("\t" + shown(1), {2, 30});
}

void EndRosterSection(bool doubleSpace) { BlankLine(doubleSpace ? 1 : 2); }

void SetMembershipNote(bool scoutsIncluded, bool adultsIncluded, int scouts, int adults) {
  CString note;
  if (scoutsIncluded && adultsIncluded)
    note = "( " + Count(scouts, "Scout") + "  " + Count(adults, "Adult") + " )";
  else
    note = "( " + (scoutsIncluded ? Count(scouts, "Scout") : Count(adults, "Adult")) + " )";
  CopyText(Report.Legend, note);
}

CRosterDialog::CRosterDialog(UINT templateId, CWnd* parent, const char* helpTopic)
    : CScoutsAdultsDialog(templateId, parent, helpTopic) {}

void CRosterDialog::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SCOUT_DOB, m_scoutBirthDate);
  DDX_Check(pDX, IDC_ADULT_DOB, m_adultBirthDate);
}

BOOL CRosterDialog::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  // Brings the boxes into line with the kinds before the user clicks anything.
  OnIncludeClicked();
  return TRUE;
}

void CRosterDialog::OnIncludeClicked() {
  // value refers to the dialog's own member, so clearing it through the table changes the option
  // itself.
  const struct {
    int include;
    int box;
    int& value;
  } kinds[] = {{m_includeScouts, IDC_SCOUT_DOB, m_scoutBirthDate}, {m_includeAdults, IDC_ADULT_DOB, m_adultBirthDate}};
  for (const auto& kind : kinds) {
    if (!kind.include) {
      kind.value = 0;
      // The box is cleared with the member, or the next data exchange from the dialog would read
      // the old tick back.
      CheckDlgButton(kind.box, BST_UNCHECKED);
    }
    GetDlgItem(kind.box)->EnableWindow(kind.include != 0);
  }
}
