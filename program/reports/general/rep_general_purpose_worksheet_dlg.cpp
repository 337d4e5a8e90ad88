/*
 * Runs an editable worksheet layout and prints it for the adults that pass the filter.
 * WORKSHEET_CHOICES is the shared state: the controls fill it, layouts are converted to and from
 * it, and BuildAdultWorksheet reads it to set headings, orientation and member lines. Each edit of
 * a column or load of a layout ends in ApplyLayoutRules, which keeps the rest-of-line column, the
 * column count and the enabled controls in agreement. The protected constructor and the virtual
 * layout methods let a derived dialog use the same machinery with other items and files.
 */
#include "program/reports/general/rep_general_purpose_worksheet_dlg.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/record_fields.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/layout_files.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

// The position in this table is the item number that CellValue switches on, so the two must be
// changed together. Entry 0 means no item, and the last entry has no case there because it marks
// the rest-of-line column instead of naming a value.
const char* const kWorksheetItems[WORKSHEET_ITEMS] = {
    "",        "Home Phone", "Cell Phone", "BSA ID#", "SSN",      "DOB",      "Age",     "Boys' Life",
    "O/A Member", "Phys #1", "Phys #2",    "Phys #3", "Lead Pos", "Pos Date", "(Use rest of line)"};

namespace {

constexpr int IDC_WORKSHEETS = 3360, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_TITLE = 3229, IDC_ADULTS = 1508,
              IDC_HOME_PHONE = 1756, IDC_CELL_PHONE = 1269, IDC_EMAIL = 1780, IDC_DOUBLE_SPACE = 1533,
              IDC_PORTRAIT = 1670, IDC_FIVE_COLUMNS = 1360, IDC_TEN_COLUMNS = 1361;
// Both id tables are indexed by column. The ids do not run in column order (column 0 is 1738,
// column 1 is 1740, column 9 is 1739), so they cannot be computed from the first one.
constexpr int kHeadingIds[WORKSHEET_COLUMNS] = {1738, 1740, 1741, 1742, 1743, 1744, 1745, 1746, 1747, 1739};
constexpr int kItemIds[WORKSHEET_COLUMNS] = {1433, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1442, 1434};
constexpr int kAdultLeadersItem = 1;
// The title and heading limits leave one byte for the terminator in WORKSHEET_LAYOUT: 49 in
// Title[50] and 11 in Heading[12].
constexpr int kTitleChars = 49, kHeadingChars = 11, kNameChars = 19;
constexpr int kCellChars = 30;
constexpr int kCellPhoneLabel = 3;
constexpr const char* kNewWorksheet = " New Worksheet";
constexpr const char* kBlankCell = "_________";
constexpr int32_t kNameCode = 30, kCellCode = 20012, kHeadingLeftCode = 12;
// A rule along the bottom of the line, its width in columns added.
constexpr int32_t kRuleCode = 101000;

// The cell phone with its label, or only the label when there is none.
PHONE_NUMBER CellPhone() {
  PHONE_NUMBER phone{};
  GetPhone(kCellPhoneLabel, phone, AdultData.Phone, 4, false);
  // Set whether or not GetPhone found a number, so the Type test in AddWorksheetLines passes for
  // each adult and the label is printed even without a number.
  phone.Type = kCellPhoneLabel;
  return phone;
}

CString PhoneNumberOnly(PHONE_NUMBER phone) {
  // The phone was passed by value, so clearing its type does not alter the caller's record.
  phone.Type = 0;
  return BuildPhone(phone, false, Preferences.HiddenFields.HidePhones);
}

CString CellValue(int item, int slot) {
  // Apart from the O/A flag, which comes from the index by slot, the values come from the record
  // now in AdultData; the caller must have read that slot first. Items 0 and 14 fall to the
  // default and give an empty text, which is printed as underscores.
  CDate8 date;
  switch (item) {
    case 1: return PhoneNumberOnly(AdultData.Phone[0]);
    case 2: {
      PHONE_NUMBER phone{};
      // Unlike CellPhone, a missing number gives an empty text here, so the cell becomes a blank
      // to fill in.
      return GetPhone(kCellPhoneLabel, phone, AdultData.Phone, 4, true) ? PhoneNumberOnly(phone) : CString();
    }
    case 3: return FieldText(AdultData.BSAID);
    case 4: return GetAdultSSN(nullptr, false);
    case 5: return date.Display(GetAdultDOB(nullptr, false), true, 0);
    case 6: return AgeIfShown(GetAdultDOB(nullptr, false), FieldText(AdultData.BirthDate));
    case 7: return AdultData.BoysLife ? "Yes" : "No";
    case 8: return AdultIndex.OAFlag[slot] ? "Yes" : "No";
    case 9: return date.Display(FieldText(AdultData.Class1Physical), true, 0);
    case 10: return date.Display(FieldText(AdultData.Class2Physical), true, 0);
    case 11: return date.Display(FieldText(AdultData.Class3Physical), true, 0);
    case 12: return FieldText(AdultData.PositionTitle[0]);
    case 13: return date.Display(FieldText(AdultData.PositionDate[0]), true, 0);
    default: return CString();
  }
}

WORKSHEET_MEMBER AdultMember(const WORKSHEET_CHOICES& choices, int slot, int columns) {
  WORKSHEET_MEMBER member;
  // Slot must be the record last read into AdultData, because the name comes from the index and
  // nearly everything else from that record.
  member.name = AdultIndex.GetName(slot, true);
  for (int c = 0; c < columns; ++c) member.cells[c] = CellValue(choices.items[c], slot);
  member.homePhone = AdultData.Phone[0];
  member.cellPhone = CellPhone();
  // The stored field is tested first so that a missing address stays empty and AddWorksheetLines
  // prints no line for it.
  if (AdultData.Email1[0]) member.email[0] = GetAdultEmail(0);
  if (AdultData.Email2[0]) member.email[1] = GetAdultEmail(1);
  return member;
}

}  // namespace

