// "Delete/Archive - <name>": asked before a scout or an adult is deleted;
// whether and where he is archived first, and what the archive records of
// his service in this unit.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

// What the archive copy records of the member's leaving.
struct LEAVING {
  CString dateLeft, unitLevel, unitNumber, councilNumber;
};

class CDeleteArchiveMemberDlg : public CDialog {
public:
  enum { IDD = 181 };
  static constexpr UINT IDC_DATE_LEFT = 1001, IDC_UNIT_LEVEL = 1002, IDC_UNIT_NUMBER = 1003,
                        IDC_COUNCIL_NUMBER = 1004, IDC_ARCHIVE = 1005, IDC_TO_ADULT = 1006,
                        IDC_TRANSFER_ATTENDANCE = 1007, IDC_ARCHIVE_LIST = 1008, IDC_CREATE_NEW = 1009,
                        IDC_HELP_TOPIC = 16000;

  // For a scout, birthDate (yyyymmdd) decides whether he may become an adult.
  CDeleteArchiveMemberDlg(const CString& name, bool scout, const CString& birthDate, CWnd* parent = nullptr);

  LEAVING m_Leaving;
  int m_Archive = 1, m_ToAdult = 0, m_TransferAttendance = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnArchive();
  afx_msg void OnToAdult();
  afx_msg void OnCreateNew();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

private:
  void FillArchiveList();
  void SelectCurrentArchive(bool select);

  CDate8 m_DateEdit;
  CString m_Name, m_BirthDate;
  bool m_Scout;
};
