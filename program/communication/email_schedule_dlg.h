// "Email Schedule Management": the messages waiting in the scheduled-mail
// database of the mail folder; adds, edits and deletes them and starts the
// outside sender when closed.
#pragma once
#include "library/services/mail_database.h"
#include "platform/afxwin.h"

// The one in-memory copy of the index and of a data record, shared with the
// Send Email dialog.
extern CEmailIndex EmailIndex;
extern CEmailData EmailData;

class CEmailScheduleDlg : public CDialog {
 public:
  enum { IDD = 3500 };
  static constexpr int IDC_LIST = 1962, IDC_ADD_NEW = 1016, IDC_DELETE = 1497;

  explicit CEmailScheduleDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // The Edit button (and Enter).
  void OnOK() override;
  // The Close button (and Esc).
  void OnCancel() override;

  afx_msg void OnAddNew();
  afx_msg void OnDelete();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  void FillList();
  void UpdateButtons();
  bool SelectedPosition();
  void EditMessage(int mode);
};

// The folder of the scheduled-mail database (preferences).
CString MailFolder();
// The mail folder of the preferences, made to hold the database: an empty
// one becomes the default folder under the data folder, where the files are
// made when missing; another folder without them is made to hold them or
// exchanged for one that does, as the user says. False when the user
// cancelled or the files could not be made.
bool LocateMailFolder();
// File > Schedule Email Messages (Shift held: offers new empty files first).
void ScheduleEmailMessages();
// The activity dialog's e-mail reminder, once its guard has passed.
void OpenEmailReminder(CWnd* parent);
