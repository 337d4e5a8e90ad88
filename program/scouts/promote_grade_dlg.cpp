/*
 * Raises the school grade of the scouts in the index by one. OnOK walks the index, reads each
 * record into the global ScoutData, changes the grade and writes the record before reading the
 * next, so the loop must not leave a changed record unwritten when it moves on.
 */
#include "program/scouts/promote_grade_dlg.h"

#include "library/foundation/messages.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int IDC_TEXT = 3070;
constexpr int kLastGrade = 12;
constexpr int kSuccessStep = 75;

// The grade's leading digits as a number, 0 without any.
int GradeNumber(const char* grade, size_t size) {
  int number = 0;
  // Stops at the first other character or at the end of the field, so a field filled to its last
  // byte is not read past: "5th" gives 5, "K" gives 0.
  for (size_t i = 0; i < size && grade[i] >= '0' && grade[i] <= '9'; ++i) number = number * 10 + (grade[i] - '0');
  return number;
}

}  // namespace

CPromoteGradeDlg::CPromoteGradeDlg(CWnd* parent) : CDialog(IDD, parent) {}

void PromoteGrade() {
  if (!CommandAllowed(false, true, false)) return;
  CPromoteGradeDlg dialog(nullptr);
  dialog.DoModal();
}

void CPromoteGradeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TEXT, m_text);
}

BOOL CPromoteGradeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_text =
      "This option is designed to be run at the end of the school year. It promotes all the scouts in your unit one "
      "grade so that you don't have to retrieve each scout and promote them manually.\n\nOnly those scouts who have "
      "a 'grade' entered in their personal data will be affected.";
  UpdateData(FALSE);
  if (!ConfirmDataChange(ACCESS_SCOUTS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

// "Promote": the dialog stays open, so pressing it again promotes again.
void CPromoteGradeDlg::OnOK() {
  // Disabling the button does not by itself keep OnOK from being called, so the right is checked
  // again.
  if (!ConfirmDataChange(ACCESS_SCOUTS, false)) return;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // A failed read or write has told the user and marked the data damaged.
    if (!ScoutData.Read(slot)) return;
    if (ScoutData.Grade[0] == '\0') continue;
    const int grade = GradeNumber(ScoutData.Grade, sizeof ScoutData.Grade);
    // Grade 12 and above stay as they are; "9" becomes "10", and a text without leading digits
    // counts as 0 and becomes "1".
    if (grade < kLastGrade) {
      CString next;
      next.Format("%d", grade + 1);
      CopyText(ScoutData.Grade, next);
    }
    if (!ScoutData.Write(slot)) return;
  }
  Success("Grade promotion complete", "Info", kSuccessStep);
}