int WorksheetHeadings(WORKSHEET_CHOICES& choices, CString (&shown)[WORKSHEET_COLUMNS]) {
  // With the rest-of-line column at 3, listed is 4, and shown[4] to shown[9] stay empty instead of
  // getting underscores above the writing rule.
  const int listed = choices.restOfLine >= 0 ? choices.restOfLine + 1 : WORKSHEET_COLUMNS;
  // A choice of -1 also gives 10 here, so a rest-of-line layout is measured against ten columns.
  int columns = choices.columns == 0 ? 5 : 10;
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    choices.headings[c].Trim();
    shown[c].Empty();
    if (c >= listed) continue;
    shown[c] = choices.headings[c].IsEmpty() ? CString(kBlankCell) : choices.headings[c];
    // A heading in the sixth column or later forces ten columns even when five were chosen;
    // otherwise it would not be printed.
    if (c >= 5 && !choices.headings[c].IsEmpty()) columns = 10;
  }
  return columns;
}

void SetWorksheetHeads(const WORKSHEET_CHOICES& choices, const char* first, const CString* shown, int columns) {
  CString text = first;
  COLUMN_LINE& line = Column.Main;
  // The name takes code 0, so the code for worksheet column c sits at c + 1, matching the
  // tab-separated fields of the text.
  line.Codes[0] = kNameCode;
  for (int c = 0; c < columns; ++c) {
    text += "\t" + shown[c];
    line.Codes[c + 1] = c == choices.restOfLine ? kHeadingLeftCode : kCellCode;
  }
  CopyText(line.Text, text);
}

