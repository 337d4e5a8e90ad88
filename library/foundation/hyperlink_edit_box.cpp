/*
 * Turns a dialog's edit control into an address box. SubclassEdit attaches it and notes which
 * submenu to show; OnContextMenu pops that up with the box itself as owner, so the chosen command
 * comes back through this message map and acts on the trimmed text.
 */
#include "library/foundation/hyperlink_edit_box.h"

#include "library/foundation/parsers.h"

BEGIN_MESSAGE_MAP(CHyperlinkEditBox, CEdit)
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_SEND_EMAIL, OnSendEmail)
  ON_COMMAND(ID_VISIT_WEBSITE, OnVisitWebsite)
END_MESSAGE_MAP()

bool CHyperlinkEditBox::SubclassEdit(UINT id, CWnd* parent, int menuIndex) {
  if (id == 0 || !parent || !parent->IsKindOf(RUNTIME_CLASS(CDialog))) return false;
  if (!SubclassDlgItem(id, parent)) return false;
  // Stored only after attaching succeeded, so a refused call leaves the earlier choice.
  m_nMenuIndex = menuIndex;
  return true;
}

void CHyperlinkEditBox::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(IDR_HYPERLINK_MENU)) return;
  // An index without a submenu shows nothing.
  if (CMenu* popup = menu.GetSubMenu(m_nMenuIndex))
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Through the checked link only: a raw "mailto:" of the typed text could add
// headers or recipients to the message.
void CHyperlinkEditBox::OnSendEmail() {
  const CString text = TrimmedText();
  if (!text.IsEmpty()) OpenMailMessage(text);
}

void CHyperlinkEditBox::OnVisitWebsite() {
  CWaitCursor wait;
  const CString text = TrimmedText();
  if (!text.IsEmpty()) ShellOpen(text);
}

CString CHyperlinkEditBox::TrimmedText() {
  CString text;
  GetWindowText(text);
  text.Trim();
  return text;
}
