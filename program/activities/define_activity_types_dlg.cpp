/*
 * Edits the table of activity types: name, amount label, minimum percent, credit flag and colour
 * for each row. LoadRows copies UserList into member arrays, and the row edits stay there until
 * OnOK. UpdateRows keeps each row's other fields in step with its name, while m_filling marks
 * changes the code makes itself so that the handlers ignore them. OnOK validates, then applies
 * renames, removals and the new values in that order, because the first two compare the edited
 * names with those still stored in UserList. Only then are the records written.
 */
#include "program/activities/define_activity_types_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "platform/commdlg.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

// The controls of one type row; the rows' ids run in blocks, not in row order.
struct TYPE_ROW {
  int name, unit, percent, credit, color;
};

// A run of rows whose ids rise by one per row, so only the first row's ids are stored.
struct ROW_BLOCK {
  int first, last;
  TYPE_ROW ids;  // of the block's first row
};

constexpr ROW_BLOCK kBlocks[] = {
    {0, 0, {3270, 1115, 2251, 3321, 2939}},    {1, 1, {3271, 1116, 2252, 3322, 2940}},
    {2, 2, {3282, 1127, 2263, 3333, 2951}},    {3, 9, {3287, 1132, 2268, 3338, 2958}},
    {10, 19, {3272, 1117, 2253, 3323, 2941}},  {20, 23, {3283, 1128, 2264, 3334, 2952}},
};

// Row 12 falls in the block 10 to 19 at offset 2, so its name is 3274 and its unit 1119. A row
// outside the blocks gets ids of 0.
TYPE_ROW Row(int row) {
  for (const ROW_BLOCK& block : kBlocks)
    if (row >= block.first && row <= block.last) {
      const int d = row - block.first;
      return {block.ids.name + d, block.ids.unit + d, block.ids.percent + d, block.ids.credit + d,
              block.ids.color + d};
    }
  return {};
}

// The row whose field of the given kind has the id; -1 for none.
int RowOf(int id, int TYPE_ROW::*field) {
  for (int row = 0; row < ACTIVITY_TYPES; ++row)
    if (Row(row).*field == id) return row;
  return -1;
}

// The first rows, whose name fields and colour boxes UpdateRows neither enables nor hides.
constexpr int kFixedRows = 3;
constexpr int IDC_HELP_TOPIC = 16000;

bool Blank(const CString& text) { return RemoveChars(text, " ", " ").IsEmpty(); }

}  // namespace

BEGIN_MESSAGE_MAP(CDefineActivityTypesDlg, CDialog)
  ON_WM_PAINT()
  ON_CONTROL_RANGE(EN_CHANGE, 3270, 3293, OnNameChanged)
  ON_CONTROL_RANGE(EN_CHANGE, 1115, 1138, OnEdited)
  ON_CONTROL_RANGE(EN_CHANGE, 2251, 2274, OnEdited)
  ON_CONTROL_RANGE(BN_CLICKED, 3321, 3344, OnEdited)
  ON_CONTROL_RANGE(STN_CLICKED, 2939, 2964, OnColorBox)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDefineActivityTypesDlg::CDefineActivityTypesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void DefineActivityTypes() {
  CDefineActivityTypesDlg dialog(nullptr);
  dialog.DoModal();
}

void CDefineActivityTypesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    const TYPE_ROW ids = Row(row);
    DDX_Text(pDX, ids.name, m_name[row]);
    // Each length check directly follows its field's exchange, because DDV works on the control
    // exchanged last.
    DDV_MaxChars(pDX, m_name[row], 9);
    DDX_Text(pDX, ids.unit, m_unit[row]);
    DDV_MaxChars(pDX, m_unit[row], 7);
    DDX_Check(pDX, ids.credit, m_credit[row]);
    DDX_EditBox(pDX, m_percentBox[row], m_percent[row]);
  }
}

