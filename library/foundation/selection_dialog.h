// The pick-one list (CGetSelection): rows of up to two columns, each
// carrying an item number that the caller reads back after Select.
#pragma once
#include "platform/afxwin.h"

class CGetSelection : public CDialog {
public:
  enum { IDD = 16003 };
  static constexpr UINT IDC_UPPER = 16006, IDC_LIST = 16005, IDC_LOWER = 16004, IDC_SECOND = 8;
  // DoModal's result for the second button.
  static constexpr int IDSECOND = 8;
  static constexpr int kMaxItems = 750;

  // items: one item a line, each "first column\tsecond column\tnumber".
  CGetSelection(CString caption, CString items, int count, CString itemName, CString okCaption,
                CString cancelCaption, bool allowClose, CWnd* parent = nullptr);

  CString m_UpperText;    // above the list; start it with "\n" for the second line
  CString m_LowerText;    // below the list, e.g. "(max %d)"
  CString m_Caption;
  CString m_ItemName;     // "No %s selected."
  CString m_OKCaption;
  CString m_CancelCaption;
  int m_VisibleRows = 15;
  // -1: rows keep the given order; n >= 0: rows after the first n are
  // inserted in case-insensitive order.
  int m_SortedFrom = 0;
  int m_ItemCount;
  CString m_ItemText;
  int m_SelectedItem = -1;  // in: number to preselect; out: number chosen
  CString m_PreselectFirst;
  CString m_PreselectSecond;
  int m_TopRow = 0;         // in: first row shown; out: first row shown at Select
  // With low < high a button is enabled only while low < item count < high.
  int m_OKLow = 0, m_OKHigh = 0;
  int m_CancelLow = 0, m_CancelHigh = 0;
  bool m_AllowClose;
  // A Cancel button beside the two, for a caller whose button 8 does
  // something else (Create New); DoModal then gives IDCANCEL.
  bool m_ShowCancel = false;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSecond();
  afx_msg void OnDoubleClick();
  DECLARE_MESSAGE_MAP()

private:
  CListBox& List();
  void FitRows(int rows);
  void AddRow(const CString& item);
  void Preselect();
  void PlaceButtons();
};
