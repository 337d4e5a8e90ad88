// The report viewer's Settings: page size, margins, line spacing, label
// geometry and the six report fonts a user can choose, for the report on the
// screen. OK writes them into Report; the viewer then ends so that the report
// is built again with them (m_changed tells whether the user changed any).
#pragma once
#include <cstdint>

#include "library/foundation/edit_box.h"
#include "library/reporting/report_layouts.h"
#include "platform/afxwin.h"

class CReportSettings : public CDialog {
public:
  enum { IDD = 16121 };
  static constexpr UINT IDC_LEFT = 16122, IDC_TOP = 16123, IDC_RIGHT = 16124, IDC_BOTTOM = 16125,
                        IDC_WIDTH = 16126, IDC_HEIGHT = 16127, IDC_PAPER_SAVER = 16128, IDC_TITLE = 16129,
                        IDC_SUBTITLE = 16130, IDC_COL_HEADER = 16131, IDC_DATA_LABEL = 16132, IDC_DATA = 16133,
                        IDC_LABEL_LEFT = 16134, IDC_LABEL_TOP = 16135, IDC_LABEL_RIGHT = 16136,
                        IDC_LABEL_BOTTOM = 16137, IDC_LABEL_WIDTH = 16138, IDC_LABEL_HEIGHT = 16139,
                        IDC_LABEL_STOCK = 16141, IDC_MAIL_LABEL = 16142, IDC_PICTURE = 16001;

  explicit CReportSettings(CWnd* parent);
  ~CReportSettings() override;

  CStatic m_picture;
  CButton m_title, m_subtitle, m_colHeader, m_dataLabel, m_data;
  CString m_titleText, m_subtitleText, m_colHeaderText, m_dataLabelText, m_dataText;
  int m_pageWidth = 0, m_pageHeight = 0, m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  CEditBox m_pageWidthBox, m_pageHeightBox, m_leftBox, m_topBox, m_rightBox, m_bottomBox;
  CComboBox m_spacing;
  CButton m_mailLabel;
  CString m_mailLabelText;
  CComboBox m_stock;
  int m_labelsDown = 0, m_labelsAcross = 0;
  int m_labelLeft = 0, m_labelTop = 0, m_labelRight = 0, m_labelBottom = 0, m_labelWidth = 0, m_labelHeight = 0;
  CEditBox m_labelLeftBox, m_labelTopBox, m_labelRightBox, m_labelBottomBox, m_labelWidthBox, m_labelHeightBox;
  HBITMAP m_pictureBitmap = nullptr;
  bool m_changed = false;  // the user changed something
  LOGFONT m_fonts[REPORT_FONTS] = {};
  int32_t m_sizes[REPORT_FONTS] = {};
  COLORREF m_colors[REPORT_FONTS] = {};

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnReportChange();
  afx_msg void OnLabelChange();
  afx_msg void FillSpacing();
  afx_msg void OnSelchangeStock();
  afx_msg void OnTitle();
  afx_msg void OnSubtitle();
  afx_msg void OnColHeader();
  afx_msg void OnDataLabel();
  afx_msg void OnData();
  afx_msg void OnMailLabel();
  DECLARE_MESSAGE_MAP()

private:
  // The values as shown, without the edits counting as the user's.
  void ShowValues();
  void DescribeFonts();
  bool ChooseFont(int slot, int smallest, int largest);

  bool m_showing = false;
};
