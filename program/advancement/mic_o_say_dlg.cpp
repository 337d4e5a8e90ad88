/*
 * Shows and edits one member's Mic-O-Say record, using the same dialog for scouts and adults by
 * picking one of two shared record objects. LoadMember reads the record into member variables and
 * fills the history list, the user edits the controls, and Save checks them, settles a
 * half-entered history row, copies everything back and writes record and index together. While the
 * dialog is open the list holds the history, and StoreRecord rebuilds the record's arrays from its
 * rows. Changing the paint fills the pending entry from the values remembered at load time.
 */
#include "program/advancement/mic_o_say_dlg.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/kept_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int IDC_HONORED_WOMAN = 1204, IDC_TRIBAL_COUNCIL = 1205, IDC_SHE_SHE_BE = 1206, IDC_TRIBAL_NAME = 1207;
constexpr int IDC_REMARKS = 1208, IDC_PAINT = 1209, IDC_PAINT_DATE = 1210, IDC_SUMMER_CAMPS = 1212;
constexpr int IDC_GRADE_LABEL = 1213, IDC_GRADE = 1214, IDC_ENTRY_PAINT = 1215, IDC_ENTRY_DATE = 1216;
constexpr int IDC_HELP_TOPIC = 16000;
// Foxman, Brave, Warrior, Honored Woman.
constexpr int kStageIds[] = {1201, 1202, 1203, IDC_HONORED_WOMAN};
constexpr int kHistoryTabStops[] = {180};
constexpr int kFieldSize = 30;  // paint texts: 29 characters
constexpr char kStageLetters[] = "XC";
constexpr int kFemale = 1;

CMOS& Record(bool scout) { return scout ? ScoutMOS : AdultMOS; }

// The order must match kStageIds and m_stage, since one stage number indexes all three. Stage 3 is
// the Honored Woman date, which LoadMember tests by that number.
char* StageField(CMOS& mos, int stage) {
  char* fields[] = {mos.FoxmanDate, mos.BraveDate, mos.WarriorDate, mos.HonoredWomanDate};
  return fields[stage];
}

// The tab separates the columns on screen and also lets StoreRecord take the row apart again
// through HistoryRows(2).
CString HistoryRow(const CString& paint, const CString& date) {
  CString row;
  row.Format("%s\t%s", paint.GetString(), date.GetString());
  return row;
}

}  // namespace

const char* const CMicOSayDlg::kPaints[13] = {
    "Chief",   "Chieftain", "Directing Chief", "Firebuilder", "Keeper of the Sacred Bundle", "Keeper of the Wampum",
    "Medicine Man", "Presiding Chieftain", "Runner", "Sachem", "Sagamore", "Shaman", "Tom-Tom Beater"};

// The range 1201 to 1208 also spans the two council check boxes, but those send clicks and not
// EN_CHANGE, so they have entries of their own.
BEGIN_MESSAGE_MAP(CMicOSayDlg, CSocietyMemberDlg)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_BN_CLICKED(IDC_TRIBAL_COUNCIL, OnEdited)
  ON_BN_CLICKED(IDC_SHE_SHE_BE, OnEdited)
  ON_CBN_SELCHANGE(IDC_PAINT, OnPaintChange)
  ON_CBN_EDITCHANGE(IDC_PAINT, OnPaintChange)
  ON_CBN_SELCHANGE(IDC_ENTRY_PAINT, OnEdited)
  ON_CBN_EDITCHANGE(IDC_ENTRY_PAINT, OnEdited)
  ON_EN_KILLFOCUS(IDC_PAINT_DATE, OnPaintDateKillFocus)
  ON_CONTROL_RANGE(EN_CHANGE, 1201, 1208, OnFieldEdited)
  ON_EN_CHANGE(IDC_PAINT_DATE, OnEdited)
  ON_EN_CHANGE(IDC_ENTRY_DATE, OnEdited)
END_MESSAGE_MAP()

CMicOSayDlg::CMicOSayDlg(int kind, int selection, CWnd* parent)
    : CSocietyMemberDlg(IDD, kind, selection, {MOS_PAINT_HISTORY, "Paint Responsibility"}, parent) {}

void CMicOSayDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int stage = 0; stage < kStages; ++stage) DDX_Date(pDX, m_stageCtrl[stage], m_stage[stage]);
  DDX_Check(pDX, IDC_TRIBAL_COUNCIL, m_tribalCouncil);
  DDX_Check(pDX, IDC_SHE_SHE_BE, m_sheSheBe);
  DDX_Text(pDX, IDC_TRIBAL_NAME, m_tribalName);
  DDX_Text(pDX, IDC_REMARKS, m_remarks);
  DDX_CBStringExact(pDX, IDC_PAINT, m_paint);
  DDX_Date(pDX, m_paintDateCtrl, m_paintDate);
  DDX_CBStringExact(pDX, IDC_ENTRY_PAINT, m_entryPaint);
  DDX_Date(pDX, m_entryDateCtrl, m_entryDate);
}

