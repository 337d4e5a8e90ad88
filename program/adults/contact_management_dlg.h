// The base of the counselor and contact management dialogs: the records of a
// chosen selection in a list, and the buttons that add, open or delete one.
// Each dialog gives its ids and texts and its kind's index, selection and
// record dialog.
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
