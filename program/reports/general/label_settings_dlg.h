// The stored stock, margins and spacing of mailing labels (mode 0) or award
// card labels (mode 1). OK writes them into the preferences, so the label
// reports that start next take them.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

struct LABEL_SETTINGS;

class CLabelSettingsDlg : public CDialog {
 public:
  enum { IDD = 299 };
  enum { MAILING_LABELS = 0, AWARD_CARD_LABELS = 1 };
  CLabelSettingsDlg(int mode, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelectStock();
  afx_msg void OnMarginChange();
  afx_msg void OnSpacingChange();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  LABEL_SETTINGS& Stored() const;
  // Shows the values without counting it as the user's edit.
  void ShowValues();
  // The field checks in order; false after the first refusal was told.
  bool Save();

  CStatic m_picture;
  CComboBox m_stock;
  CEditBox m_horizontalBox, m_topBox, m_rightBox, m_leftBox, m_verticalBox, m_bottomBox;
  int m_down = 0;
  int m_across = 0;
  int m_bottom = 0, m_left = 0, m_right = 0, m_top = 0;
  int m_width = 0;
  int m_height = 0;
  HBITMAP m_bitmap = nullptr;
  int m_mode;
  bool m_changed = false;
  bool m_showing = false;
};
