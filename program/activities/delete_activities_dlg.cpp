/*
 * Deletes activities in bulk while keeping what they credited to the members. OnOK checks the
 * lock, the form and the user's answer in that order, then passes the dates and the chosen list
 * texts to DeleteQualifyingActivities. That collects the matching table positions, folds each into
 * the prior totals, writes the activity table and recomputes the totals inside one SaveAsOne.
 * Attend and ActivityDesc are shared one-record buffers that get overwritten on the way, so
 * callers must not count on their earlier contents.
 */
#include "program/activities/delete_activities_dlg.h"

#include <algorithm>
#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/statistics.h"
#include "program/activities/activity_lists.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_START = 3173, IDC_END = 1608, IDC_TYPES = 1962, IDC_LEVELS = 1940;
constexpr int IDC_INSTRUCTIONS = 1866, IDC_HELP_TOPIC = 16000;

// GetSel answers LB_ERR, a negative value, on failure, so only a result above 0 counts as
// selected.
std::vector<CString> SelectedTexts(CListBox& list) {
  std::vector<CString> texts;
  for (int item = 0; item < list.GetCount(); ++item)
    if (list.GetSel(item) > 0) {
      CString text;
      list.GetText(item, text);
      texts.push_back(text);
    }
  return texts;
}

}  // namespace

// Positions count from 1 in listed order, while attendance and description are stored under the
// activity's slot. Both lookups that can refuse come before any total is touched.
bool FoldActivityIntoPriorTotals(int position) {
  const int slot = Activity.SlotAt(position);
  if (slot < 0) return false;
  const int category = ActivityTotals.FindCategory(Activity.Type[slot]);
  if (category < 0) return false;
  // Without a readable attendance record the work goes on with a blank one, so the activity can
  // still be removed.
  if (!Attend.Read(slot)) Attend.Reset();
  const int amount = Activity.Amount[slot];
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.SlotAt(p);
    if (Attend.ScoutAttended(scout, nullptr, nullptr))
      ActivityTotals.ScoutPrior[scout][category] += MarkerValue(Attend.Value[scout], amount);
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    // Adults share the Value array with the Scouts and start at ATTEND_SCOUTS: adult slot 3 has
    // its marker at ATTEND_SCOUTS + 3 but its prior total under plain 3.
    const int adult = AdultIndex.SlotAt(p);
    if (Attend.AdultAttended(adult, nullptr, nullptr))
      ActivityTotals.AdultPrior[adult][category] += MarkerValue(Attend.Value[ATTEND_SCOUTS + adult], amount);
  }
  // The markers are needed until both loops are done, so the buffers are blanked only now. Writing
  // them blank leaves no old attendance or description under the slot.
  Attend.Reset();
  ActivityDesc.Reset();
  if (!Attend.Write(slot) || !ActivityDesc.Write(slot)) return false;
  Activity.Remove(position, true);
  return true;
}

namespace {

// Dates are compared as yyyymmdd text, where text order is date order. Both bounds are inclusive,
// so an activity on the end day itself still qualifies.
bool Qualifies(int slot, const CString& type, const ACTIVITY_DELETION& what) {
  const CString date = FieldText(Activity.Date[slot]);
  if ((!what.start.IsEmpty() && date < what.start) || (!what.end.IsEmpty() && date > what.end)) return false;
  if (FieldText(Activity.Type[slot]) != type) return false;
  // Only a level the user chose lets an activity go: an empty or unlisted
  // level was never chosen.
  const CString level = FieldText(Activity.Level[slot]);
  for (const CString& chosen : what.levels)
    if (chosen.CompareNoCase(level) == 0) return true;
  return false;
}

}  // namespace

int DeleteQualifyingActivities(const ACTIVITY_DELETION& what) {
  int deleted = 0;
  const bool saved = SaveAsOne(
      [&] {
        // The chosen ones first, then taken last first, so the positions
        // still to visit stay where they are.
        std::vector<int> positions;
        // With positions 2 and 5 chosen, 5 is removed first; taking 2 first would slide the other
        // one down to 4.
        for (int position = Activity.Listed(); position >= 1; --position) {
          const int slot = Activity.SlotAt(position);
          const bool chosen = std::any_of(what.types.begin(), what.types.end(),
                                          [&](const CString& type) { return Qualifies(slot, type, what); });
          // An activity whose type has no totals category is passed over, as its credit would have
          // nowhere to go.
          if (chosen && ActivityTotals.FindCategory(Activity.Type[slot]) >= 0) positions.push_back(position);
        }
        for (int position : positions)
          if (FoldActivityIntoPriorTotals(position)) ++deleted;
        // Folding takes activities out of the table in memory only; one write after the loop
        // stores all the removals.
        if (!Activity.Write()) return false;
        // Comes last, so the totals are worked out from the raised prior totals and the shortened
        // table.
        RecalcActivityTotals(nullptr);
        return true;
      },
      Activity, ActivityTotals);
  // Keeps a failed save (-1) apart from a good one that found nothing to delete (0).
  return saved ? deleted : -1;
}