void AddWorksheetLines(const WORKSHEET_CHOICES& choices, const WORKSHEET_MEMBER& member, int columns) {
  CReportBlock block(5);
  CString row = member.name;
  std::vector<int32_t> codes{kNameCode};
  for (int c = 0; c < columns; ++c) {
    // Nothing follows the rest-of-line column, since its rule takes up the space of the later
    // cells.
    if (choices.restOfLine >= 0 && c > choices.restOfLine) break;
    const CString cell = member.cells[c].Left(kCellChars);
    row += "\t" + (cell.IsEmpty() ? CString(kBlankCell) : cell);
    // The rule gets 12 for each column from here to the end, capped at 99 so that it stays within
    // two digits of the code. With ten columns, column 3 gives 12 * 7 = 84 and code 101084, while
    // column 0 would give 120 and is cut to 99, code 101099.
    codes.push_back(c == choices.restOfLine ? kRuleCode + std::min(12 * (columns - c), 99) : kCellCode);
  }
  block.Fill([&](ReportLineTexts lines, ReportLineCodes lineCodes, int& count) {
    CopyText(lines[count], REPORT_LINE_CHARS, row);
    // The count goes up only after it has served as the index, so the codes land on the same line
    // as the text copied just above.
    std::copy(codes.begin(), codes.end(), lineCodes[count++]);
  });
  const int mask = Preferences.HiddenFields.HidePhones;
  // The leading tab leaves the first field empty, so the phone and e-mail lines do not start in
  // the name's field.
  if (choices.includeHomePhone) block.Add("\t" + PhoneFields(member.homePhone, false, mask), {2, 4, 20});
  if (choices.includeCellPhone && member.cellPhone.Type != 0)
    block.Add("\t" + PhoneFields(member.cellPhone, false, mask), {2, 4, 20});
  if (choices.includeEmail)
    for (const CString& email : member.email)
      if (!email.IsEmpty()) block.Add("\t" + email, {2, 30});
  block.Print(choices.doubleSpace != 0);
}

bool BuildAdultWorksheet(WORKSHEET_CHOICES& choices) {
  CString headings[WORKSHEET_COLUMNS];
  // The headings come first because the page setup below depends on the final column count, which
  // a late heading can raise from 5 to 10. This call also trims the caller's headings.
  const int columns = WorksheetHeadings(choices, headings);
  if (!BeginReport(true, 0, columns == 10 && !choices.alwaysPortrait ? 1 : 0)) return false;
  CString title = choices.title;
  // Trim works on the local copy, so a title of spaces gets the default wording while the caller's
  // title stays as typed.
  if (title.Trim().IsEmpty())
    title.Format("%s %s Adult General Purpose Worksheet", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
                 UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  SetWorksheetHeads(choices, "", headings, columns);
  StartPage(0, true);
  int count = 0;
  // Order is walked from position 1 up to and including Listed(), and each entry gives the record
  // slot.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    // The filter works from the slot, so an adult who is left out costs no record read in this
    // loop.
    if (!AdultFilter.Passes(slot, false)) continue;
    // A failed read ends the list, but the count note and FinishReport still run for the adults
    // already added.
    if (!AdultData.Read(slot)) break;
    AddWorksheetLines(choices, AdultMember(choices, slot, columns), columns);
    ++count;
  }
  SetCountNote(count, "Adult");
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepGeneralPurposeWorksheet, CReportDialog)
  ON_CBN_SELCHANGE(IDC_WORKSHEETS, OnWorksheetChosen)
  ON_BN_CLICKED(IDC_SAVE, OnSave)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

CRepGeneralPurposeWorksheet::CRepGeneralPurposeWorksheet(CWnd* parent, UINT templateId, const char* topic,
                                                         const char* extension, const char* const* items,
                                                         int itemCount)
    : CReportDialog(templateId, parent, topic), m_extension(extension), m_items(items), m_itemCount(itemCount) {}

