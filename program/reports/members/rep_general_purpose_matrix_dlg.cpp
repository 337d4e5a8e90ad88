/*
 * Prints a grid of empty columns under heads the user types, with a row per member, and runs the
 * dialog that composes, stores and recalls those heads. While the dialog is open the headings live
 * in its list box, and ListedHeadings copies them out when a layout is saved or the report is
 * built. Opening the dialog and loading a layout both pass through OnIncludeClicked and ApplySort,
 * which keep the sort radios and the patrol and rank combos consistent. CMatrixBuilder then prints
 * the scouts group by group and the adults after them.
 */
#include "program/reports/members/rep_general_purpose_matrix_dlg.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "platform/commctl.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/layout_files.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The sort radios are handled as the range IDC_ALPHABETICAL to IDC_BY_RANK, 1700 to 1702, so their
// ids have to stay consecutive.
constexpr int IDC_MATRICES = 3361, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_TITLE = 3229, IDC_HEADING = 3362,
              IDC_ADD = 3363, IDC_HEADINGS = 3364, IDC_REMOVE = 3365, IDC_UP = 3366, IDC_DOWN = 3367,
              IDC_RESET = 3368, IDC_COLUMNS = 3369, IDC_SPIN = 3370, IDC_ALPHABETICAL = 1700,
              IDC_BY_RANK = 1702, IDC_PATROLS = 1704, IDC_RANKS = 1705, IDC_PHONE = 1756, IDC_VERTICAL = 1362,
              IDC_PORTRAIT = 1670;
// The first two are one less than the sizes of Title and Heading in MATRIX_LAYOUT, 50 and 16,
// which leaves room for the closing zero.
constexpr int kTitleChars = 49, kHeadingChars = 15, kNameChars = 19;
// The column list's one tab stop, in dialog units.
constexpr int kHeadingTabStop = 40;
constexpr int kLabelChars = 30, kColumnChars = 5;
constexpr const char* kNewMatrix = " New Matrix";

// The member's rows: his name and, on request, his home phone indented.
void PrintMember(const CString& name, const PHONE_NUMBER* phone, CMatrixRows& rows) {
  rows.AddRow(name);
  if (phone) {
    CString text = BuildPhone(*phone, false, Preferences.HiddenFields.HidePhones);
    text.Replace("\t", " ");
    rows.AddRow("   " + text);
  }
  rows.Print();
}

// Lays out one report: FindRanks fills m_rank, Takes sorts scouts into groups by it, and Group and
// Adults print through the shared m_rows. It keeps a reference to the choices, which have to
// outlive it.
class CMatrixBuilder {
 public:
  explicit CMatrixBuilder(const GP_MATRIX_CHOICES& c) : m_c(c) {}
  bool Build();

 private:
  void FindRanks();
  bool Takes(int group, int slot) const;
  CString GroupHead(int group) const;
  void Group(int group);
  void Adults();

  const GP_MATRIX_CHOICES& m_c;
  // Indexed by slot, not by position in the list; a scout whose rank was not read stays at 0 and
  // falls under New Scouts.
  std::vector<int> m_rank = std::vector<int>(SCOUT_SLOTS, 0);
  CMatrixRows m_rows{2};
};

bool CMatrixBuilder::Build() {
  if (!BeginReport(true, 0, MatrixPaper(m_c.columns, m_c.portrait != 0))) return false;
  CString title = m_c.title;
  // Trim works on the local copy, so a title of blanks counts as none and the stored choice stays
  // as typed.
  if (title.Trim().IsEmpty())
    title.Format("%s %s General Purpose Matrix", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  Header.TitleBlanks = 2;
  StartPage(0, true);
  SetupMatrixTable(kLabelChars, m_c.columns, kColumnChars, static_cast<MATRIX_HEADS>(m_c.heads));
  // The column count may exceed the headings: with 3 headings and 10 columns the last 7 get empty
  // heads.
  for (int k = 0; k < m_c.columns; ++k)
    SetMatrixHead(k, k < static_cast<int>(m_c.headings.size()) ? m_c.headings[static_cast<size_t>(k)] : CString());
  if (m_c.headings.empty()) SetMatrixHead(0, "        ");
  if (m_c.includeScouts) {
    FindRanks();
    // Alphabetical order keeps the range 0 to 0, a single group in which Takes accepts each scout
    // the filter passes. By rank runs from 0 to EAGLE_SLOT; choosing rank 3 narrows that to 3 to
    // 3.
    int first = 0, last = 0;
    if (m_c.sort == GP_MATRIX_BY_PATROL) last = UNIT_PATROLS;
    if (m_c.sort == GP_MATRIX_BY_RANK) last = EAGLE_SLOT;
    const int chosen = m_c.sort == GP_MATRIX_BY_PATROL ? m_c.patrol : m_c.sort == GP_MATRIX_BY_RANK ? m_c.rank : -1;
    if (chosen != SELECT_ALL) first = last = chosen;
    for (int group = first; group <= last; ++group) Group(group);
  }
  if (m_c.includeAdults) Adults();
  return FinishReport();
}

// Every scout's rank as the rules compute it (palms count as Eagle); after a
// failed read the rest count as without rank.
void CMatrixBuilder::FindRanks() {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!Advancement.Read(slot)) break;
    // The clamp keeps the rank within the groups Build runs through; a higher value would match no
    // group and the scout would be missing from a matrix by rank.
    m_rank[static_cast<size_t>(slot)] = std::clamp(HighestRank, 0, EAGLE_SLOT);
  }
}

