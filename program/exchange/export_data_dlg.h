// "Export Data": the record type, delimiter, members or activities, date
// format and options of a delimited export file, and for the free types the
// fields and their order, picked from "Available Fields" into "Fields to
// Export". Choices are saved as named export formats (export_formats.h);
// "Export" writes the file (export_writer.h) and leaves the dialog open.
#pragma once
#include <vector>

#include "library/foundation/date8.h"
#include "platform/afxwin.h"
#include "program/exchange/export_writer.h"

class CExportDataDlg : public CDialog {
 public:
  enum { IDD = 193 };
  static constexpr UINT IDC_AREA = 1144, IDC_FORMAT = 1500, IDC_MEMBERS = 1508, IDC_ACTIVITY_TYPE = 3269,
                        IDC_START_DATE = 3176, IDC_END_DATE = 1611, IDC_SHORT_DATES = 1486, IDC_LONG_DATES = 1487,
                        IDC_OPTION_FIRST = 2156, IDC_OPTION_SECOND = 2157, IDC_EMPTY_SLOTS = 1604,
                        IDC_INCLUDE_NAMES = 1620, IDC_AVAILABLE = 1166, IDC_EXPORT_FIELDS = 1621, IDC_ADD = 1016,
                        IDC_ADD_ALL = 1018, IDC_REMOVE = 2412, IDC_REMOVE_ALL = 2413, IDC_MOVE_UP = 3308,
                        IDC_MOVE_DOWN = 1534, IDC_FORMATS = 3374, IDC_SAVE = 2549, IDC_DELETE = 1497,
                        IDC_VIEW = 3350, IDC_ORVELLA = 1622, IDC_NOTE = 3097, IDC_HELP_TOPIC = 16000;

  explicit CExportDataDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // "Export": writes the file; the dialog stays open.
  void OnOK() override;
  afx_msg void OnRecordTypeChanged();
  afx_msg void OnMembersChanged();
  afx_msg void OnSelectFormat();
  afx_msg void OnAdd();
  afx_msg void OnAddAll();
  afx_msg void OnRemove();
  afx_msg void OnRemoveAll();
  afx_msg void OnMoveUp();
  afx_msg void OnMoveDown();
  afx_msg void OnSaveFormat();
  afx_msg void OnDeleteFormat();
  afx_msg void OnViewExportFormat();
  afx_msg void OnExportToOrvella();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Combo(UINT id);
  CListBox& List(UINT id);
  int RecordType();
  // The record type's layout into the lists; clear empties "Fields to
  // Export" first, else its fields stay and are not offered again.
  void FillFieldLists(bool clear);
  void UpdateControls();
  void ListExportFormats(const CString& select);
  // The items of "Fields to Export" in their order.
  std::vector<EXPORT_FIELD> ExportFields();
  EXPORT_CHOICES Choices();
  void InsertExportField(int index, const EXPORT_FIELD& field, bool select);
  // Takes the item out and puts it in at the place in the list without it,
  // selected as it was.
  void MoveExportField(int from, int to);
  // Keeps the repeating field of counselors and contacts last.
  void KeepRepeatingFieldLast();
  // Moves the available field with the number to the end of "Fields to Export".
  void AddFieldByNumber(int number);

  int m_delimiter = 0;
  int m_dateFormat = -1;
  int m_option = 0;
  int m_emptySlots = 0;
  int m_includeNames = 0;
  CString m_startDate;
  CString m_endDate;
  CString m_note;
  CDate8 m_startCtrl;
  CDate8 m_endCtrl;
  // The format shown in the format combo, kept when another cannot be read.
  CString m_formatShown;
  // The field names of a format just read, until the lists take them.
  bool m_readingFormat = false;
  std::vector<CString> m_formatNames;
};

// File > Export > ASCII Delimited.
void ExportData();
