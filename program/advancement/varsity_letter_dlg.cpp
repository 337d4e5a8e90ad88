/*
 * Supplies a five-row award table and copies the registration date to the other award only after
 * the requirement dates pass.
 */
#include "program/advancement/varsity_letter_dlg.h"

namespace {

constexpr AWARD_DIALOG kVarsityLetter = VarsityAwardDialog(CVarsityLetterDlg::IDD, "Varsity Letter - %s", 5, true);

}  // namespace

CVarsityLetterDlg::CVarsityLetterDlg(CWnd* parent) : CVarsityAwardDlg(kVarsityLetter, VARSITY_LETTER, parent) {}

bool CVarsityLetterDlg::CheckCompletion() {
  if (!CheckRequirementDates()) return false;
  ShareRegistration();
  return true;
}
