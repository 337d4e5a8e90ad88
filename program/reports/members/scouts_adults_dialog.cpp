/*
 * Ties each kind's include box to its selection combo and to the global filter behind it, and adds
 * two small helpers for phones and families. One table row per kind lets the same code serve
 * scouts and adults. A click on a box or a new combo entry passes through OnCommand to
 * ApplyInclude or ApplyChoice, which set ScoutFilter or AdultFilter at once, so the filters carry
 * the selection. SetupMemberKinds needs the controls to exist and hold their values, because
 * ApplyInclude reads the box from the window.
 */
#include "program/reports/members/scouts_adults_dialog.h"

#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "program/records/member_filters.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"

namespace {

enum { KIND_SCOUTS, KIND_ADULTS };

struct MEMBER_KIND {
  int box;
  int combo;
  int firstEntry;  // the entry chosen when the box is turned on
  void (*fill)(CComboBox*, bool);
  int (*select)(int code);
};

// Indexed by KIND_SCOUTS and KIND_ADULTS, so the rows must stay in the enum's order.
const MEMBER_KIND kKinds[] = {
    {2581, 1512, 0, FillScoutFilterCombo, [](int code) { return ScoutFilter.Select(code); }},
    {1059, 1510, 1, FillAdultFilterCombo, [](int code) { return AdultFilter.Select(code); }},
};

}  // namespace

CScoutsAdultsDialog::CScoutsAdultsDialog(UINT templateId, CWnd* parent, const char* helpTopic)
    : CReportDialog(templateId, parent, helpTopic) {}

void CScoutsAdultsDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_SCOUTS, m_includeScouts);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_includeAdults);
}

void CScoutsAdultsDialog::SetupMemberKinds() {
  for (int kind : {KIND_SCOUTS, KIND_ADULTS}) {
    kKinds[kind].fill(static_cast<CComboBox*>(GetDlgItem(kKinds[kind].combo)), true);
    ApplyInclude(kind);
  }
}

BOOL CScoutsAdultsDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (int kind : {KIND_SCOUTS, KIND_ADULTS}) {
    if (id == kKinds[kind].combo && code == CBN_SELCHANGE) {
      ApplyChoice(kind);
      return TRUE;
    }
    if (id == kKinds[kind].box && code == BN_CLICKED) {
      // Read before the hook runs, so that an override of OnIncludeClicked finds both include
      // members up to date.
      UpdateData(TRUE);
      ApplyInclude(kind);
      OnIncludeClicked();
      return TRUE;
    }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

bool CScoutsAdultsDialog::ValidateChoices() {
  if (m_includeScouts || m_includeAdults) return true;
  Message("No members selected for report.", "Info");
  return false;
}

void CScoutsAdultsDialog::ApplyInclude(int kind) {
  const MEMBER_KIND& k = kKinds[kind];
  auto* combo = static_cast<CComboBox*>(GetDlgItem(k.combo));
  const bool on = IsDlgButtonChecked(k.box) == BST_CHECKED;
  if (on) {
    combo->SetCurSel(k.firstEntry);
    // SetCurSel sends no CBN_SELCHANGE, so the filter has to be set from here.
    ApplyChoice(kind);
  } else {
    k.select(SELECT_ALL);
    combo->SetCurSel(0);
  }
  combo->EnableWindow(on);
}

// A choice the filter refuses (a cancelled filter dialog) falls back to the first.
void CScoutsAdultsDialog::ApplyChoice(int kind) {
  const MEMBER_KIND& k = kKinds[kind];
  auto* combo = static_cast<CComboBox*>(GetDlgItem(k.combo));
  if (!k.select(static_cast<int>(combo->GetItemData(combo->GetCurSel())))) {
    combo->SetCurSel(0);
    k.select(static_cast<int>(combo->GetItemData(0)));
  }
}

CString PhoneNumberOnly(PHONE_NUMBER phone, int mask) {
  // The phone came by value, so clearing its kind leaves the caller's record as it was.
  phone.Type = 0;
  return RemoveChars(BuildPhone(phone, false, mask), "\t", " ");
}

bool ReadScoutFamily() {
  // Record 0 is a valid family and a negative number means none. The reset keeps the previous
  // scout's parents from standing in for this scout's, and counts as success.
  if (ScoutData.FamilyRecord >= 0) return ParentData.Read(ScoutData.FamilyRecord);
  ParentData.Reset();
  return true;
}
