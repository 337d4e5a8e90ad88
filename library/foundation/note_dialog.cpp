#include "library/foundation/note_dialog.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

// Space left between the check box and the dialog's bottom edge, in pixels.
constexpr int kBelowCheckBox = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CNote, CDialog)
  ON_BN_CLICKED(IDC_DISPLAY_OPTION, OnDisplayOption)
END_MESSAGE_MAP()

CNote::CNote(CString caption, CString path, bool showOption, CWnd* parent)
    : CDialog(IDD, parent), m_Caption(caption), m_Path(path), m_ShowOption(showOption) {}

BOOL CNote::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_Caption);
  // A note is a page of text: a larger file is not read.
  constexpr int64_t kLargestNote = 16 << 20;
  if (!OutsideFileFits(m_Path, kLargestNote, "a note", "Info")) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (!ReadNote()) {
    CString text;
    text.Format("Unable to read file: %s", m_Path);
    Message(text, "Info");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_TEXT));
  edit->LimitText(0);
  edit->SetWindowText(m_Text);
  if (m_ShowOption) PostMessage(WM_COMMAND, MAKELONG(IDC_DISPLAY_OPTION, BN_CLICKED));
  // The note is read from its start, nothing selected.
  edit->SetFocus();
  edit->SetSel(0, 0);
  return FALSE;
}

// Reads the file as text; every line end (LF or CR LF) becomes CR LF for the
// edit box.
bool CNote::ReadNote() {
  std::string bytes;
  if (!ReadWholeFile(m_Path, bytes, SIZE_MAX)) return false;
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (bytes[i] == '\n') text += '\r';
    text += bytes[i];
  }
  m_Text = CString(text);
  return true;
}

void CNote::OnDisplayOption() {
  CWnd* box = GetDlgItem(IDC_DONT_DISPLAY);
  box->ShowWindow(SW_SHOW);
  CRect check;
  box->GetWindowRect(&check);
  CRect dialog;
  GetWindowRect(&dialog);
  MoveWindow(dialog.left, dialog.top, dialog.Width(), check.bottom + kBelowCheckBox - dialog.top);
}

void CNote::OnOK() {
  m_DontDisplay = static_cast<int>(IsDlgButtonChecked(IDC_DONT_DISPLAY));
  EndDialog(IDOK);
}

void CNote::OnCancel() {
  m_DontDisplay = static_cast<int>(IsDlgButtonChecked(IDC_DONT_DISPLAY));
  EndDialog(IDCANCEL);
}
