/*
 * Passes row 2 and the completion on to Silver once every requirement is accepted; a refusal
 * returns first and leaves the Silver record untouched.
 */
#include "program/advancement/venturing_gold_dlg.h"

namespace {

constexpr AWARD_DIALOG kGold = VenturingAwardDialog(CVenturingGoldDlg::IDD, "Gold - %s", 11, {}, {});
constexpr int kBronze = 2;

}  // namespace

CVenturingGoldDlg::CVenturingGoldDlg(CWnd* parent) : CVenturingAwardDlg(kGold, VENTURING_GOLD, parent) {}

bool CVenturingGoldDlg::CheckCompletion() {
  if (!CheckEveryRequirement()) return false;
  CopyDate(kBronze, VENTURING_SILVER, 1, false);
  CopyDate(m_Award.rows, VENTURING_SILVER, 2, false);
  return true;
}
