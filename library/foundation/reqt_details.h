// The pop-up of a requirement strip: the requirement's full text and a check
// box per sub-item, tied to the caller's done flags. It opens under its strip,
// sized to the text, and stores the boxes however it is closed.
#pragma once
#include "platform/afxwin.h"

class CReqtDetails : public CDialog {
public:
  enum { IDD = 16216 };
  static constexpr int kMaxItems = 40;
  static constexpr UINT kText = 16063, kFrame = 16061, kFirstBox = 16224;

  CReqtDetails(CString caption, CString requirement, RECT strip, CString subItems, bool* flags, bool* changed,
               CWnd* parent);

  int ItemCount() const { return m_nItems; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnChange(UINT id);
  DECLARE_MESSAGE_MAP()

private:
  void AdjustWindowSize();

  CString m_Caption;
  CString m_Requirement;
  CRect m_Strip;
  CString m_SubItems;
  bool* m_pFlags;
  bool* m_pChanged;
  int m_nItems = 0;
  int m_Checks[kMaxItems] = {};
};

// The height a text needs in a control's font, word-wrapped to the control's
// width, and the width its longest line takes.
CSize MeasureWrappedText(CWnd* control, const CString& text);
