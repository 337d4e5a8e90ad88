// The Sea Scout ranks Apprentice (1) to Quartermaster (4): one award dialog
// each over the scout's SeaScout record. OK always checks the completion
// against the neighbouring ranks and the requirement dates; a refused check
// keeps every entry, the completion date too, so the user can mend the
// neighbouring rank or a requirement first.
#pragma once
#include "program/advancement/award_dlg.h"

// The row of a Sea Scout rank dialog: the last row completes the rank.
constexpr AWARD_DIALOG SeaScoutRankDialog(UINT templateId, const char* title, int rows) {
  return {templateId, title, "06.14", rows, rows - 1, {{rows, 2418, 2341}, {}}, {0}, true, true, {}};
}

class CSeaScoutRankDlg : public CAwardDlg {
 public:
  CSeaScoutRankDlg(const AWARD_DIALOG& award, int rank, CWnd* parent);

 protected:
  AWARD_FIELDS Fields() const override;
  bool CheckCompletion() override;
  bool WriteAward() override;
  void ReadAward() override;

  int m_Rank;
};
