/*
 * Runs the requirement dialogs described by an AWARD_DIALOG, moving an award between its record in
 * memory and the controls. Opening asks Fields() for the record addresses, copies the dates and
 * R/P into members and shows them. OK goes the other way: the controls are read and validated,
 * stored in the record in memory, judged by the derived class's CheckCompletion and written
 * together with the scout index. Cancel, which the previous and next buttons also go through,
 * either takes the OK path or closes, rereading the record if it may have been touched. The
 * AWARD_DIALOG is held by reference and must outlive the dialog.
 */
#include "program/advancement/award_dlg.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "program/advancement/rp_check_boxes.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

// The message map routes whole ranges, so each date, R and P control needs an id inside its range.
// The date range holds 28 ids, one per possible row; which row has which id is set by kDateIds
// alone.
constexpr int IDC_FIRST_DATE = 1457, IDC_LAST_DATE = 1484;
constexpr int IDC_FIRST_REPORTED = 2418, IDC_LAST_REPORTED = 2420;
constexpr int IDC_FIRST_PRESENTED = 2341, IDC_LAST_PRESENTED = 2343;
constexpr int IDC_RP_HEADING = 61205, IDC_PREVIOUS = 2344, IDC_NEXT = 2103, IDC_HELP_TOPIC = 16000;

}  // namespace

// The ids do not rise with the rows: row 3 uses label 2726 and date 1469, both at index 2. The two
// tables must keep the same order, as ShowRows pairs them by index.
const int CAwardDlg::kLabelIds[kMostRows] = {2712, 2713, 2726, 2736, 2737, 2738, 2739, 2740, 2741, 2742,
                                             2714, 2715, 2716, 2717, 2718, 2719, 2721, 2722, 2724, 2725,
                                             2727, 2729, 2730, 2731, 2732, 2733, 2734, 2735};
const int CAwardDlg::kDateIds[kMostRows] = {1457, 1458, 1469, 1478, 1479, 1480, 1481, 1482, 1483, 1484,
                                            1459, 1460, 1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468,
                                            1470, 1471, 1472, 1473, 1474, 1475, 1476, 1477};

BEGIN_MESSAGE_MAP(CAwardDlg, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_FIRST_DATE, IDC_LAST_DATE, OnDateChange)
  ON_CONTROL_RANGE(EN_SETFOCUS, IDC_FIRST_DATE, IDC_LAST_DATE, OnDateSetFocus)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_FIRST_DATE, IDC_LAST_DATE, OnDateKillFocus)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_REPORTED, IDC_LAST_REPORTED, OnReported)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_PRESENTED, IDC_LAST_PRESENTED, OnPresented)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelpTopic)
END_MESSAGE_MAP()

CAwardDlg::CAwardDlg(const AWARD_DIALOG& award, CWnd* parent) : CDialog(award.templateId, parent), m_Award(award) {}

int CAwardDlg::Scout() { return ScoutIndex.CurRec(); }

bool CAwardDlg::IsCompletionRow(int row) const {
  return row == m_Award.completion[0].row || row == m_Award.completion[1].row;
}

// Completion rows take no letters, and rows listed in eitherOr take N besides C and X. The zeros
// that fill up eitherOr cannot match, since rows count from 1.
CString CAwardDlg::AllowedLetters(int row) const {
  if (IsCompletionRow(row)) return CString();
  const int* end = std::end(m_Award.eitherOr);
  return std::find(std::begin(m_Award.eitherOr), end, row) != end ? "CXN" : "CX";
}

void CAwardDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int k = 0; k < m_Award.rows; ++k) DDX_Date(pDX, m_DateCtrl[k], m_Value[k]);
  for (int pair = 0; pair < 2; ++pair) {
    // DDX_Check would fail on a control that is not in the template, so a missing second pair has
    // to be skipped.
    if (!HasPair(pair)) continue;
    DDX_Check(pDX, static_cast<int>(m_Award.completion[pair].reportedId), m_Reported[pair]);
    DDX_Check(pDX, static_cast<int>(m_Award.completion[pair].presentedId), m_Presented[pair]);
  }
}

