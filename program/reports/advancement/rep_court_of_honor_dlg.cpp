/*
 * Builds the court of honor, summary and 4403 reports in one run and then takes the steps that
 * live on its results: council transfer, card labels, award cards, export file and flag update.
 * Options go from the preferences into members, through Choices() into the build, and back to the
 * preferences only after it succeeded. m_awards carries the build's rows to the later steps. The
 * click handlers read the controls, settle options that depend on each other and write them back,
 * while the Apply methods set what is enabled. The order in OnOK matters, and the flags come last.
 */
#include "program/reports/advancement/rep_court_of_honor_dlg.h"

#include <cstdio>
#include <memory>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/protected_fields.h"
#include "program/records/unit_info.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/reports/advancement/award_cards.h"
#include "program/reports/advancement/council_advancement_file.h"
#include "program/reports/advancement/award_card_settings_dlg.h"
#include "program/reports/advancement/rep_award_card_labels_dlg.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_COURT = 2701, IDC_OA = 2702, IDC_SPECIAL = 2703, IDC_TRAINING = 2704, IDC_STARS = 2705,
              IDC_EXPORT = 2706, IDC_BY_RECIPIENT = 2707, IDC_BY_AWARD = 2708, IDC_SUMMARY = 2709,
              IDC_ITEM_NUMBERS = 2710, IDC_4403 = 2711, IDC_SCOUTNET = 2712, IDC_PAPER_ONLY = 2713,
              IDC_THREE_COPIES = 2714, IDC_DOUBLE_SPACE = 2715, IDC_CARD_LABELS = 2716, IDC_AWARD_CARDS = 2717,
              IDC_WORKSHEET = 2718, IDC_MERIT_BADGES = 2719, IDC_RANK_BADGES = 2720, IDC_PERIOD_AND_EARLIER = 2721,
              IDC_NOT_PRESENTED = 2723, IDC_UNIT_TYPE = 2724, IDC_UNIT_NUMBER = 2725, IDC_START = 2726,
              IDC_END = 2727, IDC_BOARD = 2728, IDC_NEEDED = 2729, IDC_CARD_SETTINGS = 2730,
              IDC_CARD_PAPER = 2731;
// Where the stock for the printed award cards is sold.
constexpr char kCardPaperPage[] = "https://www.sembrix.com/quorvane/awardcards.html";
constexpr unsigned long kLinkBlue = RGB(0, 0, 255);
constexpr int kUnitTypes = 5;
constexpr int kArchiveFileSet = 2;

// A reference into the live preferences, so SaveCourtOfHonorOptions changes them directly.
COURT_OF_HONOR_OPTIONS& Options() { return Preferences.CourtOfHonor; }

// A stored flag as 0/1; a stored choice below 0 as the first.
int Flag(int32_t stored) { return stored != 0 ? 1 : 0; }
// A value above the highest falls back to 0 as well: with a highest of 1, a stored 3 gives 0.
int Choice(int32_t stored, int highest) { return stored >= 0 && stored <= highest ? stored : 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CRepCourtOfHonor, CScoutsAdultsDialog)
  ON_BN_CLICKED(IDC_COURT, OnCourtOfHonor)
  ON_BN_CLICKED(IDC_SUMMARY, OnSummary)
  ON_BN_CLICKED(IDC_4403, OnAdvancementReport)
  ON_BN_CLICKED(IDC_MERIT_BADGES, OnMeritBadges)
  ON_BN_CLICKED(IDC_CARD_LABELS, OnCardLabels)
  ON_BN_CLICKED(IDC_AWARD_CARDS, OnAwardCards)
  ON_BN_CLICKED(IDC_CARD_SETTINGS, OnCardSettings)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PERIOD_AND_EARLIER, IDC_NOT_PRESENTED, OnIncludeModeClicked)
END_MESSAGE_MAP()

