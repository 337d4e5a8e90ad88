// "LDS Unit Numbers": the official numbers of the Troop, Team and Crew that
// an LDS unit keeps in one database, stored in the recharter record.
#pragma once
#include "platform/afxwin.h"

class CLDSUnitNumbersDlg : public CDialog {
 public:
  enum { IDD = 379 };
  explicit CLDSUnitNumbersDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CString m_troop, m_team, m_crew;
};
