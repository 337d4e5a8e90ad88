// The award card settings: which kinds of award get printed cards, the
// picture of each kind (chosen by clicking its frame, kept as a 675 x 500
// bitmap in the program folder) and the margins and spacing of the cards.
#pragma once
#include <array>

#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "platform/image.h"
#include "program/reports/general/member_blocks.h"

class CAwardCardSettingsDlg : public CDialog {
 public:
  enum { IDD = 385 };
  explicit CAwardCardSettingsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPaint();
  afx_msg void OnKindClicked(UINT id);
  afx_msg void OnFrameClicked(UINT id);
  afx_msg void OnLayoutChanged();
  afx_msg void OnRestoreDefaults();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // A kind without a picture is checked only once the user supplied one.
  void CheckCardKind(int kind);
  void ChooseCardImage(int kind);
  void LoadCardImage(int kind);
  void ReleaseImages();

  CEditBox m_leftBox, m_topBox, m_gutterBox, m_spacingBox;
  int m_left = 0, m_top = 0, m_gutter = 0, m_spacing = 0, m_doubleSpace = 0;
  std::array<int, CARD_KINDS> m_kinds{};
  std::array<CImage, CARD_KINDS> m_images;
  bool m_changed = false;
  bool m_showing = false;
};
