/*
 * Offers group credit for Venturing awards, using the shared award dialog for all but two of them.
 * Bronze Outdoor and Ranger draw on the same requirement rows, so the three overrides decide which
 * rows each shows, which row completes it and whether enough requirements support that completion.
 * Every other award falls through to the base class. The completion check works on the dates held
 * in the shared Venture record, so that record must hold the scout in question.
 */
#include "program/advancement/group_credit_venturing_dlg.h"

#include "library/foundation/date_functions.h"
#include "program/advancement/venturing_award_dlg.h"
#include "program/advancement/venturing_outdoor_range.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

// The Ranger award has no range of its own: it completes in the Outdoor
// range's last row, Bronze Outdoor in the row before it.
constexpr int kOutdoor = VENTURING_OUTDOOR, kRanger = VENTURING_RANGER;

// Built when first asked for: the definitions it points into are built then.
const GROUP_AWARD_PROGRAM& VenturingProgram() {
  static const GROUP_AWARD_PROGRAM program{kRanger,
                                           AdvancementDefinitions().VentureAwardName,
                                           AdvancementDefinitions().VentureFirstReq,
                                           AdvancementDefinitions().VentureLastReq,
                                           AdvancementDefinitions().VentureReqTitle,
                                           ScoutIndex.Venturer,
                                           [](int slot) { return Venture.Read(slot); },
                                           [](int slot) { return Venture.Write(slot); },
                                           Venture.RequirementDate};
  return program;
}

bool OutdoorAward(int award) { return award == kOutdoor || award == kRanger; }
int OutdoorFirst() { return AdvancementDefinitions().VentureFirstReq[kOutdoor]; }
int OutdoorLast() { return AdvancementDefinitions().VentureLastReq[kOutdoor]; }

// At least `required` of the dates filled, and as many not later than the
// completion; nothing is asked.
bool Enough(int first, int count, int required, const char* completion) {
  bool checkIncomplete = true, checkEarly = true;
  return CheckDates(count, required, &Venture.RequirementDate[first], completion, checkIncomplete, checkEarly, false);
}

bool Meets(const OUTDOOR_NEEDS& needs, const char* completion) {
  // The range starts with kOutdoorCore core rows and the electives follow directly, so the second
  // count begins where the first ends. Both groups must reach their own minimum; surplus electives
  // do not make up for missing core rows.
  return Enough(OutdoorFirst(), kOutdoorCore, needs.core, completion) &&
         Enough(OutdoorFirst() + kOutdoorCore, kOutdoorElectives, needs.electives, completion);
}

}  // namespace

CGroupCreditVenturingDlg::CGroupCreditVenturingDlg(CWnd* parent)
    : CGroupCreditAwardDlg(IDD, VenturingProgram(), parent) {}

void GroupCreditVenturing() {
  CGroupCreditVenturingDlg dialog(nullptr);
  dialog.DoModal();
}

std::vector<int> CGroupCreditVenturingDlg::Rows(int award) const {
  if (!OutdoorAward(award)) return CGroupCreditAwardDlg::Rows(award);
  std::vector<int> rows;
  // Each award leaves out the other's completion row. With a range of 10 to 30, Bronze Outdoor
  // would get 10 to 29, and Ranger 10 to 28 and then 30.
  for (int n = OutdoorFirst(); n <= OutdoorLast(); ++n)
    if (n != (award == kOutdoor ? OutdoorLast() : OutdoorLast() - 1)) rows.push_back(n);
  return rows;
}

int CGroupCreditVenturingDlg::Completion(int award) const {
  // Must stay in step with Rows, which keeps exactly this row for the award.
  if (award == kOutdoor) return OutdoorLast() - 1;
  if (award == kRanger) return OutdoorLast();
  return CGroupCreditAwardDlg::Completion(award);
}

bool CGroupCreditVenturingDlg::CompletionHolds(int award) const {
  if (!OutdoorAward(award)) return CGroupCreditAwardDlg::CompletionHolds(award);
  return Meets(award == kRanger ? kRangerNeeds : kBronzeOutdoorNeeds, Venture.RequirementDate[Completion(award)]);
}
