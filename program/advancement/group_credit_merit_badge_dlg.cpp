/*
 * Credits one merit badge, completed or partial, to a group of scouts. OnOK checks the badge, the
 * members and the date, then the radio choice leads to CreditCompleted or CreditPartial. Both hand
 * their own credit step to CreditScouts, which walks the scouts, keeps out those for whom the
 * badge is already used and sorts the outcomes. These steps work on the shared Advancement record
 * that the walk has just read. The requirement check list is made anew for each badge and is
 * enabled only for partial credit.
 */
#include "program/advancement/group_credit_merit_badge_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/partial_req_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_BADGE = 1509, IDC_COMPLETED = 1177, IDC_PARTIAL = 1178, IDC_DATE_LABEL = 1179,
              IDC_REMARKS = 1180, IDC_FRAME = 3100, IDC_CHECKLIST = 2479, IDC_HELP_TOPIC = 16000;
constexpr int kRemarkChars = 49;
constexpr int kColumns = 4;

enum { RESULT_DUPLICATE = 0, RESULT_UNABLE = 1 };


}  // namespace

BEGIN_MESSAGE_MAP(CGroupCreditMeritBadgeDlg, CGroupCreditBase)
  ON_CBN_SELCHANGE(IDC_BADGE, OnBadgeChange)
  ON_BN_CLICKED(IDC_COMPLETED, OnKindChange)
  ON_BN_CLICKED(IDC_PARTIAL, OnKindChange)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CGroupCreditMeritBadgeDlg::CGroupCreditMeritBadgeDlg(CWnd* parent) : CGroupCreditBase(IDD, false, parent) {}

void GroupCreditMeritBadges() {
  CGroupCreditMeritBadgeDlg dialog(nullptr);
  dialog.DoModal();
}

CComboBox& CGroupCreditMeritBadgeDlg::Badges() { return *static_cast<CComboBox*>(GetDlgItem(IDC_BADGE)); }

void CGroupCreditMeritBadgeDlg::DoDataExchange(CDataExchange* pDX) {
  CGroupCreditBase::DoDataExchange(pDX);
  // DDX_Radio stores the position of the button within the group that starts at IDC_COMPLETED, so
  // KIND_PARTIAL depends on the order of the buttons in the template.
  DDX_Radio(pDX, IDC_COMPLETED, m_Kind);
  DDX_Text(pDX, IDC_REMARKS, m_Remarks);
  DDV_MaxChars(pDX, m_Remarks, kRemarkChars);
}

BOOL CGroupCreditMeritBadgeDlg::OnInitDialog() {
  CGroupCreditBase::OnInitDialog();
  AttachDate("");
  // The check list must exist before OnKindChange below, which uses it without a test.
  NewCheckList();
  CComboBox& badges = Badges();
  // Badge 0 is left out because ChosenBadge returns 0 for "nothing chosen". Slots without a name
  // are skipped, so the badge number travels as item data rather than as the row.
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge)
    if (AdvancementDefinitions().BadgeName[badge][0])
      badges.SetItemData(badges.AddString(FieldText(AdvancementDefinitions().BadgeName[badge])),
                         static_cast<DWORD_PTR>(badge));
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(kRemarkChars);
  OnKindChange();
  StartMembers();
  LockProcessUnless(ACCESS_ADVANCEMENT);
  return TRUE;
}

// The old window is destroyed before its object is replaced, since the new control takes the same
// id and frame. On the first call there is none yet.
void CGroupCreditMeritBadgeDlg::NewCheckList() {
  if (m_Requirements) m_Requirements->DestroyWindow();
  m_Requirements = std::make_unique<CCheckListControl>();
  m_Requirements->Create(this, IDC_CHECKLIST, IDC_FRAME, true, false, true, false, 2);
  m_Requirements->SetColumnWidth(-kColumns);
}

int CGroupCreditMeritBadgeDlg::ChosenBadge() {
  const int row = Badges().GetCurSel();
  return row < 0 ? 0 : static_cast<int>(Badges().GetItemData(row));
}

// A new control drops the codes and ticks of the previous badge. The rows follow the order of the
// split requirement list, and CreditPartial uses the row as the flag index, so that order must be
// kept. OnKindChange then gives the new control its enabled state.
void CGroupCreditMeritBadgeDlg::OnBadgeChange() {
  UpdateData(TRUE);
  NewCheckList();
  const int badge = ChosenBadge();
  if (badge > 0)
    for (const CString& code : SplitRequirementList(AdvancementDefinitions().BadgeRequirements[badge]))
      m_Requirements->AddString(code);
  OnKindChange();
}