CRepCourtOfHonor::CRepCourtOfHonor(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.03c") {}

void CRepCourtOfHonor::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_COURT, m_court);
  DDX_Check(pDX, IDC_OA, m_oa);
  DDX_Check(pDX, IDC_SPECIAL, m_special);
  DDX_Check(pDX, IDC_TRAINING, m_training);
  DDX_Check(pDX, IDC_STARS, m_stars);
  DDX_Check(pDX, IDC_EXPORT, m_export);
  // A radio group is exchanged through its first button: the member is the position in the group,
  // and -1 means none is chosen.
  DDX_Radio(pDX, IDC_BY_RECIPIENT, m_sort);
  DDX_Check(pDX, IDC_SUMMARY, m_summary);
  DDX_Check(pDX, IDC_ITEM_NUMBERS, m_itemNumbers);
  DDX_Check(pDX, IDC_4403, m_report4403);
  DDX_Radio(pDX, IDC_SCOUTNET, m_option4403);
  DDX_Check(pDX, IDC_THREE_COPIES, m_threeCopies);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  DDX_Check(pDX, IDC_CARD_LABELS, m_labels);
  DDX_Check(pDX, IDC_AWARD_CARDS, m_cards);
  DDX_Check(pDX, IDC_WORKSHEET, m_worksheet);
  DDX_Check(pDX, IDC_MERIT_BADGES, m_meritBadges);
  DDX_Check(pDX, IDC_RANK_BADGES, m_rankBadges);
  DDX_Radio(pDX, IDC_PERIOD_AND_EARLIER, m_includeMode);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_unitNumber);
  // Has to follow the DDX call of the same field, because a failed check puts the focus on the
  // control exchanged last.
  DDV_MaxChars(pDX, m_unitNumber, 4);
  DDX_Date(pDX, m_startEdit, m_start);
  DDX_Date(pDX, m_endEdit, m_end);
  DDX_Date(pDX, m_boardEdit, m_boardOfReview);
  DDX_Date(pDX, m_neededEdit, m_awardsNeeded);
}

void CRepCourtOfHonor::RestoreOptions() {
  const COURT_OF_HONOR_OPTIONS& o = Options();
  m_oa = Flag(o.IncludeOARecognition);
  m_special = Flag(o.IncludeSpecialAwards);
  m_training = Flag(o.IncludeTraining);
  m_stars = Flag(o.IncludeServiceStars);
  m_export = Flag(o.ExportFile);
  m_sort = Choice(o.RecipientChoice, 1);
  m_itemNumbers = Flag(o.IncludeItemNumbers);
  m_threeCopies = Flag(o.ThreeCopies);
  m_doubleSpace = Flag(o.DoubleSpace);
  m_labels = Flag(o.CardLabels);
  m_cards = Flag(o.Setting);
  m_option4403 = Choice(o.ScoutNETChoice, 1);
  m_worksheet = Flag(o.CounselorWorksheet);
  m_includeScouts = Flag(o.IncludeScouts);
  m_includeAdults = Flag(o.IncludeAdults);
  m_meritBadges = Flag(o.IncludeMeritBadges);
  m_rankBadges = Flag(o.IncludeRankBadges);
  m_includeMode = Choice(o.PeriodChoice, COH_NOT_PRESENTED);
  // The three reports start switched on whatever the last run used; only their options are
  // remembered.
  m_court = m_summary = m_report4403 = 1;
}

// Options of a report that was off keep what they were the last time it was on.
void CRepCourtOfHonor::SaveCourtOfHonorOptions() const {
  COURT_OF_HONOR_OPTIONS& o = Options();
  // Switching the report off clears its options and sets m_sort to -1. Storing those would wipe
  // out the choices of the last real run.
  if (m_court) {
    o.IncludeServiceStars = m_stars;
    o.IncludeOARecognition = m_oa;
    o.IncludeSpecialAwards = m_special;
    o.IncludeTraining = m_training;
    o.ExportFile = m_export;
    o.RecipientChoice = m_sort;
  }
  if (m_summary) o.IncludeItemNumbers = m_itemNumbers;
  if (m_report4403) {
    o.ThreeCopies = m_threeCopies;
    o.DoubleSpace = m_doubleSpace;
    o.CardLabels = m_labels;
    o.Setting = m_cards;
    o.ScoutNETChoice = m_option4403;
    o.CounselorWorksheet = m_worksheet;
  }
  o.IncludeScouts = m_includeScouts;
  o.IncludeAdults = m_includeAdults;
  o.IncludeMeritBadges = m_meritBadges;
  o.IncludeRankBadges = m_rankBadges;
  o.PeriodChoice = m_includeMode;
}