BOOL CMicOSayDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int stage = 0; stage < kStages; ++stage) m_stageCtrl[stage].SubclassEdit(kStageIds[stage], this, kStageLetters, 0);
  m_paintDateCtrl.SubclassEdit(IDC_PAINT_DATE, this, "", 0);
  m_entryDateCtrl.SubclassEdit(IDC_ENTRY_DATE, this, "", 0);
  static_cast<CEdit*>(GetDlgItem(IDC_TRIBAL_NAME))->LimitText(sizeof(MOS_RECORD::TribalName) - 1);
  // One character less than the field could hold, to agree with the reduced size that StoreRecord
  // passes when it copies the remarks.
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(sizeof(MOS_RECORD::Remarks) - 2);
  for (int id : {IDC_PAINT, IDC_ENTRY_PAINT}) {
    auto* box = static_cast<CComboBox*>(GetDlgItem(id));
    box->LimitText(kFieldSize - 1);
    for (const char* paint : kPaints) box->AddString(paint);
  }
  History().SetTabStops(1, kHistoryTabStops);
  LoadMember();
  LockUnlessAllowed();
  return TRUE;
}

void CMicOSayDlg::LoadMember() {
  // Filling the controls sends the same change messages as typing. Between BeginLoad and EndLoad,
  // OnPaintChange ignores them, so loading does not create a pending entry.
  BeginLoad();
  const int slot = Slot();
  int sex = 0;
  if (Scout()) {
    ScoutData.Read(slot);
    sex = ScoutData.Sex;
    SetDlgItemText(IDC_GRADE, FieldText(ScoutData.Grade));
  } else {
    AdultData.Read(slot);
    sex = AdultData.Sex;
  }
  for (int id : {IDC_GRADE_LABEL, IDC_GRADE}) GetDlgItem(id)->ShowWindow(Scout() ? SW_SHOW : SW_HIDE);
  CString camps;
  camps.Format("%d", Scout() ? ActivityTotals.SummerCamps[slot] : ActivityTotals.AdultSummerCamps[slot]);
  SetDlgItemText(IDC_SUMMER_CAMPS, camps);

  CMOS& mos = Record(Scout());
  mos.Read(slot);
  for (int stage = 0; stage < kStages; ++stage) m_stage[stage] = FieldText(StageField(mos, stage), 9);
  m_tribalCouncil = mos.TribalCouncil ? 1 : 0;
  m_sheSheBe = mos.SheSheBeCouncil ? 1 : 0;
  m_tribalName = FieldText(mos.TribalName);
  m_remarks = FieldText(mos.Remarks);
  // The stored copies keep the paint and date as loaded. OnPaintChange needs them after the user
  // has already overwritten the visible boxes.
  m_paint = m_storedPaint = FieldText(mos.Responsibility);
  m_paintDate = m_storedPaintDate = FieldText(mos.ResponsibilityDate);
  m_entryPaint.Empty();
  m_entryDate.Empty();
  CDate8 date;
  for (int i = 0; i < MOS_PAINT_HISTORY; ++i) {
    const CString paint = FieldText(mos.PaintHistory[i]);
    if (!paint.IsEmpty()) InsertHistoryRow(HistoryRow(paint, date.Display(mos.PaintDate[i])), mos.PaintDate[i]);
  }
  SetWindowText(Scout() ? FormatScoutSelectionTitle("Scout MOS", slot, m_selection)
                        : FormatAdultSelectionTitle("Adult MOS", slot, m_selection));
  UpdateData(FALSE);
  EndLoad();
  // The box stays usable for any member who already has this date, so an existing entry can still
  // be corrected or removed whatever the recorded sex.
  GetDlgItem(IDC_HONORED_WOMAN)->EnableWindow(sex == kFemale || !m_stage[3].IsEmpty());
}

// A choice or typing in the paint offers the stored paint to the history,
// with its stored date; the new paint's date then dates it.
void CMicOSayDlg::OnPaintChange() {
  if (Loading()) return;
  auto* entry = static_cast<CComboBox*>(GetDlgItem(IDC_ENTRY_PAINT));
  // A stored paint that is not among the listed titles gives -1 here, which clears the selection;
  // setting the window text next shows the paint in either case.
  entry->SetCurSel(entry->FindStringExact(-1, m_storedPaint));
  entry->SetWindowText(m_storedPaint);
  m_entryDate = m_storedPaintDate;
  m_entryDateCtrl.SetData(m_entryDate);
  MarkChanged();
}

