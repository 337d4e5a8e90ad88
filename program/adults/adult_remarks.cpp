#include "program/adults/adult_remarks.h"

#include "program/adults/adult_main.h"
#include "program/shared/define_field_labels_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/protected_fields.h"
#include "program/records/unit_info.h"

BEGIN_MESSAGE_MAP(CAdultRemarks, CPropertyPage)
  ON_WM_DESTROY()
  ON_CONTROL_RANGE(EN_CHANGE, 3220, 3223, OnFieldChanged)
  ON_CONTROL_RANGE(EN_CHANGE, COtherFieldsPart::IDC_REMARKS, COtherFieldsPart::IDC_REMARKS, OnFieldChanged)
  ON_CONTROL_RANGE(EN_CHANGE, 1639, 1642, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, 1284, 1287, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, 1644, 1647, OnOpenLink)
  ON_CONTROL_RANGE(STN_CLICKED, 1220, 1223, OnBrowse)
  ON_BN_CLICKED(COtherFieldsPart::IDC_DEFINE_LABELS, OnDefineFieldLabels)
END_MESSAGE_MAP()

CAdultRemarks::CAdultRemarks()
    : CAdultPage(IDD),
      m_Other(*this, {"adults", CDefineFieldLabelsDlg::ADULT_LABELS, &AdultData.OtherFields,
                      &UnitInfo.AdultFieldLabels, GetAdultRemarks, SetAdultRemarks}) {}

void CAdultRemarks::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Other.Exchange(pDX);
}

BOOL CAdultRemarks::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Other.Init();
  m_bInitialized = true;
  if (static_cast<CAdultMain*>(GetSheet())->m_nMode == ADULT_EDIT)
    LoadPage();
  else
    ClearPage();
  m_Other.InitToolTip();
  m_bLoading = false;
  return TRUE;
}

BOOL CAdultRemarks::PreTranslateMessage(MSG* pMsg) {
  m_Other.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CAdultRemarks::OnDestroy() {
  CPropertyPage::OnDestroy();
  m_Other.Destroy();
}

void CAdultRemarks::LoadPage() {
  if (m_bInitialized) m_Other.Load();
}

void CAdultRemarks::ClearPage() {
  if (m_bInitialized) m_Other.Clear();
}

bool CAdultRemarks::SavePage() {
  if (m_bInitialized) m_Other.Store();
  return true;
}

void CAdultRemarks::OnFieldChanged(UINT) {
  if (!m_bLoading && !m_Other.Showing()) m_bChanged = true;
}

void CAdultRemarks::OnOpenLink(UINT id) {
  m_Other.OpenLink(static_cast<int>(id) - COtherFieldsPart::IDC_LINK_BUTTON1);
}

void CAdultRemarks::OnBrowse(UINT id) {
  if (m_Other.Browse(static_cast<int>(id) - COtherFieldsPart::IDC_BROWSE1)) m_bChanged = true;
}

void CAdultRemarks::OnDefineFieldLabels() { m_Other.DefineFieldLabels(); }