void DeleteActivities() {
  CDeleteActivitiesDlg dialog(nullptr);
  dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CDeleteActivitiesDlg, CDialog)
  ON_BN_CLICKED(IDC_INSTRUCTIONS, OnInstructions)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDeleteActivitiesDlg::CDeleteActivitiesDlg(CWnd* parent) : CDialog(IDD, parent) {}

CListBox& CDeleteActivitiesDlg::Types() { return *static_cast<CListBox*>(GetDlgItem(IDC_TYPES)); }
CListBox& CDeleteActivitiesDlg::Levels() { return *static_cast<CListBox*>(GetDlgItem(IDC_LEVELS)); }

void CDeleteActivitiesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Date(pDX, m_StartBox, m_Start);
  DDX_Date(pDX, m_EndBox, m_End);
}

BOOL CDeleteActivitiesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_StartBox.SubclassEdit(IDC_START, this, "", 0);
  m_EndBox.SubclassEdit(IDC_END, this, "", 0);
  FillLists();
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CDeleteActivitiesDlg::FillLists() {
  Types().ResetContent();
  // Types are listed through FieldText, the same form Qualifies compares, which its exact match
  // relies on.
  for (const auto& type : UserList.ActivityType)
    if (type[0]) Types().AddString(FieldText(type));
  Levels().ResetContent();
  AddActivityLevels(Levels());
}

bool CDeleteActivitiesDlg::ValidateForm() {
  UpdateData(TRUE);
  if (Types().GetSelCount() == 0) {
    NoneSelected("Types", Types());
    return false;
  }
  if (Levels().GetSelCount() == 0) {
    NoneSelected("Level", Levels());
    return false;
  }
  // The order of the dates is tested only once both boxes hold valid entries.
  if (!m_StartBox.Valid(nullptr) || !m_EndBox.Valid(nullptr) || BadDateOrder(m_Start, m_End, false)) {
    m_StartBox.SetFocus();
    return false;
  }
  return true;
}

// Reads m_Start and m_End as ValidateForm left them, so it must run after it. A missing bound is
// spelled out in the question, because the deletion then reaches back or forward without limit.
bool CDeleteActivitiesDlg::Confirmed() {
  CDate8 date;
  CString question;
  if (!m_Start.IsEmpty() && !m_End.IsEmpty())
    return YesNo("Are you sure you want to delete these activities?", "Delete Activities", true);
  if (!m_End.IsEmpty())
    question.Format("No starting date specified.\n\nDelete selected activities on or before %s?",
                    date.Display(m_End).GetString());
  else if (!m_Start.IsEmpty())
    question.Format("No ending date specified.\n\nDelete selected activities on or after %s?",
                    date.Display(m_Start).GetString());
  else
    question = "No starting or ending date specified.\n\nDelete selected activities for all dates?";
  return YesNo(question, "Delete Activities", false);
}

// The dialog stays open afterwards, so another range or type can be deleted in the same visit.
void CDeleteActivitiesDlg::OnOK() {
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false) || !ValidateForm() || !Confirmed()) return;
  CWaitCursor wait;
  const int deleted = DeleteQualifyingActivities({m_Start, m_End, SelectedTexts(Types()), SelectedTexts(Levels())});
  if (deleted > 0)
    FormatMessageA("%d activities deleted.", "Info", deleted);
  else if (deleted == 0)
    Message("No activities qualify.", "Info");
}

void CDeleteActivitiesDlg::OnInstructions() {
  // Clearing the shown mark first lets the note come up again on request.
  Preferences.NoteShown[NOTE_DELETE_ACTIVITIES] = 0;
  ShowFeatureNote(NOTE_DELETE_ACTIVITIES, false);
}

void CDeleteActivitiesDlg::OnHelp() { ViewHelp("07.06"); }
