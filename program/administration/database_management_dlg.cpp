/*
 * Edits the password profiles of the database as a grid, one row per profile with ticks for areas
 * and protected fields, and prints that grid. LoadProfiles copies DBAccess into member arrays and
 * the click handlers change only those and the controls. OnOK validates, copies the arrays back
 * through SaveProfiles and writes the record, while OnCancel reads it anew. The personal areas are
 * tied to the family links, so one tick can move others in its row. Copies of the password bytes
 * taken at opening let OnOK tell what has changed.
 */
#include "program/administration/database_management_dlg.h"

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/text_scrambling.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "program/database/data_encryption_password_dlg.h"
#include "program/database/startup.h"
#include "program/records/command_guards.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The built-in password is a setting: the note names whatever it is.
const char kNote[] =
    "This dialog allows the database administrator to specify which area(s) of the database other leaders are "
    "allowed to update based on password assignments.\n\nNOTE: To prevent your other leaders from accessing this "
    "dialog, you should change the default administrator* password from '%s' to your own custom password. Once "
    "you change the default setting, you will required to enter this new password to display this dialog in the "
    "future.";

// The access numbers are one above the row they use in DBAccess.Rights, hence the minus one.
// Rights is indexed by right first and by profile second, the reverse of m_Area and m_Field.
constexpr int kAreaRow = ACCESS_ACTIVITIES - 1;  // rights row of the first area column
constexpr int kFieldRow = ACCESS_SSN - 1;        // rights row of the first field column

struct COLUMN_TEXTS {
  const char* tip;      // nullptr: no tooltip
  const char* printed;  // heading of the printed list
};

// The order is fixed: entry n describes Rights row kAreaRow + n and the nth area box of each
// profile. Moving an entry would put its heading and tooltip over another area's ticks.
const COLUMN_TEXTS kAreaColumns[CDatabaseManagementDlg::kAreas] = {
    {"Activities/Attendance", "Activity"},
    {"Scout Awards/Advancement/Training", "Advancement"},
    {"Duty To God (LDS Units Only)", "Duty To God"},
    {"Fundraisers", "Fundraiser"},
    {"Order of the Arrow", "O/A / Mic-O-Say"},
    {"Adult Personal Data/Awards/Training/Leadership", "Adult"},
    {"Merit Badge Counselors", "MBC"},
    {"Points of Contact", "POC"},
    {"Scout Personal Data/Leadership", "Scout"},
};
// A Rights row that PrintProfileSettings compares with a column index, which agrees only while
// kAreaRow is 0.
constexpr int kSocietyArea = ACCESS_OA_MOS - 1;

// Bound to its order like the areas, but counted from kFieldRow. In the printed list these columns
// stand to the right of the areas.
const COLUMN_TEXTS kFieldColumns[CDatabaseManagementDlg::kFields] = {
    {"Social Security Number", "SSN"}, {"Date of Birth", "DOB"},         {nullptr, "Drivers Lic"},
    {nullptr, "Special Needs"},        {nullptr, "Medical/Other"},       {nullptr, "Remarks"},
};

bool OnlineMode() { return Preferences.SembrixActive != 0; }

