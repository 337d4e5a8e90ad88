/*
 * Ticks the chosen requirements of one certificate category for a group of scouts and dates the
 * category where that completes it. The two drop-downs decide which part of a certificate is
 * shown, and ListsMember reads the same two choices, so a change of either refills both the
 * requirements and the members. Scouts pass one at a time through the shared DutyToGod record, and
 * DutyToGodCertificateOf gives the view of it that the code reads and changes.
 */
#include "program/advancement/group_credit_duty_to_god_dlg.h"

#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/duty_to_god_rules.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

constexpr int kMemberTabStop = 80, kRequirementTabStop = 18;
enum { COMPLETED_LINES = 0 };

}  // namespace

BEGIN_MESSAGE_MAP(CGroupCreditDutyToGodDlg, CGroupCreditBase)
  ON_CBN_SELCHANGE(IDC_CERTIFICATE, OnCertificateChange)
  ON_CBN_SELCHANGE(IDC_CATEGORY, OnCategoryChange)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CGroupCreditDutyToGodDlg::CGroupCreditDutyToGodDlg(CWnd* parent) : CGroupCreditBase(IDD, false, parent) {}

CComboBox& CGroupCreditDutyToGodDlg::Certificates() { return *static_cast<CComboBox*>(GetDlgItem(IDC_CERTIFICATE)); }
CComboBox& CGroupCreditDutyToGodDlg::Categories() { return *static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY)); }
CListBox& CGroupCreditDutyToGodDlg::Requirements() { return *static_cast<CListBox*>(GetDlgItem(IDC_REQUIREMENTS)); }

// Returns the number stored with the row, not the row position, so the order of the box does not
// matter. With nothing selected it gives 0, the same as the first certificate or category.
int CGroupCreditDutyToGodDlg::Chosen(CComboBox& box) {
  const int item = box.GetCurSel();
  return item < 0 ? 0 : static_cast<int>(box.GetItemData(item));
}

BOOL CGroupCreditDutyToGodDlg::OnInitDialog() {
  CGroupCreditBase::OnInitDialog();
  AttachDate("");
  Requirements().SetTabStops(kRequirementTabStop);
  SetMemberTabStop(kMemberTabStop);
  LockProcessUnless(ACCESS_DUTY_TO_GOD);
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c)
    Certificates().SetItemData(Certificates().AddString(kDutyToGodCertificateNames[c]), static_cast<DWORD_PTR>(c));
  for (int c = 0; c < DUTY_TO_GOD_CATEGORY_COUNT; ++c)
    Categories().SetItemData(Categories().AddString(kDutyToGodCategoryNames[c]), static_cast<DWORD_PTR>(c));
  // Both boxes need a selection before the fills below, which ask Chosen for the certificate and
  // category.
  Certificates().SetCurSel(0);
  Categories().SetCurSel(0);
  FillRequirements();
  // Applying the filter fills the member list.
  StartMembers();
  return TRUE;
}

void CGroupCreditDutyToGodDlg::FillRequirements() {
  CListBox& list = Requirements();
  list.ResetContent();
  const DUTY_TO_GOD_CERTIFICATE_VIEW certificate = DutyToGodCertificateOf(DutyToGod, Chosen(Certificates()));
  const int category = Chosen(Categories());
  // The range includes both ends, and n counts through the whole certificate, not from the start
  // of the category. A category with first 5 and last 8 gives four rows carrying 5 to 8, the same
  // numbers that index flags in OnOK.
  for (int n = certificate.first[category]; n <= certificate.last[category]; ++n)
    list.SetItemData(list.AddString(certificate.titles[n]), static_cast<DWORD_PTR>(n));
  FillMembers();
}

// SetCurSel sends no change notification, so the refill has to be called here.
void CGroupCreditDutyToGodDlg::OnCertificateChange() {
  Categories().SetCurSel(0);
  FillRequirements();
}

void CGroupCreditDutyToGodDlg::OnCategoryChange() { FillRequirements(); }

// A scout whose record cannot be read is left out of the list. The read replaces the contents of
// DutyToGod.
bool CGroupCreditDutyToGodDlg::ListsMember(int slot) {
  if (!DutyToGod.Read(slot)) return false;
  return DutyToGodCertificateOf(DutyToGod, Chosen(Certificates())).dates[Chosen(Categories())][0] == '\0';
}

void CGroupCreditDutyToGodDlg::OnOK() {
  CString date;
  if (!MembersChosen("Scouts") || NoneSelected("Requirements", Requirements()) || !DateGiven(nullptr, date)) return;
  const int certificateNumber = Chosen(Certificates()), category = Chosen(Categories());
  std::vector<int> chosen;
  CListBox& list = Requirements();
  // The rows are turned into requirement numbers once, before the walk, and the same set is
  // applied to each scout.
  for (int row = 0; row < list.GetCount(); ++row)
    if (list.GetSel(row) > 0) chosen.push_back(static_cast<int>(list.GetItemData(row)));
  CGroupResults results({"Credited for Completion"});
  const MEMBER_RECORD record{[](int slot) { return DutyToGod.Read(slot); },
                             [](int slot) { return DutyToGod.Write(slot); }};
  const auto credit = [&](int, const CString& name) {
    // The view is taken anew for each scout, after his record was read; writing through its flags
    // and dates changes what Write will store.
    const DUTY_TO_GOD_CERTIFICATE_VIEW c = DutyToGodCertificateOf(DutyToGod, certificateNumber);
    for (int n : chosen) c.flags[n] = 1;
    char* categoryDate = c.dates[category];
    // Flags set earlier count along with the new ones: if a category needs 4 and the scout had 3,
    // one more tick completes it. Without a date the ticks are still saved, but the category stays
    // undated.
    if (!date.IsEmpty() && !categoryDate[0] &&
        DutyToGodCategoryComplete(c.titles, c.first[category], c.last[category], c.flags,
                                  DutyToGodNeeded(category))) {
      CopyText(categoryDate, 9, date);
      results.AddLine(COMPLETED_LINES, name);
    }
    // True even when the category is not complete, since the new ticks must be written.
    return true;
  };
  CreditScoutGroup(results, record, credit, false);
}

void CGroupCreditDutyToGodDlg::OnHelp() { ViewHelp("06.17"); }

void GroupCreditDutyToGod() {
  CGroupCreditDutyToGodDlg dlg(nullptr);
  dlg.DoModal();
}
