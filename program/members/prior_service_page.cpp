/*
 * Runs a property page around one CPriorServiceList, passing on buttons and data exchange and
 * handing it the record fields named in the traits. Typing sets m_bChanged unless m_bLoading is
 * on, and a button sets it when the list reports a change. The list is initialized before
 * FillCreatedPage fills the page.
 */
#include "program/members/prior_service_page.h"

BEGIN_MESSAGE_MAP(CPriorServicePage, CPropertyPage)
  ON_BN_CLICKED(CPriorServiceList::IDC_ADD, OnAdd)
  ON_BN_CLICKED(CPriorServiceList::IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(CPriorServiceList::IDC_EDIT, OnEdit)
  // An entry typed but not added yet still counts as a change: the sheet
  // then saves it with the rest.
  ON_EN_CHANGE(CPriorServiceList::IDC_FROM, OnChange)
  ON_EN_CHANGE(CPriorServiceList::IDC_TO, OnChange)
  ON_EN_CHANGE(CPriorServiceList::IDC_UNIT, OnChange)
  ON_EN_CHANGE(CPriorServiceList::IDC_COUNCIL, OnChange)
END_MESSAGE_MAP()

CPriorServicePage::CPriorServicePage(UINT templateId, const PriorServiceTraits& traits)
    : CMemberPage(templateId), m_Traits(traits), m_List(*this, traits.fields.count, traits.withBodies) {}

void CPriorServicePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_List.Exchange(pDX);
}

BOOL CPriorServicePage::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_List.Init();
  FillCreatedPage();
  m_bLoading = false;
  return TRUE;
}

void CPriorServicePage::ClearPage() {
  if (!Created()) return;
  // Clearing writes to the edit fields, which would raise OnChange. The old flag is put back
  // rather than false, so a call made during OnInitDialog does not end that method's guard early.
  const bool loading = m_bLoading;
  m_bLoading = true;
  m_List.Clear();
  m_bLoading = loading;
}

void CPriorServicePage::LoadPage() {
  if (Created()) m_List.Load(m_Traits.fields);
}

bool CPriorServicePage::StorePage(bool validate) {
  if (!Created()) return true;
  // AddPending must come before Store, or the typed entry would miss the record. Without validate,
  // just the listed lines are stored.
  if (validate && !m_List.AddPending(m_Traits.reversedEntryStopsSave)) return false;
  m_List.Store(m_Traits.fields);
  return true;
}

void CPriorServicePage::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

void CPriorServicePage::OnAdd() {
  if (m_List.Add()) m_bChanged = true;
}

void CPriorServicePage::OnEdit() {
  if (m_List.Edit()) m_bChanged = true;
}

void CPriorServicePage::OnRemove() {
  if (m_List.Remove()) m_bChanged = true;
}
