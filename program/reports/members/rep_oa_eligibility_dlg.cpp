/*
 * Gathers the choices for the O/A eligibility report and hands them to its builder; nobody's
 * eligibility is worked out here. The constructor ties the choices to the preferences and the
 * start date to its control, opening the dialog sets that date, and validation insists on one.
 */
#include "program/reports/members/rep_oa_eligibility_dlg.h"

#include <cstddef>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "program/records/preferences.h"

namespace {

constexpr int IDC_ELIGIBLE_ONLY = 1578, IDC_REQUIREMENTS = 2480, IDC_CABIN_CAMPING = 1233,
              IDC_BACKPACKING_SHORT_TERM = 1178, IDC_DOUBLE_SPACE = 1533, IDC_ELECTION_FORM = 1577,
              IDC_START_DATE = 1456;
// Opened on 15 March 2024, the dialog proposes 15 March 2022.
constexpr int kMonthsCounted = 24;

}  // namespace

CRepOAEligibility::CRepOAEligibility(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.09c") {
  Remember(offsetof(PREFERENCES, OAEligibility.IncludeScouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.IncludeAdultLeaders), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.EligibleOnly), m_choices.eligibleOnly, 0, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.Requirements), m_choices.requirements, 1, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.DoubleSpace), m_choices.doubleSpace, 1, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.CountCabinCamping), m_choices.cabinCamping, 0, 1);
  Remember(offsetof(PREFERENCES, OAEligibility.BackpackingShortTerm), m_choices.backpackingShortTerm, 0, 1);
  // The general Setting field holds the election form choice.
  Remember(offsetof(PREFERENCES, OAEligibility.Setting), m_choices.electionForm, 0, 1);
  AttachDate(IDC_START_DATE, m_choices.startDate);
}

void CRepOAEligibility::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ELIGIBLE_ONLY, m_choices.eligibleOnly);
  DDX_Check(pDX, IDC_REQUIREMENTS, m_choices.requirements);
  DDX_Check(pDX, IDC_CABIN_CAMPING, m_choices.cabinCamping);
  DDX_Check(pDX, IDC_BACKPACKING_SHORT_TERM, m_choices.backpackingShortTerm);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Check(pDX, IDC_ELECTION_FORM, m_choices.electionForm);
}

BOOL CRepOAEligibility::OnInitDialog() {
  // Every opening starts two years back; the date is not remembered.
  m_choices.startDate = CDate8().SubtractTime(GetTodaysDate(false), kMonthsCounted, 0);
  // The start date has to be set before this call, because the base dialog's initialisation moves
  // the data into the controls.
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  return TRUE;
}

bool CRepOAEligibility::ValidateChoices() {
  // The date is checked first, so an empty one stops validation before the base class makes its
  // own checks.
  if (m_choices.startDate.IsEmpty()) {
    MissingField("Date", false);
    return false;
  }
  return CScoutsAdultsDialog::ValidateChoices();
}

bool CRepOAEligibility::BuildReport() {
  // The scout and adult check boxes belong to the base dialog, while the builder sees only
  // m_choices, so both flags are copied over before it runs.
  m_choices.includeScouts = m_includeScouts;
  m_choices.includeAdults = m_includeAdults;
  return BuildOAEligibilityReport(m_choices);
}