CString CRepCourtOfHonor::DayAfterLastRun() {
  const CString last = FieldText(RecharterInfo.LastReportEnd);
  // Makes periods follow each other without overlap: after a run that ended on the last day of a
  // month, the first of the next is proposed. With no earlier run the date stays empty.
  return last.IsEmpty() ? CString() : CDate8().AddTime(last, 0, 1);
}

BOOL CRepCourtOfHonor::OnInitDialog() {
  // Options, texts and dates are set, and the date boxes attached, before the base call, since its
  // data exchange uses them all.
  RestoreOptions();
  m_unitNumber = FieldText(RecharterInfo.UnitNumber);
  m_boardOfReview = GetTodaysDate(false);
  m_start = DayAfterLastRun();
  m_startEdit.SubclassEdit(IDC_START, this, "", 0);
  m_endEdit.SubclassEdit(IDC_END, this, "", 0);
  m_boardEdit.SubclassEdit(IDC_BOARD, this, "", 0);
  m_neededEdit.SubclassEdit(IDC_NEEDED, this, "", 0);
  CScoutsAdultsDialog::OnInitDialog();
  m_cardPaperLink.SubclassStatic(IDC_CARD_PAPER, this, kCardPaperPage, kLinkBlue, kLinkBlue);

  auto* unitType = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_TYPE));
  // The entries go in by unit level, so an entry's index is the level; OnOK stores the index back
  // on that basis.
  for (int type = 0; type < kUnitTypes; ++type) unitType->AddString(FieldText(AdvancementDefinitions().UnitWord[type]));
  unitType->SetCurSel(RecharterInfo.UnitLevel >= 0 && RecharterInfo.UnitLevel < kUnitTypes ? RecharterInfo.UnitLevel
                                                                                              : 0);
  // An archive is never sent to the council.
  if (FileSet == kArchiveFileSet) {
    // Paper only. The exchange shows the choice, and ApplyAdvancementReport keeps the ScoutNET
    // button disabled later on.
    m_option4403 = 1;
    UpdateData(FALSE);
    GetDlgItem(IDC_SCOUTNET)->EnableWindow(FALSE);
  }
  SetupMemberKinds();
  ApplyCourtOfHonor();
  ApplySummary();
  // Reads the controls back through OnMeritBadges, so they must already show the members by this
  // point.
  ApplyAdvancementReport();
  ApplyCards();
  ApplyIncludeMode();
  m_initializing = false;
  return TRUE;
}

void CRepCourtOfHonor::Enable(int id, bool on) { GetDlgItem(id)->EnableWindow(on); }

void CRepCourtOfHonor::OnCourtOfHonor() {
  UpdateData(TRUE);
  // Switching the report on chooses sorting by recipient. Switching it off clears its options, so
  // that no disabled box keeps a check mark and reaches the build through Choices().
  if (m_court) m_sort = 0;
  else {
    m_oa = m_special = m_training = m_stars = m_export = 0;
    m_sort = -1;
  }
  UpdateData(FALSE);
  ApplyCourtOfHonor();
}

void CRepCourtOfHonor::ApplyCourtOfHonor() {
  for (int id : {IDC_SPECIAL, IDC_EXPORT, IDC_BY_RECIPIENT, IDC_BY_AWARD}) Enable(id, m_court != 0);
  // These three depend on the include mode as well as on the report, which is why ApplyIncludeMode
  // calls this method too.
  for (int id : {IDC_OA, IDC_TRAINING, IDC_STARS}) Enable(id, m_court && m_includeMode != COH_NOT_PRESENTED);
}

void CRepCourtOfHonor::OnSummary() {
  UpdateData(TRUE);
  if (!m_summary) m_itemNumbers = 0;
  UpdateData(FALSE);
  ApplySummary();
}

void CRepCourtOfHonor::ApplySummary() { Enable(IDC_ITEM_NUMBERS, m_summary != 0); }

void CRepCourtOfHonor::OnAdvancementReport() {
  UpdateData(TRUE);
  // ScoutNET is proposed whenever the report is switched on, except for an archive, which gets
  // paper only.
  if (m_report4403) m_option4403 = FileSet == kArchiveFileSet ? 1 : 0;
  else {
    m_threeCopies = m_doubleSpace = m_labels = 0;
    m_option4403 = -1;
  }
  UpdateData(FALSE);
  ApplyAdvancementReport();
}