// The personal areas must stay neighbouring columns, because they are tested here and looped over
// elsewhere as one range.
bool Personal(int area) {
  return area >= CDatabaseManagementDlg::kFirstPersonalArea && area <= CDatabaseManagementDlg::kLastPersonalArea;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDatabaseManagementDlg, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PASSWORD, IDC_PASSWORD + kRows - 1, OnPasswordChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AREA, kLastArea, OnAreaClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIELD, kLastField, OnFieldClicked)
  ON_BN_CLICKED(IDC_LINKS_ACTIVE, OnLinksActive)
  ON_BN_CLICKED(IDC_ENCRYPTION_PASSWORD, OnEncryptionPassword)
  ON_BN_CLICKED(IDC_PRINT, OnPrint)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDatabaseManagementDlg::CDatabaseManagementDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDatabaseManagementDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NOTE, m_Note);
  DDX_Control(pDX, IDOK, m_OK);
  for (int row = 0; row < kRows; ++row) {
    DDX_Control(pDX, static_cast<int>(PasswordId(row)), m_PasswordEdit[row]);
    DDX_Text(pDX, static_cast<int>(PasswordId(row)), m_Password[row]);
    // Has to follow the DDX_Text of the same box directly: a failed check puts the focus on the
    // control exchanged last.
    DDV_MaxChars(pDX, m_Password[row], kPasswordChars);
    for (int area = 0; area < kAreas; ++area) {
      DDX_Control(pDX, static_cast<int>(AreaId(row, area)), m_AreaBox[row][area]);
      DDX_Check(pDX, static_cast<int>(AreaId(row, area)), m_Area[row][area]);
    }
    for (int field = 0; field < kFields; ++field) DDX_Check(pDX, static_cast<int>(FieldId(row, field)), m_Field[row][field]);
  }
  // m_Links receives the position of the chosen button in the radio group, counted from 0, so
  // LINKS_ACTIVE and LINKS_DISABLED must match the order of the buttons.
  DDX_Radio(pDX, IDC_LINKS_ACTIVE, m_Links);
}

BOOL CDatabaseManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Formatted before LoadProfiles, whose ShowValues moves the note into its control.
  m_Note.Format(kNote, DefaultAdministratorPassword().GetString());
  // The bytes as stored, kept so that SaveProfiles can put back an untouched entry exactly and
  // OnOK can see whether the administrator's entry is a new one.
  std::memcpy(m_Stored, DBAccess.Password, sizeof m_Stored);
  std::memcpy(m_CurrentPassword, Preferences.DataAccessPassword, sizeof m_CurrentPassword);
  // Looked up once at opening, while the old password still matches. From then on the row number
  // stands for the user's profile even if its password is edited; a negative number means that no
  // profile matched.
  m_CurrentEntry = DBAccess.FindPassword(FieldText(m_CurrentPassword));
  for (int row = 0; row < kRows; ++row) m_PasswordEdit[row].LimitText(kPasswordChars);
  LoadProfiles();

  CString caption;
  caption.Format("Database Management/Passwords%s", OnlineMode() ? "   (Sembrix Enabled)" : "");
  SetWindowText(caption);
  if (!Preferences.IncludeMicOSay) GetDlgItem(IDC_MOS_CAPTION)->ShowWindow(SW_HIDE);

  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  for (int area = 0; area < kAreas; ++area)
    m_ToolTip.AddTool(GetDlgItem(IDC_AREA_CAPTION + static_cast<UINT>(area)), kAreaColumns[area].tip);
  m_ToolTip.AddTool(GetDlgItem(IDC_MOS_CAPTION), "Mic-O-Say");
  for (int field = 0; field < kFields; ++field)
    if (kFieldColumns[field].tip)
      m_ToolTip.AddTool(GetDlgItem(IDC_FIELD_CAPTION + static_cast<UINT>(field)), kFieldColumns[field].tip);
  m_ToolTip.AddTool(GetDlgItem(IDC_PRINT), "Print a copy of your current password settings");
  m_bChanged = false;
  return TRUE;
}

BOOL CDatabaseManagementDlg::PreTranslateMessage(MSG* pMsg) {
  // The tooltip window exists only from its creation in OnInitDialog until the dialog is torn
  // down, and messages can pass through here outside that time.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CDatabaseManagementDlg::LoadProfiles() {
  for (int row = 0; row < kRows; ++row) {
    // m_Loaded keeps the text as it was read, so validation and saving can tell an edited entry
    // from an untouched one.
    m_Loaded[row] = m_Password[row] = DBAccess.GetPassword(row);
    // Any nonzero right becomes a plain tick, and saving later writes 1 for it.
    for (int area = 0; area < kAreas; ++area) m_Area[row][area] = DBAccess.Rights[kAreaRow + area][row] ? 1 : 0;
    for (int field = 0; field < kFields; ++field)
      m_Field[row][field] = DBAccess.Rights[kFieldRow + field][row] ? 1 : 0;
  }
  // The radio state is worked out on loading and is not part of what SaveProfiles stores; OnOK
  // compares it with a fresh answer from FamilyLinksActive.
  m_Links = FamilyLinksActive() ? LINKS_ACTIVE : LINKS_DISABLED;
  ShowValues();
  for (auto& row : m_AreaBox)
    for (CButton& box : row) box.EnableWindow(TRUE);
}