CRepGeneralPurposeWorksheet::CRepGeneralPurposeWorksheet(CWnd* parent)
    : CRepGeneralPurposeWorksheet(parent, IDD, "12.02b", kWorksheetExtension, kWorksheetItems, WORKSHEET_ITEMS) {
  Remember(offsetof(PREFERENCES, AdultWorksheet.IncludeHomePhone), m_choices.includeHomePhone, 0, 1);
  Remember(offsetof(PREFERENCES, AdultWorksheet.IncludeCellPhone), m_choices.includeCellPhone, 0, 1);
  Remember(offsetof(PREFERENCES, AdultWorksheet.IncludeEmail), m_choices.includeEmail, 0, 1);
  Remember(offsetof(PREFERENCES, AdultWorksheet.DoubleSpace), m_choices.doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, AdultWorksheet.AlwaysPortrait), m_choices.alwaysPortrait, 0, 1);
  Remember(offsetof(PREFERENCES, AdultWorksheet.ColumnsChoice), m_choices.columns, 0, 1);
}

void CRepGeneralPurposeWorksheet::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TITLE, m_choices.title);
  DDV_MaxChars(pDX, m_choices.title, kTitleChars);
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    DDX_Text(pDX, kHeadingIds[c], m_choices.headings[c]);
    DDV_MaxChars(pDX, m_choices.headings[c], kHeadingChars);
    // The combo position becomes the item number, so each combo must list its entries in the order
    // of m_items.
    DDX_CBIndex(pDX, kItemIds[c], m_choices.items[c]);
  }
  DDX_Check(pDX, IDC_HOME_PHONE, m_choices.includeHomePhone);
  DDX_Check(pDX, IDC_CELL_PHONE, m_choices.includeCellPhone);
  DDX_Check(pDX, IDC_EMAIL, m_choices.includeEmail);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.alwaysPortrait);
  DDX_Radio(pDX, IDC_FIVE_COLUMNS, m_choices.columns);
}

BOOL CRepGeneralPurposeWorksheet::OnInitDialog() {
  // The columns are blanked before the base class sets up the dialog, so no earlier heading or
  // item is carried into the controls.
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    m_choices.items[c] = 0;
    m_choices.headings[c].Empty();
  }
  CReportDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_TITLE))->LimitText(kTitleChars);
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    static_cast<CEdit*>(GetDlgItem(kHeadingIds[c]))->LimitText(kHeadingChars);
    CComboBox& items = ItemCombo(c);
    for (int item = 0; item < m_itemCount; ++item)
      items.SetItemData(items.AddString(m_items[item]), static_cast<DWORD_PTR>(item));
    // Entry 0 is selected explicitly, as the combos had no entries from m_items while the base
    // class was initializing. ApplyLayoutRules below reads the selections back into m_choices.
    items.SetCurSel(0);
  }
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  FillWorksheets(kNewWorksheet);
  ApplyLayoutRules();
  return TRUE;
}

BOOL CRepGeneralPurposeWorksheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Matching ids against the two tables serves all twenty column controls and tells the handlers
  // which column is meant. Other commands go on to the base class, through which the message map
  // is reached.
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    if (id == kItemIds[c] && code == CBN_SELCHANGE) {
      OnItemChosen(c);
      return TRUE;
    }
    if (id == kHeadingIds[c] && code == EN_KILLFOCUS) {
      OnHeadingLeft(c);
      return TRUE;
    }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

CComboBox& CRepGeneralPurposeWorksheet::ItemCombo(int column) {
  return *static_cast<CComboBox*>(GetDlgItem(kItemIds[column]));
}

CString CRepGeneralPurposeWorksheet::SelectedWorksheet() const {
  return ChosenLayout(*static_cast<const CComboBox*>(GetDlgItem(IDC_WORKSHEETS)), kNewWorksheet);
}

void CRepGeneralPurposeWorksheet::FillWorksheets(const CString& select) {
  FillLayoutCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_WORKSHEETS)), kNewWorksheet, m_extension, select);
}

