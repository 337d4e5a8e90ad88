/*
 * Supports the application reports with a one-scout picker, a readiness check that the user may
 * override, and two date tests against the scout loaded in ScoutData. The date tests compare text,
 * so they need dates stored in a form that sorts chronologically.
 */
#include "program/reports/advancement/application_forms.h"

#include <cstring>
#include <memory>

#include "library/foundation/messages.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"

namespace {

constexpr int IDC_SCOUT_LIST = 1711;

}  // namespace

void CScoutApplicationDialog::ListScouts(std::function<bool(int slot)> condition) {
  // A patrol or group chosen in another report does not narrow this list.
  ScoutFilter.Select(SELECT_ALL);
  SetupMemberList(IDC_SCOUT_LIST, 0, "Scout", std::move(condition));
}

int CScoutApplicationDialog::ChosenScout() const { return ChosenMembers().front(); }

bool ReadyOrPrintAnyway(int rankSlot, int scout, const char* what) {
  int map[201] = {}, doneCount = 0, openCount = 0;
  auto done = NewStatusLines();
  auto open = NewStatusLines();
  // A nonzero result means ready and skips the question. The two line lists are needed for the
  // call only and are dropped afterwards.
  if (BuildNextRankStatus(rankSlot, map, &doneCount, done.get(), &openCount, open.get(), 1, scout) != 0) return true;
  CString question, caption;
  question.Format("%s is not ready to apply for %s.\n\nPrint report anyway?", ScoutIndex.GetName(scout, true).GetString(),
                  what);
  caption.Format("%s Application", what);
  return YesNo(question, caption, false);
}

bool EarnedInUnit(const char* date) { return std::strcmp(date, ScoutData.JoinedDate) >= 0; }

int PriorServicePeriod(const char* date) {
  if (!date[0]) return -1;
  for (int period = 0; period < SCOUT_PRIOR_SERVICE; ++period) {
    // A period without its start holds no date.
    if (!ScoutData.PriorFrom[period][0]) continue;
    // Both end dates count as inside. Where periods overlap, the lowest index wins.
    if (std::strcmp(ScoutData.PriorFrom[period], date) <= 0 && std::strcmp(ScoutData.PriorTo[period], date) >= 0)
      return period;
  }
  return -1;
}
