#include "program/adults/adult_prior_service.h"

#include "program/adults/adult_main.h"
#include "program/records/adult_data.h"

namespace {

constexpr int kAdultPriorService = 8;

PriorServiceFields AdultPriorFields() {
  return {AdultData.PriorFrom,  AdultData.PriorTo,      AdultData.PriorUnit,
          AdultData.PriorLevel, AdultData.PriorCouncil, kAdultPriorService};
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdultPriorService, CPropertyPage)
  ON_BN_CLICKED(CPriorServiceList::IDC_ADD, OnAdd)
  ON_BN_CLICKED(CPriorServiceList::IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(CPriorServiceList::IDC_EDIT, OnEdit)
END_MESSAGE_MAP()

CAdultPriorService::CAdultPriorService() : CAdultPage(IDD), m_List(*this, kAdultPriorService, true) {}

void CAdultPriorService::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_List.Exchange(pDX);
}

BOOL CAdultPriorService::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_List.Init();
  m_bInitialized = true;
  if (static_cast<CAdultMain*>(GetSheet())->m_nMode == ADULT_EDIT)
    LoadPage();
  else
    ClearPage();
  return TRUE;
}

void CAdultPriorService::LoadPage() {
  if (m_bInitialized) m_List.Load(AdultPriorFields());
}

void CAdultPriorService::ClearPage() {
  if (m_bInitialized) m_List.Clear();
}

void CAdultPriorService::OnAdd() {
  if (m_List.Add()) m_bChanged = true;
}

void CAdultPriorService::OnEdit() {
  if (m_List.Edit()) m_bChanged = true;
}

void CAdultPriorService::OnRemove() {
  if (m_List.Remove()) m_bChanged = true;
}

bool CAdultPriorService::SavePage() {
  if (!m_bInitialized) return true;
  // A refused period has been reported; the rest of the adult still saves.
  if (!m_List.AddPending(false)) return false;
  m_List.Store(AdultPriorFields());
  return true;
}
