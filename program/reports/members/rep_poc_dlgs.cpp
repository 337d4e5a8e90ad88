/*
 * Runs the two dialogs for reports on points of contact. Each fills its contact selector in
 * OnInitDialog after the base class has set up the window; the list dialog also remembers its
 * options and ties them to the controls. The reports themselves are built elsewhere, through the
 * BuildReport overrides.
 */
#include "program/reports/members/rep_poc_dlgs.h"

#include <cstddef>

#include "program/records/preferences.h"

namespace {
constexpr int IDC_CONTACTS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451;
constexpr int IDC_BY_NAME = 1590, IDC_GROUP = 1719, IDC_CATEGORY_PAGES = 2616, IDC_REMARKS = 1581;
}  // namespace

BEGIN_MESSAGE_MAP(CRepPOCList, CReportDialog)
  ON_BN_CLICKED(IDC_GROUP, OnGroupByCategory)
END_MESSAGE_MAP()

CRepPOCList::CRepPOCList(CWnd* parent) : CReportDialog(IDD, parent, "12.10b") {
  // The sort is the block's unnamed setting.
  Remember(offsetof(PREFERENCES, POCList.Setting), m_choices.byPosition, 0, 1);
  Remember(offsetof(PREFERENCES, POCList.GroupByCategory), m_choices.groupByCategory, 0, 1);
  Remember(offsetof(PREFERENCES, POCList.CategoryPerPage), m_choices.categoryPerPage, 0, 1);
  Remember(offsetof(PREFERENCES, POCList.IncludeRemarks), m_choices.remarks, 0, 1);
}

void CRepPOCList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // Stores the position of the chosen button within its radio group, counting from 0 at
  // IDC_BY_NAME, so byPosition is 0 for the first button.
  DDX_Radio(pDX, IDC_BY_NAME, m_choices.byPosition);
  DDX_Check(pDX, IDC_GROUP, m_choices.groupByCategory);
  DDX_Check(pDX, IDC_CATEGORY_PAGES, m_choices.categoryPerPage);
  DDX_Check(pDX, IDC_REMARKS, m_choices.remarks);
}

BOOL CRepPOCList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_CONTACTS, MEMBERS_POCS);
  // Run once by hand so that the page option matches the grouping before the first click.
  OnGroupByCategory();
  return TRUE;
}

// Separate pages only while grouping; clearing the grouping clears them.
void CRepPOCList::OnGroupByCategory() {
  const bool grouped = IsDlgButtonChecked(IDC_GROUP) == BST_CHECKED;
  // Only the control changes here; m_choices.categoryPerPage follows at the next data exchange.
  if (!grouped) CheckDlgButton(IDC_CATEGORY_PAGES, BST_UNCHECKED);
  GetDlgItem(IDC_CATEGORY_PAGES)->EnableWindow(grouped);
}

CRepPOCPersonalData::CRepPOCPersonalData(CWnd* parent) : CReportDialog(IDD, parent, "12.10a") {}

BOOL CRepPOCPersonalData::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_CONTACTS, MEMBERS_POCS);
  SetupMemberList(IDC_LIST, IDC_SELECT_ALL, "POCs", nullptr);
  return TRUE;
}
