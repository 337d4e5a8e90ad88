#include "program/advancement/tenderfoot_dlg.h"

#include "library/foundation/messages.h"
#include "program/advancement/rules/rule_dates.h"

namespace {

constexpr int kFitnessTest = 10, kShowImprovement = 11;
constexpr int kPracticeDays = 30;

const RANK_DIALOG kTenderfoot = {CTenderfootDlg::IDD, 2, "Tenderfoot - %s", "06.04", false, {3, 16, 0}};

}  // namespace

CTenderfootDlg::CTenderfootDlg(CWnd* parent) : CRankDlg(kTenderfoot, parent) {}

// Only a changed real date after a dated fitness test asks; a special entry
// is credited as it stands and there is nothing to count from without a test.
bool CTenderfootDlg::RankCheck() {
  const CString& improved = m_Date[kShowImprovement];
  if (improved == Stored(kShowImprovement) || !IsDateText(improved) || !IsDateText(m_Date[kFitnessTest]))
    return true;
  if (CDate8().ComputeDays(m_Date[kFitnessTest], improved) >= kPracticeDays) return true;
  if (YesNo("'Show Improvement' date is less than 30 days from Fitness Test. Credit Anyway?", "Fitness Test", true))
    return true;
  m_Date[kShowImprovement].Empty();
  ShowValues();
  return false;
}
