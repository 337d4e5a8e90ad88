/*
 * Lists scouts or adults with their attendance values in the owner's dialog and writes a typed
 * marker into Attend.Value for selected members or whole groups. Attach must come first, since the
 * other methods reach the controls through the owner it stores. A list choice sets the shared
 * ScoutFilter or AdultFilter, and Refresh rebuilds the rows through that filter. Each row carries
 * its index into Attend.Value, which crediting uses to write back before the list is rebuilt.
 */
#include "program/activities/activity_attendance.h"

#include "library/foundation/messages.h"
#include "program/records/activity.h"
#include "program/records/dialogs/select_member_groups_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_LIST_CHOICE = 1508, IDC_ATTENDANCE = 1962, IDC_MARKER = 1999, IDC_ATTENDANCE_COUNT = 3127;
// The list is 112 dialog units wide: the marker column starts where a marker
// of six characters still shows beside the scroll bar.
constexpr int kNameTabStop = 76;

// Item data of the list choices; patrols are 0-24.
constexpr int ALL_ADULTS = -1, ADULT_LEADERS = -2, ADULTS_FILTERED = -3, ALL_SCOUTS = -4, SCOUTS_FILTERED = -5;
// Positions in the box, not item data: they follow the order in which Attach adds the entries and
// must change with it.
constexpr int kAllAdultsEntry = 0, kAllScoutsEntry = 3;
constexpr int kDefaultMarker = -'X';

// Going through intptr_t keeps the negative choices intact in the unsigned item data; readers cast
// back the same way, so -4 returns as -4.
void AddChoice(CComboBox& box, const CString& text, int data) {
  box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(static_cast<intptr_t>(data)));
}

// The filter code of a list choice.
int FilterCode(int choice) {
  switch (choice) {
    case ALL_ADULTS:
    case ALL_SCOUTS: return SELECT_ALL;
    // The same number as patrol 0, so a code has meaning only together with the filter it is
    // passed to.
    case ADULT_LEADERS: return 0;
    case ADULTS_FILTERED:
    case SCOUTS_FILTERED: return SELECT_FILTERED;
    default: return choice;  // a patrol
  }
}

}  // namespace

// Needs owner_ set and a dialog that holds the control, since the pointer is dereferenced at once.
CComboBox& CActivityAttendance::Choices() const {
  return *static_cast<CComboBox*>(owner_->GetDlgItem(IDC_LIST_CHOICE));
}
CListBox& CActivityAttendance::List() const { return *static_cast<CListBox*>(owner_->GetDlgItem(IDC_ATTENDANCE)); }

void CActivityAttendance::Attach(CDialog* owner) {
  owner_ = owner;
  // The marker box is set up before the list is filled, because Refresh formats each value through
  // marker_.
  marker_.SubclassEdit(IDC_MARKER, owner, CEditBox::kMarker, 0, 99999, 1, "", "");
  marker_.SetData(kDefaultMarker);
  List().SetTabStops(kNameTabStop);
  CComboBox& box = Choices();
  box.ResetContent();
  AddChoice(box, "All Adults", ALL_ADULTS);
  AddChoice(box, "Adult Leaders", ADULT_LEADERS);
  AddChoice(box, "Adult Filtered Selection", ADULTS_FILTERED);
  AddChoice(box, "All Scouts", ALL_SCOUTS);
  // Patrols without a name get no entry, so a row does not tell the patrol number: with patrol 1
  // unnamed, patrol 2 sits at row 5. The item data holds the number.
  for (int patrol = 0; patrol < FILTER_PATROLS; ++patrol)
    if (UnitInfo.PatrolName[patrol][0]) AddChoice(box, FieldText(UnitInfo.PatrolName[patrol]), patrol);
  AddChoice(box, "Scout Filtered Selection", SCOUTS_FILTERED);
  box.SetCurSel(kAllScoutsEntry);
  OnListChanged();
}

bool CActivityAttendance::ShowsAdults() const {
  const int item = Choices().GetCurSel();
  const int choice = item < 0 ? ALL_SCOUTS : static_cast<int>(static_cast<intptr_t>(Choices().GetItemData(item)));
  // Relies on the adult choices being the unbroken range -3 to -1. No selection counts as
  // ALL_SCOUTS, -4, and so gives false.
  return choice >= ADULTS_FILTERED && choice <= ALL_ADULTS;
}

void CActivityAttendance::OnListChanged() {
  CComboBox& box = Choices();
  const int item = box.GetCurSel();
  const int choice = item < 0 ? ALL_SCOUTS : static_cast<int>(static_cast<intptr_t>(box.GetItemData(item)));
  const int code = FilterCode(choice);
  const bool adults = ShowsAdults();
  const int active = adults ? AdultFilter.Select(code) : ScoutFilter.Select(code);
  // A cancelled filter dialog leaves no choice: everybody of the kind is shown.
  if (code != SELECT_ALL && !active) {
    // Box and filter move back together, so that they agree when Refresh reads both.
    box.SetCurSel(adults ? kAllAdultsEntry : kAllScoutsEntry);
    (adults ? AdultFilter.Select(SELECT_ALL) : ScoutFilter.Select(SELECT_ALL));
  }
  Refresh();
}

