/*
 * Lets the user line up the columns of a delimited text file with the fields of one record area
 * and then runs the import. Each row of the two field lists carries its field number as item data,
 * and the order of the rows in "Fields to Import" is the column order handed to the importer.
 * Changing the area rebuilds both lists through LoadFieldLists, and each edit ends in
 * UpdateButtons, which sets the controls to match. OnOK imports one file and may be used again;
 * m_advancement gathers across those imports what OnCancel checks at the end.
 */
#include "program/exchange/import_data_dlg.h"

#include <algorithm>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/export_formats.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/field_list_moves.h"
#include "program/exchange/import_lines.h"
#include "program/records/command_guards.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kFieldTabStop = 200;
// Rows one and two of a new-record area are its key fields.
constexpr int kKeyRows = 2;
constexpr const char* kNoFields = "No fields selected for import.";

struct IMPORT_AREA {
  int area;
  const char* name;
  int keys[kKeyRows];  // zero for the award areas, which take their whole layout
  // False leaves the area out of the list when FileSet is 2.
  bool inArchive;
};

constexpr IMPORT_AREA kAreas[] = {
    {IMPORT_ACTIVITIES, "Activities", {1, 7}, false},
    {IMPORT_ADULTS, "Adult Data", {1, 2}, true},
    {IMPORT_ADULT_AWARDS, "Adult Special Awards", {}, true},
    {IMPORT_ADULT_TRAINING, "Adult Training", {}, true},
    {IMPORT_SCOUTS, "Scout Data", {1, 2}, true},
    {IMPORT_SCOUT_AWARDS, "Scout Special Awards", {}, true},
    {IMPORT_SCOUT_TRAINING, "Scout Training", {}, true},
    {IMPORT_RANK_ADVANCEMENT, "Scout Rank Advancement", {}, true},
    {IMPORT_MERIT_BADGES, "Scout Merit Badges", {}, true},
    {IMPORT_VARSITY, "Scout Varsity Awards", {}, true},
    {IMPORT_VENTURING, "Scout Venturing Awards", {}, true},
    {IMPORT_SEA_SCOUT, "Scout SeaScout Awards", {}, true},
    {IMPORT_DUTY_TO_GOD, "Duty To God", {}, true},
    {IMPORT_MBCS, "MBC Data", {1, 2}, false},
    {IMPORT_POCS, "POC Data", {1, 3}, false},
};

// An area number that is not in the table gets the first entry, so the returned reference is valid
// for any input.
const IMPORT_AREA& AreaOf(int area) {
  for (const IMPORT_AREA& a : kAreas)
    if (a.area == area) return a;
  return kAreas[0];
}

// GetSel answers -1 for a row that does not exist; comparing with 0 keeps that from counting as
// selected.
bool Selected(CListBox& list, int i) { return list.GetSel(i) > 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CImportDataDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_AREA, OnAreaChanged)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_AVAILABLE, OnAdd)
  ON_BN_CLICKED(IDC_ADD_ALL, OnAddAll)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_LBN_DBLCLK(IDC_IMPORT_FIELDS, OnRemove)
  ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
  ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
  ON_BN_CLICKED(IDC_VIEW, OnViewImportFormat)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CImportDataDlg::CImportDataDlg(CWnd* parent) : CDialog(IDD, parent) {}

// The exchange goes both ways for all five members at once. A method that ends in
// UpdateData(FALSE) must therefore have called UpdateData(TRUE) first, or it puts old values over
// what the user has just chosen.
void CImportDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, IDC_FORMAT, m_format);
  DDX_Text(pDX, IDC_NOTE, m_note);
  DDX_Text(pDX, IDC_HINT, m_hint);
  DDX_Check(pDX, IDC_REPLACE, m_replace);
  DDX_Text(pDX, IDC_COUNT, m_count);
}

BOOL CImportDataDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CComboBox& format = Combo(IDC_FORMAT);
  format.AddString("Comma delimited");
  format.AddString("Tab delimited");
  m_format = Preferences.ExportDelimiterChoice == 1 ? 1 : 0;
  CComboBox& areas = Combo(IDC_AREA);
  for (const IMPORT_AREA& a : kAreas) {
    // Areas may be left out here, so a row's position says nothing about its place in kAreas. The
    // area number travels as item data instead, and Area() reads it back from there.
    if (!a.inArchive && FileSet == 2) continue;
    if (a.area == IMPORT_DUTY_TO_GOD && !UnitInfo.LDSUnit) continue;
    areas.SetItemData(areas.AddString(a.name), static_cast<DWORD_PTR>(a.area));
  }
  areas.SetCurSel(0);
  List(IDC_IMPORT_FIELDS).SetTabStops(kFieldTabStop);
  List(IDC_AVAILABLE).SetTabStops(kFieldTabStop);
  // The members go to the controls before LoadFieldLists, which begins by reading the controls
  // back. Without this step the delimiter remembered in the preferences would be lost to the still
  // unset format box.
  UpdateData(FALSE);
  LoadFieldLists(true);
  return TRUE;
}

