/*
 * Sets up three link rows from the caller's table, so that each row shows either its button or its
 * label, and titles the group by whether links may be edited.
 */
#include "program/scouts/link_group.h"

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