bool CMatrixBuilder::Takes(int group, int slot) const {
  if (!ScoutFilter.Passes(slot, false)) return false;
  if (m_c.sort == GP_MATRIX_BY_PATROL) return UnitInfo.Patrol[slot] == group;
  if (m_c.sort == GP_MATRIX_BY_RANK) return m_rank[static_cast<size_t>(slot)] == group;
  return true;
}

CString CMatrixBuilder::GroupHead(int group) const {
  if (m_c.sort == GP_MATRIX_BY_PATROL) return FieldText(UnitInfo.PatrolName[group]);
  if (m_c.sort == GP_MATRIX_BY_RANK) return group == 0 ? CString("New Scouts") : FieldText(AdvancementDefinitions().RankName[group]);
  return "Scouts";
}

void CMatrixBuilder::Group(int group) {
  bool any = false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!Takes(group, slot)) continue;
    // Printed with the first scout taken, so a patrol or rank without scouts leaves neither a head
    // nor a form feed.
    if (!any) PrintMatrixHead(GroupHead(group));
    any = true;
    if (!m_c.includePhone) {
      PrintMember(ScoutIndex.GetName(slot, true), nullptr, m_rows);
      continue;
    }
    // Only the phone needs the records; the name comes from the index. A failed read ends this
    // group, and Build goes on to the next.
    if (!ScoutData.Read(slot) || !ReadScoutFamily()) break;
    PrintMember(ScoutIndex.GetName(slot, true), &ParentData.HomePhone, m_rows);
  }
  if (any) FormFeed(1, false, false);
}

void CMatrixBuilder::Adults() {
  PrintMatrixHead("Adults");
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot)) break;
    PrintMember(AdultIndex.GetName(slot, true), m_c.includePhone ? &AdultData.Phone[0] : nullptr, m_rows);
  }
}

}  // namespace

bool BuildGeneralPurposeMatrix(const GP_MATRIX_CHOICES& choices) { return CMatrixBuilder(choices).Build(); }

CRepGeneralPurposeMatrix::CRepGeneralPurposeMatrix(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11k") {
  // The title, headings and column count are kept in layout files instead, and m_choices.heads is
  // in neither, so it starts as HEADS_VERTICAL.
  Remember(offsetof(PREFERENCES, GeneralMatrix.IncludeScouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, GeneralMatrix.Setting), m_choices.sort, -1, GP_MATRIX_BY_RANK);
  Remember(offsetof(PREFERENCES, GeneralMatrix.IncludeAdults), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, GeneralMatrix.IncludePhone), m_choices.includePhone, 1, 1);
  Remember(offsetof(PREFERENCES, GeneralMatrix.AlwaysPortrait), m_choices.portrait, 0, 1);
}

void CRepGeneralPurposeMatrix::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TITLE, m_choices.title);
  DDV_MaxChars(pDX, m_choices.title, kTitleChars);
  DDX_Text(pDX, IDC_HEADING, m_heading);
  // Text that is not a whole number makes the exchange fail, and UpdateData(TRUE) returns FALSE;
  // OnOK and SaveMatrixLayout stop there.
  DDX_Text(pDX, IDC_COLUMNS, m_choices.columns);
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_choices.sort);
  DDX_Check(pDX, IDC_PHONE, m_choices.includePhone);
  DDX_Radio(pDX, IDC_VERTICAL, m_choices.heads);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.portrait);
}

BOOL CRepGeneralPurposeMatrix::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_TITLE))->LimitText(kTitleChars);
  static_cast<CEdit*>(GetDlgItem(IDC_HEADING))->LimitText(kHeadingChars);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN))->SetRange32(0, GP_MATRIX_COLUMNS);
  static_cast<CListBox*>(GetDlgItem(IDC_HEADINGS))->SetTabStops(kHeadingTabStop);
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  ListMatrixLayouts(kNewMatrix);
  SetupMemberKinds();
  OnIncludeClicked();
  UpdateColumnCount();
  return TRUE;
}