CComboBox& CImportDataDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
CListBox& CImportDataDlg::List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

// With no row selected the first area in the list stands in, so callers get an area that is
// offered.
int CImportDataDlg::Area() {
  CComboBox& areas = Combo(IDC_AREA);
  const int selected = areas.GetCurSel();
  return selected < 0 ? static_cast<int>(areas.GetItemData(0)) : static_cast<int>(areas.GetItemData(selected));
}

// An index of -1, or one at or past the end, appends the row: with 2 rows, index 2 is not below
// the count and becomes -1. The field number is stored at the position InsertString reports, since
// the index passed in may not be the final one.
void CImportDataDlg::InsertField(int index, const CString& text, int number, bool select) {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  const int at = chosen.InsertString(index < chosen.GetCount() ? index : -1, text);
  chosen.SetItemData(at, static_cast<DWORD_PTR>(number));
  if (select) chosen.SetSel(at, TRUE);
}

// The target index counts the rows as they stand after the deletion. Moving row 1 to 4 in a list
// of 5 leaves 4 rows, so 4 is past the end and the row is appended, which makes it row 4 again.
// Field number and selection are read before DeleteString, because they go with the row.
void CImportDataDlg::MoveField(int from, int to) {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  CString text;
  chosen.GetText(from, text);
  const int number = static_cast<int>(chosen.GetItemData(from));
  const bool selected = Selected(chosen, from);
  chosen.DeleteString(from);
  InsertField(to, text, number, selected);
}

std::vector<int> CImportDataDlg::ImportFields() {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  std::vector<int> fields;
  for (int i = 0; i < chosen.GetCount(); ++i) fields.push_back(static_cast<int>(chosen.GetItemData(i)));
  return fields;
}

// A row that does not exist gives an empty name, which ImportStopText accepts and leaves out of
// its sentence.
CString CImportDataDlg::ImportFieldName(int n) {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  CString text;
  if (n >= 0 && n < chosen.GetCount()) chosen.GetText(n, text);
  const int tab = text.Find('\t');
  return tab < 0 ? text : text.Left(tab);
}

CString CImportDataDlg::StopText(const IMPORT_LINES_READ& read) {
  return ImportStopText(read.stop, ImportFieldName(0), ImportFieldName(1));
}

void CImportDataDlg::LoadFieldLists(bool reset) {
  // Reads the user's delimiter and check box into the members, so that the UpdateData(FALSE) at
  // the end writes them back unchanged along with the new note.
  UpdateData(TRUE);
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  CListBox& available = List(IDC_AVAILABLE);
  if (reset) chosen.ResetContent();
  available.ResetContent();
  chosen.EnableWindow(TRUE);
  const IMPORT_AREA& area = AreaOf(Area());
  static FIELD_LAYOUT layout;
  // The layout is static and still holds the area shown before. Clearing it matters because an
  // entry with an empty text is taken below to mean that the area has no such field.
  std::fill(&layout[0][0], &layout[0][0] + sizeof layout, '\0');
  ExportFieldLayout(layout, ImportAreaLayout(area.area), false);
  // A first key of zero marks an award area. The other areas start from their two key rows and let
  // the user add more.
  if (area.keys[0] != 0) {
    if (reset)
      for (int key : area.keys) InsertField(-1, FieldText(layout[key]), key, false);
    m_note = area.area == IMPORT_ACTIVITIES
                 ? "NOTE: Activities in the import file will be added to your database. This process will not "
                   "update data on existing activities."
                 : "NOTE: Members in the import file will be added to your database. This process will not update "
                   "data on existing members.";
  } else {
    // These rows go in without a look at reset. The one caller that passes false is OnRemove, and
    // its button and list are disabled for the award areas, so the layout is not appended a second
    // time.
    for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n)
      if (layout[n][0] != '\0') InsertField(-1, FieldText(layout[n]), n, false);
    m_note = "NOTE: Quorvane will use the information in the import file to update existing member records based "
             "on matching names. If you have two members in your system with exactly the same name, then the "
             "first matching record will be updated.";
    chosen.EnableWindow(FALSE);
  }
  for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n) {
    if (layout[n][0] == '\0') continue;
    // The lists are compared by text, not by number, so a field is offered again as soon as its
    // row has left "Fields to Import".
    const CString text = FieldText(layout[n]);
    // The spacer stays offered however often it is chosen.
    if (!IsExportSpacer(text) && chosen.FindStringExact(-1, text) >= 0) continue;
    available.SetItemData(available.AddString(text), static_cast<DWORD_PTR>(n));
  }
  UpdateData(FALSE);
  UpdateButtons();
}

