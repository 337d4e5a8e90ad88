/*
 * Routes a page's messages to one COtherFieldsPart, which handles the fields, links and tooltip.
 * Edits mark the page changed unless it is loading or the part reports Showing(). Opening a link
 * or defining labels leaves that mark alone, while browsing sets it if the part returns true.
 */
#include "program/members/remarks_page.h"

BEGIN_MESSAGE_MAP(CRemarksPage, CPropertyPage)
  ON_WM_DESTROY()
  ON_CONTROL_RANGE(EN_CHANGE, 3220, 3223, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, COtherFieldsPart::IDC_REMARKS, COtherFieldsPart::IDC_REMARKS, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, 1639, 1642, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, 1284, 1287, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, 1644, 1647, OnOpenLink)
  ON_CONTROL_RANGE(STN_CLICKED, 1220, 1223, OnBrowse)
  ON_BN_CLICKED(COtherFieldsPart::IDC_DEFINE_LABELS, OnDefineFieldLabels)
END_MESSAGE_MAP()

CRemarksPage::CRemarksPage(UINT templateId, const OtherFieldsBinding& fields)
    : CMemberPage(templateId), m_Other(*this, fields) {}

void CRemarksPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Other.Exchange(pDX);
}

BOOL CRemarksPage::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Other.Init();
  FillCreatedPage();
  m_Other.InitToolTip();
  m_bLoading = false;
  return TRUE;
}

BOOL CRemarksPage::PreTranslateMessage(MSG* pMsg) {
  // The part sees the message first, since the base class may consume it.
  m_Other.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CRemarksPage::OnDestroy() {
  CPropertyPage::OnDestroy();
  m_Other.Destroy();
}

void CRemarksPage::ClearPage() {
  if (Created()) m_Other.Clear();
}

void CRemarksPage::LoadPage() {
  if (Created()) m_Other.Load();
}

// The validate argument is ignored; a page not yet created has nothing to write and counts as
// stored.
bool CRemarksPage::StorePage(bool) { return !Created() || m_Other.Store(); }

void CRemarksPage::OnChange(UINT) {
  if (!m_bLoading && !m_Other.Showing()) m_bChanged = true;
}

// The ids that arrive must run consecutively from IDC_LINK_BUTTON1, so that the difference is a
// link index from 0 to 3.
void CRemarksPage::OnOpenLink(UINT id) { m_Other.OpenLink(static_cast<int>(id) - COtherFieldsPart::IDC_LINK_BUTTON1); }

void CRemarksPage::OnBrowse(UINT id) {
  if (m_Other.Browse(static_cast<int>(id) - COtherFieldsPart::IDC_BROWSE1)) m_bChanged = true;
}

void CRemarksPage::OnDefineFieldLabels() { m_Other.DefineFieldLabels(); }
