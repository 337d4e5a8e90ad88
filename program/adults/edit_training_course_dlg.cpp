/*
 * Edits one training course in a modal dialog and hands the result back through the public m_name,
 * m_code and m_expires. The constructor fills them, OnInitDialog shows them, and OnOK leaves the
 * entered values there for the caller to read after IDOK. Storing the course is left to the
 * caller.
 */
#include "program/adults/edit_training_course_dlg.h"

#include "library/foundation/messages.h"
#include "program/adults/training_courses.h"

namespace {

constexpr int IDC_NAME = 2104, IDC_CODE = 2105, IDC_EXPIRES = 1509;

}  // namespace

BEGIN_MESSAGE_MAP(CEditTrainingCourseDlg, CDialog)
  ON_EN_CHANGE(IDC_NAME, OnFieldChanged)
  ON_EN_CHANGE(IDC_CODE, OnFieldChanged)
  ON_CBN_SELCHANGE(IDC_EXPIRES, OnFieldChanged)
END_MESSAGE_MAP()

CEditTrainingCourseDlg::CEditTrainingCourseDlg(const CString& name, const CString& code, const CString& expires,
                                               CWnd* parent)
    : CDialog(IDD, parent), m_name(name), m_code(code), m_expires(expires) {}

CComboBox& CEditTrainingCourseDlg::Expires() { return *static_cast<CComboBox*>(GetDlgItem(IDC_EXPIRES)); }

void CEditTrainingCourseDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NAME, m_name);
  DDX_Text(pDX, IDC_CODE, m_code);
}

BOOL CEditTrainingCourseDlg::OnInitDialog() {
  // Filling the edit fields sends EN_CHANGE, which OnFieldChanged must not take for an edit.
  m_showing = true;
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_NAME))->LimitText(kCourseNameChars);
  static_cast<CEdit*>(GetDlgItem(IDC_CODE))->LimitText(kCourseCodeChars);
  FillExpiryWords(Expires());
  // FindString matches by prefix and returns a negative number when nothing fits; the first entry
  // is then selected.
  const int found = Expires().FindString(-1, m_expires);
  Expires().SetCurSel(found < 0 ? 0 : found);
  m_showing = false;
  m_changed = false;
  return TRUE;
}

void CEditTrainingCourseDlg::OnFieldChanged() {
  if (!m_showing) m_changed = true;
}

void CEditTrainingCourseDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (MissingField("Training course", *static_cast<CEdit*>(GetDlgItem(IDC_NAME)), false) ||
      MissingField("Course Code", *static_cast<CEdit*>(GetDlgItem(IDC_CODE)), false))
    return;
  // The expiry word has no DDX entry, so it is read here, after the checks have passed.
  Expires().GetLBText(Expires().GetCurSel(), m_expires);
  EndDialog(IDOK);
}

void CEditTrainingCourseDlg::OnCancel() {
  // When OnOK's checks fail, the dialog stays open.
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}