// Besides enabling the controls this keeps a rule of the data: in the counselor and POC areas the
// repeating field must be the last row, as it may take up any number of columns. It is therefore
// called after each change to the lists, and it may itself move a row and tell the user.
void CImportDataDlg::UpdateButtons() {
  UpdateData(TRUE);
  const int area = Area();
  const bool offered = List(IDC_AVAILABLE).GetCount() > 0;
  for (UINT id : {IDC_ADD, IDC_ADD_ALL}) GetDlgItem(id)->EnableWindow(offered);
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  // Whether the rows may be edited is read from the list's own enabled state, which LoadFieldLists
  // sets for the area. That has to happen before this runs.
  const bool editable = chosen.IsWindowEnabled() != FALSE;
  for (UINT id : {IDC_REMOVE, IDC_REMOVE_ALL, IDC_MOVE_UP, IDC_MOVE_DOWN})
    GetDlgItem(id)->EnableWindow(editable && chosen.GetCount() > 0);
  for (UINT id : {IDC_REQUIRED_FIRST, IDC_REQUIRED_SECOND}) GetDlgItem(id)->ShowWindow(editable ? SW_SHOW : SW_HIDE);
  switch (area) {
    case IMPORT_ADULT_AWARDS: m_hint = "*Repeat for each special award in the adult record"; break;
    case IMPORT_ADULT_TRAINING: m_hint = "*Repeat for each training course in the adult record"; break;
    case IMPORT_SCOUT_AWARDS: m_hint = "*Repeat for each special award in the scout record"; break;
    case IMPORT_SCOUT_TRAINING: m_hint = "*Repeat for each training course in the scout record"; break;
    case IMPORT_MERIT_BADGES: m_hint = "*Repeat for each merit badge in the scout record"; break;
    default: m_hint.Empty();
  }
  if (area == IMPORT_MBCS || area == IMPORT_POCS) {
    int at = 0;
    while (at < chosen.GetCount() && static_cast<int>(chosen.GetItemData(at)) != REPEATING_FIELD) ++at;
    if (at < chosen.GetCount()) {
      const bool counselors = area == IMPORT_MBCS;
      m_hint = counselors ? "*Repeat for each merit badge in the counselor record"
                          : "*Repeat for each skill/interest in the POC record";
      if (at != chosen.GetCount() - 1) {
        Message(counselors ? "Since the number of badges taught can vary from counselor to counselor, the badges "
                             "taught list should be imported last."
                           : "Since the number of skill/interests taught can vary from POC to POC, the "
                             "skills/interests list should be imported last.",
                "Info");
        MoveField(at, chosen.GetCount() - 1);
      }
    }
  }
  GetDlgItem(IDC_REPLACE)->ShowWindow(area == IMPORT_MBCS ? SW_SHOW : SW_HIDE);
  // Leaving the counselors clears the choice, so on coming back to them the user has to ask for
  // the replacement again.
  if (area != IMPORT_MBCS) m_replace = FALSE;
  UpdateData(FALSE);
}

void CImportDataDlg::OnAreaChanged() { LoadFieldLists(true); }

// Moves the selected fields over in their listed order. Each new row becomes the only selected one
// in "Fields to Import", so the next field lands directly below it; with nothing selected there,
// the first one is appended.
void CImportDataDlg::OnAdd() {
  CListBox& available = List(IDC_AVAILABLE);
  if (NoneSelected("Available Field", available)) return;
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  for (int i = 0; i < available.GetCount(); ++i) {
    if (!Selected(available, i)) continue;
    CString text;
    available.GetText(i, text);
    const int number = static_cast<int>(available.GetItemData(i));
    if (!IsExportSpacer(text)) {
      // Deleting shifts the next row into position i, so the index steps back to visit it. The
      // spacer stays in the list and is deselected instead.
      available.DeleteString(i--);
    } else {
      available.SetSel(i, FALSE);
    }
    int after = chosen.GetCount() - 1;
    while (after >= 0 && !Selected(chosen, after)) --after;
    // Nothing goes above the key rows.
    const int at = after >= 0 ? std::max(after + 1, kKeyRows) : -1;
    if (chosen.GetCount() > 0) chosen.SelItemRange(FALSE, 0, chosen.GetCount() - 1);
    InsertField(at, text, number, true);
  }
  UpdateButtons();
}

