/*
 * Edits the attachment table through a list box, which holds the current state while the dialog is
 * open. FillList turns the table into lines, and CollectAttachments rebuilds the table from them.
 * Removing a file changes just the list, so the table lags behind until the next collect. Adding a
 * file changes the table before OK, so a caller must not take it back after Cancel.
 */
#include "program/communication/email_attachments_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "platform/path_text.h"
#include "program/records/record_text.h"

BEGIN_MESSAGE_MAP(CEmailAttachmentsDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CEmailAttachmentsDlg::CEmailAttachmentsDlg(CWnd* parent) : CDialog(IDD, parent) {}

CListBox& CEmailAttachmentsDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CEmailAttachmentsDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CEmailAttachmentsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  int stop = 200;
  List().SetTabStops(1, &stop);
  FillList();
  return TRUE;
}

void CEmailAttachmentsDlg::FillList() {
  List().ResetContent();
  for (int i = 0; i < m_Attachments.Count && i < kMaxAttachments; ++i) {
    const CString path = FieldText(m_Attachments.Path[i]);
    const CString shown = TextFromPath(path);
    // The full path follows the tab because CollectAttachments reads it back from the line.
    if (!path.IsEmpty()) List().AddString(GetFileName(shown) + "\t" + shown);
  }
  List().SetCurSel(0);
  UpdateButtons();
}

void CEmailAttachmentsDlg::UpdateButtons() {
  GetDlgItem(IDC_ADD)->EnableWindow(List().GetCount() < kMaxAttachments);
  GetDlgItem(IDC_REMOVE)->EnableWindow(List().GetCount() > 0);
}

void CEmailAttachmentsDlg::CollectAttachments() {
  m_Attachments = {};
  for (int line = 0; line < List().GetCount() && line < kMaxAttachments; ++line) {
    CString text;
    List().GetText(line, text);
    char fields[2][kAttachmentPathSize];
    // Field 0 is the file name and field 1 the full path, as FillList wrote them.
    ParseString(2, kAttachmentPathSize, text, fields, "\t", true);
    CopyText(m_Attachments.Path[m_Attachments.Count++], PathFromText(fields[1]));
  }
}

void CEmailAttachmentsDlg::OnAdd() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, nullptr, this);
  dialog.m_ofn.lpstrTitle = "Select Attachment";
  if (dialog.DoModal() != IDOK) return;
  // Collecting first matters: FillList rebuilds the list from the table, so files removed earlier
  // would otherwise reappear.
  CollectAttachments();
  // With 20 files Count would index past the end of Path.
  if (m_Attachments.Count >= kMaxAttachments) return;
  CopyText(m_Attachments.Path[m_Attachments.Count++], dialog.GetPathName());
  FillList();
  m_bChanged = true;
}

void CEmailAttachmentsDlg::OnRemove() {
  if (!DeleteLBString("Attachment", List())) return;
  m_bChanged = true;
  UpdateButtons();
}

void CEmailAttachmentsDlg::OnOK() {
  CollectAttachments();
  EndDialog(IDOK);
}

void CEmailAttachmentsDlg::OnCancel() {
  if (m_bChanged && SaveChanges("Save changes?", "Data Changed")) {
    // Yes takes the same way out as OK, so the list is collected before closing.
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CEmailAttachmentsDlg::OnHelp() { ViewHelp("03.05"); }