void CMicOSayDlg::OnPaintDateKillFocus() {
  CString entry;
  GetDlgItemText(IDC_ENTRY_PAINT, entry);
  // The date is copied only while the pending entry still names the stored paint, so an entry the
  // user typed is left alone. If Runner was stored with 20230601 and the new paint is dated
  // 20240601, the Runner entry first shows 20230601 and takes 20240601 when the new date box loses
  // the focus.
  if (m_storedPaint.IsEmpty() || entry != m_storedPaint) return;
  m_paintDateCtrl.GetData(m_entryDate);
  m_entryDateCtrl.SetData(m_entryDate);
}

// Moves the pending entry into the history list. It returns false with the entry untouched, apart
// from trimming, when the paint or a valid date is missing. On success both the variables and the
// controls are emptied, because the next UpdateData(TRUE) would otherwise bring the same entry
// back.
bool CMicOSayDlg::AddPendingEntry() {
  UpdateData(TRUE);
  m_entryPaint.Trim();
  if (m_entryPaint.IsEmpty()) {
    MissingField("Level", false);
    GetDlgItem(IDC_ENTRY_PAINT)->SetFocus();
    return false;
  }
  if (!m_entryDateCtrl.Valid("Date")) return false;
  InsertHistoryRow(HistoryRow(m_entryPaint, CDate8().Display(m_entryDate)), m_entryDate);
  m_entryPaint.Empty();
  m_entryDate.Empty();
  auto* entry = static_cast<CComboBox*>(GetDlgItem(IDC_ENTRY_PAINT));
  entry->SetCurSel(-1);
  entry->SetWindowText(m_entryPaint);
  m_entryDateCtrl.SetData(m_entryDate);
  MarkChanged();
  UpdateHistoryButtons();
  return true;
}

// The pending entry's date is not checked here; AddPendingEntry does that when the entry is really
// added.
bool CMicOSayDlg::DatesValid() {
  for (CDate8& box : m_stageCtrl)
    if (!box.Valid(nullptr)) return false;
  return m_paintDateCtrl.Valid(nullptr);
}

void CMicOSayDlg::StoreRecord() {
  CMOS& mos = Record(Scout());
  for (int stage = 0; stage < kStages; ++stage) CopyText(StageField(mos, stage), 9, m_stage[stage]);
  mos.TribalCouncil = m_tribalCouncil;
  mos.SheSheBeCouncil = m_sheSheBe;
  CopyText(mos.TribalName, m_tribalName);
  CopyText(mos.Remarks, sizeof(MOS_RECORD::Remarks) - 1, m_remarks);
  CopyText(mos.Responsibility, m_paint);
  CopyText(mos.ResponsibilityDate, m_paintDate);
  // Both arrays are cleared first so that rows removed from the list, or a list that became
  // shorter, leave no old entries behind. Rows past MOS_PAINT_HISTORY are not stored.
  std::memset(mos.PaintHistory, 0, sizeof mos.PaintHistory);
  std::memset(mos.PaintDate, 0, sizeof mos.PaintDate);
  const auto rows = HistoryRows(2);
  CDate8 date;
  for (size_t i = 0; i < rows.size() && i < MOS_PAINT_HISTORY; ++i) {
    CopyText(mos.PaintHistory[i], rows[i][0]);
    // The list shows dates in display form, so they are turned back into the stored form here.
    CopyText(mos.PaintDate[i], date.GetDate(rows[i][1]));
  }
}

bool CMicOSayDlg::Save() {
  UpdateData(TRUE);
  m_paint.Trim();
  // Without a paint its date has no meaning. It is dropped before DatesValid runs, so a leftover
  // date cannot hold up the save.
  if (m_paint.IsEmpty()) {
    m_paintDate.Empty();
    m_paintDateCtrl.SetData(m_paintDate);
  }
  if (!DatesValid()) return false;
  m_entryPaint.Trim();
  // This has to come before StoreRecord: the history is read from the list, so a row added while
  // settling the pending entry is still stored. The first argument says whether the entry has both
  // a paint and a date.
  if (!KeepPendingEntry(!m_entryPaint.IsEmpty() && !m_entryDate.IsEmpty(), m_entryPaint)) return false;
  StoreRecord();
  CMOS& mos = Record(Scout());
  const int slot = Slot();
  // A failed write has told the user; the dialog stays open.
  const auto write = [this, &mos, slot] {
    (Scout() ? ScoutIndex.MOSLevel[slot] : AdultIndex.MOSLevel[slot]) = mos.GetLevel();
    return mos.Write(slot) && (Scout() ? ScoutIndex.Write() : AdultIndex.Write());
  };
  return SaveAsOne(write, ScoutIndex, AdultIndex);
}

void CMicOSayDlg::OnHelp() { ViewHelp(Scout() ? "10.02" : "10.01"); }
