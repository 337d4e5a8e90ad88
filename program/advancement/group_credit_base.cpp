/*
 * Holds what the group credit dialogs share: the filtered member list, the date field, the walk
 * over the selected members and the results text. A derived dialog attaches the date and calls
 * StartMembers once its own controls are ready, since filling the list calls its ListsMember. On
 * OK it passes a credit callback to CreditEachMember or CreditScoutGroup, which reads each record,
 * lets the callback change it and writes it back while CGroupResults keeps the counts. List rows
 * carry the member's slot as item data, because filtering makes row and slot numbers differ.
 */
#include "program/advancement/group_credit_base.h"

#include "library/foundation/messages.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_records.h"
#include "program/records/kept_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

DateCredit CreditRequirementDate(char (&field)[9], const CString& date) {
  // An empty field takes anything. A real date is kept, and a word gives way only to a real date:
  // "Complete" is replaced by "20010203", but "Complete" over "Complete" is a duplicate.
  if (field[0] && (IsDateText(field) || !IsDateText(date))) return DateCredit::DUPLICATE;
  CopyText(field, date);
  return DateCredit::STORED;
}

CGroupResults::CGroupResults(std::initializer_list<const char*> headings) {
  // The order of the headings sets the section numbers that AddLine and Lines expect, from 0.
  for (const char* heading : headings) m_sections.push_back({heading, CString(), 0});
}

void CGroupResults::AddLine(int section, const CString& name) {
  // A section number without a heading makes at() throw.
  SECTION& s = m_sections.at(static_cast<size_t>(section));
  CString line;
  line.Format("     %s\n", name.GetString());
  s.lines += line;
  ++s.count;
}

int CGroupResults::Lines(int section) const { return m_sections.at(static_cast<size_t>(section)).count; }

CString CGroupResults::Text(const char* members, bool ofSelected) const {
  CString text;
  // With 3 processed out of 5 selected this gives "3 of 5"; the other form shows only the 5.
  if (ofSelected)
    text.Format("%s Processed:  %d of %d", members, m_processed, m_selected);
  else
    text.Format("%s Processed:  %d", members, m_selected);
  for (const SECTION& s : m_sections) {
    // Sections without lines are left out together with their headings.
    if (s.count == 0) continue;
    CString head;
    head.Format("\n\n%s:  %d\n\n", s.heading.GetString(), s.count);
    text += head + s.lines;
  }
  return text;
}

BEGIN_MESSAGE_MAP(CGroupCreditBase, CDialog)
  ON_CBN_SELCHANGE(IDC_GC_DISPLAY, OnDisplayChange)
  ON_LBN_SELCHANGE(IDC_GC_MEMBERS, OnMemberSelChange)
END_MESSAGE_MAP()

CGroupCreditBase::CGroupCreditBase(UINT idd, bool adults, CWnd* parent) : CDialog(idd, parent), m_adults(adults) {}

CListBox& CGroupCreditBase::Members() { return *static_cast<CListBox*>(GetDlgItem(IDC_GC_MEMBERS)); }
CComboBox& CGroupCreditBase::Display() { return *static_cast<CComboBox*>(GetDlgItem(IDC_GC_DISPLAY)); }

// The edit control must already exist, so call this after the dialog's base OnInitDialog.
void CGroupCreditBase::AttachDate(const char* letters) { m_date.SubclassEdit(IDC_GC_DATE, this, letters, 0); }

void CGroupCreditBase::SetMemberTabStop(int stop) { Members().SetTabStops(stop); }

void CGroupCreditBase::LockProcessUnless(int area) {
  if (ConfirmDataChange(area, false)) return;
  SetDlgItemText(IDOK, "Locked");
  GetDlgItem(IDOK)->EnableWindow(FALSE);
}

void CGroupCreditBase::StartMembers() {
  if (m_adults)
    FillAdultFilterCombo(&Display(), true);
  else
    FillScoutFilterCombo(&Display(), true);
  Display().SetCurSel(0);
  // SetCurSel sends no change notification, so the handler is called directly to apply the filter
  // and fill the list.
  OnDisplayChange();
}

