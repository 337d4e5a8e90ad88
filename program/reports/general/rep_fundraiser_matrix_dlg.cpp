/*
 * Adds the matrix's own options to a shared fundraiser table dialog and starts the report. The
 * constructor ties each option to a preference, and DoDataExchange moves the added controls.
 * BuildReport takes the common choices from the base class, fills in the three extra ones and
 * calls BuildFundraiserMatrix.
 */
#include "program/reports/general/rep_fundraiser_matrix_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"

namespace {
constexpr int IDC_UNIT_TOTALS = 3304, IDC_ZERO_SALES = 3438, IDC_ALPHABETICALLY = 2646;
}  // namespace

CRepFundraiserMatrix::CRepFundraiserMatrix(CWnd* parent) : CFundraiserTableDlg(IDD, parent, "12.05c") {
  Remember(offsetof(PREFERENCES, FundSalesMatrix.IncludeScouts), m_scouts, 1, 1);
  Remember(offsetof(PREFERENCES, FundSalesMatrix.GroupByPatrol), m_groupByPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, FundSalesMatrix.IncludeAdults), m_adults, 0, 1);
  Remember(offsetof(PREFERENCES, FundSalesMatrix.UnitTotals), m_unitTotals, 0, 1);
  Remember(offsetof(PREFERENCES, FundSalesMatrix.Setting), m_zeroSales, 0, 1);
  Remember(offsetof(PREFERENCES, FundSalesMatrix.OrderChoice), m_order, 0, 1);
}

void CRepFundraiserMatrix::DoDataExchange(CDataExchange* pDX) {
  CFundraiserTableDlg::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_UNIT_TOTALS, m_unitTotals);
  DDX_Check(pDX, IDC_ZERO_SALES, m_zeroSales);
  DDX_Radio(pDX, IDC_ALPHABETICALLY, m_order);
}

// Unit totals add scouts and adults up, so they need both.
void CRepFundraiserMatrix::ApplyIncludes() {
  CFundraiserTableDlg::ApplyIncludes();
  const bool both = m_scouts && m_adults;
  // With scouts ticked and adults not, the total is cleared as well as disabled, so a greyed box
  // cannot stay ticked and reach BuildReport.
  if (!both) m_unitTotals = 0;
  GetDlgItem(IDC_UNIT_TOTALS)->EnableWindow(both);
  UpdateData(FALSE);
}

bool CRepFundraiserMatrix::BuildReport() {
  FUND_TABLE_CHOICES c = Choices();
  c.unitTotals = m_unitTotals != 0;
  c.zeroSales = m_zeroSales != 0;
  // The order is a radio index: 0 is the alphabetical button and 1 the next one, by total sales.
  c.byTotalSales = m_order == 1;
  return BuildFundraiserMatrix(c);
}