void CRepCourtOfHonor::ApplyAdvancementReport() {
  for (int id : {IDC_THREE_COPIES, IDC_DOUBLE_SPACE, IDC_CARD_LABELS, IDC_PAPER_ONLY}) Enable(id, m_report4403 != 0);
  Enable(IDC_SCOUTNET, m_report4403 && FileSet != kArchiveFileSet);
  // The worksheet depends on this report as well as on the merit badge box, so its state is
  // settled again here.
  OnMeritBadges();
}

void CRepCourtOfHonor::OnMeritBadges() {
  UpdateData(TRUE);
  ApplyMeritBadges();
}

void CRepCourtOfHonor::ApplyMeritBadges() {
  // The worksheet needs both the merit badges and the 4403 report. When either goes, its check
  // mark is removed too, since a disabled but checked box would still count in Choices().
  const bool on = m_meritBadges && m_report4403;
  if (!on && m_worksheet) {
    m_worksheet = 0;
    CheckDlgButton(IDC_WORKSHEET, BST_UNCHECKED);
  }
  Enable(IDC_WORKSHEET, on);
}

void CRepCourtOfHonor::OnCardLabels() {
  UpdateData(TRUE);
  // Labels and award cards exclude each other, and the box clicked last wins. ApplyCards writes
  // the result to the controls.
  if (m_labels) m_cards = 0;
  ApplyCards();
}

void CRepCourtOfHonor::OnAwardCards() {
  UpdateData(TRUE);
  if (m_cards) m_labels = 0;
  UpdateData(FALSE);
  ApplyCards();
  // Without a chosen card kind there would be nothing to print, so the settings open at once.
  if (m_cards && !AnyCardKindChosen()) {
    Message("No card types currently selected to print for award cards. Please specify which type(s) of cards you "
            "would like to include.",
            "Info");
    OnCardSettings();
  }
}

void CRepCourtOfHonor::OnCardSettings() {
  CAwardCardSettingsDlg settings(this);
  settings.DoModal();
}

void CRepCourtOfHonor::ApplyCards() {
  // Stored preferences may have both set, which the click handlers never allow; labels then win.
  if (m_labels && m_cards) m_cards = 0;
  UpdateData(FALSE);
  Enable(IDC_CARD_SETTINGS, m_cards != 0);
}

void CRepCourtOfHonor::OnIncludeModeClicked(UINT) {
  UpdateData(TRUE);
  if (m_includeMode == COH_NOT_PRESENTED) {
    // Awards not yet presented have no start date, and training, OA and service stars are not
    // offered in this mode. An end date already entered is kept; an empty one becomes today.
    m_start.Empty();
    m_training = m_oa = m_stars = 0;
    if (m_end.IsEmpty()) m_end = GetTodaysDate(false);
  } else if (m_start.IsEmpty()) {
    // Coming back to a period proposes a start only when the field is empty, so a typed date
    // survives a switch between the two period modes.
    m_start = DayAfterLastRun();
  }
  UpdateData(FALSE);
  ApplyIncludeMode();
}

void CRepCourtOfHonor::ApplyIncludeMode() {
  const bool period = m_includeMode != COH_NOT_PRESENTED;
  Enable(IDC_START, period);
  // Runs again because some of its boxes depend on the mode just chosen.
  ApplyCourtOfHonor();
}

// The checks run in a fixed order and the first failure ends them, so the user gets one message at
// a time.
bool CRepCourtOfHonor::ChoicesValid() {
  if (!m_court && !m_report4403 && !m_summary) {
    Message("No report selected.", "Info");
    return false;
  }
  // A field name is passed where the date is required, nullptr where it may stay empty, as the
  // start does for awards not yet presented.
  if (!m_startEdit.Valid(m_includeMode == COH_NOT_PRESENTED ? nullptr : "Start Date")) return false;
  if (!m_endEdit.Valid("End Date")) return false;
  if (BadDateOrder(m_start, m_end, false)) {
    GotoDlgCtrl(GetDlgItem(IDC_START));
    return false;
  }
  // The board of review date and the date the awards are needed are required only when the
  // council's file is to be made.
  const bool scoutNet = m_report4403 && m_option4403 == 0;
  if (!m_boardEdit.Valid(scoutNet ? "For ScoutNET report, Board of Review is" : nullptr)) return false;
  if (!m_neededEdit.Valid(scoutNet ? "For ScoutNET report, Date Awards Needed is" : nullptr)) return false;
  return !MissingField("Unit Number", *static_cast<CEdit*>(GetDlgItem(IDC_UNIT_NUMBER)), false);
}

