// "Label Starting Position": on which label of a partly used first sheet a
// label report starts, typed or clicked on a picture of the sheet. OK places
// the blank labels before it and sets Report.FirstLabel.
//
//   CLabelStart start(Report.LabelsDown, Report.LabelsAcross, awardCards, nullptr);
//   if (start.DoModal() != IDOK) return false;  // no report
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CLabelStart : public CDialog {
public:
  enum { IDD = 16046 };
  static constexpr UINT IDC_POSITION = 16064, IDC_SHEET = 16061;
  static constexpr int kSheetWidth = 146, kSheetHeight = 202;

  CLabelStart(int labelsDown, int labelsAcross, bool awardCards, CWnd* parent);

  // The sheet picture for a number of labels per sheet.
  static UINT SheetBitmap(int labelsPerSheet);
  // The position a click at point (client coordinates) on the picture at
  // sheet chooses; 0 outside it.
  int PositionAt(CPoint point) const;

  int m_Position = 1;
  CRect m_Sheet;  // where the picture was last drawn

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  CEditBox m_PositionBox;
  int m_Down, m_Across, m_PerSheet = 0;
  bool m_AwardCards;
};
