/*
 * Keeps periods of earlier service as tab-separated lines in a list box, with fields above it for
 * one entry. Each line carries its from date as a number in its item data; that key places a new
 * entry and gives back the exact date on editing and storing. Load fills the list from the
 * record's arrays, the button methods work between the fields and the list, and Store writes the
 * lines back. Init comes before Load and the buttons, since it subclasses the date boxes and fills
 * the level choices.
 */
#include "program/members/prior_service_list.h"

#include <cstdlib>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kUnitTypes = 5;
constexpr int kFieldSize = 20;
const char* const kBodies[] = {"Pack", "District", "Council"};

// ParseString gets just the address, count and size of these fields, so all five must stay
// kFieldSize long and in the column order that PriorLine writes.
struct PriorEntry {
  char from[kFieldSize], to[kFieldSize], level[kFieldSize], unit[kFieldSize], council[kFieldSize];
};

PriorEntry SplitPriorLine(const CString& line) {
  PriorEntry e;
  ParseString(5, kFieldSize, line, &e, "\t", true);
  return e;
}

CString PriorLine(const CString& from, const CString& to, const CString& level, const CString& unit,
                  const CString& council) {
  CDate8 date;
  CString line;
  line.Format("%s\t%s\t%s\t%s\t%s", date.Display(from, false, 0).GetString(), date.Display(to, false, 0).GetString(),
              level.GetString(), unit.GetString(), council.GetString());
  return line;
}

}  // namespace

CPriorServiceList::CPriorServiceList(CWnd& page, int capacity, bool withBodies)
    : m_Page(page), m_Capacity(capacity), m_bWithBodies(withBodies) {}

void CPriorServiceList::Exchange(CDataExchange* pDX) {
  DDX_Date(pDX, m_FromBox, m_From);
  DDX_Date(pDX, m_ToBox, m_To);
  DDX_Text(pDX, IDC_UNIT, m_Unit);
  DDV_MaxChars(pDX, m_Unit, 4);
  DDX_Text(pDX, IDC_COUNCIL, m_Council);
  DDV_MaxChars(pDX, m_Council, 3);
}

void CPriorServiceList::Init() {
  const int tabs[] = {40, 80, 120, 160};
  List().SetTabStops(4, tabs);
  m_FromBox.SubclassEdit(IDC_FROM, &m_Page, "", 0);
  m_ToBox.SubclassEdit(IDC_TO, &m_Page, "", 0);
  // Numbering runs on from the unit types to the bodies: with five types at 0 to 4, Pack gets 5,
  // District 6 and Council 7.
  int type = 0;
  for (; type < kUnitTypes; ++type)
    Level().SetItemData(Level().AddString(UnitTypeWord(type)), static_cast<DWORD_PTR>(type));
  if (m_bWithBodies)
    for (const char* body : kBodies) Level().SetItemData(Level().AddString(body), static_cast<DWORD_PTR>(type++));
  Level().SetCurSel(0);
}

CListBox& CPriorServiceList::List() { return *static_cast<CListBox*>(m_Page.GetDlgItem(IDC_LIST)); }

CComboBox& CPriorServiceList::Level() { return *static_cast<CComboBox*>(m_Page.GetDlgItem(IDC_LEVEL)); }

// Add and AddPending read the Add button's enabled state as their room check, so this must run
// after a change to the list's length.
void CPriorServiceList::UpdateButtons() {
  const int count = List().GetCount();
  m_Page.GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
  m_Page.GetDlgItem(IDC_EDIT)->EnableWindow(count > 0);
  m_Page.GetDlgItem(IDC_ADD)->EnableWindow(count < m_Capacity);
}

void CPriorServiceList::EmptyEntry() {
  m_From.Empty();
  m_To.Empty();
  m_Unit.Empty();
  m_Council.Empty();
  Level().SetCurSel(0);
  m_Page.UpdateData(FALSE);
}

void CPriorServiceList::Clear() {
  List().ResetContent();
  EmptyEntry();
  UpdateButtons();
}

void CPriorServiceList::Load(const PriorServiceFields& record) {
  List().ResetContent();
  for (int i = 0; i < record.count; ++i) {
    const CString from = FieldText(record.from[i]);
    // An entry without a from date has no key to sort by; skipping it closes the gap.
    if (from.IsEmpty()) continue;
    const int item = List().AddString(PriorLine(from, FieldText(record.to[i]), FieldText(record.level[i]),
                                                FieldText(record.unit[i]), FieldText(record.council[i])));
    List().SetItemData(item, static_cast<DWORD_PTR>(std::atoi(from)));
  }
  List().SetCurSel(0);
  UpdateButtons();
}