// A snapshot of the members for one build. The unit type comes from RecharterInfo and not from the
// combo box, so OnOK stores the selection there first. exportFile is left alone here, which means
// only the run in OnOK that sets it writes rows to the export.
COH_CHOICES CRepCourtOfHonor::Choices() const {
  COH_CHOICES c;
  c.period.include = m_includeMode;
  c.period.start = m_start;
  c.period.end = m_end;
  c.period.courtOfHonor = m_court != 0;
  c.period.advancementReport = m_report4403 != 0;
  c.summary = m_summary != 0;
  c.itemNumbers = m_itemNumbers != 0;
  // True only for the second button; a report switched off has -1 here and counts as by recipient.
  c.byAward = m_sort == 1;
  c.includeOA = m_oa != 0;
  c.includeSpecial = m_special != 0;
  c.includeTraining = m_training != 0;
  c.includeServiceStars = m_stars != 0;
  c.includeScouts = m_includeScouts != 0;
  c.includeAdults = m_includeAdults != 0;
  c.meritBadges = m_meritBadges != 0;
  c.rankBadges = m_rankBadges != 0;
  c.threeCopies = m_threeCopies != 0;
  c.doubleSpace = m_doubleSpace != 0;
  c.worksheet = m_worksheet != 0;
  c.scoutNet = m_report4403 && m_option4403 == 0;
  c.unitType = RecharterInfo.UnitLevel;
  c.unitNumber = m_unitNumber;
  c.awardsNeeded = m_awardsNeeded;
  c.boardOfReview = m_boardOfReview;
  return c;
}

bool CRepCourtOfHonor::BuildReport() { return BuildCourtOfHonorReport(Choices(), m_awards); }

namespace {

// The council's file needs every member's data, and it carries their SSNs
// and birth dates, which a protected unit keeps from every file.
bool ScoutNetAllowed() {
  // A missing dataComplete call counts as incomplete data, so the ScoutNET run is refused.
  if (!CouncilFileCalls().dataComplete || !CouncilFileCalls().dataComplete()) {
    // The ScoutNET report is the first choice: say how to have the court of
    // honor without it.
    Message("The Court of Honor was not built, since its ScoutNET report needs the missing items.\n\nTo build it "
            "now without the ScoutNET file, choose \"Paper report only\" under \"4403 Option\" and click OK.",
            "Info");
    return false;
  }
  return !CheckReportProtectedFields(UnitInfo.ProtectSSN || UnitInfo.ProtectBirthDate ? 1 : 0,
                                     "Social Security Number\nDate of Birth",
                                     "Court of Honor/4403 (w/ ScoutNET option)");
}

// What OK types into the recharter record holds for this run; it is stored
// only for a user who may change advancement data, and otherwise the record
// in memory goes back to what is stored when the run ends.
class CTypedRecharter {
 public:
  // Must be created before OnOK changes the record, since this copy is what the destructor puts
  // back on each early return.
  CTypedRecharter() : kept_(RecharterInfo) {}
  CTypedRecharter(const CTypedRecharter&) = delete;
  CTypedRecharter& operator=(const CTypedRecharter&) = delete;
  ~CTypedRecharter() {
    // The cast assigns the record's data alone, leaving the rest of the RecharterInfo object as it
    // is.
    if (!stored_) static_cast<RECHARTER_INFO&>(RecharterInfo) = kept_;
  }
  void Store() {
    // Set from the permission and not from the result of the write, so the typed values stay in
    // memory even when writing fails.
    stored_ = ConfirmDataChange(ACCESS_ADVANCEMENT, false);
    // A failed write has told the user and marked the data damaged.
    if (stored_) RecharterInfo.Write();
  }

