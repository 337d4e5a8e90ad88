/*
 * Edits five return-address lines and the envelope size on working copies, which reach the
 * caller's strings and the preferences only through OnOK. Size edits are noted, so that Cancel can
 * offer to save them.
 */
#include "program/reports/general/envelope_settings_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/reporting/page_choices.h"
#include "program/records/preferences.h"

namespace {

constexpr UINT IDC_WIDTH = 3358, IDC_HEIGHT = 1750;
// The five line boxes have consecutive ids, 1020 to 1024, which the loops count through.
constexpr int IDC_LINE1 = 1020, IDC_HELP_BUTTON = 16000;
constexpr int kLineChars = 35;

}  // namespace

BEGIN_MESSAGE_MAP(CEnvelopeSettingsDlg, CDialog)
  ON_EN_CHANGE(IDC_WIDTH, OnSizeChange)
  ON_EN_CHANGE(IDC_HEIGHT, OnSizeChange)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CEnvelopeSettingsDlg::CEnvelopeSettingsDlg(CString* line1, CString* line2, CString* line3, CString* line4,
                                           CString* line5, CWnd* parent)
    : CDialog(IDD, parent), m_lines{line1, line2, line3, line4, line5} {
  // The caller's strings are read here and written in OnOK, so the five pointers must be valid and
  // outlive the dialog.
  for (int i = 0; i < 5; ++i) m_typed[i] = *m_lines[i];
}

void CEnvelopeSettingsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 5; ++i) {
    DDX_Text(pDX, IDC_LINE1 + i, m_typed[i]);
    DDV_MaxChars(pDX, m_typed[i], kLineChars);
  }
  DDX_EditBox(pDX, m_widthBox, m_width);
  DDX_EditBox(pDX, m_heightBox, m_height);
}

BOOL CEnvelopeSettingsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  AttachInchBoxes(this, {{&m_widthBox, IDC_WIDTH, 1100}, {&m_heightBox, IDC_HEIGHT, 850}});
  for (int i = 0; i < 5; ++i) static_cast<CEdit*>(GetDlgItem(IDC_LINE1 + i))->LimitText(kLineChars);
  m_width = Preferences.PageSettings.EnvelopeWidth;
  m_height = Preferences.PageSettings.EnvelopeHeight;
  // Filling the boxes raises the same change message as typing; the flag keeps OnSizeChange from
  // taking it for an edit.
  m_showing = true;
  UpdateData(FALSE);
  m_showing = false;
  return TRUE;
}

void CEnvelopeSettingsDlg::OnSizeChange() {
  if (!m_showing) m_changed = true;
}

void CEnvelopeSettingsDlg::OnOK() {
  // If an entry is refused, the dialog stays open and nothing has been written.
  if (!UpdateData(TRUE)) return;
  Preferences.PageSettings.EnvelopeWidth = m_width;
  Preferences.PageSettings.EnvelopeHeight = m_height;
  for (int i = 0; i < 5; ++i) *m_lines[i] = m_typed[i];
  EndDialog(IDOK);
}

void CEnvelopeSettingsDlg::OnCancel() {
  // Saving goes through OnOK, so a refused entry also keeps the dialog open here.
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CEnvelopeSettingsDlg::OnHelp() { ViewHelp("12.06"); }