void CRepGeneralPurposeWorksheet::OnWorksheetChosen() {
  const CString name = SelectedWorksheet();
  // Starting from NewLayout means that an empty name, the new worksheet entry, needs no file. A
  // failed read returns before ApplyLayout, so the controls keep what they showed.
  WORKSHEET_LAYOUT layout = NewLayout();
  if (!name.IsEmpty() && !ReadLayout(name, m_extension, &layout, sizeof layout)) {
    Message("Unable to read the worksheet " + name + ".", "Info");
    return;
  }
  ApplyLayout(layout);
}

WORKSHEET_LAYOUT CRepGeneralPurposeWorksheet::NewLayout() const {
  // Zero initialization leaves the title, headings and items empty; only the options are taken
  // from the preferences.
  WORKSHEET_LAYOUT layout{};
  const ADULT_WORKSHEET_OPTIONS& kept = Preferences.AdultWorksheet;
  layout.IncludeHomePhone = kept.IncludeHomePhone;
  layout.IncludeCellPhone = kept.IncludeCellPhone;
  layout.IncludeEmail = kept.IncludeEmail;
  layout.DoubleSpace = kept.DoubleSpace;
  layout.Columns = kept.ColumnsChoice;
  return layout;
}

void CRepGeneralPurposeWorksheet::ApplyLayout(const WORKSHEET_LAYOUT& layout) {
  // Reading the controls first preserves choices that a layout does not carry, such as
  // alwaysPortrait, when UpdateData(FALSE) writes all of them back below.
  UpdateData(TRUE);
  m_choices.title = FieldText(layout.Title);
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    m_choices.headings[c] = FieldText(layout.Heading[c]);
    const CString item = FieldText(layout.Item[c]);
    // Items are stored by their text and looked up in the combo. A text that is not found gives
    // -1, which becomes item 0, the blank one.
    const int found = item.IsEmpty() ? 0 : ItemCombo(c).FindString(-1, item);
    m_choices.items[c] = std::max(found, 0);
  }
  auto flag = [](int32_t value) { return value == 1 ? 1 : 0; };
  m_choices.includeHomePhone = flag(layout.IncludeHomePhone);
  m_choices.includeCellPhone = flag(layout.IncludeCellPhone);
  m_choices.includeEmail = flag(layout.IncludeEmail);
  m_choices.doubleSpace = flag(layout.DoubleSpace);
  // A column value outside -1 to 1 falls back to five columns.
  m_choices.columns = layout.Columns >= -1 && layout.Columns <= 1 ? layout.Columns : 0;
  UpdateData(FALSE);
  // The layout has no field for the rest-of-line position, so it is worked out from the items just
  // set, before the rules that depend on it are applied.
  FindRestOfLine();
  ApplyLayoutRules();
}

WORKSHEET_LAYOUT CRepGeneralPurposeWorksheet::CurrentLayout() {
  WORKSHEET_LAYOUT layout{};
  CopyText(layout.Title, m_choices.title);
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    CopyText(layout.Heading[c], m_choices.headings[c]);
    // A combo without a selection gives -1, which the clamp turns into the blank item 0 instead of
    // an index outside the table.
    CopyText(layout.Item[c], m_items[std::clamp(m_choices.items[c], 0, m_itemCount - 1)]);
  }
  layout.IncludeHomePhone = m_choices.includeHomePhone;
  layout.IncludeCellPhone = m_choices.includeCellPhone;
  layout.IncludeEmail = m_choices.includeEmail;
  layout.DoubleSpace = m_choices.doubleSpace;
  layout.Columns = m_choices.columns;
  return layout;
}

void CRepGeneralPurposeWorksheet::OnSave() {
  // If a text exceeds its limit the exchange fails, and nothing is saved.
  if (!UpdateData(TRUE)) return;
  const WORKSHEET_LAYOUT layout = CurrentLayout();
  const CString saved = SaveLayoutAs("General Purpose Worksheet", "Enter Report Name", kNameChars,
                                     SelectedWorksheet(), m_extension, &layout, sizeof layout);
  // An empty result means no name was saved, so the list is refilled with the current selection
  // kept.
  FillWorksheets(saved.IsEmpty() ? SelectedWorksheet() : saved);
}

