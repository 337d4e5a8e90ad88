/*
 * Runs the dialogs that collect the options for the merit badge counselor reports. The
 * constructors tie options to their places in the preferences, DoDataExchange moves them between
 * the boxes and m_choices, and BuildReport hands them to the report. The three contact lists share
 * one base class and differ in template, help topic, preference block and starting combo entry.
 * The personal data dialog works from chosen members instead, and the training dialog adds a
 * cut-off date that depends on its retraining box.
 */
#include "program/reports/members/rep_counselor_dlgs.h"

#include "program/records/preferences.h"
#include "program/records/user_list.h"
#include "program/reports/advancement/badge_choices.h"

namespace {

// Ids are shared between dialogs: IDC_LIST is the badge list in one and the counselor list in
// another.
constexpr int IDC_COUNSELORS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451, IDC_DATE = 3248;
constexpr int IDC_ADDRESS = 1720, IDC_EMAIL = 1579, IDC_ALL_PHONES = 1726, IDC_DOUBLE_SPACE = 1533;
constexpr int IDC_DATES = 1580, IDC_REMARKS = 1581, IDC_FULLY_TRAINED = 1582, IDC_RETRAINING = 1583;
// The badge and training dialogs pass kAllCounselors to the combo, the other four
// kActiveCounselors.
constexpr int kAllCounselors = 0, kActiveCounselors = 1;

}  // namespace

CCounselorListDialog::CCounselorListDialog(UINT templateId, CWnd* parent, const char* helpTopic,
                                           size_t optionsOffset, int comboEntry)
    : CReportDialog(templateId, parent, helpTopic), m_comboEntry(comboEntry) {
  // The three lists keep their options in the same order.
  Remember(optionsOffset, m_choices.includeAddress, 0, 1);
  // The options are found by 4-byte steps from optionsOffset: address at 0, e-mail at 4, phones at
  // 8, double spacing at 12. Reordering or resizing those preference fields would tie the boxes to
  // the wrong values.
  Remember(optionsOffset + 4, m_choices.includeEmail, 1, 1);
  Remember(optionsOffset + 8, m_choices.allPhones, 0, 1);
  Remember(optionsOffset + 12, m_choices.doubleSpace, 0, 1);
}

void CCounselorListDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ADDRESS, m_choices.includeAddress);
  DDX_Check(pDX, IDC_EMAIL, m_choices.includeEmail);
  DDX_Check(pDX, IDC_ALL_PHONES, m_choices.allPhones);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CCounselorListDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_COUNSELORS, MEMBERS_MBCS, m_comboEntry);
  return TRUE;
}

CRepCounselorsCrossReference::CRepCounselorsCrossReference(CWnd* parent)
    : CCounselorListDialog(IDD, parent, "12.07b", offsetof(PREFERENCES, CounselorsCrossReference),
                           kActiveCounselors) {}

CRepCounselorsGroupedByBadge::CRepCounselorsGroupedByBadge(CWnd* parent)
    : CCounselorListDialog(IDD, parent, "12.07d", offsetof(PREFERENCES, CounselorsByBadge), kActiveCounselors) {}

CRepCounselorForBadge::CRepCounselorForBadge(CWnd* parent)
    : CCounselorListDialog(IDD, parent, "12.07f", offsetof(PREFERENCES, CounselorForBadge), kAllCounselors) {}

BOOL CRepCounselorForBadge::OnInitDialog() {
  CCounselorListDialog::OnInitDialog();
  auto* badges = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
  FillMeritBadgeChoices(*badges);
  // Starts on the first badge, so a report can be built without a click in the list.
  badges->SetCurSel(0);
  return TRUE;
}

bool CRepCounselorForBadge::BuildReport() {
  const auto* badges = static_cast<const CListBox*>(GetDlgItem(IDC_LIST));
  const int line = badges->GetCurSel();
  // GetCurSel gives LB_ERR, which is -1, when no line is selected; no report is started then.
  if (line < 0) return false;
  // The badge is passed by its item data, not by its row, so the report does not depend on the
  // order of the list.
  return BuildCounselorsForBadgeReport(m_choices, static_cast<int>(badges->GetItemData(line)));
}