void CDatabaseManagementDlg::ShowValues() {
  // Setting the text of an edit box sends EN_CHANGE before the call returns. With the flag up,
  // OnPasswordChange ignores it, so refreshing the controls does not count as an edit by the user.
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
}

void CDatabaseManagementDlg::OnPasswordChange(UINT) {
  if (!m_bShowing) m_bChanged = true;
}

void CDatabaseManagementDlg::OnAreaClicked(UINT id) {
  // Boxes are numbered row by row, so the offset from the first id gives both parts. With the nine
  // areas of the table, offset 23 is row 2 (23 / 9) and area 5 (23 % 9), the adult column, which
  // is a personal one.
  const int row = static_cast<int>(id - IDC_AREA) / kAreas, area = static_cast<int>(id - IDC_AREA) % kAreas;
  if (Personal(area))
    OnPersonalAreaClicked(row, area);
  else
    m_bChanged = true;
}

void CDatabaseManagementDlg::OnFieldClicked(UINT) { m_bChanged = true; }

// The links hold only while one profile has all four personal areas: with
// them active, a personal box ticked or cleared takes the row's other three along.
void CDatabaseManagementDlg::OnPersonalAreaClicked(int row, int area) {
  // Online the links do not rest on the profiles, so no row has to be kept whole.
  if (OnlineMode()) return;
  // The click has already switched the box, so this brings in its new state. It also fetches
  // passwords typed so far, which ShowValues would otherwise overwrite with older values.
  UpdateData(TRUE);
  const int value = m_Area[row][area];
  if (m_Links == LINKS_ACTIVE) {
    CString text;
    text.Format("For the data links between family members to remain active, all four personal data areas (i.e., "
                "adults, MBCs, POCs and scouts) must be %s this profile.\n\nIf you wish to assign these areas to "
                "different profiles, disable the links by clicking the radio button below.",
                value ? "assigned to" : "removed from");
    Message(text, "Info");
    // Only the clicked row is changed: ticking the adult box of row 2 sets all the personal areas
    // of row 2, and other rows keep whatever ticks they have there.
    for (int personal = kFirstPersonalArea; personal <= kLastPersonalArea; ++personal) m_Area[row][personal] = value;
    ShowValues();
  }
  m_bChanged = true;
}

void CDatabaseManagementDlg::OnLinksActive() {
  // Fetches unsaved edits first, because ShowValues at the end writes every member back over the
  // controls.
  UpdateData(TRUE);
  if (YesNo("For the data links between family members to remain active, all four personal data areas (i.e., "
            "adults, MBCs, POCs and scouts) must be assigned to the same satellite. This can be either a Database "
            "Administrator or a single satellite.\n\nWould you like Quorvane to assign all of these areas to a "
            "single profile (Database Administrator) and reactivate the links?",
            "Data Links", true)) {
    // Row 0 gets all the personal areas and every other row loses them, so a single profile holds
    // the whole group.
    for (int row = 0; row < kRows; ++row)
      for (int area = kFirstPersonalArea; area <= kLastPersonalArea; ++area) m_Area[row][area] = row == 0 ? 1 : 0;
  } else {
    // The click has already moved the radio button to active; a No puts it back.
    m_Links = LINKS_DISABLED;
  }
  ShowValues();
}

// Returns false so that ValidateProfiles can report a fault and leave in one statement, with the
// focus on the password box of the row concerned.
bool CDatabaseManagementDlg::Refuse(int row, const char* text) {
  Message(text, "Info");
  GotoDlgCtrl(&m_PasswordEdit[row]);
  return false;
}

