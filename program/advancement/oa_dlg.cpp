/*
 * Shows and edits one member's Order of the Arrow record, with scouts and adults sharing the
 * dialog and differing in the record object, the index and the label of the first date. LoadMember
 * copies the record into member variables and the history list; Save validates, settles the
 * pending history entry, stores the fields, applies the completion rule and writes record and
 * index. The list is the working copy of the history until StoreRecord turns its rows back into
 * arrays. The position and date remembered at load time feed the pending entry when the position
 * changes.
 */
#include "program/advancement/oa_dlg.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/adult_data.h"
#include "program/records/kept_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_ELECTION_LABEL = 1100, IDC_ACTIVE = 1107, IDC_VIGIL_NAME = 1106, IDC_POSITION = 1108;
constexpr int IDC_POSITION_DATE = 1109, IDC_REMARKS = 1110, IDC_ENTRY_POSITION = 1111, IDC_FROM = 1112;
constexpr int IDC_TO = 1113, IDC_HELP_TOPIC = 16000;
// Election, call out, Ordeal, Brotherhood, Vigil.
constexpr int kStageIds[] = {1101, 1102, 1103, 1104, 1105};
constexpr int kHistoryTabStops[] = {142, 190};
constexpr int kFieldSize = 30;  // position texts: 29 characters
constexpr int kAdultAge = 21;
constexpr char kStageLetters[] = "XC";

COA& Record(bool scout) { return scout ? ScoutOA : AdultOA; }

// The order must agree with kStageIds and m_stage, which are indexed by the same stage number;
// stage 0 is the election date that decides the label.
char* StageField(COA& oa, int stage) {
  char* fields[] = {oa.ElectionDate, oa.CallOutDate, oa.OrdealDate, oa.BrotherhoodDate, oa.VigilDate};
  return fields[stage];
}

// Only the first character is tested, which is enough to tell a date from empty text or from a
// letter entry such as X.
bool IsDate(const CString& text) { return !text.IsEmpty() && text[0] >= '0' && text[0] <= '9'; }

CString HistoryRow(const CString& position, const CString& from, const CString& to) {
  CString row;
  row.Format("%s\t%s\t%s", position.GetString(), from.GetString(), to.GetString());
  return row;
}

}  // namespace

// The two ranges leave out 1107 and 1108, because the Active box reports clicks and the position
// has its own change handler. The election box appears twice: each edit marks it through the
// range, and leaving it refreshes the label.
BEGIN_MESSAGE_MAP(COADlg, CSocietyMemberDlg)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_BN_CLICKED(IDC_ACTIVE, OnEdited)
  ON_EN_CHANGE(IDC_POSITION, OnPositionChange)
  ON_EN_KILLFOCUS(IDC_POSITION_DATE, OnPositionDateKillFocus)
  ON_EN_KILLFOCUS(1101, OnElectionKillFocus)
  ON_CONTROL_RANGE(EN_CHANGE, 1101, 1106, OnFieldEdited)
  ON_CONTROL_RANGE(EN_CHANGE, 1109, 1113, OnFieldEdited)
END_MESSAGE_MAP()

COADlg::COADlg(int kind, int selection, CWnd* parent)
    : CSocietyMemberDlg(IDD, kind, selection, {OA_HISTORY, "Position"}, parent) {}

CString COADlg::ElectionLabel(bool scout, const CString& birthDate, const CString& electionDate) {
  // An age of 20 on the election date gives "Election Date:" and 21 gives "Recommended Date:". If
  // either text is not a date, no age is computed and the member's kind decides.
  if (IsDate(birthDate) && IsDate(electionDate))
    return CDate8().ComputeYears(birthDate, electionDate) < kAdultAge ? "Election Date:" : "Recommended Date:";
  return scout ? "Election Date:" : "Recommended Date:";
}

void COADlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int stage = 0; stage < kStages; ++stage) DDX_Date(pDX, m_stageCtrl[stage], m_stage[stage]);
  DDX_Text(pDX, IDC_VIGIL_NAME, m_vigilName);
  DDX_Text(pDX, IDC_POSITION, m_position);
  DDX_Date(pDX, m_positionDateCtrl, m_positionDate);
  DDX_Text(pDX, IDC_REMARKS, m_remarks);
  DDX_Check(pDX, IDC_ACTIVE, m_active);
  DDX_Text(pDX, IDC_ENTRY_POSITION, m_entryPosition);
  DDX_Date(pDX, m_fromCtrl, m_from);
  DDX_Date(pDX, m_toCtrl, m_to);
}

