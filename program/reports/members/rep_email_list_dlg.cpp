/*
 * Prints an e-mail address list for scouts' households and adults, and runs the dialog that
 * gathers its options. The dialog keeps dependent tick boxes in step, then passes a copy of the
 * choices to BuildEmailListReport, which walks the scout index and after it the adult index. A
 * member who passes the filter is read into the global ScoutData and ParentData or AdultData, and
 * the texts are then taken from those records, so the read has to come before any test or
 * formatting of a member's fields.
 */
#include "program/reports/members/rep_email_list_dlg.h"

#include <cstddef>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_PARENTS = 2195, IDC_ALTERNATE = 2196, IDC_NO_EMAIL = 2197, IDC_DOUBLE_SPACE = 1533;
// The scout's line, two parents' and the relative's.
constexpr int kHouseholdLines = 4;

// The getters take no slot number: they speak for the family record in memory, so they are called
// only after ReadScoutFamily has succeeded.
struct FAMILY_MEMBER_TEXTS {
  CString (*last)();
  CString (*first)(bool);
  CString (*email)(int);
};
const FAMILY_MEMBER_TEXTS kParents[] = {
    {GetParent1LastName, GetParent1FirstName, GetParent1Email},
    {GetParent2LastName, GetParent2FirstName, GetParent2Email},
};
const FAMILY_MEMBER_TEXTS kRelative = {GetAltRelativeLastName, GetAltRelativeFirstName, GetAltRelativeEmail};

CString EmailLine(const CString& name, const CString& email1, const CString& email2) {
  return name + "\t" + email1 + "\t" + email2;
}

// A parent's or the relative's line, when the stored first address is there.
void AddFamilyMember(CReportBlock& block, const FAMILY_PERSON& person, const FAMILY_MEMBER_TEXTS& texts) {
  if (!person.Email1[0]) return;
  const CString name = "   " + texts.last() + ", " + texts.first(FormalNameOnReports != 0);
  block.Add(EmailLine(name, texts.email(0), texts.email(1)), {1030, 30, 30});
}

// Whether the household of the scout held in ScoutData (and ParentData) is
// listed: by a stored first address of someone the list includes.
bool HouseholdQualifies(const EMAIL_LIST_CHOICES& choices) {
  // With the parents' box on, a scout without an address whose second parent has one still
  // qualifies, and his own line still heads the block.
  if (choices.noEmailHouseholds || ScoutData.Email1[0]) return true;
  if (choices.parents && (ParentData.Parent[0].Email1[0] || ParentData.Parent[1].Email1[0])) return true;
  // The dialog clears alternateRelative whenever parents is off, so this test agrees with
  // PrintScouts, which adds the relative only inside the parents' branch.
  return choices.alternateRelative && ParentData.Alternate.Email1[0];
}

void PrintScouts(const EMAIL_LIST_CHOICES& choices) {
  CopyText(Header.Group, "Scouts");
  int heading = 1;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    // The index and the filter work without the record, so the read comes last; a failed one ends
    // the scouts but leaves the adults to follow.
    if (!ScoutData.Read(slot) || !ReadScoutFamily()) break;
    if (!HouseholdQualifies(choices)) continue;
    CReportBlock block(kHouseholdLines);
    block.Add(EmailLine(ScoutIndex.GetName(slot, true), GetScoutEmail(0), GetScoutEmail(1)), {1030, 30, 30});
    if (choices.parents) {
      AddFamilyMember(block, ParentData.Parent[0], kParents[0]);
      AddFamilyMember(block, ParentData.Parent[1], kParents[1]);
      if (choices.alternateRelative) AddFamilyMember(block, ParentData.Alternate, kRelative);
    }
    // Called only once a household qualifies, so the heading never stands over an empty list.
    PrintGroup(&heading);
    block.Print(choices.doubleSpace != 0);
  }
}

void PrintAdults(const EMAIL_LIST_CHOICES& choices) {
  CopyText(Header.Group, "Adults");
  int heading = 1;
  BlankLine(choices.doubleSpace ? 0 : 1);
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot)) break;
    // An adult has no household here: his own first address decides, unless those without one are
    // wanted too.
    if (!choices.noEmailHouseholds && !AdultData.Email1[0]) continue;
    PrintGroup(&heading);
    CReportBlock line(1);
    line.Add(EmailLine(AdultIndex.GetName(slot, true), GetAdultEmail(0), GetAdultEmail(1)), {1030, 30, 30});
    line.Print(choices.doubleSpace != 0);
  }
}

}  // namespace

bool BuildEmailListReport(const EMAIL_LIST_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Email List"));
  StartPage(0, true);
  if (choices.scouts) PrintScouts(choices);
  if (choices.adults) PrintAdults(choices);
  // Both passes write to the global Header.Group, so it is reset before the report is finished.
  ResetGroup();
  return FinishReport();
}

CRepEmailList::CRepEmailList(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11i") {
  Remember(offsetof(PREFERENCES, EmailListReport.Scouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, EmailListReport.Parents), m_choices.parents, 1, 1);
  Remember(offsetof(PREFERENCES, EmailListReport.AlternateRelative), m_choices.alternateRelative, 0, 1);
  Remember(offsetof(PREFERENCES, EmailListReport.Adults), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, EmailListReport.NoEmailHouseholds), m_choices.noEmailHouseholds, 0, 1);
  Remember(offsetof(PREFERENCES, EmailListReport.Setting), m_choices.doubleSpace, 1, 1);
}

void CRepEmailList::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PARENTS, m_choices.parents);
  DDX_Check(pDX, IDC_ALTERNATE, m_choices.alternateRelative);
  DDX_Check(pDX, IDC_NO_EMAIL, m_choices.noEmailHouseholds);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepEmailList::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  // A remembered parents or relative tick may contradict the scouts' box; this clears and disables
  // what does not apply before the user sees it.
  OnIncludeClicked();
  return TRUE;
}

BOOL CRepEmailList::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_PARENTS && HIWORD(wParam) == BN_CLICKED) {
    // ApplyRelatives looks at the variables and may write all of them back, so the controls are
    // fetched first.
    UpdateData(TRUE);
    ApplyRelatives();
    return TRUE;
  }
  return CScoutsAdultsDialog::OnCommand(wParam, lParam);
}

// Without scouts there are no parents; without parents no relative.
void CRepEmailList::OnIncludeClicked() {
  if (!m_includeScouts) {
    m_choices.parents = 0;
    UpdateData(FALSE);
  }
  GetDlgItem(IDC_PARENTS)->EnableWindow(m_includeScouts);
  ApplyRelatives();
}

void CRepEmailList::ApplyRelatives() {
  if (!m_choices.parents) {
    m_choices.alternateRelative = 0;
    UpdateData(FALSE);
  }
  GetDlgItem(IDC_ALTERNATE)->EnableWindow(m_includeScouts && m_choices.parents);
}

bool CRepEmailList::ValidateChoices() {
  if (m_includeScouts || m_includeAdults) return true;
  Message("No members selected.", "Info");
  return false;
}

bool CRepEmailList::BuildReport() {
  // The dialog leaves scouts and adults in m_choices at their default of 1; the real ticks are in
  // the base class and go into the copy.
  EMAIL_LIST_CHOICES choices = m_choices;
  choices.scouts = m_includeScouts;
  choices.adults = m_includeAdults;
  return BuildEmailListReport(choices);
}