// Works on the member strings, so the caller must have run UpdateData(TRUE) first.
bool CPriorServiceList::AddEntry() {
  if (!m_FromBox.Valid("From Date") || !m_ToBox.Valid("To Date")) return false;
  if (BadDateOrder(m_From, m_To, true)) {
    m_Page.GetDlgItem(IDC_FROM)->SetFocus();
    return false;
  }
  CString level;
  if (Level().GetCurSel() >= 0) Level().GetLBText(Level().GetCurSel(), level);
  const int key = std::atoi(m_From);
  // The scan stops at the first key not below the new one. With 19900101 and 19950601 listed,
  // 19920301 goes in at 1; an equal date goes in ahead of the one already there.
  int before = 0;
  while (before < List().GetCount() && static_cast<int>(List().GetItemData(before)) < key) ++before;
  const int item = List().InsertString(before, PriorLine(m_From, m_To, level, m_Unit, m_Council));
  List().SetItemData(item, static_cast<DWORD_PTR>(key));
  List().SetCurSel(item);
  EmptyEntry();
  UpdateButtons();
  m_Page.GetDlgItem(IDC_FROM)->SetFocus();
  return true;
}

bool CPriorServiceList::Add() {
  if (!m_Page.GetDlgItem(IDC_ADD)->IsWindowEnabled()) return false;
  m_Page.UpdateData(TRUE);
  return AddEntry();
}

bool CPriorServiceList::Edit() {
  if (NoneSelected("Prior Service", List())) return false;
  const int item = List().GetCurSel();
  CString line;
  List().GetText(item, line);
  const PriorEntry e = SplitPriorLine(line);
  CDate8 date;
  // The from date is the line's key, exact whatever its century.
  m_From.Format("%d", static_cast<int>(List().GetItemData(item)));
  m_To = date.GetDate(e.to);
  const int level = Level().FindString(-1, e.level);
  Level().SetCurSel(level < 0 ? 0 : level);
  m_Unit = e.unit;
  m_Council = e.council;
  m_Page.UpdateData(FALSE);
  // The line leaves the list and lives on in the entry fields until it is added again.
  List().DeleteString(item);
  UpdateButtons();
  m_Page.GetDlgItem(IDC_FROM)->SetFocus();
  return true;
}

bool CPriorServiceList::Remove() {
  if (!DeleteLBString("Prior Service", List())) return false;
  UpdateButtons();
  m_Page.GetDlgItem(IDC_FROM)->SetFocus();
  return true;
}

bool CPriorServiceList::AddPending(bool refusalStops) {
  m_Page.UpdateData(TRUE);
  // An entry lacking either date, or one for which the list has no room, is passed over without a
  // refusal.
  const bool pending = m_Page.GetDlgItem(IDC_ADD)->IsWindowEnabled() && !m_From.IsEmpty() && !m_To.IsEmpty();
  if (!pending) return true;
  // Invalid dates refuse whatever refusalStops says; it decides only about refusals left to
  // AddEntry, such as reversed dates.
  if (!m_FromBox.Valid(nullptr) || !m_ToBox.Valid(nullptr)) return false;
  return AddEntry() || !refusalStops;
}

void CPriorServiceList::Store(const PriorServiceFields& record) {
  // The block pointer keeps its array type, so sizeof *block is one entry: for from, 9 bytes times
  // count.
  const auto clear = [&](auto* block) { std::memset(block, 0, sizeof *block * record.count); };
  clear(record.from);
  clear(record.to);
  clear(record.unit);
  clear(record.level);
  clear(record.council);
  CDate8 date;
  for (int i = 0; i < List().GetCount() && i < record.count; ++i) {
    CString line;
    List().GetText(i, line);
    const PriorEntry e = SplitPriorLine(line);
    CString from;
    // The key gives the from date; the to date has to be converted back from its display form.
    from.Format("%d", static_cast<int>(List().GetItemData(i)));
    CopyText(record.from[i], from);
    CopyText(record.to[i], date.GetDate(e.to));
    CopyText(record.level[i], e.level);
    CopyText(record.unit[i], e.unit);
    CopyText(record.council[i], e.council);
  }
}