BOOL COADlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int stage = 0; stage < kStages; ++stage) m_stageCtrl[stage].SubclassEdit(kStageIds[stage], this, kStageLetters, 0);
  m_positionDateCtrl.SubclassEdit(IDC_POSITION_DATE, this, "", 0);
  m_fromCtrl.SubclassEdit(IDC_FROM, this, "", 0);
  m_toCtrl.SubclassEdit(IDC_TO, this, "", 0);
  static_cast<CEdit*>(GetDlgItem(IDC_VIGIL_NAME))->LimitText(sizeof(OA_RECORD::VigilName) - 1);
  static_cast<CEdit*>(GetDlgItem(IDC_POSITION))->LimitText(kFieldSize - 1);
  static_cast<CEdit*>(GetDlgItem(IDC_ENTRY_POSITION))->LimitText(kFieldSize - 1);
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(sizeof(OA_RECORD::Remarks) - 1);
  SetDlgItemText(IDC_ELECTION_LABEL, Scout() ? "Election Date:" : "Recommended Date:");
  History().SetTabStops(2, kHistoryTabStops);
  // LoadMember comes after the date boxes are subclassed and the tab stops are set, as it fills
  // both the boxes and the list.
  LoadMember();
  LockUnlessAllowed();
  return TRUE;
}

void COADlg::LoadMember() {
  BeginLoad();
  const int slot = Slot();
  // The birth date is cleared first, so for a scout, or when the adult record cannot be read, it
  // stays empty and ElectionLabel falls back to the kind's label.
  m_birthDate.Empty();
  if (!Scout() && AdultData.Read(slot)) m_birthDate = GetAdultDOB(nullptr, true);
  COA& oa = Record(Scout());
  oa.Read(slot);
  for (int stage = 0; stage < kStages; ++stage) m_stage[stage] = FieldText(StageField(oa, stage), 9);
  m_vigilName = FieldText(oa.VigilName);
  // The stored copies are what OnPositionChange later offers to the history; by then the visible
  // position has already been altered.
  m_position = m_storedPosition = FieldText(oa.Position);
  m_positionDate = m_storedPositionDate = FieldText(oa.PositionDate);
  m_remarks = FieldText(oa.Remarks);
  m_active = oa.Active ? 1 : 0;
  m_entryPosition.Empty();
  m_from.Empty();
  m_to.Empty();
  CDate8 date;
  for (int i = 0; i < OA_HISTORY; ++i) {
    const CString position = FieldText(oa.HistoryPosition[i]);
    // Empty history slots are skipped and not shown as blank rows, so the next save also closes
    // any gaps between entries.
    if (position.IsEmpty()) continue;
    InsertHistoryRow(HistoryRow(position, date.Display(oa.HistoryFrom[i]), date.Display(oa.HistoryTo[i])),
                     oa.HistoryFrom[i]);
  }
  SetWindowText(Scout() ? FormatScoutSelectionTitle("Scout O/A", slot, m_selection)
                        : FormatAdultSelectionTitle("Adult O/A", slot, m_selection));
  UpdateData(FALSE);
  EndLoad();
  // This has to follow UpdateData(FALSE), because ShowElectionLabel reads the election date back
  // from its control.
  if (!Scout()) ShowElectionLabel();
}

void COADlg::ShowElectionLabel() {
  m_stageCtrl[0].GetData(m_stage[0]);
  SetDlgItemText(IDC_ELECTION_LABEL, ElectionLabel(Scout(), m_birthDate, m_stage[0]));
}

void COADlg::OnElectionKillFocus() { ShowElectionLabel(); }

// Any change of the position offers the stored one to the history, from its
// stored date; the new position's date then ends it.
void COADlg::OnPositionChange() {
  if (Loading()) return;
  // Setting the entry's text sends a change message for control 1111, not for the position, so
  // this handler does not call itself.
  SetDlgItemText(IDC_ENTRY_POSITION, m_storedPosition);
  m_from = m_storedPositionDate;
  m_fromCtrl.SetData(m_from);
  MarkChanged();
}

void COADlg::OnPositionDateKillFocus() {
  CString entry;
  GetDlgItemText(IDC_ENTRY_POSITION, entry);
  // The new date ends the entry only while it still names the stored position. With a position
  // held from 20230101 and a new one dated 20240115, the pending entry runs from 20230101 to
  // 20240115.
  if (m_storedPosition.IsEmpty() || entry != m_storedPosition) return;
  m_positionDateCtrl.GetData(m_to);
  m_toCtrl.SetData(m_to);
}

