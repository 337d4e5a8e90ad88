// The Venturing awards: award dialogs over the scout's Venture record. OK
// saves only after a change and writes the scout index with the record. The
// awards feed each other's requirements (the transfers), so each award can
// copy its dates into another award's rows once its completion is accepted.
#pragma once
#include <initializer_list>

#include "program/advancement/award_dlg.h"

// Award numbers as the definitions and the record count them; the Ranger
// award has no rows of its own but its own R and P flags.
enum VenturingAward {
  VENTURING_ARTS = 1,
  VENTURING_RELIGIOUS = 2,
  VENTURING_OUTDOOR = 3,
  VENTURING_SEA_SCOUT = 4,
  VENTURING_SPORTS = 5,
  VENTURING_QUEST = 6,
  VENTURING_TRUST = 7,
  VENTURING_GOLD = 8,
  VENTURING_SILVER = 9,
  VENTURING_RANGER = 10,
};

// The row of a Venturing award dialog with one completion row, the last.
constexpr AWARD_DIALOG VenturingAwardDialog(UINT templateId, const char* title, int rows,
                                            std::initializer_list<int> eitherOr,
                                            std::initializer_list<UINT> headings) {
  AWARD_DIALOG award{templateId, title, "06.13", rows, rows - 1, {{rows, 2418, 2341}, {}}, {0}, false, false, {}};
  int k = 0;
  for (int row : eitherOr) award.eitherOr[k++] = row;
  k = 0;
  for (UINT heading : headings) award.headings[k++] = heading;
  return award;
}

class CVenturingAwardDlg : public CAwardDlg {
 public:
  CVenturingAwardDlg(const AWARD_DIALOG& award, int number, CWnd* parent);

  using DATE_FIELD = char[9];
  // Row (1 up) of an award in the record in memory.
  static DATE_FIELD& AwardDate(int number, int row);

 protected:
  // The answers to "credit anyway" for one award, so each question comes once.
  struct ANSWERS {
    bool checkIncomplete = true;
    bool checkEarly = true;
  };

  AWARD_FIELDS Fields() const override;
  bool WriteAward() override;
  void ReadAward() override;

  // `required` of `count` dates (a run of the record's rows or a working copy)
  // against the completion of the pair; a refusal empties that completion.
  bool CheckRange(char dates[][9], int count, int required, int pair, ANSWERS& answers);
  // Every requirement row against the completion; crediting anyway stores
  // "Complete" in the empty ones.
  bool CheckEveryRequirement();
  // A non-empty row into another award's row; without overwrite only into
  // an empty one.
  void CopyDate(int row, int number, int targetRow, bool overwrite) const;

  int m_Number;
};