// Selects the whole of "Available Fields" and lets OnAdd do the work. That also brings the spacer
// over, which only skips a column, so the first spacer row found is taken out again.
void CImportDataDlg::OnAddAll() {
  CListBox& available = List(IDC_AVAILABLE);
  if (available.GetCount() == 0) return;
  available.SelItemRange(TRUE, 0, available.GetCount() - 1);
  OnAdd();
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  for (int i = 0; i < chosen.GetCount(); ++i) {
    CString text;
    chosen.GetText(i, text);
    if (IsExportSpacer(text)) {
      chosen.DeleteString(i);
      break;
    }
  }
  if (chosen.GetCount() > 0) chosen.SelItemRange(FALSE, 0, chosen.GetCount() - 1);
  chosen.SetTopIndex(0);
  UpdateButtons();
}

void CImportDataDlg::OnRemove() {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  if (NoneSelected("Import Field", chosen)) return;
  int lowest = -1;
  // Runs from the end so that a deletion does not shift rows still to be visited, and stops before
  // the key rows, which cannot be removed. The last value given to lowest is the topmost deleted
  // row: with rows 3 and 5 of 6 removed it is 3, and afterwards the former row 4 stands there and
  // gets selected.
  for (int i = chosen.GetCount() - 1; i >= kKeyRows; --i)
    if (Selected(chosen, i)) {
      chosen.DeleteString(i);
      lowest = i;
    }
  // Keeps the remaining rows and rebuilds only the other list, where the removed fields turn up
  // again.
  LoadFieldLists(false);
  if (chosen.GetCount() == 0) return;
  if (chosen.GetCount() > 0) chosen.SelItemRange(FALSE, 0, chosen.GetCount() - 1);
  chosen.SetSel(lowest >= 0 && lowest < chosen.GetCount() ? lowest : chosen.GetCount() - 1, TRUE);
}

void CImportDataDlg::OnRemoveAll() {
  List(IDC_IMPORT_FIELDS).ResetContent();
  // The reset puts the key rows back, so the list does not stay empty.
  LoadFieldLists(true);
}

void CImportDataDlg::OnMoveUp() {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  if (NoneSelected("Import Field", chosen)) return;
  // Key rows are deselected first, since the move below must neither shift them nor carry another
  // row above them.
  for (int i = 0; i < kKeyRows && i < chosen.GetCount(); ++i) chosen.SetSel(i, FALSE);
  // The helper moves rows through MoveField because a row's field number has to travel with its
  // text.
  MoveSelectedFieldsUp(chosen, kKeyRows, [this](int from, int to) { MoveField(from, to); });
  UpdateButtons();
}

void CImportDataDlg::OnMoveDown() {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  if (NoneSelected("Import Field", chosen)) return;
  for (int i = 0; i < kKeyRows && i < chosen.GetCount(); ++i) chosen.SetSel(i, FALSE);
  MoveSelectedFieldsDown(chosen, kKeyRows, [this](int from, int to) { MoveField(from, to); });
  UpdateButtons();
}

// Returns true only when records went in, and has told the user the reason in the cases it handles
// by name. The field order is read from the list at this moment, so the rows must not change
// between the user's confirmation and this call.
bool CImportDataDlg::ImportFile(const CString& path, int area, int& count, IMPORT_LINES_READ& read) {
  const char delimiter = ExportDelimiter[m_format == 1 ? 1 : 0][0];
  CWnd* countText = GetDlgItem(IDC_COUNT);
  CWaitCursor wait;
  if (area == IMPORT_MBCS && m_replace) {
    // Replacing the counselors has its own outcomes: a file without any counselor leaves the
    // existing ones in place, and the user is told where the reading stopped if it did.
    switch (ReplaceCounselors(path, delimiter, ImportFields(), count, countText, &read)) {
      case CounselorReplacement::NotOpened: Error("Unable to open import file.", "Error"); return false;
      case CounselorReplacement::NoCounselor: {
        const CString stop = StopText(read);
        Message("The import file holds no counselors. The existing counselors were not changed." +
                    (stop.IsEmpty() ? CString() : "\n\n" + stop),
                "Info");
        return false;
      }
      case CounselorReplacement::NotSaved: return false;
      case CounselorReplacement::Replaced: return true;
    }
    return false;
  }
  count = ImportDelimitedFile(path, delimiter, area, ImportFields(), m_advancement, countText, &read);
  // A negative count means that the file was not opened. A file that opened but gave no usable
  // line is caught next by read.lines, so a count of 0 alone is no failure.
  if (count < 0) {
    Error("Unable to open import file.", "Error");
    return false;
  }
  if (read.lines == 0) {
    Error(NoImportLineText(read, ImportFieldName(0), ImportFieldName(1)), "Error");
    return false;
  }
  return true;
}

