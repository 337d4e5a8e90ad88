// A requirement strip: a static control in an advancement dialog showing a
// requirement's short title. Over it the mouse pointer becomes a hand; a
// strip whose requirement has sub-items is drawn in the caller's colour; a
// click opens the requirement's full text with a check box per sub-item
// (first offering "Loop" or "Pin" when the strip holds two detail sets).
#pragma once
#include "platform/afxwin.h"

class CDC;

class CStaticReqtDetails : public CStatic {
  DECLARE_DYNAMIC(CStaticReqtDetails)
public:
  static constexpr UINT kHandCursor = 16151, kLoop = 32772, kPin = 32773;

  CStaticReqtDetails();
  ~CStaticReqtDetails() override;

  // Two detail sets: full text, comma-separated sub-item labels and the
  // caller's done flags (at least 40, may be absent) of each; the caller's
  // changed flag (may be absent); the colour of a strip with sub-items; the
  // menu offered on a click (below 0: none). Empties the badge name.
  void SetDetails(CString text0, CString subItems0, bool* flags0, bool* changed, unsigned long colour, int menu,
                  CString text1, CString subItems1, bool* flags1);
  // The name every strip's pop-up names in its caption.
  static void SetBadgeName(CString name);
  // Opens the pop-up of detail set 0 or 1.
  void DisplayDetails(int set);

  // The strip's colours: the caller's colour on a transparent background
  // for a strip with sub-items (the null brush), else the default (nullptr).
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

  static CString m_BadgeName;

protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  // A strip with sub-items draws its own text in its colours.
  afx_msg void OnPaint();
  afx_msg void OnSubreqtsMenu1();
  afx_msg void OnSubreqtsMenu2();
  DECLARE_MESSAGE_MAP()

  CString m_Text[2];
  CString m_SubItems[2];
  bool* m_pFlags[2] = {nullptr, nullptr};
  bool* m_pChanged = nullptr;
  unsigned long m_Colour = 0;
  int m_nMenu = -1;
  HCURSOR m_hHand = nullptr;
};
