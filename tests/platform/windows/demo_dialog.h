// A small dialog built the way the program's dialogs are: template, DDX,
// handlers in a message map, a kill-focus check, a timer and a posted command.
#pragma once
#include <vector>

#include "platform/afxwin.h"

constexpr UINT ID_DEMO_POSTED = 1100;

class CDemoDetails : public CDialog {
public:
  enum { IDD = 9002 };
  explicit CDemoDetails(CWnd* parent) : CDialog(IDD, parent) {}
  CString m_remarks;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

// Three pages that log their life, so tests see which were ever created.
class CDemoPage : public CPropertyPage {
public:
  CDemoPage(UINT id, std::vector<CString>& log) : CPropertyPage(id), m_log(log) {}
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnApply() override;

protected:
  std::vector<CString>& m_log;
};

class CDemoGeneral : public CDemoPage {
public:
  explicit CDemoGeneral(std::vector<CString>& log) : CDemoPage(9010, log) {}
  CString m_nickname;
  int m_camps = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

class CDemoDetailsPage : public CDemoPage {
public:
  explicit CDemoDetailsPage(std::vector<CString>& log) : CDemoPage(9011, log) {}
  int m_years = 0;
  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

class CDemoNotes : public CDemoPage {
public:
  explicit CDemoNotes(std::vector<CString>& log) : CDemoPage(9012, log) {}
  CString m_notes;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};

class CDemoSheet : public CPropertySheet {
public:
  CDemoSheet(CWnd* parent, std::vector<CString>& log);
  CDemoGeneral m_general;
  CDemoDetailsPage m_details;
  CDemoNotes m_notes;
};

class CDemoDlg : public CDialog {
public:
  enum { IDD = 9001 };
  explicit CDemoDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  CString m_name;
  int m_age = 0;
  CString m_date;
  int m_unit = -1;
  int m_active = 0;
  int m_kind = 0;
  CString m_remarks;
  CString m_nickname;  // from the options sheet
  int m_years = 0;
  std::vector<CString> m_chosen;  // list items selected at OK
  std::vector<CString> m_log;     // handler calls, in order
  int m_ticks = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnKillFocusDate();
  afx_msg void OnChangeName();
  afx_msg void OnSelChangeUnit();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDetails();
  afx_msg void OnOptions();
  afx_msg void OnPosted();
  DECLARE_MESSAGE_MAP()

private:
  CListBox m_list;
  bool m_ready = false;
};

// Registers the test templates of tests/platform/windows/fixtures once.
void LoadDemoTemplates();
