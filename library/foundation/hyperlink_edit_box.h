// An edit box holding an e-mail or web address, whose context menu sends a
// mail to it or visits it.
#pragma once
#include "platform/afxwin.h"

constexpr UINT IDR_HYPERLINK_MENU = 16149;
constexpr UINT ID_SEND_EMAIL = 16147, ID_VISIT_WEBSITE = 16148;

class CHyperlinkEditBox : public CEdit {
public:
  enum { EMAIL_MENU = 0, WEB_MENU = 1 };

  // Attaches the box to control id of a dialog; menuIndex picks the menu.
  bool SubclassEdit(UINT id, CWnd* parent, int menuIndex);

protected:
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnSendEmail();
  afx_msg void OnVisitWebsite();
  DECLARE_MESSAGE_MAP()

private:
  // The box's text without blanks at either end.
  CString TrimmedText();

  int m_nMenuIndex = EMAIL_MENU;
};