void CRepGeneralPurposeWorksheet::OnDelete() {
  if (!AskDeleteLayout(SelectedWorksheet(), "General Purpose Worksheet", "worksheet", m_extension)) return;
  FillWorksheets(kNewWorksheet);
  // Selecting a combo entry from code sends no CBN_SELCHANGE, so the handler is called directly to
  // clear the deleted layout from the controls.
  OnWorksheetChosen();
}

void CRepGeneralPurposeWorksheet::OnItemChosen(int column) {
  UpdateData(TRUE);
  const int item = m_choices.items[column];
  // The last item turns the column into the rest-of-line column and leaves its heading as typed;
  // another item replaces the heading with its own label. Columns after a rest-of-line column are
  // disabled, so a second one can only be chosen further left, and ApplyLayoutRules then clears
  // the old one.
  if (item == m_itemCount - 1) {
    m_choices.restOfLine = column;
  } else {
    m_choices.headings[column] = m_items[std::max(item, 0)];
    if (m_choices.restOfLine == column) m_choices.restOfLine = -1;
  }
  UpdateData(FALSE);
  ApplyLayoutRules();
}

void CRepGeneralPurposeWorksheet::OnHeadingLeft(int column) {
  UpdateData(TRUE);
  // The test trims a copy. Emptying a heading also drops the column's item and, if it was the
  // rest-of-line column, that role.
  CString heading = m_choices.headings[column];
  if (heading.Trim().IsEmpty()) {
    m_choices.items[column] = 0;
    if (m_choices.restOfLine == column) m_choices.restOfLine = -1;
    UpdateData(FALSE);
  }
  ApplyLayoutRules();
}

void CRepGeneralPurposeWorksheet::FindRestOfLine() {
  m_choices.restOfLine = -1;
  // The loop stops at the first match; ApplyLayoutRules clears any later one.
  for (int c = 0; c < WORKSHEET_COLUMNS && m_choices.restOfLine < 0; ++c)
    if (m_choices.items[c] == m_itemCount - 1) m_choices.restOfLine = c;
}

void CRepGeneralPurposeWorksheet::ApplyLayoutRules() {
  // The controls are read first and written back at the end, so callers that change m_choices must
  // call UpdateData(FALSE) before coming here. With the rest-of-line column at 3, columns 4 to 9
  // are emptied and disabled.
  UpdateData(TRUE);
  const int rest = m_choices.restOfLine;
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c) {
    const bool after = rest >= 0 && c > rest;
    if (after) {
      m_choices.headings[c].Empty();
      m_choices.items[c] = 0;
    }
    GetDlgItem(kHeadingIds[c])->EnableWindow(!after);
    GetDlgItem(kItemIds[c])->EnableWindow(!after);
  }
  if (rest >= 0) {
    // The value -1 leaves both column buttons unselected while they are disabled.
    m_choices.columns = -1;
  } else {
    // Once the rest-of-line column is gone, -1 returns to five columns, and a heading in the sixth
    // column or later then raises that to ten.
    if (m_choices.columns < 0) m_choices.columns = 0;
    for (int c = 5; c < WORKSHEET_COLUMNS; ++c)
      if (!m_choices.headings[c].IsEmpty()) m_choices.columns = 1;
  }
  GetDlgItem(IDC_FIVE_COLUMNS)->EnableWindow(rest < 0);
  GetDlgItem(IDC_TEN_COLUMNS)->EnableWindow(rest < 0);
  UpdateData(FALSE);
}

bool CRepGeneralPurposeWorksheet::BuildReport() {
  const bool built = BuildAdultWorksheet(m_choices);
  // BuildAdultWorksheet trims the headings in m_choices, and this shows them in the dialog even if
  // the build failed.
  UpdateData(FALSE);
  return built;
}
