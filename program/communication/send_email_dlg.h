// "Send Email": the user picks recipients from the unit's records (or types
// an address) into a To and a CC list, writes the message and sends it now,
// through direct SMTP or the desktop's mail program, or stores it for the
// scheduled-mail sender (schedule modes 1 new, 2 edit the current one of
// EmailIndex). In per-member mode each To entry carries its own report file.
#pragma once
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"
#include "program/communication/email_attachments_dlg.h"

// Recipient codes of the list entries; RECIPIENT_TYPED is an address of no
// member (typed, or loaded from a stored message or a report's addressees).
constexpr int RECIPIENT_TYPED = -1, RECIPIENT_ADULT = 1000, RECIPIENT_POC = 2000, RECIPIENT_MBC = 4000,
              RECIPIENT_PARENT1 = 15000, RECIPIENT_PARENT2 = 25000, RECIPIENT_ALTERNATE = 35000;
// The recipient group file: one byte per member, 1 when in the group.
constexpr int kGroupBytes = 4500, kGroupScouts = 500, kGroupFamily = 750, kGroupMBCs = 1500, kGroupPOCs = 2000;

class CSendEmailDlg : public CDialog {
 public:
  enum { IDD = 341 };
  static constexpr int IDC_SOURCE = 1508, IDC_MEMBERS = 1962, IDC_OTHER = 2161, IDC_TO_BUTTON = 3236,
                       IDC_CC_BUTTON = 1267, IDC_REMOVE = 2412, IDC_TO = 3237, IDC_CC = 1268, IDC_SAVE_GROUP = 2549,
                       IDC_DELETE_GROUP = 1497, IDC_USE_CC = 1242, IDC_USE_BCC = 1243, IDC_ATTACHMENTS = 1159,
                       IDC_OPTIONS = 2156, IDC_SUBJECT = 3192, IDC_BODY = 1204, IDC_DISPLAY_FIRST = 1574,
                       IDC_ELIMINATE = 1288, IDC_DATE = 1456, IDC_TIME = 3225, IDC_DATE_LABEL = 2974,
                       IDC_TIME_LABEL = 3123, IDC_CC_LABEL = 3512, IDC_NOTE_LABEL = 3001, IDC_NOTE = 3002;

  CSendEmailDlg(int individual, bool adultFilterPreset, int scheduleMode, CWnd* parent);

  // Appends folder/file (the file alone for no folder) when it exists and
  // fewer than 20 are attached.
  void AddAttachment(CString folder, CString file);

  CString m_Subject;
  CString m_Body;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnSourceChange();
  afx_msg void OnMemberChange();
  afx_msg void OnOtherChange();
  afx_msg void OnAddTo();
  afx_msg void OnAddCC();
  afx_msg void OnRemoveRecipient();
  afx_msg void OnToChange();
  afx_msg void OnCCChange();
  afx_msg void OnSaveRecipientGroup();
  afx_msg void OnDeleteRecipientGroup();
  afx_msg void OnCopyKind();
  afx_msg void OnAttachments();
  afx_msg void OnEmailOptions();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Sources();
  CListBox& List(int id);
  int SourceCode();
  void FillSourceList();
  void ListMembers(int kind);
  void SetToolTip(int id, const CString& text);
  void ListParents();
  void ListGroup(const unsigned char* group);
  bool ReadGroup(unsigned char* group);
  bool BuildMemberGroup(unsigned char* group);
  void AddEntry(CListBox& list, const CString& text, int code);
  void AddRecipients(int listId);
  void MarkGroupMembers(CListBox& list, unsigned char* group);
  void LoadReportAddressees();
  void ShowAttachments();
  void UpdateRecipientControls();
  void ApplySignature(const CString& previous);
  void SetupScheduledMessage();
  std::vector<CString> Entries(int listId);

  // Sending (send_email_sending.cpp).
  bool SendSMTPMail();
  bool SendMAPIMail();
  bool StoreScheduledMessage();
  CString CommonAttachments() const;

  int m_Individual;
  bool m_AdultFilterPreset;
  int m_ScheduleMode;
  CString m_Other;
  int m_DisplayFirst = 0;
  int m_UseBCC = 0;
  int m_Eliminate = 0;
  CString m_SendDate;
  CString m_SendTime;
  CDate8 m_DateBox;
  CEditBox m_TimeBox{CEditBox::kTime};
  MAIL_ATTACHMENTS m_Attachments{};
  CString m_GroupName = "New Group";
  int m_MessagesSent = 0;
  CToolTipCtrl m_ToolTip;
};

// The roads to the dialog: File > Send Email Message, the viewer's saved
// files, and the adults a training report listed (the adult filter passes
// exactly them).
void SendEmailMessage();
void MailReportFiles(bool individual, const CString& title);
void MailFilteredAdults(const CString& subject, CWnd* parent);