CRepCounselorsDetailedListing::CRepCounselorsDetailedListing(CWnd* parent) : CReportDialog(IDD, parent, "12.07c") {
  // The dates option is kept in the field named Setting; in the training block the field of that
  // name holds double spacing.
  Remember(offsetof(PREFERENCES, CounselorsDetailed.Setting), m_choices.dates, 1, 1);
  Remember(offsetof(PREFERENCES, CounselorsDetailed.IncludeRemarks), m_choices.remarks, 1, 1);
  Remember(offsetof(PREFERENCES, CounselorsDetailed.DoubleSpace), m_choices.doubleSpace, 1, 1);
}

void CRepCounselorsDetailedListing::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DATES, m_choices.dates);
  DDX_Check(pDX, IDC_REMARKS, m_choices.remarks);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepCounselorsDetailedListing::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_COUNSELORS, MEMBERS_MBCS, kActiveCounselors);
  return TRUE;
}

CRepMBCPersonalData::CRepMBCPersonalData(CWnd* parent) : CReportDialog(IDD, parent, "12.07a") {}

// No options are remembered or exchanged here, since BuildReport takes only ChosenMembers().
BOOL CRepMBCPersonalData::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_COUNSELORS, MEMBERS_MBCS, kActiveCounselors);
  SetupMemberList(IDC_LIST, IDC_SELECT_ALL, "MBCs", nullptr);
  return TRUE;
}

BEGIN_MESSAGE_MAP(CRepCounselorTrainingStatus, CReportDialog)
  ON_BN_CLICKED(IDC_RETRAINING, UpdateRetrainingCutoff)
END_MESSAGE_MAP()

CRepCounselorTrainingStatus::CRepCounselorTrainingStatus(CWnd* parent) : CReportDialog(IDD, parent, "12.07g") {
  // The cut-off date is not among the remembered options; it is worked out anew whenever the
  // dialog opens.
  Remember(offsetof(PREFERENCES, CounselorTraining.FullyTrained), m_choices.fullyTrained, 1, 1);
  Remember(offsetof(PREFERENCES, CounselorTraining.IncludeEmail), m_choices.email, 0, 1);
  Remember(offsetof(PREFERENCES, CounselorTraining.YPTRetraining), m_choices.retraining, 0, 1);
  Remember(offsetof(PREFERENCES, CounselorTraining.Setting), m_choices.doubleSpace, 0, 1);
}

void CRepCounselorTrainingStatus::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_FULLY_TRAINED, m_choices.fullyTrained);
  DDX_Check(pDX, IDC_EMAIL, m_choices.email);
  DDX_Check(pDX, IDC_RETRAINING, m_choices.retraining);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Date(pDX, m_cutoffEdit, m_choices.cutoff);
}

BOOL CRepCounselorTrainingStatus::OnInitDialog() {
  // The edit is attached before the base class runs, because the first data exchange happens there
  // and DDX_Date already uses m_cutoffEdit.
  m_cutoffEdit.SubclassEdit(IDC_DATE, this, "", 0);
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_COUNSELORS, MEMBERS_MBCS, kAllCounselors);
  // Must follow the base initialization: it reads the boxes back into m_choices, so they have to
  // show the remembered options by then.
  UpdateRetrainingCutoff();
  return TRUE;
}

// The cut-off follows the box: due youth protection training by default,
// nothing without retraining.
void CRepCounselorTrainingStatus::UpdateRetrainingCutoff() {
  // Brings the box just clicked into m_choices; without it the next line would decide on the
  // earlier state. A date typed by hand is replaced at each click.
  UpdateData(TRUE);
  m_choices.cutoff = m_choices.retraining ? UserList.GetTrainingExpiryDate("Y01") : CString();
  UpdateData(FALSE);
  m_cutoffEdit.EnableWindow(m_choices.retraining);
}

// The cut-off is needed only for retraining; the check puts the focus on it.
bool CRepCounselorTrainingStatus::ValidateChoices() { return !m_choices.retraining || m_cutoffEdit.Valid("Date"); }
