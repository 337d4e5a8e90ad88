// The two Varsity awards, the Varsity Letter (award 1) and the Denali Award
// (award 2): award dialogs over the scout's Varsity record. Both share the
// registration requirement: the award saved last sets it for both. A refused
// completion check empties the completion field and keeps the dialog open.
#pragma once
#include "program/advancement/award_dlg.h"

enum { VARSITY_LETTER = 1, DENALI_AWARD = 2 };

// The row of a Varsity award dialog: the last row completes the award.
constexpr AWARD_DIALOG VarsityAwardDialog(UINT templateId, const char* title, int rows, bool fillCompletion) {
  return {templateId, title, "06.12", rows, rows - 1, {{rows, 2418, 2341}, {}}, {0}, true, fillCompletion, {}};
}

class CVarsityAwardDlg : public CAwardDlg {
 public:
  CVarsityAwardDlg(const AWARD_DIALOG& award, int number, CWnd* parent);

 protected:
  AWARD_FIELDS Fields() const override;
  bool WriteAward() override;
  void ReadAward() override;

  // CheckDates over the requirement rows; a refusal empties the completion field.
  bool CheckRequirementDates();
  // The award's registration date (its row 1) into the other award's row 1.
  void ShareRegistration();
  // The award's first date in the record.
  static char (*AwardDates(int number))[9];

  int m_Number;
};
