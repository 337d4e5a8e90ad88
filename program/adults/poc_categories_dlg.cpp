/*
 * Lets the user name the contact categories, with one edit field for each. The names go from
 * UserList to m_Names and the controls, and come back through SaveCategories, which both OK and a
 * confirmed Cancel use. When data changes are not permitted, OK is disabled and reads "Locked".
 */
#include "program/adults/poc_categories_dlg.h"

#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

BEGIN_MESSAGE_MAP(CPOCCategoriesDlg, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_POC_CATEGORY_NAME, IDC_POC_CATEGORY_NAME + POC_CATEGORIES - 1, OnFieldChanged)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CPOCCategoriesDlg::CPOCCategoriesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void DefinePOCCategories() {
  CPOCCategoriesDlg dialog(nullptr);
  dialog.DoModal();
}

void CPOCCategoriesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int line = 0; line < POC_CATEGORIES; ++line) {
    DDX_Text(pDX, static_cast<int>(IDC_POC_CATEGORY_NAME) + line, m_Names[line]);
    DDV_MaxChars(pDX, m_Names[line], 34);
  }
}

BOOL CPOCCategoriesDlg::OnInitDialog() {
  // Loaded first, because CDialog::OnInitDialog copies the members to the controls.
  for (int line = 0; line < POC_CATEGORIES; ++line) m_Names[line] = FieldText(UserList.POCCategory[line]);
  m_bFilling = true;
  CDialog::OnInitDialog();
  m_bFilling = false;
  if (!ConfirmDataChange(ACCESS_CONTACTS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CPOCCategoriesDlg::OnFieldChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

// Each line keeps its number: an emptied line is an unnamed category whose
// contacts stay assigned to it.
bool CPOCCategoriesDlg::SaveCategories() {
  if (!UpdateData(TRUE)) return false;
  for (int line = 0; line < POC_CATEGORIES; ++line) CopyText(UserList.POCCategory[line], m_Names[line]);
  return UserList.Write();
}

void CPOCCategoriesDlg::OnOK() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !SaveCategories()) return;
  EndDialog(IDOK);
}

void CPOCCategoriesDlg::OnCancel() {
  // A failed save keeps the dialog open; without confirmation it closes and the edits are dropped.
  if (m_bChanged && ConfirmDataChange(ACCESS_CONTACTS, true) && !SaveCategories()) return;
  EndDialog(IDCANCEL);
}

void CPOCCategoriesDlg::OnHelp() { ViewHelp("08.03"); }