BOOL CDefineActivityTypesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int row = 0; row < ACTIVITY_TYPES; ++row)
    m_percentBox[row].SubclassEdit(Row(row).percent, this, CEditBox::kNumber, 0, 100, 0, "", "%");
  // The order matters: UpdateRows starts by reading the controls, so the loaded values must be
  // shown first or blanks would replace them.
  LoadRows();
  UpdateData(FALSE);
  UpdateRows();
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  m_filling = false;
  return TRUE;
}

void CDefineActivityTypesDlg::LoadRows() {
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    m_color[row] = static_cast<COLORREF>(UserList.ActivityColor[row]);
    m_name[row] = FieldText(UserList.ActivityType[row]);
    m_unit[row] = FieldText(UserList.ActivityUnit[row]);
    m_credit[row] = UserList.ActivityCredit[row] ? 1 : 0;
    m_percent[row] = UserList.ActivityMinPercent[row];
  }
}

bool CDefineActivityTypesDlg::Named(int row) const { return !Blank(m_name[row]); }

// Only the fields that follow from the names are written back, so the name
// being typed keeps its caret.
void CDefineActivityTypesDlg::UpdateRows() {
  // Setting a field's text raises EN_CHANGE at once; the flag keeps that from calling back into
  // this method or marking the dialog changed. Its former value is restored at the end, so a call
  // during start-up does not clear it early.
  const bool filling = m_filling;
  m_filling = true;
  UpdateData(TRUE);
  bool emptyRowSeen = false;
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    const TYPE_ROW ids = Row(row);
    const bool named = Named(row);
    if (!named) {
      if (!m_unit[row].IsEmpty()) SetDlgItemText(ids.unit, "");
      if (m_credit[row]) CheckDlgButton(ids.credit, 0);
      if (m_percent[row] || m_percentBox[row].GetWindowTextLength() == 0) m_percentBox[row].SetData(0);
      m_unit[row].Empty();
      m_credit[row] = m_percent[row] = 0;
      m_color[row] = 0;
    } else if (m_unit[row].IsEmpty()) {
      m_unit[row] = "Amount";
      SetDlgItemText(ids.unit, m_unit[row]);
    }
    if (row < kFixedRows) continue;
    GetDlgItem(ids.color)->ShowWindow(named ? SW_SHOW : SW_HIDE);
    for (int id : {ids.unit, ids.credit, ids.percent}) GetDlgItem(id)->EnableWindow(named);
    // Types are entered one row after another.
    GetDlgItem(ids.name)->EnableWindow(named || !emptyRowSeen);
    // Of the empty rows after the fixed ones, only the first stays open: with rows 3 and 4 named
    // and the rest blank, row 5 can be typed in and row 6 cannot.
    if (!named) emptyRowSeen = true;
  }
  m_filling = filling;
  // The colour boxes are drawn by OnPaint, so changed colours and visibility need a repaint.
  Invalidate();
}

bool CDefineActivityTypesDlg::ValidateRows() {
  UpdateData(TRUE);
  m_filling = true;
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    const CString trimmed = RemoveChars(m_name[row], " ", " ");
    if (trimmed != m_name[row]) SetDlgItemText(Row(row).name, trimmed);
    m_name[row] = trimmed;
  }
  m_filling = false;
  for (int row = 0; row < ACTIVITY_TYPES; ++row)
    if (!m_percentBox[row].Valid("Percent", false)) return false;
  // Each later row is compared with the rows before it, the fixed ones included; the fixed rows
  // are not compared among themselves. Blank names may repeat.
  for (int row = kFixedRows; row < ACTIVITY_TYPES; ++row) {
    if (m_name[row].IsEmpty()) continue;
    for (int earlier = 0; earlier < row; ++earlier)
      if (SameText(m_name[earlier], m_name[row])) {
        Message("Duplicate activity type. You cannot define the same type more than once.", "Info");
        GotoDlgCtrl(GetDlgItem(Row(row).name));
        return false;
      }
  }
  return true;
}