// The order matters: Fields() must come before ShowRows, which shows its titles and hands its
// ticks to the strips, and the date controls must be subclassed and m_Value filled before
// ShowValues writes them out.
BOOL CAwardDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Fields = Fields();
  ShowRows();
  for (int k = 0; k < m_Award.rows; ++k) m_Value[k] = FieldText(m_Fields.dates[k]);
  for (int pair = 0; pair < 2; ++pair) {
    if (!HasPair(pair)) continue;
    m_Reported[pair] = *m_Fields.reported[pair];
    m_Presented[pair] = *m_Fields.presented[pair];
  }
  CString title;
  title.Format(m_Award.title, ScoutIndex.GetName(Scout(), false).GetString());
  SetWindowText(title);
  ShowValues();
  LockWithoutAdvancementRight(this);
  CreateRPToolTip(this, m_ToolTip, {IDC_RP_HEADING});
  // A second pair (the Ranger award's) stands under the first one's tip.
  AddRPTip(this, m_ToolTip, static_cast<int>(m_Award.completion[0].reportedId));
  AddRPTip(this, m_ToolTip, static_cast<int>(m_Award.completion[0].presentedId));
  for (UINT heading : m_Award.headings) {
    if (heading == 0) break;
    SetNewFont(GetDlgItem(static_cast<int>(heading)), FW_BOLD, "", 0, false);
  }
  return TRUE;
}

// The strips of an award that keeps sub-requirement ticks write them straight
// into the record in memory and mark the dialog changed.
void CAwardDlg::ShowRows() {
  const auto colour = static_cast<unsigned long>(Preferences.HighlightColor);
  for (int k = 0; k < m_Award.rows; ++k) {
    m_DateCtrl[k].SubclassEdit(kDateIds[k], this, AllowedLetters(k + 1), 0);
    m_Label[k].SubclassDlgItem(kLabelIds[k], this);
    m_Label[k].SetWindowText(m_Fields.titles[k]);
    if (m_Fields.flags) {
      // The record keeps the ticks as one byte each, 0 or 1.
      bool* ticks = reinterpret_cast<bool*>(m_Fields.flags[k]);
      m_Label[k].SetDetails(m_Fields.texts[k], m_Fields.subItems[k], ticks, &m_Changed, colour, -1, "", "", nullptr);
    } else {
      m_Label[k].SetDetails(m_Fields.texts[k], "", nullptr, nullptr, 0, -1, "", "", nullptr);
    }
  }
}

BOOL CAwardDlg::PreTranslateMessage(MSG* pMsg) {
  // Messages can pass through here before OnInitDialog has created the tip window, hence the test.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CAwardDlg::ShowValues() {
  // Setting an edit's text sends EN_CHANGE while UpdateData is still running; the flag lets
  // OnDateChange tell this from typing.
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
}

// Leaves the record in memory as it is: the date StoreRows put there goes when the next OK
// overwrites it or Cancel reads the record back.
void CAwardDlg::RefuseCompletion(int pair) {
  Value(m_Award.completion[pair].row).Empty();
  ShowValues();
}

void CAwardDlg::OnDateChange(UINT) {
  if (!m_Filling) m_Changed = true;
}

// Posted, so a click that brought the focus has placed its caret first.
void CAwardDlg::OnDateSetFocus(UINT id) {
  if (!m_Award.fillCompletion) return;
  CWnd* field = GetDlgItem(static_cast<int>(id));
  if (!field) return;
  field->PostMessage(EM_SETSEL, 0, -1);
  field->PostMessage(EM_SCROLLCARET);
}

void CAwardDlg::OnDateKillFocus(UINT id) {
  // Leaving the completion field itself does not refill it; otherwise a user who had just emptied
  // it would see the date return at once.
  if (!m_Award.fillCompletion || static_cast<int>(id) == kDateIds[m_Award.completion[0].row - 1]) return;
  FillCompletion();
}