void CGroupCreditBase::OnDisplayChange() {
  CComboBox& display = Display();
  const int item = display.GetCurSel();
  const int code = item < 0 ? -1 : static_cast<int>(display.GetItemData(item));
  // A cancelled filter dialog leaves the first entry chosen.
  const int applied = m_adults ? AdultFilter.Select(code) : ScoutFilter.Select(code);
  if (!applied) display.SetCurSel(0);
  FillMembers();
}

bool CGroupCreditBase::ListsMember(int) { return true; }

void CGroupCreditBase::FillMembers() {
  CListBox& list = Members();
  list.ResetContent();
  const int count = m_adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  // The index's Order counts from 1, so the last position is count itself.
  for (int p = 1; p <= count; ++p) {
    const int slot = m_adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
    const bool passes = m_adults ? AdultFilter.Passes(slot, false) : ScoutFilter.Passes(slot, false);
    if (!passes || !ListsMember(slot)) continue;
    const CString name = m_adults ? AdultIndex.GetName(slot, false) : ScoutIndex.GetName(slot, false);
    list.SetItemData(list.AddString(name), static_cast<DWORD_PTR>(slot));
  }
  // Refilling drops every selection, so the shown count has to be renewed.
  UpdateCount();
}

void CGroupCreditBase::UpdateCount() {
  CString text;
  text.Format("(%d selected)", Members().GetSelCount());
  SetDlgItemText(IDC_GC_SELECTED, text);
}

void CGroupCreditBase::OnMemberSelChange() { UpdateCount(); }

bool CGroupCreditBase::DateGiven(const char* fieldWord, CString& date) {
  m_date.GetData(date);
  if (!m_date.Valid(fieldWord)) return false;
  // Replaces what GetData delivered with the control's checked date. Callers may use date only
  // after true.
  date = m_date.GetDate();
  return true;
}

bool CGroupCreditBase::MembersChosen(const char* word) { return !NoneSelected(word, Members()); }

void CGroupCreditBase::ForEachSelectedMember(const std::function<void(int slot, const CString& name)>& visit) {
  CListBox& list = Members();
  for (int row = 0; row < list.GetCount(); ++row) {
    // Skips unselected rows and also the negative value that GetSel returns on an error.
    if (list.GetSel(row) <= 0) continue;
    const int slot = static_cast<int>(list.GetItemData(row));
    visit(slot, m_adults ? AdultIndex.GetName(slot, false) : ScoutIndex.GetName(slot, false));
  }
}

bool CGroupCreditBase::CreditEachMember(CGroupResults& results, const MEMBER_RECORD& record, const CREDIT& credit,
                                        bool withIndex) {
  const auto walk = [&] {
    bool ok = true;
    ForEachSelectedMember([&](int slot, const CString& name) {
      // After the first failed read or write, ok stays false and the remaining members are passed
      // over without being read or counted.
      if (!ok || !record.read(slot)) {
        ok = false;
        return;
      }
      results.CountSelected();
      // A callback that returns false leaves this member's record unwritten, but the walk goes on.
      if (credit(slot, name)) ok = record.write(slot);
    });
    // The scout index is written last, and only when every member went through.
    return ok && (!withIndex || ScoutIndex.Write());
  };
  // SaveAsOne gets the whole walk as one step, so a failure anywhere in it is reported as one
  // false.
  return SaveAsOne(walk, ScoutIndex);
}

// For callbacks that change the global Advancement record: read fills it for the slot and write
// stores it.
const CGroupCreditBase::MEMBER_RECORD CGroupCreditBase::kAdvancementRecord{
    [](int slot) { return Advancement.Read(slot); }, [](int slot) { return Advancement.Write(slot); }};

// Sets the flags in memory only. They are written with ScoutIndex at the end of CreditEachMember,
// which therefore needs withIndex set.
void CGroupCreditBase::MarkAdvancementChanged(int slot) { ScoutIndex.Changed[0][slot] = ScoutIndex.Changed[1][slot] = 1; }

bool CGroupCreditBase::CreditScoutGroup(CGroupResults& results, const MEMBER_RECORD& record, const CREDIT& credit,
                                        bool ofSelected) {
  // The results appear only after the save succeeded, so the user is never shown counts for
  // credits that were not stored.
  if (!CreditEachMember(results, record, credit, true)) return false;
  ShowResults(results.Text("Scouts", ofSelected));
  return true;
}

void CGroupCreditBase::ShowResults(const CString& text) { Message(text, "Results"); }
