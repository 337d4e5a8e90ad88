/*
 * Offers the options of the activity list: the constructor hands the type list, level combo and
 * dates to CActivityReportDialog and ties three options to stored preferences, and BuildReport
 * packs the choices for BuildActivityList.
 */
#include "program/reports/general/rep_activity_list_dlg.h"

#include <cstddef>

#include "program/records/preferences.h"
#include "program/reports/general/activity_list_report.h"

namespace {
constexpr int IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_AMOUNT = 1765;
constexpr int IDC_DESCRIPTION = 1504, IDC_DOUBLE_SPACE = 1533;
}  // namespace

CRepActivityList::CRepActivityList(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01c") {
  UseTypeList(IDC_TYPES, true);
  UseLevelCombo(IDC_LEVEL);
  UseDates(IDC_START, IDC_END);
  Remember(offsetof(PREFERENCES, ActivityList.Setting), m_percentages, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityList.IncludeDescription), m_description, 0, 1);
  Remember(offsetof(PREFERENCES, ActivityList.DoubleSpace), m_doubleSpace, 0, 1);
}

void CRepActivityList::DoDataExchange(CDataExchange* pDX) {
  CActivityReportDialog::DoDataExchange(pDX);
  // The radio group gives the index of the chosen button: 0 for IDC_AMOUNT, 1 for the next one,
  // which BuildReport passes on as percentages.
  DDX_Radio(pDX, IDC_AMOUNT, m_percentages);
  DDX_Check(pDX, IDC_DESCRIPTION, m_description);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

bool CRepActivityList::BuildReport() {
  ACTIVITY_LIST_CHOICES c;
  c.types = ChosenTypes();
  c.range = Range();
  c.percentages = m_percentages != 0;
  c.description = m_description != 0;
  c.doubleSpace = m_doubleSpace != 0;
  const bool built = BuildActivityList(c);
  // Runs before the result is returned, so a failed build also hands its range back.
  ShowRange(c.range);
  return built;
}
