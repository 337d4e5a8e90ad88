/*
 * Copies row 2 over the first Religious Life row after an accepted check, replacing a date already
 * there; an empty row 2 copies nothing.
 */
#include "program/advancement/venturing_trust_dlg.h"

namespace {

constexpr AWARD_DIALOG kTrust =
    VenturingAwardDialog(CVenturingTrustDlg::IDD, "Trust - %s", 20, {}, {3466, 3465, 3464, 3463, 3462, 3467});
constexpr int kReligiousEmblem = 2;

}  // namespace

CVenturingTrustDlg::CVenturingTrustDlg(CWnd* parent) : CVenturingAwardDlg(kTrust, VENTURING_TRUST, parent) {}

bool CVenturingTrustDlg::CheckCompletion() {
  if (!CheckEveryRequirement()) return false;
  CopyDate(kReligiousEmblem, VENTURING_RELIGIOUS, 1, true);
  return true;
}
