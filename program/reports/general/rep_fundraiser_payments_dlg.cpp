/*
 * Offers the choices for a payment table and hands them to BuildFundraiserPayments. The
 * constructor ties the check boxes' members to preference fields, DoDataExchange moves this
 * dialog's own boxes to and from the members, and BuildReport turns those members into flags.
 */
#include "program/reports/general/rep_fundraiser_payments_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"

namespace {
constexpr int IDC_PHONE = 2280, IDC_EMAIL = 1579, IDC_DATES = 1778;
}  // namespace

CRepFundraiserPayments::CRepFundraiserPayments(CWnd* parent) : CFundraiserTableDlg(IDD, parent, "12.05b") {
  Remember(offsetof(PREFERENCES, FundPaymentSummary.IncludeScouts), m_scouts, 1, 1);
  Remember(offsetof(PREFERENCES, FundPaymentSummary.Setting), m_groupByPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, FundPaymentSummary.IncludeAdults), m_adults, 0, 1);
  Remember(offsetof(PREFERENCES, FundPaymentSummary.IncludePhone), m_phone, 0, 1);
  Remember(offsetof(PREFERENCES, FundPaymentSummary.IncludeEmail), m_email, 0, 1);
  Remember(offsetof(PREFERENCES, FundPaymentSummary.PaymentDates), m_dates, 0, 1);
}

void CRepFundraiserPayments::DoDataExchange(CDataExchange* pDX) {
  CFundraiserTableDlg::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PHONE, m_phone);
  DDX_Check(pDX, IDC_EMAIL, m_email);
  DDX_Check(pDX, IDC_DATES, m_dates);
}

bool CRepFundraiserPayments::BuildReport() {
  // Choices() has to come first, since it supplies the whole structure and the next three lines
  // overwrite just the flags this dialog adds.
  FUND_TABLE_CHOICES c = Choices();
  c.phone = m_phone != 0;
  c.email = m_email != 0;
  c.dates = m_dates != 0;
  return BuildFundraiserPayments(c);
}
