/*
 * Builds the Life rank dialog from one constant table and splits a scout's Bugler service at the
 * Life Board of Review. Current positions and history entries are treated alike: the part up to
 * the review date keeps its credit, and the rest carries on uncredited from the next day. All
 * changes go through one read and one write of the scout record.
 */
#include "program/advancement/life_dlg.h"

#include <cstring>
#include <vector>

#include "library/foundation/formatters.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kBugler = 14;

const BADGE_RANK_DIALOG kLife = {
    {CLifeDlg::IDD, 6, "Life - %s", "06.06", true, {0}},
    6,
    "Unable to apply earlier advancement rules. Not all requirements were completed prior to 04/01/99.",
    {{COUNT_PARTICIPATION, 0, 1301}, {COUNT_SERVICE, 2, 1303}, {COUNT_POSITION, 3, 1304}}};

}  // namespace

CLifeDlg::CLifeDlg(CWnd* parent) : CStarLifeDlg(kLife, parent) {}

// Bugler service up to the Life Board of Review counts toward Life; what
// follows it is kept apart, without credit, for Eagle.
void CLifeDlg::RankCompleted() {
  if (HighestRank == m_HighestAtOpening || NextSlot != EAGLE_SLOT) return;
  const CString boardOfReview = m_Date[Last()];
  if (!IsDateText(boardOfReview)) return;
  const CString dayAfter = CDate.AddTime(boardOfReview, 0, 1);
  ScoutData.Read(Scout());
  for (int i = 0; i < SCOUT_POSITIONS; ++i) {
    if (ScoutData.PositionCode[i] != kBugler || !ScoutData.PositionCredit[i]) continue;
    ScoutData.AddLeadership(kBugler, 1, FieldText(ScoutData.PositionDate[i]), boardOfReview, false);
    CopyText(ScoutData.PositionDate[i], dayAfter);
    ScoutData.PositionCredit[i] = 0;
  }
  // The remainders wait here until the scan is over, so AddLeadership does not run while the loop
  // is still reading the history.
  std::vector<CString> laterEnds;
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    const CString from = FieldText(ScoutData.HistoryFrom[i]), to = FieldText(ScoutData.HistoryTo[i]);
    // With a review on 20240315, an entry from 20240101 to 20240630 is cut to 20240315 and a
    // second one runs from 20240316 to 20240630. Comparing as text orders dates correctly only
    // when they are written year first.
    if (!SameText(FieldText(ScoutData.HistoryTitle[i]), "Bugler") || !ScoutData.HistoryCredit[i] ||
        from.Compare(boardOfReview) > 0 || !IsDateText(to) || to.Compare(boardOfReview) <= 0)
      continue;
    CopyText(ScoutData.HistoryTo[i], boardOfReview);
    laterEnds.push_back(to);
  }
  for (const CString& end : laterEnds) ScoutData.AddLeadership(kBugler, 0, dayAfter, end, false);
  ScoutData.Write(Scout());
  StoreFlags();
}
