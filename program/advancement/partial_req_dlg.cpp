/*
 * Edits one merit badge's requirement list as a column of short text lines, together with the year
 * of the requirements. The list is kept as one comma-separated text: SplitRequirementList spreads
 * it over the lines and JoinRequirementLines puts it together again. The caller's two buffers are
 * written in OnOK alone, so any other way out leaves them as they were. m_LinesEdited and
 * m_YearEdited tell the caller what was touched, and m_Filling keeps the dialog's own refreshes
 * from counting as edits.
 */
#include "program/advancement/partial_req_dlg.h"

#include <array>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_SCOUT = 2097, IDC_BADGE = 1180, IDC_YEAR = 3361, IDC_HELP = 16000;
constexpr int kLineChars = 5, kYearChars = 4;
constexpr int kFirstEdit = 2429, kLastEdit = 2478, kFirstClear = 1292, kLastClear = 1341;
constexpr int kFirstInsert = 1808, kLastInsert = 1856;

// Control ids by line: the first column's ids are not in line order.
using LINE_IDS = std::array<int, CPartialReqDlg::LINES>;
constexpr LINE_IDS ColumnIds(std::array<int, 10> first, int second) {
  LINE_IDS ids{};
  for (int i = 0; i < 10; ++i) ids[i] = first[i];
  // The last term skips one id after each block of ten. For the edit fields, index 19 gives 2431 +
  // 9 = 2440 and index 20 gives 2431 + 10 + 1 = 2442, leaving out 2441, which is the third line.
  for (int i = 10; i < CPartialReqDlg::LINES; ++i) ids[i] = second + (i - 10) + (i - 10) / 10;
  return ids;
}
// Lines 11-50 run in blocks of ten with one id of the first column between blocks.
constexpr LINE_IDS kEditIds = ColumnIds({2429, 2430, 2441, 2452, 2463, 2474, 2475, 2476, 2477, 2478}, 2431);
constexpr LINE_IDS kClearIds = ColumnIds({1292, 1293, 1304, 1315, 1326, 1337, 1338, 1339, 1340, 1341}, 1294);
// Line 50 has no insert button: its slot holds 0.
constexpr LINE_IDS kInsertIds = [] {
  LINE_IDS ids = ColumnIds({1808, 1809, 1820, 1831, 1842, 1852, 1853, 1854, 1855, 1856}, 1810);
  // The formula would give this slot 1810 + 39 + 3 = 1852, the id of the sixth line's button, so
  // it has to be overwritten.
  ids[CPartialReqDlg::LINES - 1] = 0;
  return ids;
}();

// Returns the line counted from 0, or -1 for an unknown id, which the insert and delete methods
// reject.
int LineOf(const LINE_IDS& ids, UINT id) {
  for (int line = 0; line < CPartialReqDlg::LINES; ++line)
    if (ids[line] == static_cast<int>(id)) return line;
  return -1;
}

}  // namespace

// Empty entries are dropped, entries are cut to five characters, and reading stops at LINES
// entries. "1a,,2" yields "1a" and "2": start runs 0, 3, 4 and then 6, which is past the length of
// 5 and ends the loop.
std::vector<CString> SplitRequirementList(const CString& list) {
  std::vector<CString> entries;
  int start = 0;
  while (start <= list.GetLength() && static_cast<int>(entries.size()) < CPartialReqDlg::LINES) {
    int comma = list.Find(',', start);
    if (comma < 0) comma = list.GetLength();
    const CString entry = list.Mid(start, comma - start).Left(kLineChars);
    if (!entry.IsEmpty()) entries.push_back(entry);
    start = comma + 1;
  }
  return entries;
}

// Spaces and commas are taken out of the lines because a comma inside one would split it in two on
// the next reading. Blank lines vanish: "1 a", "" and "2,b" become "1a,2b".
CString JoinRequirementLines(const CString* lines, int count) {
  CString list;
  for (int line = 0; line < count; ++line) {
    CString entry = lines[line];
    entry.Remove(' ');
    entry.Remove(',');
    if (entry.IsEmpty()) continue;
    if (!list.IsEmpty()) list += ",";
    list += entry;
  }
  return list;
}

BEGIN_MESSAGE_MAP(CPartialReqDlg, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstClear, kLastClear, OnClearLine)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstInsert, kLastInsert, OnInsertLine)
  ON_CONTROL_RANGE(EN_CHANGE, kFirstEdit, kLastEdit, OnChangeLine)
  ON_EN_CHANGE(IDC_YEAR, OnChangeYear)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CPartialReqDlg::CPartialReqDlg(CString scoutName, int badge, char* requirements, char* year, CWnd* parent)
    : CDialog(IDD, parent), m_ScoutName(scoutName), m_Badge(badge), m_Requirements(requirements), m_YearBuffer(year) {}

void CPartialReqDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_OK);
  DDX_Text(pDX, IDC_SCOUT, m_ScoutName);
  DDX_Text(pDX, IDC_BADGE, m_BadgeName);
  DDX_Text(pDX, IDC_YEAR, m_Year);
  DDV_MaxChars(pDX, m_Year, kYearChars);
  for (int line = 0; line < LINES; ++line) {
    DDX_Text(pDX, kEditIds[line], m_Line[line]);
    DDV_MaxChars(pDX, m_Line[line], kLineChars);
  }
}

BOOL CPartialReqDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LOGFONT font{};
  GetFont()->GetLogFont(&font);
  font.lfWeight = FW_BOLD;
  m_Bold.CreateFontIndirect(&font);
  // A control does not own its font, so m_Bold is a member and lives as long as the dialog object.
  for (int id : kClearIds) GetDlgItem(id)->SetFont(&m_Bold);
  if (m_Badge > 0 && m_Badge < CAdvancementDefinitions::BADGES)
    m_BadgeName = FieldText(AdvancementDefinitions().BadgeName[m_Badge]);
  // Cut to the length DoDataExchange accepts, so that a longer stored year cannot block the later
  // transfer.
  m_Year = CString(m_YearBuffer).Left(kYearChars);
  const std::vector<CString> entries = SplitRequirementList(m_Requirements);
  // The split never returns more than LINES entries, so the index stays inside m_Line.
  for (size_t line = 0; line < entries.size(); ++line) m_Line[line] = entries[line];
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) {
    m_OK.SetWindowText("Locked");
    m_OK.EnableWindow(FALSE);
  }
  return TRUE;
}

void CPartialReqDlg::OnChangeLine(UINT) {
  if (!m_Filling) m_LinesEdited = true;
}

void CPartialReqDlg::OnChangeYear() {
  if (!m_Filling) m_YearEdited = true;
}

void CPartialReqDlg::OnClearLine(UINT id) { DeleteRequirementLine(LineOf(kClearIds, id)); }

void CPartialReqDlg::OnInsertLine(UINT id) { InsertRequirementLine(LineOf(kInsertIds, id)); }

// The typed text is fetched first, as the refresh below would otherwise overwrite it with old
// values. Later lines move up by one and the last becomes blank.
void CPartialReqDlg::DeleteRequirementLine(int line) {
  if (line < 0 || line >= LINES || !UpdateData(TRUE)) return;
  for (int i = line; i < LINES - 1; ++i) m_Line[i] = m_Line[i + 1];
  m_Line[LINES - 1].Empty();
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
  // Set by hand because m_Filling kept OnChangeLine from noticing the shifted lines.
  m_LinesEdited = true;
}

void CPartialReqDlg::InsertRequirementLine(int line) {
  if (line < 0 || line >= LINES - 1 || !UpdateData(TRUE)) return;
  // Shifting down would push the last line out, so an insert is refused while it holds text.
  if (!m_Line[LINES - 1].IsEmpty()) {
    Message("The maximum number of requirements has been reached", "Info");
    return;
  }
  // Runs from the bottom up so that a line is copied before it is overwritten. m_LinesEdited stays
  // as it was: a blank line does not alter the joined list, and typing into it sets the flag.
  for (int i = LINES - 1; i > line; --i) m_Line[i] = m_Line[i - 1];
  m_Line[line].Empty();
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
  GetDlgItem(kEditIds[line])->SetFocus();
}

void CPartialReqDlg::OnOK() {
  // Declining drops the edits and closes the dialog as cancelled. A change of the year alone
  // brings no question, since the caller then keeps the ticks.
  if (m_LinesEdited && !YesNo("Modifying the requirements list for this merit badge will erase any progress "
                              "currently credited to the scout.\n\nContinue anyway?",
                              "Modify MB Requirements List", true)) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!UpdateData(TRUE)) return;
  CopyText(m_YearBuffer, YEAR_BYTES, m_Year);
  CopyText(m_Requirements, LIST_BYTES, JoinRequirementLines(m_Line, LINES));
  EndDialog(IDOK);
}

void CPartialReqDlg::OnCancel() {
  // Choosing to save runs the normal OK path, including its warning about erased progress.
  if ((m_LinesEdited || m_YearEdited) && ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CPartialReqDlg::OnHelp() { ViewHelp("06.10"); }
