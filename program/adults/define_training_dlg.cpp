/*
 * Edits the list of adult training courses. The list box is the working copy: OnInitDialog fills
 * it from UserList, adding, editing and removing change its lines alone, and OnOK writes them back
 * to UserList and the file. Each line holds name, code and expiry as one text, built by CourseLine
 * and taken apart by SplitCourseLine. m_changed records that the lines differ from the stored
 * list, which OnCancel checks before discarding them.
 */
#include "program/adults/define_training_dlg.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/adults/edit_training_course_dlg.h"
#include "program/adults/training_courses.h"
#include "program/advancement/award_definitions.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_NAME = 2104, IDC_CODE = 2105, IDC_EXPIRES = 1509, IDC_ADD = 1016, IDC_EDIT = 1017,
              IDC_REMOVE = 2412, IDC_LIST = 1962, IDC_HELP_TOPIC = 16000;
const int kTabStops[] = {140, 198};

CString SqueezeBlanks(CString text) {
  while (text.Find("  ") >= 0) text.Replace("  ", " ");
  return text;
}

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

BEGIN_MESSAGE_MAP(CDefineTrainingDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_EDIT, OnEdit)
  ON_LBN_DBLCLK(IDC_LIST, OnEdit)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDefineTrainingDlg::CDefineTrainingDlg(CWnd* parent) : CDialog(IDD, parent) {}

void DefineAdultTrainingFrom(CWnd* parent) {
  CDefineTrainingDlg dialog(parent);
  dialog.DoModal();
}

void DefineAdultTraining() { DefineAdultTrainingFrom(nullptr); }

CListBox& CDefineTrainingDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }
CComboBox& CDefineTrainingDlg::Expires() { return *static_cast<CComboBox*>(GetDlgItem(IDC_EXPIRES)); }

void CDefineTrainingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NAME, m_name);
  DDX_Text(pDX, IDC_CODE, m_code);
}

