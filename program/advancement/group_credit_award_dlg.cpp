/*
 * Credits one date to chosen requirements of an award for a group of scouts, whichever program's
 * table the derived class passes in. The table is held by reference and must outlive the dialog.
 * Its dates point at a single record buffer that read fills for one scout at a time, so they mean
 * something only after a successful read. Choosing an award refills the requirements and then the
 * members, and OnOK hands CreditScout to the base class, which reads each record before the call
 * and writes it afterwards.
 */
#include "program/advancement/group_credit_award_dlg.h"

#include "library/foundation/date_functions.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/db_access.h"

namespace {

constexpr int IDC_AWARD = 1510, IDC_REQUIREMENTS = 1969, IDC_HELP_TOPIC = 16000;
constexpr int kRequirementTabStop = 18;

enum { RESULT_DUPLICATE = 0, RESULT_ERROR = 1 };

}  // namespace

BEGIN_MESSAGE_MAP(CGroupCreditAwardDlg, CGroupCreditBase)
  ON_CBN_SELCHANGE(IDC_AWARD, OnAwardChange)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CGroupCreditAwardDlg::CGroupCreditAwardDlg(UINT idd, const GROUP_AWARD_PROGRAM& program, CWnd* parent)
    : CGroupCreditBase(idd, false, parent), m_Program(program) {}

CListBox& CGroupCreditAwardDlg::Requirements() { return *static_cast<CListBox*>(GetDlgItem(IDC_REQUIREMENTS)); }

BOOL CGroupCreditAwardDlg::OnInitDialog() {
  CGroupCreditBase::OnInitDialog();
  AttachDate("");
  Requirements().SetTabStops(kRequirementTabStop);
  LockProcessUnless(ACCESS_ADVANCEMENT);
  CComboBox& awards = *static_cast<CComboBox*>(GetDlgItem(IDC_AWARD));
  for (int award = 1; award <= m_Program.awards; ++award)
    awards.SetItemData(awards.AddString(m_Program.names[award]), static_cast<DWORD_PTR>(award));
  // An award must be chosen before StartMembers, because filling the members calls ListsMember,
  // which asks for the chosen award.
  awards.SetCurSel(0);
  StartMembers();
  OnAwardChange();
  return TRUE;
}

int CGroupCreditAwardDlg::ChosenAward() {
  CComboBox& awards = *static_cast<CComboBox*>(GetDlgItem(IDC_AWARD));
  const int row = awards.GetCurSel();
  // With no row chosen the first award stands in, so the ranges are never indexed with -1.
  return row < 0 ? 1 : static_cast<int>(awards.GetItemData(row));
}

std::vector<int> CGroupCreditAwardDlg::Rows(int award) const {
  std::vector<int> rows;
  // Both ends belong to the award: first 5 and last 8 give 5, 6, 7 and 8.
  for (int n = m_Program.first[award]; n <= m_Program.last[award]; ++n) rows.push_back(n);
  return rows;
}

int CGroupCreditAwardDlg::Completion(int award) const { return m_Program.last[award]; }

bool CGroupCreditAwardDlg::CompletionHolds(int award) const {
  const int first = m_Program.first[award], completion = Completion(award);
  // The count leaves out the completion itself. With first 5 and completion 8, three dates (5, 6
  // and 7) are checked against date 8.
  return CheckDates(completion - first, &m_Program.dates[first], m_Program.dates[completion], false);
}

void CGroupCreditAwardDlg::OnAwardChange() {
  FillRequirements();
  FillMembers();
}

void CGroupCreditAwardDlg::FillRequirements() {
  CListBox& list = Requirements();
  list.ResetContent();
  for (int n : Rows(ChosenAward())) list.SetItemData(list.AddString(m_Program.titles[n]), static_cast<DWORD_PTR>(n));
}

// Reading the record here is what the list costs: one read per scout of
// the program who passes the filter.
bool CGroupCreditAwardDlg::ListsMember(int slot) {
  // The order matters: the program flag spares a read for other scouts, and the date may be looked
  // at only once the read has succeeded.
  return m_Program.member[slot] && m_Program.read(slot) && !m_Program.dates[Completion(ChosenAward())][0];
}

void CGroupCreditAwardDlg::CreditScout(int award, const std::vector<int>& chosen, const CString& date,
                                       bool& duplicate, bool& error, bool& changed) const {
  // CompletionHolds sees the record as it stands at that moment, so the completion has to follow
  // the requirements credited with it. The default Rows puts it last.
  for (int n : chosen) {
    char(&field)[9] = m_Program.dates[n];
    if (CreditRequirementDate(field, date) == DateCredit::DUPLICATE) {
      duplicate = true;
    } else if (n == Completion(award) && !CompletionHolds(award)) {
      // The date had to be stored for the check, so a failed check empties the field again.
      field[0] = 0;
      error = true;
    } else {
      changed = true;
    }
  }
}

void CGroupCreditAwardDlg::OnOK() {
  UpdateData(TRUE);
  CString date;
  // The checks stop at the first one that fails, and date is filled only by the last.
  if (!MembersChosen("Scouts") || NoneSelected("Requirements", Requirements()) || !DateGiven("Date", date)) return;
  const int award = ChosenAward();
  std::vector<int> chosen;
  CListBox& list = Requirements();
  for (int row = 0; row < list.GetCount(); ++row)
    if (list.GetSel(row) > 0) chosen.push_back(static_cast<int>(list.GetItemData(row)));
  CGroupResults results({"Scouts With Duplicates", "Scouts With Errors"});
  const MEMBER_RECORD record{m_Program.read, m_Program.write};
  CreditScoutGroup(results, record, [&](int, const CString& name) {
    // One scout can fall under several results. With three requirements chosen, two stored and one
    // already dated, the scout counts as processed and is also listed under duplicates.
    bool duplicate = false, error = false, changed = false;
    CreditScout(award, chosen, date, duplicate, error, changed);
    if (changed) results.CountProcessed();
    if (duplicate) results.AddLine(RESULT_DUPLICATE, name);
    if (error) results.AddLine(RESULT_ERROR, name);
    // Returning true has the record written even when nothing in it changed.
    return true;
  });
}

void CGroupCreditAwardDlg::OnHelp() { ViewHelp("06.17"); }
