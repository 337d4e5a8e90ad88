/*
 * Checks the rows in two runs against the completion in row 11: rows 1 to 5 must all count, then
 * one of rows 6 to 10.
 */
#include "program/advancement/venturing_quest_dlg.h"

namespace {

constexpr int kCore = 5, kElectives = 5;
constexpr AWARD_DIALOG kQuest =
    VenturingAwardDialog(CVenturingQuestDlg::IDD, "Quest - %s", 11, {6, 7, 8, 9, 10}, {2970, 2987});

}  // namespace

CVenturingQuestDlg::CVenturingQuestDlg(CWnd* parent) : CVenturingAwardDlg(kQuest, VENTURING_QUEST, parent) {}

bool CVenturingQuestDlg::CheckCompletion() {
  ANSWERS answers;
  return CheckRange(m_Fields.dates, kCore, kCore, 0, answers) &&
         CheckRange(m_Fields.dates + kCore, kElectives, 1, 0, answers);
}
