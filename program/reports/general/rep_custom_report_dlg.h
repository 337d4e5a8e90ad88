// "Custom Report - Adults" and "Custom Report - Scouts": a grid of three
// report lines by six columns, each cell a field of the kind's catalogue,
// kept under a name as a layout file. An address fills its whole column.
#pragma once
#include "program/reports/general/custom_report.h"
#include "program/reports/report_dialog.h"

class CCustomReportDialog : public CReportDialog {
 public:
  bool BuildReport() override;

 protected:
  CCustomReportDialog(UINT templateId, CWnd* parent, REPORT_MEMBERS kind, CUSTOM_CATALOGUE catalogue,
                      const char* extension, const char* saveCaption);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnSelectReport();
  afx_msg void OnSave();
  afx_msg void OnDelete();
  DECLARE_MESSAGE_MAP()

  // The choices " New Report" starts from.
  virtual void NewLayout();
  // The kind's own part of a layout read or about to be written.
  virtual void ApplyKindLayout(const CUSTOM_REPORT_LAYOUT&) {}
  virtual void StoreKindLayout(CUSTOM_REPORT_LAYOUT&) const {}

  CUSTOM_REPORT_CHOICES m_choices;

 private:
  CComboBox& FieldCombo(int line, int column);
  CComboBox& ReportCombo();
  void FillReportList(const CString& select);
  void ApplyLayout(const CUSTOM_REPORT_LAYOUT& layout);
  void OnSelectField(int line, int column) { ApplyAddressRule(line, column); }
  void ApplyAddressRule(int line, int column);
  void OnClearFields(int line);

  REPORT_MEMBERS m_kind;
  CUSTOM_CATALOGUE m_catalogue;
  const char* m_extension;
  const char* m_saveCaption;
};

class CRepCustomAdults : public CCustomReportDialog {
 public:
  enum { IDD = 289 };
  explicit CRepCustomAdults(CWnd* parent);

 protected:
  void NewLayout() override;
};

class CRepCustomScouts : public CCustomReportDialog {
 public:
  enum { IDD = 290 };
  explicit CRepCustomScouts(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void NewLayout() override;
  void ApplyKindLayout(const CUSTOM_REPORT_LAYOUT& layout) override;
  void StoreKindLayout(CUSTOM_REPORT_LAYOUT& layout) const override;

 private:
  void OnSortOrder();
};
