// "Points of Contact Management": the contacts of a chosen selection, and the
// buttons that add, open or delete a contact.
#pragma once
#include "program/adults/contact_management_dlg.h"

constexpr UINT IDC_POC_SELECTION = 2401, IDC_POC_LIST = 2402, IDC_POC_ADD_NEW = 2403, IDC_POC_DELETE_LISTED = 2404,
               IDC_POC_MANAGEMENT_HELP = 16000;

class CPOCManagementDlg : public CContactManagementDlg {
 public:
  enum { IDD = 240 };
  explicit CPOCManagementDlg(CWnd* parent);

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
  // The categories may have changed in the contact dialog: the selection is
  // filled again afterwards.
  void RunRecordDialog(int mode) override;
  bool DeleteRecord() override;
};

// The menu command's road to the dialog: the command guard, then the list.
void POCManagement();
