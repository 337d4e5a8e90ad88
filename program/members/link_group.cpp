/*
 * Swaps each row between its button and its label according to whether a record is linked, and
 * settles what a click on a link box leaves in the box and in its variable.
 */
#include "program/members/link_group.h"

#include "program/records/command_guards.h"

void ShowLinkGroup(CWnd& dialog, const LINK_ROW (&rows)[3], bool boxesUsable, bool editable, UINT groupId) {
  for (const LINK_ROW& row : rows) {
    dialog.GetDlgItem(row.box)->EnableWindow(boxesUsable);
    CWnd* button = dialog.GetDlgItem(row.button);
    button->ShowWindow(row.linked ? SW_SHOW : SW_HIDE);
    button->EnableWindow(!row.openedFromKind);
    CWnd* label = dialog.GetDlgItem(row.label);
    label->ShowWindow(row.linked ? SW_HIDE : SW_SHOW);
    label->EnableWindow(editable);
  }
  dialog.SetDlgItemText(groupId, editable ? "Link To:" : "Links Disabled");
}

int PickLinkForBox(CWnd& dialog, UINT box, int& value, bool linked, const std::function<int()>& select) {
  // Taken before value is zeroed below, since afterwards nothing would tell a fresh tick from a
  // cleared box.
  const bool ticked = value != 0;
  if (!linked) {
    dialog.CheckDlgButton(box, 0);
    value = 0;
  }
  // A cleared box breaks its link at the next save.
  if (!ticked || linked) return -1;
  const int chosen = select();
  if (chosen < 0 && MembersMayChange()) {
    dialog.CheckDlgButton(box, 1);
    value = 1;
  }
  return chosen;
}
