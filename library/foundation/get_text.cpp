/*
 * Asks for one line of text of limited length. The GetText functions run the dialog and change the
 * caller's value only after OK.
 */
#include "library/foundation/get_text.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/window_layout.h"

namespace {

// The edit box grows by this many pixels for every character it allows.
constexpr int kPixelsPerCharacter = 6;

}  // namespace

CGetText::CGetText(CString text, int maxLength, CString caption, CString prompt, bool password, CWnd* parent)
    : CDialog(IDD, parent),
      m_text(text),
      m_maxLength(maxLength),
      m_caption(caption),
      m_prompt(prompt),
      m_password(password) {}

void CGetText::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_TEXT, m_text);
  DDV_MaxChars(pDX, m_text, m_maxLength);
}

BOOL CGetText::OnInitDialog() {
  CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_TEXT));
  // A limit of 30 characters adds 180 pixels to the width.
  ResizeControl(edit, kPixelsPerCharacter * m_maxLength, 0, true, false);
  SetWindowText(m_caption);
  SetDlgItemText(IDC_PROMPT, m_prompt);
  edit->LimitText(m_maxLength);
  if (m_password) edit->SetPasswordChar('*');
  // The base class comes last because it moves m_text into the edit box, which by then has its
  // width, limit and password character.
  CDialog::OnInitDialog();
  return TRUE;
}

void CGetText::OnOK() {
  if (MissingField("Field", *static_cast<CEdit*>(GetDlgItem(IDC_TEXT)), false)) return;
  // A failed exchange, such as text over the limit, keeps the dialog open.
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

bool GetText(CString& text, int maxLength, CString caption, CString prompt, bool password) {
  CGetText dlg(text, maxLength, caption, prompt, password, nullptr);
  if (dlg.DoModal() != IDOK) return false;
  text = dlg.m_text;
  return true;
}

bool GetText(char* text, int maxLength, CString caption, CString prompt, bool password) {
  CString value = text;
  if (!GetText(value, maxLength, caption, prompt, password)) return false;
  // strncpy writes no terminator when the text fills all maxLength characters, so the next line
  // sets one.
  std::strncpy(text, value, static_cast<size_t>(maxLength));
  text[maxLength] = '\0';
  return true;
}