// The base class's OnOK is not called, which is what keeps the dialog open. Everything that can
// end the attempt comes before ImportFile: the command guard, an empty field list, the
// confirmation for replacing counselors, the file choice and the check of the file itself.
void CImportDataDlg::OnOK() {
  if (!CommandAllowed(true, false, false)) return;
  UpdateData(TRUE);
  const int area = Area();
  if (List(IDC_IMPORT_FIELDS).GetCount() == 0) {
    Message(kNoFields, "Info");
    return;
  }
  if (area == IMPORT_MBCS && m_replace &&
      !OKCancel("You have chosen to replace all of the existing counselor information in your unit database with "
                "the new counselor information from the import file.\n\nClick OK to continue.",
                "Delete Counselors", true))
    return;
  CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
  if (files.DoModal() != IDOK) return;
  if (RefuseImportFile(files.GetPathName(), DELIMITED_IMPORT_BYTES, "a delimited import file",
                       "Nothing was imported."))
    return;
  int count = 0;
  IMPORT_LINES_READ read;
  const bool imported = ImportFile(files.GetPathName(), area, count, read);
  // Blanks the count control that the importer was given, also after a failed import, so that no
  // figure of this run remains for the next.
  m_count.Empty();
  UpdateData(FALSE);
  if (!imported) return;
  CString text;
  text.Format("Import complete - (%d record%s imported)", count, count == 1 ? "" : "s");
  const CString stop = StopText(read);
  // The short success notice is used only when there is nothing else to report: no line too long,
  // no early stop and no reading notes.
  if (read.tooLong == 0 && stop.IsEmpty() && !read.Told()) {
    Success(text, "File Import", 75);
  } else {
    // Lines passed over or left unread and what the file held otherwise
    // than the import takes it are told in a box that waits for the user.
    if (!stop.IsEmpty()) text += "\n\n" + stop;
    if (read.tooLong > 0) text += "\n\n" + LinesNotReadText(read);
    if (read.Told()) text += "\n\n" + ReadNotesText(read);
    Message(text, "File Import");
  }
  // Reached only after an import that worked, so a delimiter that failed is not remembered.
  Preferences.ExportDelimiterChoice = m_format == 1 ? 1 : 0;
  Preferences.Write(FileDir[0]);
}

void CImportDataDlg::OnCancel() {
  // Ranks above each scout's rank before the import are checked; the check
  // tells the user and opens its list when it erased a date.
  if (m_advancement.written) CheckImportedAdvancement(m_advancement.previousHighest);
  CDialog::OnCancel();
}

void CImportDataDlg::OnViewImportFormat() {
  CListBox& chosen = List(IDC_IMPORT_FIELDS);
  if (chosen.GetCount() == 0) {
    Message(kNoFields, "Info");
    return;
  }
  UpdateData(TRUE);
  CString areaName;
  CComboBox& areas = Combo(IDC_AREA);
  if (areas.GetCurSel() >= 0) areas.GetLBText(areas.GetCurSel(), areaName);
  std::vector<CString> lines;
  for (int i = 0; i < chosen.GetCount(); ++i) {
    CString text;
    chosen.GetText(i, text);
    // The whole row text is passed on, including what follows the tab, in the order the columns
    // must have in the file.
    lines.push_back(text);
  }
  if (!BuildImportFormatReport(areaName, lines)) {
    ReportNotShown();
    return;
  }
  ShowReport(IDC_VIEW, true);
}

void CImportDataDlg::OnHelp() { ViewHelp("03.08"); }

void ImportData() {
  CImportDataDlg dialog(nullptr);
  dialog.DoModal();
}
