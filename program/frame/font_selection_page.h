// The Preferences sheet's fourth page: face, style, size and colour of the
// six report fonts, each shown by a sample line in its own font. The page
// edits a copy of the fonts and hands it to the preferences record at OK.
#pragma once
#include "program/frame/preferences_page.h"
#include "program/records/preferences.h"

class CFontSelection : public CPreferencesPage {
  DECLARE_DYNCREATE(CFontSelection)
 public:
  enum { IDD = 130 };
  CFontSelection();

  bool SaveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();
  afx_msg void OnTitle();
  afx_msg void OnSubtitle();
  afx_msg void OnColHeader();
  afx_msg void OnDataLabel();
  afx_msg void OnData();
  afx_msg void OnMailLabel();
  afx_msg void OnRestoreDefaults();
  DECLARE_MESSAGE_MAP()

 private:
  void CopyFromRecord();
  // Runs the font dialog on font i within the sizes offered; false when
  // cancelled, leaving the font as it was.
  bool ChooseReportFont(int i, int smallest, int largest);
  // Changes a font through its button and repaints.
  void ChooseAndShow(int i, int smallest, int largest);
  void DrawSample(CDC& dc, UINT frame, int i);
  CRect ControlRect(UINT id);

  LOGFONT m_Font[REPORT_FONT_SLOTS] = {};
  int32_t m_Color[REPORT_FONT_SLOTS] = {};
  int32_t m_Size[REPORT_FONT_SLOTS] = {};
};
