// The counselor and contact management dialogs: the records of a chosen
// selection in a list, and the buttons that add, open or delete one. The base
// holds the dialog; CManagementDlg<Kind> joins it to a kind's ids, texts,
// index, selection and record dialog.
#pragma once
#include "platform/afxwin.h"

struct CONTACT_MANAGEMENT {
  const char* word;           // "MBC" or "POC": the caption's count and the no-selection message
  const char* caption;        // the caption before the count
  const char* helpTopic;
  int recordLimit;            // the record kind whose limit stops adding
  UINT selection, list, addNew, deleteListed;
};

class CContactManagementDlg : public CDialog {
 protected:
  CContactManagementDlg(UINT idd, const CONTACT_MANAGEMENT& kind, CWnd* parent);

  BOOL OnInitDialog() override;
  // "&Edit/Review", the Enter key and a double click on a line.
  void OnOK() override;

  afx_msg void OnSelectDisplay();
  afx_msg void OnAddNew();
  afx_msg void OnDelete();
  afx_msg void OnHelp();

  // The kind's selection, index and records.
  virtual void FillDisplay() = 0;
  virtual bool SelectFilter(int code) = 0;
  virtual int& IndexPosition() = 0;
  virtual int Listed() const = 0;
  virtual int SlotAt(int p) const = 0;
  virtual bool Passes(int slot) const = 0;
  virtual CString SlotName(int slot) const = 0;
  // Runs the record dialog in its add or edit mode.
  virtual void RunRecordDialog(int mode) = 0;
  virtual bool DeleteRecord() = 0;

  CListBox& List();
  CComboBox& Display();
  int DisplayCode();

 private:
  void FillList();
  // Sets the index's current position to the selected line; false (after
  // telling the user) when no line is selected.
  bool TakeSelected();

  const CONTACT_MANAGEMENT& m_Kind;
};

// Kind gives the dialog template IDD and the control ids kSelection, kList,
// kAddNew, kDeleteListed and kHelp; kManagement; Index() and Filter(), its
// kind's globals; FillDisplay, Name (a listed slot's line), RunRecord (the
// record dialog in a mode, with the selection's code), Delete, and
// kRecordChangesSelection when the record dialog may change the selection's
// entries, which are then filled again. Each kind's file instantiates it
// (contact_management_template.h).
template <class Kind>
class CManagementDlg : public CContactManagementDlg {
 public:
  enum { IDD = Kind::IDD };
  explicit CManagementDlg(CWnd* parent);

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
