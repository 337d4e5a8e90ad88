/*
 * Connects the general award dialog to one Venturing award's slice of the Venture record and the
 * definitions. Fields hands out pointers into both, so edits go straight to the record. The check
 * helpers empty the completion field on refusal, and CopyDate carries a date over to another
 * award's requirement.
 */
#include "program/advancement/venturing_award_dlg.h"

#include <algorithm>
#include <iterator>

#include "library/foundation/date_functions.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// The awards whose requirements keep sub-requirement ticks, in the order
// the definitions list their sub-items.
constexpr int kWithSubItems[] = {VENTURING_OUTDOOR, VENTURING_QUEST, VENTURING_TRUST, VENTURING_GOLD};

bool KeepsSubItems(int number) {
  return std::find(std::begin(kWithSubItems), std::end(kWithSubItems), number) != std::end(kWithSubItems);
}

// The award's first entry in the definitions' sub-item lists.
int FirstSubItem(int number) {
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  int first = 0;
  for (int other : kWithSubItems) {
    if (other == number) break;
    // The sub-item lists are packed award after award. If the first award has requirements 3 to 7,
    // it takes five entries and the second starts at 5. The number must be one of the four, or the
    // sum runs past them all.
    first += d.VentureLastReq[other] - d.VentureFirstReq[other] + 1;
  }
  return first;
}

}  // namespace

CVenturingAwardDlg::CVenturingAwardDlg(const AWARD_DIALOG& award, int number, CWnd* parent)
    : CAwardDlg(award, parent), m_Number(number) {}

CVenturingAwardDlg::DATE_FIELD& CVenturingAwardDlg::AwardDate(int number, int row) {
  // Rows count from 1: with a first requirement at 10, row 1 is element 10 and row 3 is element
  // 12.
  return Venture.RequirementDate[AdvancementDefinitions().VentureFirstReq[number] + row - 1];
}

AWARD_FIELDS CVenturingAwardDlg::Fields() const {
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  const int first = d.VentureFirstReq[m_Number];
  AWARD_FIELDS fields;
  fields.dates = &Venture.RequirementDate[first];
  if (KeepsSubItems(m_Number)) {
    // The tick array begins at VENTURE_FIRST_SUBITEMS, not at requirement 0, hence the
    // subtraction.
    fields.flags = &Venture.SubItems[first - VENTURE_FIRST_SUBITEMS];
    fields.subItems = &d.VentureSubItems[FirstSubItem(m_Number)];
  }
  fields.reported[0] = &Venture.Reported[m_Number - 1];
  fields.presented[0] = &Venture.Presented[m_Number - 1];
  // The Outdoor dialog's second completion row is the Ranger award.
  fields.reported[1] = &Venture.Reported[VENTURING_RANGER - 1];
  fields.presented[1] = &Venture.Presented[VENTURING_RANGER - 1];
  fields.titles = &d.VentureReqTitle[first];
  fields.texts = &d.VentureReqText[first];
  return fields;
}

// The index is written only after the record has been written successfully.
bool CVenturingAwardDlg::WriteAward() { return Venture.Write(Scout()) && ScoutIndex.Write(); }

void CVenturingAwardDlg::ReadAward() { Venture.Read(Scout()); }

bool CVenturingAwardDlg::CheckRange(char dates[][9], int count, int required, int pair, ANSWERS& answers) {
  const char* completion = RecordDate(m_Award.completion[pair].row);
  if (CheckDates(count, required, dates, completion, answers.checkIncomplete, answers.checkEarly, true)) return true;
  RefuseCompletion(pair);
  return false;
}

bool CVenturingAwardDlg::CheckEveryRequirement() {
  if (CheckDates(m_Award.requirementRows, m_Fields.dates, RecordDate(m_Award.completion[0].row), true)) return true;
  RefuseCompletion(0);
  return false;
}

void CVenturingAwardDlg::CopyDate(int row, int number, int targetRow, bool overwrite) const {
  const char* date = RecordDate(row);
  DATE_FIELD& target = AwardDate(number, targetRow);
  // An empty source date leaves the target as it is, even with overwrite.
  if (date[0] && (overwrite || !target[0])) CopyText(target, date);
}