 private:
  RECHARTER_INFO kept_;
  bool stored_ = false;
};

// "export.tmp" in the program folder while a run writes its rows; closed and
// removed however the run ends.
class CExportWork {
 public:
  CExportWork() = default;
  // A copy would close the same stream and remove the same file twice.
  CExportWork(const CExportWork&) = delete;
  CExportWork& operator=(const CExportWork&) = delete;
  ~CExportWork() {
    // Closed before the removal, because Windows does not delete a file this stream still holds
    // open. The path is set only after a successful open, so otherwise nothing is removed.
    Close();
    if (!path_.IsEmpty()) CFile::Remove(path_);
  }
  bool Open() {
    const CString path = JoinPath(FileDir[0], "export.tmp");
    file_ = OpenPrivateFile(path, "w");
    if (file_) path_ = path;
    return file_ != nullptr;
  }
  // False when the rows could not all be written.
  bool Close() {
    // A second call does nothing and succeeds, so the destructor may follow the Close in
    // SaveExport.
    if (!file_) return true;
    // The error state has to be read before fclose ends the stream. fclose writes out the last
    // buffered rows and can fail by itself, so both results count.
    const bool written = std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return written && closed;
  }
  FILE* File() const { return file_; }
  const CString& Path() const { return path_; }

 private:
  FILE* file_ = nullptr;
  CString path_;
};

// Takes five texts in this order: the flags' name, their letters three times, and the name again.
const char* const kFlagQuestion =
    "If this is your final copy of this report, you should update the '%s' (%s) flags for awards on this report. If "
    "this was just a draft report or if you have not yet created the Unit Advancement Report that you will be "
    "submitting to your council, you should NOT update the '%s' flags at this time. For more information on the "
    "'%s' flags, consult the online help.\n\nWould you like to update the '%s' flags for the awards included on "
    "this report?";

bool FlagsToBeUpdated(bool courtOfHonor, bool report4403) {
  // Without the 4403 report only the 'Presented' flags are in question. With it, the 'Reported'
  // flags are, joined by 'Presented' when the court of honor report was built too.
  if (!report4403)
    return YesNo("Would you like to update the 'Presented' flags for the awards included on this report?\n\nNOTE: "
                 "Quorvane will only update the 'Presented' flags for awards that are marked as having been reported "
                 "to council.",
                 "Presented Flags", true);
  const char* flags = courtOfHonor ? "Reported/Presented" : "Reported";
  const char* letters = courtOfHonor ? "R/P" : "R";
  CString text;
  text.Format(kFlagQuestion, flags, letters, letters, letters, flags);
  return YesNo(text, courtOfHonor ? "Reported/Presented Flags" : "Reported Flags", true);
}

// The rows of the run copied to a file the user names.
void SaveExport(CExportWork& work, CWnd* parent) {
  // Closing first puts the buffered rows on disk; copying an open file could miss the last of
  // them.
  if (!work.Close()) {
    Message("Unable to create export file.", "Info");
    return;
  }
  CFileDialog dialog(FALSE, "txt", "export.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", parent);
  dialog.m_ofn.lpstrTitle = "Export File Path";
  // The dialog structure holds only a pointer, so this local keeps the folder's text in place
  // until DoModal returns.
  const CString start = WorkingDir;
  dialog.m_ofn.lpstrInitialDir = start;
  if (dialog.DoModal() != IDOK) return;
  const CString target = dialog.GetPathName();
  // The folder is remembered as soon as it is chosen, even if the copy then fails.
  WorkingDir = PathFolder(target);
  // The copy replaces a file of that name only once it is whole.
  if (!CheckDiskSpace(work.Path(), WorkingDir, true, false)) return;
  if (!CopyFileTo(work.Path(), target)) Message("Unable to create export file.", "Info");
}

// The council's file begun for the build; none when it is not asked for or
// could not be begun (the user was told).
std::unique_ptr<CCouncilAdvancementFile> BeginCouncilFile(bool scoutNet, const CString& unitNumber) {
  // Null stands both for not wanted and for failed; OnOK tells them apart by its own scoutNet
  // flag.
  if (!scoutNet) return nullptr;
  std::unique_ptr<CCouncilAdvancementFile> file = CouncilFileCalls().make();
  if (!file->Begin(unitNumber)) return nullptr;
  return file;
}

}  // namespace

