// "Export District Files - Scouts/Adults": the unit level and number the
// district knows the unit by, the scouts and adult leaders the package will
// carry, and the package written into a folder the user chooses.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"
#include "program/records/member_filters.h"

class CExportDistrictMembersDlg : public CDialog {
 public:
  enum { IDD = 190 };
  static constexpr UINT IDC_UNIT_NUMBER = 3301, IDC_UNIT_LEVEL = 1940, IDC_SCOUTS = 2575, IDC_SCOUT_FRAME = 3104,
                        IDC_ADULTS = 1052, IDC_ADULT_FRAME = 2901, IDC_DATE_BUTTON = 2632, IDC_DATE_LABEL = 2974,
                        IDC_DATE = 1456, IDC_HELP_TOPIC = 16000;

  explicit CExportDistrictMembersDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelchangeUnitLevel();
  afx_msg void OnDate();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  int UnitLevel();
  void FillLists();

  CString m_UnitNumber;
  CString m_ExportDate;
  CDate8 m_DateCtrl;
  // An LDS unit's choice sets the member filters for the run; other
  // commands find them as they were.
  CScoutFilter m_KeptScoutFilter;
  CAdultFilter m_KeptAdultFilter;
};

// File > Export > WOLK > Unit Information.
void ExportDistrictMembers();