bool CDatabaseManagementDlg::ValidateProfiles() {
  // Ticks are gathered per row beforehand, since the checks below only ask whether a row without a
  // password has any at all.
  bool anyArea[kRows] = {}, anyField[kRows] = {};
  for (int row = 0; row < kRows; ++row) {
    for (int area = 0; area < kAreas; ++area) anyArea[row] = anyArea[row] || m_Area[row][area];
    for (int field = 0; field < kFields; ++field) anyField[row] = anyField[row] || m_Field[row][field];
  }
  for (int row = 0; row < kRows; ++row) {
    const CString trimmed = RemoveChars(m_Password[row], " ", " ");
    if (trimmed != m_Password[row]) {
      m_Password[row] = trimmed;
      // The corrected text goes into this one box only, under the same flag as in ShowValues, so
      // the correction is not taken for an edit.
      m_bShowing = true;
      m_PasswordEdit[row].SetWindowText(trimmed);
      m_bShowing = false;
    }
    const CString& password = m_Password[row];
    if (password.IsEmpty() && anyArea[row])
      return Refuse(row, "Satellites must contain a password before they may be assigned to specific areas of the "
                         "database.");
    if (password.IsEmpty() && anyField[row])
      return Refuse(row, "Satellites must contain a password before allowing access to protected fields.");
    // Compares a row only with those above it, whose texts this loop has already trimmed. If rows
    // 1 and 3 share a password, row 3 is the one refused. Empty rows never clash, and the
    // comparison is case-sensitive.
    for (int earlier = 0; row > 0 && !password.IsEmpty() && earlier < row; ++earlier)
      if (std::strcmp(password, m_Password[earlier]) == 0)
        return Refuse(row, "You cannot use the same password for more than one profile.");
    // Stored scrambled: a character the scrambling cannot give back would
    // store a password that no longer reads back as typed.
    if (password != m_Loaded[row] && !CanScramble(password))
      return Refuse(row, kScrambledPasswordCharacters);
  }
  bool profiles = false;
  // Row 0 is left out: the administrator alone may keep the default password, and the first filled
  // row from 1 upwards makes changing it compulsory.
  for (int row = 1; row < kRows; ++row) profiles = profiles || !m_Password[row].IsEmpty();
  if (profiles && m_Password[0] == DefaultAdministratorPassword())
    return Refuse(0, "If you are defining additional passwords for your other leader, you must also change the "
                     "default administrator password.");
  return true;
}

void CDatabaseManagementDlg::SaveProfiles() {
  for (int row = 0; row < kRows; ++row) {
    // An entry left as it was keeps its stored bytes.
    if (m_Password[row] == m_Loaded[row])
      std::memcpy(DBAccess.Password[row], m_Stored[row], sizeof DBAccess.Password[row]);
    else
      DBAccess.SetPassword(row, m_Password[row]);
    for (int area = 0; area < kAreas; ++area) DBAccess.Rights[kAreaRow + area][row] = m_Area[row][area];
    // Tested after the password has been stored, so a profile whose password was just removed
    // loses its text and settings too. Its ticks are already clear, because ValidateProfiles
    // refuses a row that has ticks but no password.
    if (DBAccess.Password[row][0] == '\0') {
      std::memset(DBAccess.ProfileText[row], 0, sizeof DBAccess.ProfileText[row]);
      DBAccess.ProfileSetting[row] = -1;
      DBAccess.ProfileValue[row] = 0;
    }
    for (int field = 0; field < kFields; ++field) DBAccess.Rights[kFieldRow + field][row] = m_Field[row][field];
  }
}

