#include "program/advancement/scout_rank_dlg.h"

#include "library/foundation/messages.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kAgeRequirement = 0;
constexpr int kSeniorityYears = 11;

const RANK_DIALOG kScout = {CScoutRankDlg::IDD, 1, "Scout - %s", "06.04", false, {0}};

}  // namespace

CScoutRankDlg::CScoutRankDlg(CWnd* parent) : CRankDlg(kScout, parent) {}

// Only a changed date asks, and only when the birth date is known; a special
// entry has no age to check.
bool CScoutRankDlg::RankCheck() {
  const CString& entered = m_Date[kAgeRequirement];
  if (entered == Stored(kAgeRequirement) || !IsDateText(entered)) return true;
  ScoutData.Read(Scout());
  const CString birth = FieldText(ScoutData.BirthDate);
  if (birth.IsEmpty() || CDate8().ComputeYears(birth, entered) >= kSeniorityYears) return true;
  if (YesNo("Age requirement date is less than 11 years from date of birth.\n\nCredit anyway?", "Scout Age Requirement",
            true))
    return true;
  m_DateCtrl[kAgeRequirement].SetFocus();
  return false;
}
