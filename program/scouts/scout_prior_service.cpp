#include "program/scouts/scout_prior_service.h"

#include "program/records/scout_data.h"
#include "program/scouts/scout_main.h"

namespace {

PriorServiceFields ScoutPriorFields() {
  return {ScoutData.PriorFrom, ScoutData.PriorTo,      ScoutData.PriorUnit,
          ScoutData.PriorLevel, ScoutData.PriorCouncil, SCOUT_PRIOR_SERVICE};
}

}  // namespace

IMPLEMENT_DYNCREATE(CScoutPriorService, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutPriorService, CPropertyPage)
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

CScoutPriorService::CScoutPriorService() : CScoutPage(IDD), m_List(*this, SCOUT_PRIOR_SERVICE, false) {}

void CScoutPriorService::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_List.Exchange(pDX);
}

BOOL CScoutPriorService::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_List.Init();
  m_bCreated = true;
  if (Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  m_bLoading = false;
  return TRUE;
}

void CScoutPriorService::ClearPage() {
  if (!Created()) return;
  const bool loading = m_bLoading;
  m_bLoading = true;
  m_List.Clear();
  m_bLoading = loading;
}

void CScoutPriorService::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

void CScoutPriorService::LoadPage() {
  if (Created()) m_List.Load(ScoutPriorFields());
}

void CScoutPriorService::OnAdd() {
  if (m_List.Add()) m_bChanged = true;
}

void CScoutPriorService::OnEdit() {
  if (m_List.Edit()) m_bChanged = true;
}

void CScoutPriorService::OnRemove() {
  if (m_List.Remove()) m_bChanged = true;
}

bool CScoutPriorService::StorePage(bool validate) {
  if (!Created()) return true;
  UpdateData(TRUE);
  // A pending entry that cannot be added stops the save rather than
  // vanishing with it.
  if (validate && !m_List.AddPending(true)) return false;
  m_List.Store(ScoutPriorFields());
  return true;
}
