#include "program/scouts/scout_remarks.h"

#include "program/shared/define_field_labels_dlg.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"

IMPLEMENT_DYNCREATE(CScoutRemarks, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutRemarks, CPropertyPage)
  ON_WM_DESTROY()
  ON_CONTROL_RANGE(EN_CHANGE, 3220, 3223, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, COtherFieldsPart::IDC_REMARKS, COtherFieldsPart::IDC_REMARKS, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, 1639, 1642, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, 1284, 1287, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, 1644, 1647, OnOpenLink)
  ON_CONTROL_RANGE(STN_CLICKED, 1220, 1223, OnBrowse)
  ON_BN_CLICKED(COtherFieldsPart::IDC_DEFINE_LABELS, OnDefineFieldLabels)
END_MESSAGE_MAP()

CScoutRemarks::CScoutRemarks()
    : CScoutPage(IDD),
      m_Other(*this, {"scouts", CDefineFieldLabelsDlg::SCOUT_LABELS, &ScoutData.Other, &UnitInfo.ScoutFieldLabels,
                      GetScoutRemarks, SetScoutRemarks}) {}

void CScoutRemarks::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Other.Exchange(pDX);
}

BOOL CScoutRemarks::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Other.Init();
  m_bCreated = true;
  if (Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  m_Other.InitToolTip();
  m_bLoading = false;
  return TRUE;
}

BOOL CScoutRemarks::PreTranslateMessage(MSG* pMsg) {
  m_Other.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CScoutRemarks::OnDestroy() {
  CPropertyPage::OnDestroy();
  m_Other.Destroy();
}

void CScoutRemarks::ClearPage() {
  if (Created()) m_Other.Clear();
}

void CScoutRemarks::LoadPage() {
  if (Created()) m_Other.Load();
}

bool CScoutRemarks::StorePage(bool) {
  if (Created()) m_Other.Store();
  return true;
}

void CScoutRemarks::OnChange(UINT) {
  if (!m_bLoading && !m_Other.Showing()) m_bChanged = true;
}

void CScoutRemarks::OnOpenLink(UINT id) { m_Other.OpenLink(static_cast<int>(id) - COtherFieldsPart::IDC_LINK_BUTTON1); }

void CScoutRemarks::OnBrowse(UINT id) {
  if (m_Other.Browse(static_cast<int>(id) - COtherFieldsPart::IDC_BROWSE1)) m_bChanged = true;
}

void CScoutRemarks::OnDefineFieldLabels() { m_Other.DefineFieldLabels(); }
