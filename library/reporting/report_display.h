// The report viewer: every finished report is read, printed, saved and
// mailed here. It draws the pages of the page file into the viewer window of
// CScrollDialog at the scale the zoom box gives, two side by side in the
// two-page view; printing is CReportDrawing's.
//
//   CReportDisplay viewer(true, canRebuild, false, nullptr);
//   if (viewer.DoModal() == 2) ...  // settings changed: build the report again
#pragma once
#include "library/reporting/report_drawing.h"
#include "library/reporting/scroll_dialog.h"

class CReportDisplay : public CScrollDialog {
public:
  static constexpr UINT ID_SAVE_TEXT = 16087, ID_SAVE_RTF = 16088, ID_SAVE_HTML = 16089, ID_SAVE_PDF = 32774,
                        ID_MAIL_TEXT = 16106, ID_MAIL_RTF = 16107, ID_MAIL_HTML = 16108, ID_MAIL_PDF = 32775;
  static constexpr UINT IDR_SAVE_LABELS = 16044, IDR_SAVE = 16048, IDR_SAVE_SCOUTNET = 16049,
                        IDR_MAIL = 16050, IDR_MAIL_LABELS = 16051;

  // allowSave false: Save and Email refuse (reports with pictures).
  // canRebuild: the Settings command may change the report's settings.
  CReportDisplay(bool allowSave, bool canRebuild, bool mailAndSettingsDisabled, CWnd* parent);

  void OnSave() override;
  void OnEmail() override;
  void OnPrint() override;

  // What the viewer draws and prints with; kept for the report's life.
  CReportDrawing m_drawing;

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg LRESULT OnDrawingDone(WPARAM, LPARAM);
  afx_msg void OnSaveAs(UINT id);
  // The wide-report questions of RTF and HTML, the PDF writer and its note;
  // false when the PDF writer cannot be had.
  bool OutputPrepared(int mode);
  DECLARE_MESSAGE_MAP()

private:
  void ShowMenu(UINT menuId, CWnd* button);
  // Saving and mailing (report_display_output.cpp).
  bool SaveAs(int mode);
  bool EmailAs(int mode);
  bool SaveReport(int mode);
  // False when the user stopped at a warning (the viewer may have closed).
  bool HeadingsAccepted(int mode);

  bool m_allowSave;
};

// Shows the report of StartDefaultReport in the viewer (allowSave: Save and
// Email are offered); its settings may be changed there.
void PreviewDefaultReport(bool allowSave);