// Letters sort above digits, so a row holding "Complete", "Transfer" or
// "N/A" keeps the completion field empty.
void CAwardDlg::FillCompletion() {
  UpdateData(TRUE);
  std::vector<CString> values;
  for (int k = 0; k < m_Award.requirementRows; ++k)
    if (!m_Value[k].IsEmpty()) values.push_back(m_Value[k]);
  // Each requirement row must be filled: with five rows and four values nothing happens. The empty
  // test covers an award without requirement rows, where max_element would have no element to
  // point to.
  if (static_cast<int>(values.size()) < m_Award.requirementRows || values.empty()) return;
  // CStrings compare as text, so this is the latest date only as long as the stored form sorts in
  // date order.
  const CString latest = *std::max_element(values.begin(), values.end());
  CString& completion = Value(m_Award.completion[0].row);
  if (!completion.IsEmpty() || !IsDateText(latest)) return;
  completion = latest;
  m_DateCtrl[m_Award.completion[0].row - 1].SetData(completion);
  m_Changed = true;
}

// The id ranges are wider than the two pairs, so an id may belong to neither; -1 makes the callers
// ignore the click.
int CAwardDlg::PairOf(UINT id, bool presented) const {
  for (int pair = 0; pair < 2; ++pair)
    if (HasPair(pair) && (presented ? m_Award.completion[pair].presentedId : m_Award.completion[pair].reportedId) == id)
      return pair;
  return -1;
}

void CAwardDlg::OnReported(UINT id) {
  const int pair = PairOf(id, false);
  if (pair < 0) return;
  PairRPChecks(this, id, m_Award.completion[pair].presentedId, false);
  m_Changed = true;
}

void CAwardDlg::OnPresented(UINT id) {
  const int pair = PairOf(id, true);
  if (pair < 0) return;
  PairRPChecks(this, m_Award.completion[pair].reportedId, id, true);
  m_Changed = true;
}

void CAwardDlg::OnPrevious() { LeaveWithResult(kPrevious); }
void CAwardDlg::OnNext() { LeaveWithResult(kNext); }

// The code only matters while the Cancel handling runs; a refused save
// keeps the dialog open with 0 again.
void CAwardDlg::LeaveWithResult(int result) {
  m_Result = result;
  OnCancel();
  m_Result = 0;
}

void CAwardDlg::OnHelpTopic() { ViewHelp(m_Award.helpTopic); }

bool CAwardDlg::ReadValidDates() {
  if (!UpdateData(TRUE)) return false;
  for (int k = 0; k < m_Award.rows; ++k)
    if (!m_DateCtrl[k].Valid(nullptr)) return false;
  return true;
}

void CAwardDlg::StoreRows() {
  for (int k = 0; k < m_Award.rows; ++k) CopyText(m_Fields.dates[k], m_Value[k]);
  for (int pair = 0; pair < 2; ++pair)
    if (HasPair(pair))
      StoreRPFlags(!Value(m_Award.completion[pair].row).IsEmpty(), m_Reported[pair], m_Presented[pair],
                   *m_Fields.reported[pair], *m_Fields.presented[pair]);
}

// The steps depend on each other: validation comes before the record is touched, StoreRows before
// CheckCompletion, which judges the record in memory, and the save last. A refusal at any of them
// leaves the dialog open. Without saveAlways, an unchanged dialog closes with no check at all.
void CAwardDlg::OnOK() {
  if (!m_Award.saveAlways && !m_Changed) {
    EndDialog(m_Result);
    return;
  }
  if (!ReadValidDates()) return;
  StoreRows();
  // Set before the check, so that a refusal followed by Cancel still rereads the record.
  m_Stored = true;
  if (!CheckCompletion()) return;
  // The award and the index are saved as one; a failed save keeps the dialog
  // open with what was typed.
  if (!SaveAsOne([this] { return WriteAward(); }, ScoutIndex)) return;
  EndDialog(m_Result);
}

// When the change is confirmed, OnOK does the closing and uses m_Result, so the next button still
// ends with 11 after a save. Otherwise the record is read back; m_Changed matters there too,
// because the strips write requirement ticks into the record without any OK.
void CAwardDlg::OnCancel() {
  if (m_Changed && ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
    OnOK();
    return;
  }
  // A refused OK has put the rows (and a check's "Complete") into the record
  // in memory even when nothing was changed; the next save would write them.
  if (m_Changed || m_Stored) ReadAward();
  EndDialog(m_Result);
}