void CGroupCreditMeritBadgeDlg::OnKindChange() {
  UpdateData(TRUE);
  const bool partial = m_Kind == KIND_PARTIAL;
  // Ticks have no meaning for a completed badge, so they are cleared; going back to partial starts
  // with an empty list.
  if (!partial) {
    for (int row = 0; row < m_Requirements->GetCount(); ++row) m_Requirements->SetCheck(row, 0);
    m_Requirements->SetTopIndex(0);
  }
  m_Requirements->EnableWindow(partial);
  SetDlgItemText(IDC_DATE_LABEL, partial ? "Date of Last Progress:" : "Date Completed:");
}

void CGroupCreditMeritBadgeDlg::OnOK() {
  UpdateData(TRUE);
  const int badge = ChosenBadge();
  if (badge == 0) {
    Message("No badge selected.", "Info");
    return;
  }
  if (IsOutdatedBadge(badge, true)) return;
  CString date;
  // The date may be left empty here, for partial credit as well as for the completion details
  // asked later.
  if (!MembersChosen("Scouts") || !DateGiven(nullptr, date)) return;
  if (m_Kind == KIND_PARTIAL)
    CreditPartial(badge, date);
  else
    CreditCompleted(badge, date);
}

// The steps run in a fixed order: skip, then the test for a used badge, then credit. A null skip
// lets each scout through to the test.
void CGroupCreditMeritBadgeDlg::CreditScouts(int badge, const SKIP& skip, const std::function<bool()>& credit) {
  CGroupResults results({"Duplicates", "Unable to Process"});
  CreditScoutGroup(results, kAdvancementRecord, [&](int slot, const CString& name) {
    // The skip function lists the scout itself; returning false leaves his record unwritten.
    if (skip && skip(name, results)) return false;
    if (!CheckBadgeUnused(badge, false)) {
      results.AddLine(RESULT_DUPLICATE, name);
    } else if (credit()) {
      MarkAdvancementChanged(slot);
      results.CountProcessed();
    } else {
      results.AddLine(RESULT_UNABLE, name);
    }
    return true;
  });
}

// The completion details are asked once and used for the whole group. If AskCompletionDetails
// returns false, nobody is credited.
void CGroupCreditMeritBadgeDlg::CreditCompleted(int badge, const CString& typed) {
  char date[9] = {}, counselor[40] = {}, counselorID[20] = {};
  CopyText(date, typed);
  // Process has asked about a discontinued badge already.
  if (!AskCompletionDetails(badge, date, counselor, counselorID, false)) return;
  // Both flags live outside the walk, so the question comes up at the first scout in manual mode
  // and its answer holds for the rest. With 5 scouts, 2 of them in manual mode, and the answer no,
  // those 2 are listed as unable and the other 3 go on.
  bool asked = false, placeManual = false;
  const SKIP manual = [&](const CString& name, CGroupResults& results) {
    if (!Advancement.ManualPlacement) return false;
    if (!asked) {
      placeManual = YesNo(
          "One or more of the selected scouts are currently in Manual MB Placement mode. Would you like Quorvane "
          "to place this Merit Badge anyway?",
          "Advancement", true);
      asked = true;
    }
    if (!placeManual) results.AddLine(RESULT_UNABLE, name + " (Manual MB Mode)");
    return !placeManual;
  };
  CreditScouts(badge, manual, [&] {
    // The counselor is stored only once the badge has been placed; a refusal lists the scout as
    // unable.
    if (!AssignBadgesToRanks(badge, date, 0, 0, false)) return false;
    CopyText(Advancement.Badge[badge].Counselor, counselor);
    CopyText(Advancement.Badge[badge].CounselorID, counselorID);
    return true;
  });
}

void CGroupCreditMeritBadgeDlg::CreditPartial(int badge, const CString& date) {
  char flags[PARTIAL_FLAGS] = {};
  // The row is bounded by the flag array as well as by the list, and a check state other than 1
  // counts as not done.
  for (int row = 0; row < m_Requirements->GetCount() && row < PARTIAL_FLAGS; ++row)
    flags[row] = m_Requirements->GetCheck(row) == 1 ? 1 : 0;
  // The one date fills both date arguments, and the remarks are those OnOK took from the dialog,
  // the same for each scout.
  CreditScouts(badge, nullptr, [&] { return Advancement.SetPartialBadge(badge, flags, date, date, m_Remarks, true) != 0; });
}

void CGroupCreditMeritBadgeDlg::OnHelp() { ViewHelp("06.17"); }
