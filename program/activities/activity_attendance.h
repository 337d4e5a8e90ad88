// The attendance half of the activity record dialog: the list of scouts or
// adults with their attendance values, the marker given to the selected
// members or to member groups, and the count of those who attended. It works
// on the owner's controls and on the activity's attendance in Attend; the
// owner routes the controls' notifications here and saves Attend.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CActivityAttendance {
 public:
  // From the owner's OnInitDialog: fills the list choices, shows all scouts.
  void Attach(CDialog* owner);
  // The list choice (1508) changed.
  void OnListChanged();
  // Rebuilds the list and the count from Attend.
  void Refresh();
  // "Credit Member(s)" (1139), a double-click on the list (1962) and
  // "Credit Member Group" (1140).
  void OnCreditMembers();
  void OnToggleAttendance();
  void OnCreditMemberGroup();
  // Some member's value changed since Attach.
  bool Changed() const { return changed_; }

 private:
  bool ShowsAdults() const;
  bool ReadMarker(int& value);
  // Gives each selected member the value new_value(current value).
  template <class NewValue>
  void CreditSelected(NewValue newValue);
  void AfterCrediting();
  CComboBox& Choices() const;
  CListBox& List() const;

  CDialog* owner_ = nullptr;
  CEditBox marker_;
  bool changed_ = false;
};
