/*
 * Handles the R and P check boxes for the rank and award dialogs: the tool tip over them, the rule
 * that P implies R, and the flags stored from them.
 */
#include "program/advancement/rp_check_boxes.h"

#include "program/records/command_guards.h"
#include "program/records/db_access.h"

namespace {

constexpr UINT kRPTip = 61205;
constexpr int kTipWidth = 200;

}  // namespace

void AddRPTip(CWnd* dialog, CToolTipCtrl& tip, int id) {
  if (CWnd* control = dialog->GetDlgItem(id)) tip.AddTool(control, kRPTip);
}

void CreateRPToolTip(CWnd* dialog, CToolTipCtrl& tip, std::initializer_list<int> ids) {
  tip.Create(dialog);
  tip.Activate(TRUE);
  for (int id : ids) AddRPTip(dialog, tip, id);
  // Setting a width lets the tip break its text into several lines.
  tip.SetMaxTipWidth(kTipWidth);
}

void PairRPChecks(CWnd* dialog, UINT reported, UINT presented, bool presentedClicked) {
  if (presentedClicked && dialog->IsDlgButtonChecked(presented)) dialog->CheckDlgButton(reported, BST_CHECKED);
  if (!presentedClicked && !dialog->IsDlgButtonChecked(reported)) dialog->CheckDlgButton(presented, BST_UNCHECKED);
}

void StoreRPFlags(bool complete, int reported, int presented, int32_t& reportedFlag, int32_t& presentedFlag) {
  // P alone also sets R here, so the stored pair keeps the rule whatever the boxes say; with
  // complete false both become 0.
  reportedFlag = complete && (reported || presented) ? 1 : 0;
  presentedFlag = complete && presented ? 1 : 0;
}

void LockWithoutAdvancementRight(CWnd* dialog) {
  if (ConfirmDataChange(ACCESS_ADVANCEMENT, false)) return;
  dialog->SetDlgItemText(IDOK, "Locked");
  dialog->GetDlgItem(IDOK)->EnableWindow(FALSE);
}
