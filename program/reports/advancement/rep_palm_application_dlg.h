// "Palm Application Assistance": the Eagle Palm application form of one
// Eagle scout, for the palm he completed last or the one he works on.
#pragma once
#include "program/reports/advancement/application_forms.h"

enum { PALM_COMPLETED, PALM_NEXT };

// Lays out the form; false when the report did not start, a record could
// not be read or the user declined a scout not yet ready for the next palm.
bool BuildPalmApplication(int scout, int printFor);

class CRepPalmApplication : public CScoutApplicationDialog {
 public:
  enum { IDD = 280 };
  explicit CRepPalmApplication(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnPrintForClicked(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void FillScouts();

  int m_printFor = 0;
  bool m_readFailed = false;
};
