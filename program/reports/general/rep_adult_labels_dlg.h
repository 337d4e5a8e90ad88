// "Adult Mailing Labels/Envelopes": a label or envelope for each chosen
// adult. Opened from another report with the selection prepared, it keeps
// that filtered selection.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepAdultLabels : public CMemberLabels {
 public:
  enum { IDD = 295 };
  CRepAdultLabels(CWnd* parent, bool selectionPrepared = false);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool MemberLines(int slot, CAddressLines& lines, int& household) override;

 private:
  bool m_prepared;
  int m_address = 0;  // 0 home, 1 mailing
};