BOOL CRepGeneralPurposeMatrix::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_MATRICES && code == CBN_SELCHANGE) {
    LoadMatrixLayout();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_SAVE: SaveMatrixLayout(); return TRUE;
      case IDC_DELETE: DeleteMatrixLayout(); return TRUE;
      case IDC_ADD: AddHeading(); return TRUE;
      case IDC_REMOVE: RemoveHeading(); return TRUE;
      case IDC_UP: MoveHeading(-1); return TRUE;
      case IDC_DOWN: MoveHeading(1); return TRUE;
      case IDC_RESET: ResetHeadings(); return TRUE;
      default: break;
    }
    if (id >= IDC_ALPHABETICAL && id <= IDC_BY_RANK) {
      ApplySort();
      return TRUE;
    }
  }
  return CScoutsAdultsDialog::OnCommand(wParam, lParam);
}

// Enter in the heading edit adds the heading while there is room.
void CRepGeneralPurposeMatrix::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString heading = m_heading;
  // Only the copy is trimmed. A heading of blanks alone, or 65 columns already, lets Enter go on
  // to the base class.
  if (!heading.Trim().IsEmpty() && m_choices.columns < GP_MATRIX_COLUMNS) {
    AddHeading();
    return;
  }
  CScoutsAdultsDialog::OnOK();
}

bool CRepGeneralPurposeMatrix::ValidateChoices() {
  if (m_choices.columns < 1 || m_choices.columns > GP_MATRIX_COLUMNS) {
    OutOfBounds("Number of Columns", "1", "65");
    return false;
  }
  return CScoutsAdultsDialog::ValidateChoices();
}

void CRepGeneralPurposeMatrix::OnIncludeClicked() {
  UpdateData(TRUE);
  m_choices.sort = m_includeScouts ? GP_MATRIX_ALPHABETICAL : -1;
  // ApplySort reads the radios again, so the new sort must be in them first; with -1 none is set.
  UpdateData(FALSE);
  for (int id = IDC_ALPHABETICAL; id <= IDC_BY_RANK; ++id) GetDlgItem(id)->EnableWindow(m_includeScouts != 0);
  ApplySort();
}

void CRepGeneralPurposeMatrix::ApplySort() {
  UpdateData(TRUE);
  const bool byPatrol = m_choices.sort == GP_MATRIX_BY_PATROL, byRank = m_choices.sort == GP_MATRIX_BY_RANK;
  if (!byPatrol) static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
  if (!byRank) static_cast<CComboBox*>(GetDlgItem(IDC_RANKS))->SetCurSel(0);
  GetDlgItem(IDC_PATROLS)->EnableWindow(byPatrol);
  GetDlgItem(IDC_RANKS)->EnableWindow(byRank);
}

CListBox& CRepGeneralPurposeMatrix::Headings() { return *static_cast<CListBox*>(GetDlgItem(IDC_HEADINGS)); }

std::vector<CString> CRepGeneralPurposeMatrix::ListedHeadings() {
  std::vector<CString> headings;
  for (int i = 0; i < Headings().GetCount(); ++i) {
    CString text;
    Headings().GetText(i, text);
    headings.push_back(text);
  }
  return headings;
}

CString CRepGeneralPurposeMatrix::SelectedMatrix() const {
  return ChosenLayout(*static_cast<const CComboBox*>(GetDlgItem(IDC_MATRICES)), kNewMatrix);
}

void CRepGeneralPurposeMatrix::ListMatrixLayouts(const CString& select) {
  FillLayoutCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_MATRICES)), kNewMatrix, kMatrixExtension, select);
}

void CRepGeneralPurposeMatrix::LoadMatrixLayout() {
  const CString name = SelectedMatrix();
  MATRIX_LAYOUT layout{};
  const GENERAL_MATRIX_OPTIONS& kept = Preferences.GeneralMatrix;
  layout.IncludeScouts = kept.IncludeScouts;
  layout.IncludeAdults = kept.IncludeAdults;
  layout.IncludePhone = kept.IncludePhone;
  // Nothing in the dialog has been touched yet, so after a failed read it keeps its former title
  // and headings.
  if (!name.IsEmpty() && !ReadLayout(name, kMatrixExtension, &layout, sizeof layout)) {
    Message("Unable to read the matrix " + name + ".", "Info");
    return;
  }
  // Fetches the options a layout does not hold, such as the portrait tick, so the later
  // UpdateData(FALSE) does not undo them.
  UpdateData(TRUE);
  m_choices.title = FieldText(layout.Title);
  m_heading.Empty();
  Headings().ResetContent();
  for (const auto& heading : layout.Heading)
    if (heading[0]) Headings().AddString(FieldText(heading));
  // Only 1 counts as ticked; 0, -1 or 2 in the file all come out as 0.
  auto flag = [](int32_t value) { return value == 1 ? 1 : 0; };
  m_includeScouts = flag(layout.IncludeScouts);
  m_includeAdults = flag(layout.IncludeAdults);
  m_choices.includePhone = flag(layout.IncludePhone);
  UpdateData(FALSE);
  SetupMemberKinds();
  OnIncludeClicked();
  UpdateColumnCount();
  // UpdateColumnCount has just set the count to the number of headings, so the stored one goes in
  // after it: 3 headings saved with 10 columns come back as 10. A count outside 1 to 65 leaves the
  // number of headings.
  if (!name.IsEmpty() && layout.Columns >= 1 && layout.Columns <= GP_MATRIX_COLUMNS) {
    m_choices.columns = layout.Columns;
    UpdateData(FALSE);
  }
}

