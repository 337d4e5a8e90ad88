// "Email Attachment(s)": edits the list of files sent with a message. The
// caller fills the table before running it and takes it back after OK.
#pragma once
#include "platform/afxwin.h"

constexpr int kMaxAttachments = 20;
constexpr int kAttachmentPathSize = 260;

struct MAIL_ATTACHMENTS {
  char Path[kMaxAttachments][kAttachmentPathSize];
  int Count;
};

class CEmailAttachmentsDlg : public CDialog {
 public:
  enum { IDD = 187 };
  static constexpr int IDC_LIST = 1962, IDC_ADD = 1016, IDC_REMOVE = 2412;

  explicit CEmailAttachmentsDlg(CWnd* parent);

  MAIL_ATTACHMENTS m_Attachments{};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  void FillList();
  void CollectAttachments();
  void UpdateButtons();

  bool m_bChanged = false;
};
