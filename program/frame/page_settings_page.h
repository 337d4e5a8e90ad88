// The Preferences sheet's third page: margins and duplex printing of the
// general reports, the Paper Saver level and the label sheets, all kept in
// the page block of this computer's preferences record.
#pragma once
#include "library/foundation/edit_box.h"
#include "program/frame/preferences_page.h"

struct LABEL_SETTINGS;

class CPageSettings : public CPreferencesPage {
  DECLARE_DYNCREATE(CPageSettings)
 public:
  enum { IDD = 131 };
  CPageSettings();

  bool SaveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnSetActive() override;
  afx_msg void OnDestroy();
  afx_msg void OnDuplex();
  afx_msg void OnNonDuplex();
  afx_msg void OnLabelKind();
  afx_msg void OnSelectLabel();
  afx_msg void OnSpacingChange();
  afx_msg void OnChange();
  afx_msg void OnPaperSaver();
  afx_msg void OnRestoreDefaults();
  afx_msg void FillPaperSaver();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadSettings();
  bool ValidateSettings();
  // The label block of a kind (0 mailing, 1 award card) in the record.
  static LABEL_SETTINGS& LabelBlock(int kind);
  void ShowLabelBlock(const LABEL_SETTINGS& block);
  // Puts the values into the controls without counting it as an edit.
  void ShowValues();

  int m_Left = 0, m_Right = 0, m_Top = 0, m_Bottom = 0;
  int m_LabelLeft = 0, m_LabelRight = 0, m_LabelTop = 0, m_LabelBottom = 0;
  int m_LabelWidth = 0, m_LabelHeight = 0, m_Across = 0, m_Down = 0;
  int m_Duplex = 0, m_NonDuplex = 0, m_LabelKind = 0;
  bool m_bShowing = false;
  HBITMAP m_Picture = nullptr;
  CEditBox m_LeftBox, m_RightBox, m_TopBox, m_BottomBox;
  CEditBox m_LabelLeftBox, m_LabelRightBox, m_LabelTopBox, m_LabelBottomBox, m_LabelWidthBox, m_LabelHeightBox;
};