void CRepGeneralPurposeMatrix::SaveMatrixLayout() {
  if (!UpdateData(TRUE)) return;
  // Zeroed first, so headings not in use stay empty and are skipped on loading.
  MATRIX_LAYOUT layout{};
  CopyText(layout.Title, m_choices.title);
  const std::vector<CString> headings = ListedHeadings();
  for (size_t k = 0; k < headings.size() && k < GP_MATRIX_COLUMNS; ++k) CopyText(layout.Heading[k], headings[k]);
  layout.IncludeScouts = m_includeScouts;
  layout.IncludeAdults = m_includeAdults;
  layout.IncludePhone = m_choices.includePhone;
  layout.Columns = m_choices.columns;
  const CString saved = SaveLayoutAs("General Purpose Matrix", "Enter Report Name", kNameChars, SelectedMatrix(),
                                     kMatrixExtension, &layout, sizeof layout);
  ListMatrixLayouts(saved.IsEmpty() ? SelectedMatrix() : saved);
}

void CRepGeneralPurposeMatrix::DeleteMatrixLayout() {
  if (!AskDeleteLayout(SelectedMatrix(), "General Purpose Matrix", "matrix", kMatrixExtension)) return;
  ListMatrixLayouts(kNewMatrix);
  // Selecting an entry from code sends no CBN_SELCHANGE, so the blank layout is loaded by an
  // explicit call.
  LoadMatrixLayout();
}

void CRepGeneralPurposeMatrix::UpdateColumnCount() {
  UpdateData(TRUE);
  const int count = Headings().GetCount();
  // The list decides, not the edit: with 10 typed over 3 headings, adding a fourth sets the count
  // to 4.
  m_choices.columns = count;
  UpdateData(FALSE);
  GetDlgItem(IDC_ADD)->EnableWindow(count < GP_MATRIX_COLUMNS);
  for (int id : {IDC_REMOVE, IDC_UP, IDC_DOWN}) GetDlgItem(id)->EnableWindow(count > 0);
}

void CRepGeneralPurposeMatrix::AddHeading() {
  UpdateData(TRUE);
  if (m_heading.IsEmpty() || Headings().GetCount() >= GP_MATRIX_COLUMNS) return;
  Headings().AddString(m_heading);
  UpdateColumnCount();
  // Cleared only after UpdateColumnCount, whose UpdateData(TRUE) would fetch the old text from the
  // edit again.
  m_heading.Empty();
  UpdateData(FALSE);
  GetDlgItem(IDC_HEADING)->SetFocus();
}

void CRepGeneralPurposeMatrix::RemoveHeading() {
  if (NoneSelected("Column Header", Headings())) return;
  Headings().DeleteString(Headings().GetCurSel());
  UpdateColumnCount();
}

void CRepGeneralPurposeMatrix::MoveHeading(int by) {
  const int from = Headings().GetCurSel();
  // At either end, or with nothing selected, the move is dropped. Inserting at the target works
  // because the entry is taken out first: B at 1 in A, B, C goes to 2, the list becomes A, C and
  // then A, C, B.
  const int to = from + by;
  if (from < 0 || to < 0 || to >= Headings().GetCount()) return;
  CString text;
  Headings().GetText(from, text);
  Headings().DeleteString(from);
  Headings().InsertString(to, text);
  Headings().SetCurSel(to);
}

void CRepGeneralPurposeMatrix::ResetHeadings() {
  if (!YesNo("Reset all column headers?", "Reset Headers", true)) return;
  Headings().ResetContent();
  UpdateData(TRUE);
  m_choices.columns = 0;
  UpdateData(FALSE);
}

bool CRepGeneralPurposeMatrix::BuildReport() {
  // DoDataExchange does not fill these fields, so they are gathered from the list, the base class
  // and the combos just before the report is built.
  m_choices.headings = ListedHeadings();
  m_choices.includeScouts = m_includeScouts;
  m_choices.includeAdults = m_includeAdults;
  m_choices.patrol = ChosenData(IDC_PATROLS);
  m_choices.rank = ChosenData(IDC_RANKS);
  return BuildGeneralPurposeMatrix(m_choices);
}
