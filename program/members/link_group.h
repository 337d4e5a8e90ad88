// The "Link To:" group of a member dialog: for each of the three other kinds
// of record a box that links, a button that opens the linked record and a
// label shown instead of the button while nothing is linked.
#pragma once
#include <functional>

#include "platform/afxwin.h"

struct LINK_ROW {
  bool linked;
  bool openedFromKind;  // the dialog was opened from that record: no way back into it
  UINT box, button, label;
};

// boxesUsable says whether the link boxes may be changed at all; editable
// whether this user may change links (else the group reads "Links Disabled").
void ShowLinkGroup(CWnd& dialog, const LINK_ROW (&rows)[3], bool boxesUsable, bool editable, UINT groupId);

// A click on a link box. While nothing is linked the box comes back clear, so
// that a save on the way creates nothing for it; a tick then lets the user
// pick the record (select gives its number, or -1 for "Create New", which
// ticks the box again when members may be added, so the save makes one).
// Returns the record picked, or -1.
int PickLinkForBox(CWnd& dialog, UINT box, int& value, bool linked, const std::function<int()>& select);