void CDefineActivityTypesDlg::ApplyRenames(bool& activitiesChanged) {
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    const CString stored = FieldText(UserList.ActivityType[row]);
    if (stored.IsEmpty() || m_name[row].IsEmpty() || stored == m_name[row]) continue;
    CString question;
    question.Format(
        "You have edited an existing activity type (%s -> %s).\n\nWould you like to rename all of the existing "
        "activities of the old type to reflect the new one?",
        stored.GetString(), m_name[row].GetString());
    if (YesNo(question, "Rename Activities", true)) {
      CWaitCursor wait;
      // Changes the records in memory only; OnOK writes them when activitiesChanged is set.
      for (auto& type : Activity.Type)
        if (stored == type) CopyText(type, m_name[row]);
      ActivityTotals.RenameCategory(stored, m_name[row]);
      UserList.RenameActivityType(stored, m_name[row]);
      activitiesChanged = true;
    } else {
      // Declining drops the old type with its totals, while the activities keep the old name. OnOK
      // then adds the new name as a type of its own.
      ActivityTotals.RemoveCategory(stored);
      UserList.RemoveActivityType(stored);
    }
  }
}

void CDefineActivityTypesDlg::ApplyRemovals() {
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    const CString stored = FieldText(UserList.ActivityType[row]);
    if (stored.IsEmpty() || !m_name[row].IsEmpty()) continue;
    ActivityTotals.RemoveCategory(stored);
    UserList.RemoveActivityType(stored);
  }
}

void CDefineActivityTypesDlg::OnOK() {
  // A locked list is never written, however OK was reached.
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) return;
  UpdateRows();
  if (!ValidateRows()) return;
  bool activitiesChanged = false;
  ApplyRenames(activitiesChanged);
  ApplyRemovals();
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    // The totals are labelled by the index AddActivityType returns, which need not be the row; a
    // negative one is skipped.
    const int index = UserList.AddActivityType(m_name[row], m_unit[row], static_cast<int>(m_color[row]),
                                               m_percent[row], m_credit[row]);
    if (index >= 0) ActivityTotals.SetCategory(index, m_name[row]);
  }
  // A failed write has told the user; the dialog stays open.
  if (activitiesChanged && !Activity.Write()) return;
  if (!UserList.Write() || !ActivityTotals.Write()) return;
  EndDialog(IDOK);
}

void CDefineActivityTypesDlg::OnCancel() {
  if (m_changed) {
    // Saving from here goes through OnOK, which can refuse and leave the dialog open.
    if (ConfirmDataChange(ACCESS_ACTIVITIES, true)) {
      OnOK();
      return;
    }
    // Discards what reached UserList without being written, such as custom colours from the colour
    // dialog.
    UserList.Read();
  }
  EndDialog(IDCANCEL);
}

void CDefineActivityTypesDlg::OnNameChanged(UINT) {
  if (m_filling) return;
  m_changed = true;
  UpdateRows();
}

void CDefineActivityTypesDlg::OnEdited(UINT) {
  if (!m_filling) m_changed = true;
}

void CDefineActivityTypesDlg::OnColorBox(UINT id) {
  const int row = RowOf(static_cast<int>(id), &TYPE_ROW::color);
  // The message range also covers 2956 and 2957, which belong to no row.
  if (row < 0) return;
  CColorDialog dialog(m_color[row], CC_FULLOPEN | CC_ANYCOLOR, this);
  dialog.m_cc.lpCustColors = UserList.CustomColors;
  if (dialog.DoModal() != IDOK) return;
  m_color[row] = dialog.GetColor();
  m_changed = true;
  Invalidate();
}

void CDefineActivityTypesDlg::OnPaint() {
  CPaintDC dc(this);
  for (int row = 0; row < ACTIVITY_TYPES; ++row) {
    CWnd* box = GetDlgItem(Row(row).color);
    if (!box->IsWindowVisible()) continue;
    CRect rect;
    box->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while the painting uses the dialog's own.
    ScreenToClient(&rect);
    CBrush brush(m_color[row]);
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(&rect);
    // The brush must be out of the device context before it is destroyed at the end of the pass.
    dc.SelectObject(old);
  }
}

void CDefineActivityTypesDlg::OnHelp() { ViewHelp("07.04"); }
