// "Import Data - ASCII Delimited": a comma- or tab-delimited file read into
// one area at a time, its columns in the order the user puts together in
// "Fields to Import" from the area's import layout. The new-record areas
// keep their two key fields as rows one and two; the award areas take
// their whole layout, fixed. The dialog stays open after each import;
// Close checks the rank advancement and merit badges imported.
#pragma once
#include <vector>

#include "platform/afxwin.h"
#include "program/exchange/delimited_import.h"

class CImportDataDlg : public CDialog {
 public:
  enum { IDD = 194 };
  static constexpr UINT IDC_FORMAT = 1500, IDC_AREA = 1144, IDC_IMPORT_FIELDS = 1763, IDC_AVAILABLE = 1166,
                        IDC_ADD = 1016, IDC_ADD_ALL = 1018, IDC_REMOVE = 2412, IDC_REMOVE_ALL = 2413,
                        IDC_MOVE_UP = 3308, IDC_MOVE_DOWN = 1534, IDC_VIEW = 3350, IDC_REQUIRED_FIRST = 3098,
                        IDC_REQUIRED_SECOND = 3099, IDC_NOTE = 3070, IDC_HINT = 3097, IDC_REPLACE = 1498,
                        IDC_COUNT = 3072, IDC_HELP_TOPIC = 16000;

  explicit CImportDataDlg(CWnd* parent);

  // Whether a rank advancement or merit badge import wrote a record.
  bool AdvancementImported() const { return m_advancement.written; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // "Continue...": imports one file; the dialog stays open.
  void OnOK() override;
  // "Close": checks the imported advancement first.
  void OnCancel() override;
  afx_msg void OnAreaChanged();
  afx_msg void OnAdd();
  afx_msg void OnAddAll();
  afx_msg void OnRemove();
  afx_msg void OnRemoveAll();
  afx_msg void OnMoveUp();
  afx_msg void OnMoveDown();
  afx_msg void OnViewImportFormat();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Combo(UINT id);
  CListBox& List(UINT id);
  int Area();
  // The area's layout into "Available Fields"; reset also puts the key
  // rows (or an award area's whole layout) into "Fields to Import" afresh.
  void LoadFieldLists(bool reset);
  void UpdateButtons();
  void InsertField(int index, const CString& text, int number, bool select);
  void MoveField(int from, int to);
  // The field numbers of "Fields to Import" in their order.
  std::vector<int> ImportFields();
  // The name of row n of "Fields to Import" (its text before the tab).
  CString ImportFieldName(int n);
  // Where the reading stopped before the file's end, in words (empty when
  // it did not).
  CString StopText(const IMPORT_LINES_READ& read);
  // Runs the file into the area; false (told) when nothing was imported
  // because the file could not be opened, no line of it could be read or
  // the counselors could not be replaced.
  bool ImportFile(const CString& path, int area, int& count, IMPORT_LINES_READ& read);

  int m_format = 0;
  CString m_note;
  CString m_hint;
  CString m_count;
  BOOL m_replace = FALSE;
  // The scouts' highest ranks before their first advancement import.
  IMPORTED_ADVANCEMENT m_advancement;
};

// File > Import > ASCII Delimited.
void ImportData();
