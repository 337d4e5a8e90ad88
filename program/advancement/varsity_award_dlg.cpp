/*
 * Points the general award dialog at one award's part of the Varsity record, so edits land in the
 * record directly and WriteAward stores both awards together. The award number selects the slice
 * of dates, titles and flags.
 */
#include "program/advancement/varsity_award_dlg.h"

#include "library/foundation/date_functions.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

CVarsityAwardDlg::CVarsityAwardDlg(const AWARD_DIALOG& award, int number, CWnd* parent)
    : CAwardDlg(award, parent), m_Number(number) {}

// Returns a pointer to nine-character dates, so element 0 is the award's row 1.
char (*CVarsityAwardDlg::AwardDates(int number))[9] {
  return &Varsity.RequirementDate[AdvancementDefinitions().VarsityFirstReq[number]];
}

AWARD_FIELDS CVarsityAwardDlg::Fields() const {
  const int first = AdvancementDefinitions().VarsityFirstReq[m_Number];
  AWARD_FIELDS fields;
  fields.dates = AwardDates(m_Number);
  fields.reported[0] = &Varsity.Reported[m_Number];
  fields.presented[0] = &Varsity.Presented[m_Number];
  fields.titles = &AdvancementDefinitions().VarsityReqTitle[first];
  fields.texts = &AdvancementDefinitions().VarsityReqText[first];
  return fields;
}

bool CVarsityAwardDlg::CheckRequirementDates() {
  // The last row is the completion: with five rows, four requirement dates are checked against the
  // date in row 5.
  if (CheckDates(m_Award.requirementRows, m_Fields.dates, RecordDate(m_Award.rows), true)) return true;
  RefuseCompletion(0);
  return false;
}

void CVarsityAwardDlg::ShareRegistration() {
  const int other = m_Number == VARSITY_LETTER ? DENALI_AWARD : VARSITY_LETTER;
  CopyText(AwardDates(other)[0], RecordDate(1));
}

bool CVarsityAwardDlg::WriteAward() { return Varsity.Write(Scout()); }
void CVarsityAwardDlg::ReadAward() { Varsity.Read(Scout()); }
