/*
 * Runs the dialog that creates new data files in the active and archive folders and records where
 * those folders are. One table drives both halves: its rows fill the list box, and the rows the
 * user selects are passed back to it as flags that call each file's Create. On OK the controls are
 * read, the input is validated, the files are made for each ticked set, and the folders are then
 * copied into FileDir and the configuration. FileSet is switched while files are made and put back
 * afterwards. Erasing saved forms, reports and similar user files is a separate action that uses
 * its own table and leaves the list alone.
 */
#include "program/administration/new_data_files_dlg.h"

#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/window_layout.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// These values serve both as FileSet numbers and as indexes into FileDir.
constexpr int kActiveSet = 1, kArchiveSet = 2;

// One line of the list: its text format, one record's bytes, and the file's
// Create (line 0 is made in the program folder).
struct DATA_FILE_LINE {
  const char* format;
  unsigned bytes;
  bool (*create)(const CString& folder);
};

// The record objects have different types, so the object itself is the template argument. Each
// instance is then a plain function with the one signature the table's create pointer needs.
template <auto& Record>
bool CreateFile(const CString& folder) {
  return Record.Create(folder);
}

// A row's index is its identity: it is the item data in the list box and the index into the
// selected flags. Row 0 must stay Preferences, because CreateSelectedFiles sends that row to a
// different folder. Scout and adult rows may share a record type, such as FUND_RECORD, yet name
// different objects.
const DATA_FILE_LINE kLines[DATA_FILE_LINES] = {
    {"Preferences\t%u", sizeof(PREFERENCES), CreateFile<Preferences>},
    {"Scout Index\t%u", sizeof(SCOUT_INDEX), CreateFile<ScoutIndex>},
    {"Scout Data\t%u", sizeof(SCOUT_DATA), CreateFile<ScoutData>},
    {"Advancement\t%u", sizeof(ADVANCEMENT), CreateFile<Advancement>},
    {"Varsity\t%u", sizeof(VARSITY), CreateFile<Varsity>},
    {"Venture\t%u", sizeof(VENTURE), CreateFile<Venture>},
    {"Sea Scout\t%u", sizeof(SEA_SCOUT), CreateFile<SeaScout>},
    {"Duty To God\t%u", sizeof(CDutyToGod), CreateFile<DutyToGod>},
    {"Eagle Honor Roll\t%u", sizeof(CEagleHonorRoll), CreateFile<EagleHonorRoll>},
    {"Scout Fundraiser\t%u", sizeof(FUND_RECORD), CreateFile<ScoutFund>},
    {"Scout O/A\t%u", sizeof(OA_RECORD), CreateFile<ScoutOA>},
    {"Scout Mic-O-Say\t%u", sizeof(MOS_RECORD), CreateFile<ScoutMOS>},
    {"Parent Index\t%u", sizeof(PARENT_INDEX), CreateFile<ParentIndex>},
    {"Parent Info\t%u", sizeof(PARENT_DATA), CreateFile<ParentData>},
    {"Adult Index\t%u", sizeof(ADULT_INDEX), CreateFile<AdultIndex>},
    {"Adult Data\t%u", sizeof(ADULT_DATA), CreateFile<AdultData>},
    {"Adult Fundraiser\t%u", sizeof(FUND_RECORD), CreateFile<AdultFund>},
    {"Adult O/A\t%u", sizeof(OA_RECORD), CreateFile<AdultOA>},
    {"Adult Mic-O-Say\t%u", sizeof(MOS_RECORD), CreateFile<AdultMOS>},
    {"MBC Index\t%u", sizeof(MBC_INDEX), CreateFile<MBCIndex>},
    {"MBC Data\t%u", sizeof(MBC_DATA), CreateFile<MBCData>},
    {"POC Index\t%u", sizeof(POC_INDEX), CreateFile<POCIndex>},
    {"POC Data\t%u", sizeof(POC_DATA), CreateFile<POCData>},
    {"Activities\t%u", sizeof(ACTIVITY_TABLE), CreateFile<Activity>},
    {"Activity Desc\t%u", sizeof(ACTIVITY_DESC), CreateFile<ActivityDesc>},
    {"Attendance\t%u", sizeof(ATTEND_RECORD), CreateFile<Attend>},
    {"Activity Totals\t%u", sizeof(ACTIVITY_TOTALS), CreateFile<ActivityTotals>},
    {"Unit Info\t%u", sizeof(CUnitInfo), CreateFile<UnitInfo>},
    {"Recharter Info\t%u", sizeof(CRecharterInfo), CreateFile<RecharterInfo>},
    {"Tour Permit\t%u", sizeof(CTourPermit), CreateFile<TourPermit>},
    {"Database Access\t%u", sizeof(CDBAccess), CreateFile<DBAccess>},
    {"User List\t%u", sizeof(CUserList), CreateFile<UserList>},
};

