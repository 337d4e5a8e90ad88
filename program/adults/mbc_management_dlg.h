// "Merit Badge Counselor Management": the counselors of a chosen selection,
// and the buttons that add, open or delete a counselor.
#pragma once
#include "program/adults/contact_management_dlg.h"

constexpr UINT IDC_MBC_SELECTION = 2101, IDC_MBC_LIST = 2102, IDC_MBC_ADD_NEW = 2103, IDC_MBC_DELETE_LISTED = 2104,
               IDC_MBC_MANAGEMENT_HELP = 16000;

class CMBCManagementDlg : public CContactManagementDlg {
 public:
  enum { IDD = 226 };
  explicit CMBCManagementDlg(CWnd* parent);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void FillDisplay() override;
  bool SelectFilter(int code) override;
  int& IndexPosition() override;
  int Listed() const override;
  int SlotAt(int p) const override;
  bool Passes(int slot) const override;
  CString SlotName(int slot) const override;
  void RunRecordDialog(int mode) override;
  bool DeleteRecord() override;
};

// The menu command's road to the dialog: the command guard, then the list.
void MBCManagement();