void CActivityAttendance::Refresh() {
  CListBox& list = List();
  list.ResetContent();
  const bool adults = ShowsAdults();
  int attended = 0;
  const int count = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  // Positions in the index run from 1 to Listed() inclusive; SlotAt turns them into the slots that
  // the filters and Attend work with.
  for (int position = 1; position <= count; ++position) {
    const int slot = adults ? AdultIndex.SlotAt(position) : ScoutIndex.SlotAt(position);
    if (adults ? !AdultFilter.Passes(slot, false) : !ScoutFilter.Passes(slot, false)) continue;
    // Scouts and adults share one array, the adults starting at ATTEND_SCOUTS.
    const int element = adults ? ATTEND_SCOUTS + slot : slot;
    CString line;
    line.Format("%s\t%s", (adults ? AdultIndex.GetName(slot, false) : ScoutIndex.GetName(slot, false)).GetString(),
                marker_.Display(Attend.Value[element], false).GetString());
    // With the element stored on the row, crediting does not depend on the row order or on which
    // kind is shown.
    list.SetItemData(list.AddString(line), static_cast<DWORD_PTR>(element));
    // Only members who passed the filter get here, so the count covers the rows listed, not
    // everybody in the activity.
    if (adults)
      Attend.AdultAttended(slot, &attended, nullptr);
    else
      Attend.ScoutAttended(slot, &attended, nullptr);
  }
  CString text;
  text.Format(adults ? "Adult Attendance: %d" : "Scout Attendance: %d", attended);
  owner_->SetDlgItemText(IDC_ATTENDANCE_COUNT, text);
}

// value is filled before the check, so callers must ignore it when the result is false.
bool CActivityAttendance::ReadMarker(int& value) {
  marker_.GetData(value);
  return marker_.Valid(nullptr, false);
}

template <class NewValue>
void CActivityAttendance::CreditSelected(NewValue newValue) {
  CListBox& list = List();
  for (int item = 0; item < list.GetCount(); ++item) {
    // GetSel is positive for a selected row only; 0 and the negative error value are both skipped.
    if (list.GetSel(item) <= 0) continue;
    int32_t& value = Attend.Value[list.GetItemData(item)];
    value = newValue(value);
  }
  // Must wait until the loop is done: it rebuilds the list, which drops the selection being
  // walked.
  AfterCrediting();
}

void CActivityAttendance::OnCreditMembers() {
  int marker = 0;
  if (!ReadMarker(marker) || NoneSelected("Members", List())) return;
  CreditSelected([marker](int) { return marker; });
}

void CActivityAttendance::OnToggleAttendance() {
  int marker = 0;
  if (!ReadMarker(marker)) return;
  // With marker 5, a value of 5 becomes 0, while 0 or 3 becomes 5.
  CreditSelected([marker](int value) { return value == marker ? 0 : marker; });
}

void CActivityAttendance::OnCreditMemberGroup() {
  int marker = 0;
  if (!ReadMarker(marker)) return;
  // The group choice goes through the filters: only the groups count, and
  // the list keeps its own choice afterwards.
  const CScoutFilter scouts = ScoutFilter;
  // Whole copies are kept because the resets and the dialog work on the shared filters themselves.
  const CAdultFilter adults = AdultFilter;
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  CSelectMemberGroupsDlg dialog(GROUPS_FOR_ATTENDANCE, owner_);
  // OK without a group name counts as no choice. This has to be read before the saved filters are
  // put back.
  const bool chosen = dialog.DoModal() == IDOK && ScoutFilter.GroupNames[0];
  if (chosen) {
    // Both loops walk the full indexes, so members are credited whether or not the list shows or
    // selects them.
    for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
      const int slot = ScoutIndex.SlotAt(position);
      if (ScoutFilter.Passes(slot, false)) Attend.Value[slot] = marker;
    }
    for (int position = 1; position <= AdultIndex.Listed(); ++position) {
      const int slot = AdultIndex.SlotAt(position);
      if (AdultFilter.Passes(slot, false)) Attend.Value[ATTEND_SCOUTS + slot] = marker;
    }
  }
  // Restored after a cancel too, and before AfterCrediting, whose Refresh would otherwise list the
  // group instead of the user's choice.
  ScoutFilter = scouts;
  AdultFilter = adults;
  if (chosen) AfterCrediting();
}

void CActivityAttendance::AfterCrediting() {
  changed_ = true;
  CListBox& list = List();
  // Refresh empties the list, so the scroll position is saved here and set again afterwards.
  const int top = list.GetTopIndex();
  Refresh();
  list.SetTopIndex(top);
  marker_.SetFocus();
  // Selects the whole text, so the next marker typed replaces the old one.
  marker_.SetSel(0, -1);
}