// The groups "&Delete" erases: question, caption, folder (empty: the
// program folder) and patterns.
struct USER_FILES {
  const char* question;
  const char* caption;
  bool custom;
  // A group with one pattern leaves the second pointer null, and DeleteUserFiles skips it.
  const char* patterns[2];
};

const USER_FILES kUserFiles[] = {
    {"Delete saved Permission Forms?", "Permission Form Body", true, {"*.pfb"}},
    {"Delete saved Scout Worksheets?", "Scout GPW", true, {"*.gps"}},
    {"Delete saved Adult Worksheets?", "Adult GPW", true, {"*.gpa"}},
    {"Delete saved General Purpose Matrices?", "General Purpose Matrix", true, {"*.gpm"}},
    {"Delete saved Custom Scout Reports?", "Custom Scout Report", true, {"*.crs"}},
    {"Delete saved Custom Adult Reports?", "Custom Adult Report", true, {"*.cra"}},
    {"Delete saved Email Recipient Groups?", "Email Recipient Group", true, {"*.erg"}},
    {"Delete saved Member Groups?", "Member Group", true, {"*.mbr"}},
    {"Delete conversion instructions?", "Conversion Instructions", false, {"convert.txt"}},
    {"Delete saved program update info files?", "Program Update Info File", false, {"update*.txt", "patch*.txt"}},
};

// A drive letter of a diskette ("A:", "B:"), which has no place here.
bool OnDiskette(const CString& folder) {
  // A path without a colon in second place, such as a network or relative path, or one under two
  // characters, is not a diskette. "a:/data" passes this test, is raised to 'A' below and gives
  // true.
  if (folder.GetLength() < 2 || folder[1] != ':') return false;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  const char drive = static_cast<char>(toupper(static_cast<unsigned char>(folder[0])));
  return drive == 'A' || drive == 'B';
}

}  // namespace

// The folder is made first, since the files are created inside it; if that fails, no Create is
// called.
bool CreateSelectedFiles(CString folder, const int (&selected)[DATA_FILE_LINES]) {
  if (!MakeDirectory(folder)) return false;
  CWaitCursor wait;
  for (int line = 0; line < DATA_FILE_LINES; ++line)
    if (selected[line]) kLines[line].create(line == 0 ? CString(FileDir[0]) : folder);
  return true;
}

// A yes to the first question covers all groups without asking again. A no does not cancel: each
// group is then asked about on its own.
void DeleteUserFiles() {
  const bool all = YesNo("Delete all misc files?", "Delete Files", true);
  for (const USER_FILES& group : kUserFiles) {
    if (!all && !YesNo(group.question, group.caption, true)) continue;
    for (const char* pattern : group.patterns)
      if (pattern) EraseFiles(group.custom ? CustomFolder() : CString(FileDir[0]), pattern, nullptr, false);
  }
}

