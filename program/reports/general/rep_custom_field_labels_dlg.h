// "Custom Field Labels": a label for each chosen scout or adult with the
// name and up to four chosen fields (phone, e-mails, positions, rank,
// patrol, school, user-defined fields).
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepCustomFieldLabels : public CLabelDialog {
 public:
  enum { IDD = 297 };
  explicit CRepCustomFieldLabels(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnMembers();
  DECLARE_MESSAGE_MAP()

 private:
  void FillFieldLists();
  bool ScoutFieldLines(int slot, CAddressLines& lines) const;
  bool AdultFieldLines(int slot, CAddressLines& lines) const;

  int m_adults = 0;  // 0 scouts, 1 adults
  int m_field[4] = {-1, -1, -1, -1};
};