void CDatabaseManagementDlg::OnOK() {
  // A password over the length limit fails in UpdateData and the other rules fail in
  // ValidateProfiles; in both cases the dialog stays open and DBAccess is unchanged.
  if (!UpdateData(TRUE) || !ValidateProfiles()) return;
  SaveProfiles();
  // Must run after SaveProfiles, as it compares the new stored bytes with those from opening.
  // Going back to the default password raises no question.
  if (std::memcmp(DBAccess.Password[0], m_Stored[0], sizeof m_Stored[0]) != 0 &&
      DBAccess.GetPassword(0) != DefaultAdministratorPassword() &&
      YesNo("You have changed the administrator* password on this dialog. You should either print these settings or "
            "write this password down and store it in a safe place. This new password will be required to view "
            "this screen in the future. If you lose this password, Quorvane Software can recover the password for "
            "you for a small fee.\n\nWould you like to print these settings now?",
            "Admin Password Changed", true))
    PrintProfileSettings();
  // The leader at the keyboard keeps his access when his password changed.
  if (m_CurrentEntry >= 0) {
    // Follows the row and not the old text: if the user works under row 2 and that password was
    // changed, the new bytes of row 2 go into this computer's preferences.
    const char* entry = DBAccess.Password[m_CurrentEntry];
    if (std::memcmp(entry, m_CurrentPassword, sizeof m_CurrentPassword) != 0) {
      std::memcpy(Preferences.DataAccessPassword, entry, sizeof Preferences.DataAccessPassword);
      Preferences.Write(FileDir[0]);
    }
  }
  DBAccess.Write();
  // Online the links work whatever the profiles hold: nothing came back.
  if (m_Links == LINKS_DISABLED && !OnlineMode() && FamilyLinksActive())
    Message("Since all four of the personal data areas (i.e., adults, MBCs, POCs and scouts) have been assigned to "
            "the same satellite, Quorvane has reactivated your family data links.",
            "Info");
  CDialog::OnOK();
}

void CDatabaseManagementDlg::OnCancel() {
  if (m_bChanged && SaveChanges("Save changes?", "Data Changed")) {
    // OnOK may refuse the entries, and the dialog then stays open with them instead of closing.
    OnOK();
    return;
  }
  DBAccess.Read();
  CDialog::OnCancel();
}

// That dialog writes its own result to the preferences, so cancelling this one afterwards does not
// undo it.
void CDatabaseManagementDlg::OnEncryptionPassword() { CDataEncryptionPasswordDlg(this).DoModal(); }

void CDatabaseManagementDlg::OnPrint() { PrintProfileSettings(); }

void CDatabaseManagementDlg::OnHelp() { ViewHelp("03.15"); }

bool CDatabaseManagementDlg::PrintProfileSettings() {
  // The list shows the grid as it stands on screen, saved or not, since UpdateData has just
  // refilled the members it is built from. Entries that fail the length check print nothing.
  if (!UpdateData(TRUE) || !BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Database Management Settings");
  CopyText(Header.Subtitle, "(please keep this list in a safe place)");
  StartPage(0, true);
  SetupMatrixTable(35, kAreas + kFields, 5, HEADS_VERTICAL);
  for (int area = 0; area < kAreas; ++area)
    SetMatrixHead(area, area == kSocietyArea && !Preferences.IncludeMicOSay ? "Order of Arrow"
                                                                           : kAreaColumns[area].printed);
  // Fields follow the areas in one run of columns: with nine areas, field 0 lands in column 9. The
  // SetCell calls below use the same offset.
  for (int field = 0; field < kFields; ++field) SetMatrixHead(kAreas + field, kFieldColumns[field].printed);
  PrintMatrixHead("Profile/Password");
  CMatrixRows rows(kRows);
  for (int row = 0; row < kRows; ++row) {
    CString label;
    if (row == 0)
      label.Format("Administrator:   %s", m_Password[row].GetString());
    else
      label.Format("Profile %d:   %s", row, m_Password[row].GetString());
    rows.AddRow(label);
    for (int area = 0; area < kAreas; ++area) rows.SetCell(area, m_Area[row][area] ? "X" : "");
    for (int field = 0; field < kFields; ++field) rows.SetCell(kAreas + field, m_Field[row][field] ? "X" : "");
  }
  rows.Print();
  BlankLine(1);
  const CString encryption = Preferences.EncryptionPasswordText();
  CReportBlock line(1);
  line.Add("Encryption Password:\t" + (encryption.IsEmpty() ? CString("(no encryption password specified)") : encryption),
           {1025, 40});
  line.Print(false);
  if (!EndReport(true)) return false;
  // The dialog stays open under the viewer: nothing rebuilds the list from there.
  ShowReport(0, true);
  return true;
}

void DatabaseManagement() {
  CDatabaseManagementDlg(nullptr).DoModal();
  // Runs after OK and Cancel alike, as the result of DoModal is not looked at.
  ReconnectSembrix();
}