BEGIN_MESSAGE_MAP(CNewDataFilesDlg, CDialog)
  ON_BN_CLICKED(IDC_SELECT_FILES, OnSelectFiles)
  ON_STN_CLICKED(IDC_ACTIVE_BROWSE, OnActiveBrowse)
  ON_STN_CLICKED(IDC_ARCHIVE_BROWSE, OnArchiveBrowse)
  ON_BN_CLICKED(IDC_PATH, OnPath)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CNewDataFilesDlg::CNewDataFilesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CNewDataFilesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ARCHIVE_BROWSE, m_ArchiveBrowse);
  DDX_Control(pDX, IDC_ACTIVE_BROWSE, m_ActiveBrowse);
  DDX_Path(pDX, IDC_ACTIVE_FOLDER, m_ActiveFolder);
  DDX_Path(pDX, IDC_ARCHIVE_FOLDER, m_ArchiveFolder);
  DDX_Check(pDX, IDC_ACTIVE, m_Active);
  DDX_Check(pDX, IDC_ARCHIVE, m_Archive);
}

BOOL CNewDataFilesDlg::OnInitDialog() {
  m_ArchiveEdit.SubclassDlgItem(IDC_ARCHIVE_FOLDER, this);
  m_ActiveEdit.SubclassDlgItem(IDC_ACTIVE_FOLDER, this);
  // The folders are set before the base call, because CDialog::OnInitDialog moves the members into
  // the controls.
  m_ActiveFolder = FileDir[kActiveSet];
  m_ArchiveFolder = FileDir[kArchiveSet];
  CDialog::OnInitDialog();
  // The browse controls are attached by DDX_Control during the base call, so they can be used only
  // after it.
  m_ArchiveBrowse.Show(this);
  m_ActiveBrowse.Show(this);
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FILES));
  // List box tab stops are in dialog units, a quarter of an average character's width, so 300 puts
  // the byte counts about 75 characters in.
  const int tabStop = 300;
  list->SetTabStops(1, &tabStop);
  for (int line = 0; line < DATA_FILE_LINES; ++line) {
    CString text;
    text.Format(kLines[line].format, kLines[line].bytes);
    // The row number travels with the item, so OnOK finds the right table row whatever position
    // the list box gives the text.
    list->SetItemData(list->AddString(text), static_cast<DWORD_PTR>(line));
  }
  // A location already set is locked against accidental edits until OnPath unlocks it; an empty
  // one can be typed at once.
  m_ActiveEdit.EnableWindow(m_ActiveFolder.IsEmpty());
  m_ArchiveEdit.EnableWindow(m_ArchiveFolder.IsEmpty());
  SetNewFont(GetDlgItem(IDC_WARNING), 700, nullptr, 0, false);
  return TRUE;
}

BOOL CNewDataFilesDlg::PreTranslateMessage(MSG* pMsg) {
  m_ArchiveBrowse.Relay(pMsg);
  m_ActiveBrowse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CNewDataFilesDlg::OnDestroy() {
  m_ArchiveBrowse.Release();
  m_ActiveBrowse.Release();
  CDialog::OnDestroy();
}

void CNewDataFilesDlg::OnSelectFiles() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FILES));
  // The last index is inclusive, hence the count less one.
  list->SelItemRange(TRUE, 0, list->GetCount() - 1);
}

void CNewDataFilesDlg::OnActiveBrowse() {
  // Everything typed or ticked so far is read first, because UpdateData(FALSE) rewrites all the
  // dialog's fields, not only the folder just picked.
  UpdateData(TRUE);
  if (GetPath(m_ActiveFolder, "Select Target Folder", "", true, "")) UpdateData(FALSE);
}

void CNewDataFilesDlg::OnArchiveBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_ArchiveFolder, "Select Target Folder", "", true, "")) UpdateData(FALSE);
}

