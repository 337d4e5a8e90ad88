/*
 * Binds the general award dialog to one rank's stretch of the SeaScout record. Fields points the
 * dialog straight at that record and its definitions, while ReadAward and WriteAward move the
 * record as a whole for the current scout.
 */
#include "program/advancement/sea_scout_rank_dlg.h"

#include "program/advancement/rules/rank_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"

CSeaScoutRankDlg::CSeaScoutRankDlg(const AWARD_DIALOG& award, int rank, CWnd* parent)
    : CAwardDlg(award, parent), m_Rank(rank) {}

AWARD_FIELDS CSeaScoutRankDlg::Fields() const {
  // Dates, flags, titles and texts start at the rank's first entry, so dialog row 0 is entry
  // first; reported and presented exist once per rank and are indexed by the rank.
  const int first = AdvancementDefinitions().SeaScoutFirstReq[m_Rank];
  AWARD_FIELDS fields;
  fields.dates = &SeaScout.RequirementDate[first];
  fields.flags = &SeaScout.SubItems[first];
  fields.reported[0] = &SeaScout.Reported[m_Rank];
  fields.presented[0] = &SeaScout.Presented[m_Rank];
  fields.titles = &AdvancementDefinitions().SeaScoutReqTitle[first];
  fields.texts = &AdvancementDefinitions().SeaScoutReqText[first];
  fields.subItems = &AdvancementDefinitions().SeaScoutSubItems[first];
  return fields;
}

bool CSeaScoutRankDlg::CheckCompletion() {
  return CheckSeaScoutCompletion(m_Award.requirementRows, m_Fields.dates, m_Rank);
}

bool CSeaScoutRankDlg::WriteAward() { return SeaScout.Write(Scout()); }

// The read also brings the Swimming and Lifesaving rows back to the badges.
void CSeaScoutRankDlg::ReadAward() { SeaScout.Read(Scout()); }
