/*
 * Copies row 1 into Gold's row 2 after an accepted check, the counterpart of Gold's own copy, so
 * either dialog can supply the other.
 */
#include "program/advancement/venturing_silver_dlg.h"

namespace {

constexpr AWARD_DIALOG kSilver =
    VenturingAwardDialog(CVenturingSilverDlg::IDD, "Silver - %s", 12, {}, {3087, 2988, 3031, 2989});

}  // namespace

CVenturingSilverDlg::CVenturingSilverDlg(CWnd* parent) : CVenturingAwardDlg(kSilver, VENTURING_SILVER, parent) {}

bool CVenturingSilverDlg::CheckCompletion() {
  if (!CheckEveryRequirement()) return false;
  CopyDate(1, VENTURING_GOLD, 2, false);
  return true;
}
