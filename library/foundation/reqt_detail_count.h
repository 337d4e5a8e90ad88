// A requirement's full text with a count (0 to 99) per numbered sub-item,
// tied to the caller's counts and their total. The total changes only when
// the user changed something.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CReqtDetailCount : public CDialog {
public:
  enum { IDD = 16264 };
  static constexpr int kRows = 24;
  static constexpr UINT kText = 16063, kFrame = 16061;
  // Number field, spin and label of each row, in row order.
  static const UINT kNumberIds[kRows], kSpinIds[kRows], kLabelIds[kRows];

  CReqtDetailCount(CString caption, CString requirement, CString subItems, short* counts, short* total,
                   bool* changed, CWnd* parent);

  int ItemCount() const { return m_nItems; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnChange(UINT id);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

private:
  void AdjustWindowSize();

  CString m_Caption;
  CString m_Requirement;
  CString m_SubItems;
  short* m_pCounts;
  short* m_pTotal;
  bool* m_pChanged;
  int m_nItems = 0;
  int m_Values[kRows] = {};
  bool m_bChangedSinceOpen = false;
  bool m_bInitialised = false;
  CEditBox m_Numbers[kRows];
  CSpinButtonCtrl m_Spins[kRows];
};
