/*
 * Connects a dialog page's messages, data exchange and record traffic to one CMedicalFieldsPart,
 * which does the work on the controls. Clearing, loading and storing reach the part only once the
 * page's window exists. Filling the controls can raise change notifications too, so m_bLoading and
 * the part's Showing() keep OnChange from taking them for the user's edits.
 */
#include "program/members/personal_data2_page.h"

BEGIN_MESSAGE_MAP(CPersonalData2Page, CPropertyPage)
  ON_BN_CLICKED(CPersonalData2Page::IDC_DESCRIPTION, OnDescription)
  ON_CBN_SELCHANGE(CPersonalData2Page::IDC_SPECIAL_NEEDS, OnSpecialNeedsChange)
  // Every edit of the page is a field.
  ON_CONTROL_RANGE(EN_CHANGE, 1, 0xFFFF, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HEALTH_FORM, CMedicalFieldsPart::IDC_HEALTH_FORM, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HITCH1, CMedicalFieldsPart::IDC_HITCH2, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_LINK_VEHICLES, CMedicalFieldsPart::IDC_LINK_VEHICLES, OnChange)
END_MESSAGE_MAP()

CPersonalData2Page::CPersonalData2Page(UINT templateId, const MedicalBinding& fields)
    : CMemberPage(templateId), m_Medical(*this, fields) {}

void CPersonalData2Page::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Medical.Exchange(pDX);
}

BOOL CPersonalData2Page::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Medical.Init();
  FillCreatedPage();
  m_bLoading = false;
  return TRUE;
}

void CPersonalData2Page::ClearPage() {
  if (Created()) m_Medical.Clear();
}

void CPersonalData2Page::LoadPage() {
  if (Created()) m_Medical.Load();
}

bool CPersonalData2Page::StorePage(bool validate) {
  if (!Created()) return true;
  // A refusal by Take returns before Store is called.
  if (!m_Medical.Take(validate)) return false;
  m_Medical.Store();
  return true;
}

void CPersonalData2Page::OnChange(UINT id) {
  // The part hears of the edit even while the page loads; only the changed mark is held back.
  m_Medical.OnEdited(id);
  if (!m_bLoading && !m_Medical.Showing()) m_bChanged = true;
}

void CPersonalData2Page::OnDescription() {
  if (m_Medical.OnDescription()) m_bChanged = true;
}

void CPersonalData2Page::OnSpecialNeedsChange() {
  // CBN_SELCHANGE comes from the user's choice and not from SetCurSel, so no loading test is
  // needed.
  m_bChanged = true;
  m_Medical.OnSpecialNeedsChange();
}
