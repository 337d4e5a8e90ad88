// "Partial Merit Badge Requirements": one scout's own requirement list for a
// merit badge in progress, 50 lines of at most 5 characters. OK rewrites the
// caller's list (joined by ",") and year buffers; the caller reads the two
// edit flags afterwards to decide what to store.
#pragma once
#include <vector>

#include "platform/afxwin.h"

class CPartialReqDlg : public CDialog {
 public:
  enum { IDD = 231 };
  static constexpr int LINES = 50;
  static constexpr int LIST_BYTES = 300, YEAR_BYTES = 5;

  CPartialReqDlg(CString scoutName, int badge, char* requirements, char* year, CWnd* parent);

  // Line operations of the "X" and ">>" buttons (line 0 to 49, 0 to 48).
  void DeleteRequirementLine(int line);
  void InsertRequirementLine(int line);

  bool m_LinesEdited = false;
  bool m_YearEdited = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnClearLine(UINT id);
  afx_msg void OnInsertLine(UINT id);
  afx_msg void OnChangeLine(UINT id);
  afx_msg void OnChangeYear();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CString m_ScoutName, m_BadgeName, m_Year;
  CString m_Line[LINES];
  int m_Badge;
  char* m_Requirements;
  char* m_YearBuffer;
  CButton m_OK;
  CFont m_Bold;
  bool m_Filling = false;  // showing the fields is no edit
};

// The entries of a comma-separated requirement list: at most 50, each cut to
// 5 characters, empty ones left out.
std::vector<CString> SplitRequirementList(const CString& list);
// The list rebuilt from the lines: blanks and commas removed, empty lines left
// out, joined by ",".
CString JoinRequirementLines(const CString* lines, int count);
