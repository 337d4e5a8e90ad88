/*
 * Moves the adult criteria between the dialog's controls and the global AdultFilter. LoadControls
 * and StoreControls mirror each other field by field, so a new criterion needs a line in both. The
 * small overrides give the base dialog access to this filter's active flag, groups and reset. The
 * two leadership boxes exclude each other, which the click handlers enforce.
 */
#include "program/records/dialogs/adult_filter_dlg.h"

#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_POSITIONS = IDC_FILTER_LIST1, IDC_POSITION_COUNT = IDC_FILTER_COUNT1;
constexpr int IDC_LEADERS_ONLY = 1016, IDC_NON_LEADERS_ONLY = 1017, IDC_OA_ONLY = 1018, IDC_EMPLOYER = 1019;

}  // namespace

BEGIN_MESSAGE_MAP(CAdultFilterDlg, CMemberFilterDlg)
  ON_BN_CLICKED(IDC_LEADERS_ONLY, OnLeadersOnly)
  ON_BN_CLICKED(IDC_NON_LEADERS_ONLY, OnNonLeadersOnly)
END_MESSAGE_MAP()

CAdultFilterDlg::CAdultFilterDlg(CWnd* parent) : CMemberFilterDlg(IDD, MEMBER_ADULT, parent) {
  CountList(IDC_POSITIONS, IDC_POSITION_COUNT);
}

BOOL CAdultFilterDlg::OnInitDialog() {
  CMemberFilterDlg::OnInitDialog();
  // Limits only what the user types; text set by the program is not cut by it.
  static_cast<CEdit*>(GetDlgItem(IDC_EMPLOYER))->LimitText(FILTER_TEXT_CHARS);
  AddToolTip(IDC_LEADERS_ONLY, "Includes only adults who are currently assigned to a leadership position");
  AddToolTip(IDC_NON_LEADERS_ONLY, "Includes only adults who are not currently assigned to a leadership position");
  return TRUE;
}

void CAdultFilterDlg::FillLists() {
  // The list is filled from the same FILTER_POSITIONS range that LoadControls and StoreControls
  // use for the flags, so all three must keep the same size.
  ListNames(IDC_POSITIONS, UserList.AdultPosition, FILTER_POSITIONS);
}

void CAdultFilterDlg::LoadControls() {
  SelectFlagged(IDC_POSITIONS, AdultFilter.Position, FILTER_POSITIONS);
  CheckDlgButton(IDC_LEADERS_ONLY, AdultFilter.LeadersOnly ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_NON_LEADERS_ONLY, AdultFilter.NonLeadersOnly ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_OA_ONLY, AdultFilter.OAOnly ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_EMPLOYER, FieldText(AdultFilter.Employer));
  SetDlgItemText(IDC_FILTER_REMARKS, FieldText(AdultFilter.Remarks));
}

void CAdultFilterDlg::StoreControls() {
  StoreFlags(IDC_POSITIONS, AdultFilter.Position, FILTER_POSITIONS);
  // The flags are stored as exactly 1 or 0, not as the button state.
  AdultFilter.LeadersOnly = IsDlgButtonChecked(IDC_LEADERS_ONLY) ? 1 : 0;
  AdultFilter.NonLeadersOnly = IsDlgButtonChecked(IDC_NON_LEADERS_ONLY) ? 1 : 0;
  AdultFilter.OAOnly = IsDlgButtonChecked(IDC_OA_ONLY) ? 1 : 0;
  CString text;
  GetDlgItemText(IDC_EMPLOYER, text);
  CopyText(AdultFilter.Employer, text);
  GetDlgItemText(IDC_FILTER_REMARKS, text);
  CopyText(AdultFilter.Remarks, text);
}

void CAdultFilterDlg::ResetFilter() { AdultFilter.Reset(true); }
// Returned by reference, so the caller can set the flag in AdultFilter as well as read it.
int32_t& CAdultFilterDlg::ActiveFlag() { return AdultFilter.Active; }
CString CAdultFilterDlg::GroupNames() const { return FieldText(AdultFilter.GroupNames); }
int CAdultFilterDlg::GroupMode() const { return AdultFilter.GroupMode; }

// Checking one box clears the other, while both may be left unchecked. CheckDlgButton sends no
// click message, so the two handlers do not set each other off.
void CAdultFilterDlg::OnLeadersOnly() {
  if (IsDlgButtonChecked(IDC_LEADERS_ONLY)) CheckDlgButton(IDC_NON_LEADERS_ONLY, BST_UNCHECKED);
}

void CAdultFilterDlg::OnNonLeadersOnly() {
  if (IsDlgButtonChecked(IDC_NON_LEADERS_ONLY)) CheckDlgButton(IDC_LEADERS_ONLY, BST_UNCHECKED);
}