BOOL CDefineTrainingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  List().SetTabStops(2, kTabStops);
  static_cast<CEdit*>(GetDlgItem(IDC_NAME))->LimitText(kCourseNameChars);
  static_cast<CEdit*>(GetDlgItem(IDC_CODE))->LimitText(kCourseCodeChars);
  FillExpiryWords(Expires());
  Expires().SetCurSel(0);
  // Without the right to change adult data the list can still be viewed, but OK is disabled and
  // reads "Locked".
  if (!ConfirmDataChange(ACCESS_ADULTS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  FillCourseList();
  UpdateButtons();
  return TRUE;
}

void CDefineTrainingDlg::FillCourseList() {
  CListBox& list = List();
  list.ResetContent();
  for (int i = 0; i < TRAINING_COURSES; ++i) {
    // An empty name marks an unused slot, so line numbers need not match slot numbers.
    if (!UserList.TrainingName[i][0]) continue;
    list.AddString(CourseLine({FieldText(UserList.TrainingName[i]), FieldText(UserList.TrainingCode[i]),
                               ExpiryWord(UserList.TrainingYears[i])}));
  }
  list.SetCurSel(0);
}

void CDefineTrainingDlg::UpdateButtons() {
  const int count = List().GetCount();
  // Adding stops at TRAINING_COURSES lines, the number of slots OnOK can fill.
  GetDlgItem(IDC_ADD)->EnableWindow(count < TRAINING_COURSES);
  GetDlgItem(IDC_EDIT)->EnableWindow(count > 0);
  GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
}

// Compares the code with every line but the selected one, so the caller must set the selection
// first: none for a new course, the edited line for a change. On a duplicate the selection moves
// to the line that has the code.
bool CDefineTrainingDlg::IsDuplicateCode(const CString& code) {
  CListBox& list = List();
  const int selected = list.GetCurSel();
  for (int line = 0; line < list.GetCount(); ++line) {
    if (line == selected) continue;
    CString text;
    list.GetText(line, text);
    if (SplitCourseLine(text).code != code) continue;
    list.SetCurSel(line);
    Message("Duplicate Course Code.", "Info");
    return true;
  }
  return false;
}

void CDefineTrainingDlg::OnAdd() {
  if (!GetDlgItem(IDC_ADD)->IsWindowEnabled()) return;
  UpdateData(TRUE);
  CEdit& nameEdit = *static_cast<CEdit*>(GetDlgItem(IDC_NAME));
  if (MissingField("Training course", nameEdit, false) ||
      MissingField("Course Code", *static_cast<CEdit*>(GetDlgItem(IDC_CODE)), false))
    return;
  const CString name = SqueezeBlanks(Trimmed(m_name));
  const CString code = Trimmed(m_code);
  CListBox& list = List();
  // With no line selected, the duplicate check covers the whole list.
  list.SetCurSel(-1);
  if (IsDuplicateCode(code)) return;
  CString expires;
  Expires().GetLBText(Expires().GetCurSel(), expires);
  const int added = list.AddString(CourseLine({name, code, expires}));
  m_name.Empty();
  m_code.Empty();
  Expires().SetCurSel(0);
  nameEdit.SetFocus();
  m_changed = true;
  // Shows the emptied name and code, ready for the next course.
  UpdateData(FALSE);
  list.SetCurSel(added);
  UpdateButtons();
}

void CDefineTrainingDlg::OnEdit() {
  CListBox& list = List();
  const int line = list.GetCurSel();
  if (line < 0) return;
  CString text;
  list.GetText(line, text);
  const COURSE_LINE old = SplitCourseLine(text);
  CEditTrainingCourseDlg editor(old.name, old.code, old.expires, this);
  // A duplicate code opens the same editor again until the code is free or the user cancels. The
  // old line stays in the list until then.
  while (editor.DoModal() == IDOK) {
    const COURSE_LINE edited{Trimmed(editor.m_name), Trimmed(editor.m_code), editor.m_expires};
    list.SetCurSel(line);
    if (IsDuplicateCode(edited.code)) {
      // The check moved the selection to the duplicate; this returns it to the line being edited.
      list.SetCurSel(line);
      continue;
    }
    // A list box line cannot be changed in place, so the old one is deleted and the new text
    // added, possibly at another position.
    list.DeleteString(static_cast<UINT>(line));
    list.SetCurSel(list.AddString(CourseLine(edited)));
    m_changed = true;
    return;
  }
}

void CDefineTrainingDlg::OnRemove() {
  if (!DeleteLBString("Training Course", List())) return;
  m_changed = true;
  UpdateButtons();
}

void CDefineTrainingDlg::OnOK() {
  // A locked list is never written, however OK was reached.
  if (!ConfirmDataChange(ACCESS_ADULTS, false)) return;
  UpdateData(TRUE);
  // A course typed in but not yet added is added first, and the dialog stays open. OnAdd empties
  // both fields on success, so the next OK saves.
  if (!m_name.IsEmpty() && !m_code.IsEmpty() && GetDlgItem(IDC_ADD)->IsWindowEnabled()) {
    OnAdd();
    return;
  }
  // All slots are cleared first, or removed courses would survive: after going from five courses
  // to three, slots 3 and 4 would keep their old entries.
  std::memset(UserList.TrainingName, 0, sizeof UserList.TrainingName);
  std::memset(UserList.TrainingCode, 0, sizeof UserList.TrainingCode);
  std::memset(UserList.TrainingYears, 0, sizeof UserList.TrainingYears);
  CListBox& list = List();
  for (int line = 0; line < list.GetCount() && line < TRAINING_COURSES; ++line) {
    CString text;
    list.GetText(line, text);
    const COURSE_LINE course = SplitCourseLine(text);
    CopyText(UserList.TrainingName[line], course.name);
    CopyText(UserList.TrainingCode[line], course.code);
    UserList.TrainingYears[line] = ExpiryYears(course.expires);
  }
  // A failed write has told the user; the list stays open with its entries.
  if (!UserList.Write(CString())) return;
  EndDialog(IDOK);
}

void CDefineTrainingDlg::OnCancel() {
  if (m_changed && ConfirmDataChange(ACCESS_ADULTS, true)) {
    // Saves as OK does, so the dialog may stay open after a failed write or a course just added.
    OnOK();
    return;
  }
  // Reads the stored list again, since an OK whose write failed has already replaced the courses
  // in memory.
  UserList.Read(CString());
  EndDialog(IDCANCEL);
}

void CDefineTrainingDlg::OnHelp() { ViewHelp("08.01e"); }