// Moves the pending entry into the history list once the position and both dates are present and
// in order; each failed check returns false and leaves the entry for correction.
bool COADlg::AddPendingEntry() {
  UpdateData(TRUE);
  if (MissingField("Position", *static_cast<CEdit*>(GetDlgItem(IDC_ENTRY_POSITION)), false)) return false;
  if (!m_fromCtrl.Valid("From Date") || !m_toCtrl.Valid("To Date")) return false;
  if (BadDateOrder(m_from, m_to, true)) {
    m_fromCtrl.SetFocus();
    return false;
  }
  CDate8 date;
  m_entryPosition.Trim();
  InsertHistoryRow(HistoryRow(m_entryPosition, date.Display(m_from), date.Display(m_to)), m_from);
  m_entryPosition.Empty();
  m_from.Empty();
  m_to.Empty();
  // The controls are emptied as well as the variables, since the next UpdateData(TRUE) would
  // otherwise read the added entry a second time.
  SetDlgItemText(IDC_ENTRY_POSITION, m_entryPosition);
  m_fromCtrl.SetData(m_from);
  m_toCtrl.SetData(m_to);
  MarkChanged();
  UpdateHistoryButtons();
  return true;
}

// The From and To boxes are not covered here; AddPendingEntry checks them when the entry is added.
bool COADlg::DatesValid() {
  for (CDate8& box : m_stageCtrl)
    if (!box.Valid(nullptr)) return false;
  return m_positionDateCtrl.Valid(nullptr);
}

void COADlg::StoreRecord() {
  COA& oa = Record(Scout());
  for (int stage = 0; stage < kStages; ++stage) CopyText(StageField(oa, stage), 9, m_stage[stage]);
  CopyText(oa.VigilName, m_vigilName);
  CopyText(oa.Position, m_position);
  CopyText(oa.PositionDate, m_positionDate);
  CopyText(oa.Remarks, m_remarks);
  oa.Active = m_active;
  // The arrays are cleared before the rows are copied, so a shorter list leaves nothing of the old
  // history. Rows from OA_HISTORY onward are not stored.
  std::memset(oa.HistoryPosition, 0, sizeof oa.HistoryPosition);
  std::memset(oa.HistoryFrom, 0, sizeof oa.HistoryFrom);
  std::memset(oa.HistoryTo, 0, sizeof oa.HistoryTo);
  const auto rows = HistoryRows(3);
  CDate8 date;
  for (size_t i = 0; i < rows.size() && i < OA_HISTORY; ++i) {
    CopyText(oa.HistoryPosition[i], rows[i][0]);
    // The list holds dates in display form; GetDate brings them back to the form the record keeps.
    CopyText(oa.HistoryFrom[i], date.GetDate(rows[i][1]));
    CopyText(oa.HistoryTo[i], date.GetDate(rows[i][2]));
  }
}

bool COADlg::Save() {
  UpdateData(TRUE);
  m_position.Trim();
  // A blank position takes its date with it, before the dates are checked, so that no date is
  // stored without a position.
  if (m_position.IsEmpty()) {
    m_positionDate.Empty();
    m_positionDateCtrl.SetData(m_positionDate);
  }
  if (!DatesValid()) return false;
  m_entryPosition.Trim();
  // The entry counts as complete only with a position and both dates. It is settled before
  // StoreRecord, which takes the history from the list rows.
  if (!KeepPendingEntry(!m_entryPosition.IsEmpty() && !m_from.IsEmpty() && !m_to.IsEmpty(), m_entryPosition))
    return false;
  StoreRecord();
  COA& oa = Record(Scout());
  const int slot = Slot();
  // The rule is applied to the freshly stored fields, so it must follow StoreRecord. It runs once,
  // outside the write step, and its result becomes the member flag in the index.
  const int member = oa.ApplyCompletionRule();
  // A failed write has told the user; the dialog stays open.
  const auto write = [this, &oa, slot, member] {
    // OAFlag takes the rule's result while OAValue takes the Active box. Both are set before the
    // index is written, and a failed record write skips the index write.
    if (Scout()) {
      ScoutIndex.OAFlag[slot] = member;
      ScoutIndex.OAValue[slot] = m_active;
    } else {
      AdultIndex.OAFlag[slot] = member;
      AdultIndex.OAValue[slot] = m_active;
    }
    return oa.Write(slot) && (Scout() ? ScoutIndex.Write() : AdultIndex.Write());
  };
  return SaveAsOne(write, ScoutIndex, AdultIndex);
}

void COADlg::OnHelp() { ViewHelp(Scout() ? "11.02" : "11.01"); }