void CNewDataFilesDlg::OnPath() {
  m_ActiveEdit.EnableWindow(TRUE);
  m_ArchiveEdit.EnableWindow(TRUE);
  m_ActiveBrowse.ShowWindow(SW_SHOW);
  m_ArchiveBrowse.ShowWindow(SW_SHOW);
}

void CNewDataFilesDlg::OnDelete() { DeleteUserFiles(); }

// Works on the member variables, so OnOK must call UpdateData(TRUE) first. False keeps the dialog
// open with nothing created or saved.
bool CNewDataFilesDlg::Validate() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FILES));
  if ((m_Active || m_Archive) && NoneSelected("Files", *list)) return false;
  // With neither box ticked, a yes goes on to save only the locations.
  if (!m_Active && !m_Archive &&
      !YesNo("No destination selected (i.e., Active/Archive).\n\nDo you want to save the new data location without "
             "creating files?",
             "New Data Location", true))
    return false;
  if (m_Active && (MissingField("Active Location", m_ActiveEdit, false) || OnDiskette(m_ActiveFolder))) {
    // The test is repeated because this branch is also entered for a missing field, where the
    // diskette message would be wrong.
    if (OnDiskette(m_ActiveFolder)) Message("Cannot create database on floppy diskette.", "Info");
    return false;
  }
  // The location is kept in the configuration file, which holds a path of limited length.
  if (!m_ActiveFolder.IsEmpty() && !DataPathFits(m_ActiveFolder, "New Data Location")) return false;
  if (m_Archive && (MissingField("Archive Location", m_ArchiveEdit, false) || OnDiskette(m_ArchiveFolder))) {
    if (OnDiskette(m_ArchiveFolder)) Message("Cannot create archive on floppy diskette.", "Info");
    return false;
  }
  // The erase warning appears only when files will be created; otherwise the left side is already
  // true and YesNo is not called.
  return !(m_Active || m_Archive) ||
         YesNo("This procedure will erase any existing data in the file(s) selected for creation. This process "
               "cannot be undone.\n\nProceed anyway?",
               "Create Data Files", true);
}

// Leaves FileSet on the given set, so the caller must restore it. The folder is a reference: the
// path as altered here is the one OnOK later copies into FileDir.
bool CNewDataFilesDlg::CreateIn(int set, CString& folder, const int (&selected)[DATA_FILE_LINES]) {
  FileSet = set;
  folder = RemoveChars(folder, "/ ", " ");
  return CreateSelectedFiles(folder, selected);
}

void CNewDataFilesDlg::OnOK() {
  UpdateData(TRUE);
  if (!Validate()) return;
  int selected[DATA_FILE_LINES] = {};
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FILES));
  // GetSel gives a negative value on error, so only a result above zero counts as selected.
  for (int i = 0; i < list->GetCount(); ++i)
    if (list->GetSel(i) > 0) selected[list->GetItemData(i)] = 1;
  const int open = FileSet;
  bool created = true;
  {
    // The inner block ends the wait cursor before the success message is shown.
    CWaitCursor wait;
    DataFilesDamaged = false;
    if (m_Active) created = CreateIn(kActiveSet, m_ActiveFolder, selected) && created;
    // CreateIn stands before "&& created" so that the archive is still attempted after the active
    // set failed. If active gives false and archive true, created stays false and no success is
    // reported.
    if (m_Archive) created = CreateIn(kArchiveSet, m_ArchiveFolder, selected) && created;
  }
  if ((m_Active || m_Archive) && created) Success("File(s) successfully created", "New Data Files", 75);
  FileSet = open;
  // An empty field leaves the folder already in FileDir unchanged.
  if (!m_ActiveFolder.IsEmpty()) CopyText(FileDir[kActiveSet], m_ActiveFolder);
  if (!m_ArchiveFolder.IsEmpty()) CopyText(FileDir[kArchiveSet], m_ArchiveFolder);
  ConfigFile(1);
  EndDialog(IDOK);
}
