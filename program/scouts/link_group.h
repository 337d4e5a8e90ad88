// The "Link To:" group of a member dialog: for each of the three other kinds
// of record a box that links, a button that opens the linked record and a
// label shown instead of the button while nothing is linked.
#pragma once
#include "platform/afxwin.h"

struct LINK_ROW {
  bool linked;
  bool openedFromKind;  // the dialog was opened from that record: no way back into it
  UINT box, button, label;
};

// boxesUsable says whether the link boxes may be changed at all; editable
// whether this user may change links (else the group reads "Links Disabled").
void ShowLinkGroup(CWnd& dialog, const LINK_ROW (&rows)[3], bool boxesUsable, bool editable, UINT groupId);