void CRepCourtOfHonor::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The dialog may have stayed open after an earlier attempt, whose rows must not mix with this
  // run's.
  m_awards.Clear();
  const bool scoutNet = m_report4403 && m_option4403 == 0;
  if (scoutNet && !ScoutNetAllowed()) return;
  if (!ChoicesValid()) return;
  // From here on each return undoes the typed record values unless Store has been allowed to keep
  // them.
  CTypedRecharter typed;
  const auto* unitType = static_cast<const CComboBox*>(GetDlgItem(IDC_UNIT_TYPE));
  // No selection gives -1, which is stored as the first unit type.
  RecharterInfo.UnitLevel = unitType->GetCurSel() < 0 ? 0 : unitType->GetCurSel();
  CopyText(RecharterInfo.UnitNumber, m_unitNumber);
  CopyText(RecharterInfo.AwardsNeededDate, m_awardsNeeded);
  CopyText(RecharterInfo.BoardOfReviewDate, m_boardOfReview);
  // Begun before the build and ended after it. If a wanted file cannot be begun, the run stops
  // before any report is laid out.
  std::unique_ptr<CCouncilAdvancementFile> councilFile = BeginCouncilFile(scoutNet, m_unitNumber);
  if (scoutNet && !councilFile) return;
  CExportWork exportWork;
  // A failed export does not stop the reports: File() then stays null, so the build gets no export
  // file and SaveExport is skipped later.
  if (m_export && !exportWork.Open()) Message("Unable to create export file.", "Info");
  COH_CHOICES choices = Choices();
  choices.exportFile = exportWork.File();
  // On failure the options are not saved, the record goes back and the work file is removed, the
  // last two by the destructors.
  if (!BuildCourtOfHonorReport(choices, m_awards)) {
    ReportNotShown();
    return;
  }
  // The file must be ended before it can be transferred; without a file this is false and End is
  // not called.
  const bool fileWritten = councilFile && councilFile->End();
  SaveCourtOfHonorOptions();
  typed.Store();
  ShowReport(0, true);
  // "Save as ScoutNET" only goes on to the transfer, which follows anyway.
  ScoutNetChosen();
  // Transfer and labels both need 4403 lines; a run without any skips them even when they were
  // chosen.
  if (!m_awards.lines4403.empty()) {
    if (fileWritten) councilFile->Transfer(this);
    if (m_labels) PrintCardLabels();
  }
  // Members' SSNs and birth dates stay on no disk longer than the transfer.
  councilFile.reset();
  // Without rows there is nothing to put on cards, export or flag, so the user is not asked about
  // any of it.
  if (m_awards.rows.empty()) return;
  if (m_cards && !m_awards.cardLines.empty()) PrintAwardCards();
  if (exportWork.File()) SaveExport(exportWork, this);
  UpdateFlags();
}

// The update pass marks exactly the awards the report listed: their marks
// come from the flags as they were before it.
void CRepCourtOfHonor::UpdateFlags() {
  // Leaves without a question when the user may not change advancement data, or when only the
  // summary was built, since that alone marks nothing.
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) return;
  if (!m_court && !m_report4403) return;
  if (!FlagsToBeUpdated(m_court != 0, m_report4403 != 0)) return;
  COH_CHOICES choices = Choices();
  // The same choices are built a second time with the update switched on. Its rows go into a table
  // of their own, so those in m_awards stay as the reports showed them.
  choices.period.updatePass = true;
  COH_TABLES updated;
  CWaitCursor wait;
  if (!BuildCourtOfHonorReport(choices, updated)) return;
  // Moves forward only after a completed update, so a draft run leaves the start date proposed by
  // DayAfterLastRun unchanged.
  CopyText(RecharterInfo.LastReportEnd, m_end);
  RecharterInfo.Write();
}

void CRepCourtOfHonor::PrintCardLabels() {
  CRepAwardCardLabels labels(this);
  // Cancel prints no labels, and OnOK goes on with its remaining steps.
  if (labels.DoModal() != IDOK) return;
  if (BuildAwardCardLabels(m_awards.lines4403)) ShowReport(0, true);
  else ReportNotShown();
}

// The cards set their own margins and density; the other reports keep theirs.
void CRepCourtOfHonor::PrintAwardCards() {
  if (!OKCancel("Quorvane will now produce the award cards for the awards included on this report.", "Award Cards",
                true))
    return;
  // Taken by value before BuildAwardCards changes the settings, and put back after success and
  // failure alike.
  const PAGE_SETTINGS saved = Preferences.PageSettings;
  // Cards hold pictures, which a saved report file cannot carry.
  if (BuildAwardCards(m_awards.cardLines)) ShowReport(0, false);
  else ReportNotShown();
  Preferences.PageSettings = saved;
}
