#include "program/database/startup.h"

#include <cstdio>
#include <cstring>

#include "library/foundation/backup_container.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/persistent_frame.h"
#include "library/foundation/restore_switch.h"
#include "library/services/update_check.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/loop_watch.h"
#include "platform/process.h"
#include "platform/session_end.h"
#include "platform/winres.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/sembrix_session.h"
#include "program/database/startup_dlg.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/db_access.h"
#include "program/records/field_protection.h"
#include "program/records/place_identities.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_text.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/shared/lds_unit_numbers.h"
#include "program/shared/program_start.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;
// Commands that tell the menus the start-up removes for a unit without them.
constexpr UINT ID_MOS_ADULT = 33000, ID_MOS_MEMBERSHIP_REPORT = 33007, ID_DUTY_TO_GOD_CERTIFICATE = 32972,
               ID_DUTY_TO_GOD_GROUP_CREDIT = 33004;
constexpr UINT ID_SEMBRIX_SETTINGS = 32975;
constexpr int kScoutParentPosition = 41, kScoutParentCoordinatorPosition = 42;
constexpr int kCharterMonths = 12;
constexpr int kAnniversaryYears = 25, kLastAnniversary = 200;

enum OpenKind { OPEN_AGAIN, OPEN_PROGRAM_START, OPEN_RECONNECT };
enum ReconnectResult { RECONNECT_FAILED = -1, RECONNECT_NOT_NEEDED, RECONNECTED };

bool Open(OpenKind kind, bool clearMarks);

struct HeldKeys {
  bool shift = false;
  bool ctrl = false;
};

void SetFolder(int slot, const CString& folder) { CopyText(FileDir[slot], folder); }

// The program is to end once the start is over (an end from outside, the
// user's close): the rest of the start asks nothing that would hold it up.
bool EndWaits() { return SessionEnding() || CloseWaitsForStart(); }

// Where a first start puts its data set, and where the converter puts one
// when it is not told where the data are: in whatever case the program
// folder spells it ("DATA" copied from another system is the home's own set).
constexpr char kFirstDataName[] = "Data";
CString FirstDataFolder() { return SpelledFolder(JoinPath(FileDir[0], kFirstDataName)); }

// What a start without the configuration file is.
enum class START_KIND { First, Search, Undecided };

// A first start, once the configuration file is known to be missing: the
// program folder's data folder holds no data files but the empty ones a
// first start writes, and the search for lost data finds no unit file (one
// behind a link in the data folder's place included). A first start killed
// as it switched its set in is finished (or taken back) first; one a running
// copy holds is its own. Data files there make it no first start: holding
// names the folder then, for the search to offer where their unit file is
// lost too. When they cannot be compared with the empty ones (the user was
// told why) the start decides nothing.
START_KIND FindStartKind(CString& holding) {
  FinishInterruptedRestores(FileDir[0]);
  switch (FindUnitData(FirstDataFolder())) {
    case UNIT_DATA::Unknown: return START_KIND::Undecided;
    case UNIT_DATA::Held: holding = FirstDataFolder(); return START_KIND::Search;
    case UNIT_DATA::None: break;
  }
  CString folder = FileDir[0];
  return FindFile(CString("UnitInfo") + FileExt[kActiveSet], folder, false, true) ? START_KIND::Search
                                                                                  : START_KIND::First;
}

// Every start claims the program folder first and its data set after it,
// never the other way round: of starts at the same moment (a double click on
// the icon) one goes on and each other is told the data are in use, and none
// holds a claim while it tells. A start without the configuration may make
// the first set in the work folders, so it ends when another holds them; a
// configured one goes on to its set (a conversion of other data may hold the
// work folders), whose claim then decides.
bool ClaimHome(bool configured, const CString& named) {
  return ClaimWorkFolders() || configured || RefuseDataFolderInUse(named);
}

// Claims the data folder for this copy alone, then puts right what a killed
// run left in the program folder and there: a switch cut short (a restore or
// a replacing import, a conversion, of the active data or of an archive below
// them) is finished or taken back, the program folder's first, and work files
// go. Nothing is touched before the claim: another copy may be in the middle
// of such a switch. A switch that cannot be finished leaves the set mixed, so
// it counts as damaged and the next start tries again. False when another
// copy holds the folder.
bool ClaimAndRecover(const CString& folder) {
  if (!ClaimDataFolder(folder)) return false;
  // Work files a running conversion uses stay.
  if (ClaimWorkFolders()) CleanInterruptedWork(FileDir[0]);
  if (CleanInterruptedWork(folder)) return true;
  // A folder the user may not open holds no restore to speak of.
  if (!TellDataFolderOutOfReach(folder))
    Error("An earlier restore of the data files in\n" + folder +
              "\nwas interrupted and could not be finished.\n\nThe data files are left as they are; restore the "
              "backup again.",
          "Database Error");
  DataFilesDamaged = true;
  return true;
}

// The set's folder is made and claimed before anything is written there: a
// start that finds it meanwhile is told the data are in use. A folder whose
// path the set does not fit is not made.
bool MakeFirstDataSet() {
  const CString folder = FirstDataFolder();
  return DataPathFits(folder, "Create Data Files") && MakeDirectory(folder) && ClaimDataFolder(folder) &&
         CreateFirstDataSet(PathName(folder)) && ClaimAndRecover(FileDir[kActiveSet]);
}

// Settles where the data are before any data file is read, so a missing or
// moved folder is found (or refused) instead of failing file by file; the
// folder is claimed and put right before anything looks at its files: a
// switch cut short may have set every one of them aside. A refused location
// leaves the data marked damaged and nothing is read.
bool LocateDataSet() {
  SetFolder(kActiveSet, CString());
  SetFolder(kArchiveSet, CString());
  // ConfigFile opens the file of that very name: one in another case is another file.
  const bool configured = FileExists(JoinPath(FileDir[0], ConfigFileName));
  if (configured) ConfigFile(0);
  const CString named = configured ? CString(FileDir[kActiveSet]) : FirstDataFolder();
  if (!ClaimHome(configured, named)) return false;
  const bool claimed = !named.IsEmpty() && FolderExists(named);
  if (claimed) {
    if (!ClaimAndRecover(named)) return false;
    if (DataFilesDamaged) return true;
  }
  CString holding;
  if (!configured) {
    const START_KIND kind = FindStartKind(holding);
    if (kind == START_KIND::Undecided) return false;
    if (kind == START_KIND::First) return MakeFirstDataSet();
    // Only the configuration file tells where the data are; without it this
    // warns, and the search below finds them. A set that lost its unit file
    // as well opens as a damaged one, for Restore and Repair.
    ConfigFile(0);
  }
  if (!CheckVersion(FileDir[kActiveSet], kActiveSet, true, true) && !UpdateDataLocation("UnitInfo", holding))
    return false;
  if (DataFilesDamaged || (claimed && named == FileDir[kActiveSet])) return true;
  // Found elsewhere: that folder is claimed and put right the same way.
  return ClaimAndRecover(FileDir[kActiveSet]);
}

// A save killed half-way is completed, or dropped when it never counted.
void FinishSaves() {
  for (const int set : {kActiveSet, kArchiveSet})
    if (FileDir[set][0] != '\0' && !FinishInterruptedSave(FileDir[set])) DataFilesDamaged = true;
}

// The rest of what a killed run left, once the data are claimed and their
// switches settled: decrypted copies of a restore cut short never outlive it,
// and a save killed half-way is completed.
void FinishInterruptedWork() {
  EraseTempFolder();
  EraseTempDecryptFolder();
  FinishSaves();
}

// What the home page and the online step use of the set.
void ReadUnitAndAccess() {
  UnitInfo.Read();
  DBAccess.Read();
  NoteOpenedSet();
}

// The rest of the tables, which the loading passes use first.
void ReadDataTables() {
  AdultIndex.Read();
  ScoutIndex.Read();
  ParentIndex.Read();
  EagleHonorRoll.Read();
  POCIndex.Read();
  MBCIndex.Read();
  Activity.Read();
  UserList.Read();
  ActivityTotals.Read();
  RecharterInfo.Read();
  TourPermit.Read();
}

// Ctrl held at start offers to turn the update check off for good.
void OfferToDisableUpdateCheck(const HeldKeys& keys) {
  if (keys.ctrl && YesNo("Do you wish to disable auto-checking for newer program version?", "Disable Auto-Update", true))
    Preferences.CheckForUpdates = 0;
}

// An update the user downloads ends the program.
void OfferUpdate(bool fetched) {
  CCheckUpdate update(AfxGetMainWnd(), Preferences.UpdateFileName, Preferences.AnnouncementName, false);
  if (!fetched || !update.OfferListedUpdate(FieldText(Preferences.EmailDatabaseFolder))) {
    EraseFolder(CCheckUpdate::TempFolder());
    return;
  }
  if (YesNo("It is recommended that you make a backup of your database prior to installing any updates to the "
            "program.\n\nWould you like to backup your files now?",
            "Backup Database?", true))
    RunCommandHandler(ID_FILE_BACKUP_DATABASE);
  update.InstallUpdate();
  Preferences.Write(FileDir[0]);
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
}

// The list may arrive while the user works in another window, a backup or a
// restore: the offer and the close it may end in wait until nothing is open.
// A program closed meanwhile offers nothing.
void OfferFetchedUpdate(bool fetched) {
  RunWhenNothingOpen([fetched] { OfferUpdate(fetched && AfxGetMainWnd()); });
}

// The steps that belong to a program start before the tables are read; the
// online step uses the unit and the access record read. unitRead tells whether
// what was read still holds: an online session may have replaced the files.
bool PrepareProgramStart(OpenKind kind, const HeldKeys& keys, bool promptOnline, bool& unitRead) {
  unitRead = false;
  TellUnreadBuiltinSettings();
  if (!LocateDataSet()) return false;
  Preferences.WriteDueDefaults();
  if (!DataFilesDamaged) FinishInterruptedWork();
  if (DataFilesDamaged) return true;
  if (!CheckDataFiles()) return true;
  ReadUnitAndAccess();
  // A reconnection repeats only the online step: the update check belongs once to a run.
  if (kind == OPEN_PROGRAM_START) OfferToDisableUpdateCheck(keys);
  ClearTempEmailFolder();
  if (!StartSembrixSession(promptOnline)) return false;
  unitRead = !Preferences.SembrixActive;
  return true;
}

void NameNoPatrolEntry() {
  const bool troopLike = UnitInfo.UnitLevel >= 0 && UnitInfo.UnitLevel <= 2;
  CopyText(UnitInfo.PatrolName[UNIT_NO_PATROL], troopLike ? "Unassigned" : "");
}

// A new data set opens for the default administrator password; an
// installation that has no password of its own yet is its administrator.
void FillDefaultAdministrator() {
  if (DBAccess.Password[0][0] != '\0') return;
  DBAccess.SetPassword(0, DefaultAdministratorPassword());
  if (Preferences.DataAccessPassword[0] == '\0') Preferences.SetDataAccessPassword(DefaultAdministratorPassword());
  DBAccess.Write();
}

// False when the user gave up: the online lock is then released.
bool CheckDataAccessPassword() {
  if (DBAccess.VerifyPassword(CString())) return true;
  do {
    CDataAccessPasswordDlg dialog(nullptr);
    if (dialog.DoModal() == IDCANCEL) {
      UnlockSembrixDatabase();
      return false;
    }
  } while (!DBAccess.VerifyPassword(CString()));
  // The password that opened the data is the one in effect: the access
  // dialog's Cancel goes back to what the preferences hold.
  Preferences.Write(FileDir[0]);
  return true;
}

void UpdateCharterNumbers() {
  CopyText(RecharterInfo.NewExpireDate, CDate.AddTime(FieldText(UnitInfo.ExpirationDate), kCharterMonths, 0));
  CompleteUnitNumbers();
}

// The built-in adult positions are rewritten at every open; the weather
// course is added once, where the list has room.
void CompleteBuiltInLists() {
  CopyText(UserList.AdultPosition[kScoutParentPosition], "ScoutParent");
  CopyText(UserList.AdultPositionCode[kScoutParentPosition], "PS");
  CopyText(UserList.AdultPosition[kScoutParentCoordinatorPosition], "ScoutParent Coord");
  CopyText(UserList.AdultPositionCode[kScoutParentCoordinatorPosition], "PC");
  int empty = -1;
  for (int course = 0; course < TRAINING_COURSES; ++course) {
    const CString code = FieldText(UserList.TrainingCode[course]);
    if (SameText(code, "WS81")) return;
    if (code.IsEmpty() && empty < 0) empty = course;
  }
  if (empty < 0) return;
  CopyText(UserList.TrainingCode[empty], "WS81");
  CopyText(UserList.TrainingName[empty], "Weather Hazards Training");
}

ReconnectResult Reconnect() {
  if (!Preferences.SembrixActive || SembrixDownloaded || DBAccess.HasNoAccess()) return RECONNECT_NOT_NEEDED;
  Message("Sembrix is currently operating in read-only mode.\n\nIn order for you to be able to make updates to the "
          "database, Quorvane must now reconnect to your FTP site in 'update' mode.",
          "Info");
  const int32_t promptForPassword = Preferences.PromptForPassword;
  Preferences.PromptForPassword = 0;
  const bool opened = Open(OPEN_RECONNECT, false);
  Preferences.PromptForPassword = promptForPassword;
  if (opened) return RECONNECTED;
  Message("Could not complete Sembrix login using new password settings.", "Info");
  ExitProgram();
  return RECONNECT_FAILED;
}

// What only a program start does once the tables are loaded. False ends the
// start; reconnected is set when the data were opened again online.
bool FinishProgramStart(OpenKind kind, bool promptOnline, bool& reconnected) {
  if (Preferences.PromptForPassword) {
    if (!AskDataAccessPassword()) {
      UnlockSembrixDatabase();
      return false;
    }
    const ReconnectResult result = promptOnline ? RECONNECT_NOT_NEEDED : Reconnect();
    if (result == RECONNECT_FAILED) return false;
    reconnected = result == RECONNECTED;
  }
  // A reconnection's own open leaves the notices to the start it belongs to.
  if (kind == OPEN_RECONNECT) return true;
  if (Preferences.SMTPPort[0] == '\0') CopyText(Preferences.SMTPPort, DEFAULT_SMTP_PORT);
  if (EndWaits()) return true;
  ShowCharterNotices();
  CheckProgramDate(Preferences.ProgramAgeDate, BuiltinSetting("UpdatePage"));
  return true;
}

void PostToMainWindow(UINT command) {
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, command);
}

bool Open(OpenKind kind, bool clearMarks) {
  HeldKeys keys;
  keys.shift = GetKeyState(VK_SHIFT) < 0;
  keys.ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool promptOnline = keys.shift || Preferences.SembrixDownloadPrompt != 0;
  DataFilesDamaged = false;
  RepairDataFiles = false;
  const bool programStart = kind != OPEN_AGAIN;
  bool unitRead = false;
  if (programStart && !PrepareProgramStart(kind, keys, promptOnline, unitRead)) return false;
  // A set reopened after a restore, a download, a repair or an archive
  // switch is checked as a started one is, before anything of it is used.
  if (!programStart) CheckDataFiles();
  if (!DataFilesDamaged) {
    LoadSystemLists();
    // Read once a start: reading them again doubled its file reads.
    if (!unitRead) ReadUnitAndAccess();
    // A set opened again is read whole before its password can stop the
    // open: the tables of the set before must not stay beside its unit.
    if (!programStart) ReadDataTables();
    NameNoPatrolEntry();
  }
  FillDefaultAdministrator();
  if (!DataFilesDamaged) {
    if (!CheckDataAccessPassword()) return false;
    // The page shows the unit as soon as it is read; the passes behind the
    // loading window rebuild nothing it shows, so the window opens once the
    // page is drawn.
    ProgramStarting = false;
    PostToMainWindow(ID_REFRESH_BACKGROUND);
    if (kind == OPEN_PROGRAM_START) ReachStartPoint(StartPoint::PageShown);
    WaitUntilDrawn();
    // At a start nothing before the passes uses the other tables: they are
    // read once the unit shows.
    if (programStart) ReadDataTables();
    CStartupDlg loading(clearMarks ? 1 : 0, nullptr);
    loading.DoModal();
    // An earlier set, or places a killed save left without, get theirs now,
    // so what is saved or backed up from here on carries them.
    GiveMissingIdentities();
    UpdateCharterNumbers();
    // What the user did while the passes ran (the close box among it) is
    // taken before the start asks anything: a window in front would refuse
    // a close of the main window.
    if (programStart) TakeWaitingInput();
  }
  // The reading is over: what it freed goes back a moment later, with what
  // the notices below free while they wait for the user, who may leave them
  // open.
  GiveBackFreedHeapSoon();
  bool reconnected = false;
  if (programStart && !DataFilesDamaged && !FinishProgramStart(kind, promptOnline, reconnected)) return false;
  // The reopen did the rest already, the home page's refresh included.
  if (!reconnected) {
    ApplyFieldProtection();
    CompleteBuiltInLists();
    ProgramStarting = false;
    PostToMainWindow(ID_REFRESH_BACKGROUND);
  }
  if (kind == OPEN_PROGRAM_START && !DataFilesDamaged) PostToMainWindow(ID_UPDATE_CHECK);
  return true;
}

// The menu that holds the command somewhere inside it, removed from the
// menu that holds it: found by command, so the menu's layout may change.
void DeleteSubmenuHolding(CMenu* menu, UINT command) {
  for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
    CMenu* popup = menu->GetSubMenu(static_cast<int>(i));
    if (!popup) continue;
    HMENU owner = nullptr;
    int position = 0;
    if (!FindMenuItem(popup->GetSafeHmenu(), command, MF_BYCOMMAND, owner, position)) continue;
    if (owner == popup->GetSafeHmenu()) {
      menu->DeleteMenu(i, MF_BYPOSITION);
      return;
    }
    DeleteSubmenuHolding(popup, command);
    return;
  }
}

// The item and the separator that follows it.
void DeleteItemAndSeparator(CMenu* menu, UINT command) {
  HMENU owner = nullptr;
  int position = 0;
  if (!FindMenuItem(menu->GetSafeHmenu(), command, MF_BYCOMMAND, owner, position)) return;
  CMenu* holder = CMenu::FromHandle(owner);
  holder->DeleteMenu(static_cast<UINT>(position), MF_BYPOSITION);
  if (position < static_cast<int>(holder->GetMenuItemCount()) && !holder->GetSubMenu(position) &&
      holder->GetMenuItemID(position) == 0)
    holder->DeleteMenu(static_cast<UINT>(position), MF_BYPOSITION);
}

// Mic-O-Say is kept only where the preferences ask for it; Duty to God only
// exists for LDS units.
void PruneMenus(CWnd* frame) {
  CMenu* menu = frame->GetMenu();
  if (!menu) return;
  if (!Preferences.IncludeMicOSay) {
    DeleteSubmenuHolding(menu, ID_MOS_ADULT);
    DeleteSubmenuHolding(menu, ID_MOS_MEMBERSHIP_REPORT);
  }
  if (!UnitInfo.LDSUnit) {
    DeleteSubmenuHolding(menu, ID_DUTY_TO_GOD_CERTIFICATE);
    DeleteItemAndSeparator(menu, ID_DUTY_TO_GOD_GROUP_CREDIT);
  }
  frame->DrawMenuBar();
}

// The converter is installed beside the program; a copy in the program
// folder is found first.
CString ConverterProgram() {
  for (const CString& folder : {CString(FileDir[0]), ExecutableFolder()}) {
    const CString path = JoinPath(folder, "convertqv");
    if (FileExists(path)) return path;
  }
  return CString();
}

// The converter leaves "1" in its status file when its run did not go
// through; it is told once, so the file goes.
bool TakeFailedConversion() {
  const CString path = JoinPath(FileDir[0], "ConvertStatus.zel");
  // Whatever is put in its place (a pipe, a device) is no status: never waited on.
  FILE* file = OpenPlainFileStream(path, "r");
  if (!file) return false;
  const bool failed = std::fgetc(file) == '1';
  std::fclose(file);
  if (failed) std::remove(path.GetString());
  return failed;
}

// True when the program closes for the converter.
bool OfferConverter(CWnd* frame) {
  const CString converter = ConverterProgram();
  const char* const failed =
      "The last conversion of data from your previous version did not go through, so your data are as they were "
      "before it.";
  if (TakeFailedConversion()) {
    // Without the converter beside the program it cannot be offered again.
    if (converter.IsEmpty()) {
      Message(failed, "Convert Data From Previous Version");
      return false;
    }
    if (!YesNo(CString(failed) + "\n\nWould you like to run the conversion again now?",
               "Convert Data From Previous Version", true))
      return false;
  } else if (converter.IsEmpty() || !IsDatabaseEmpty() ||
             !YesNo("It appears that you are starting with an empty database.\n\nDo you have an existing set of data "
                    "files from a previous version (Quorvane 2005, Quorvane KE, or Quorvane 2000) that you would like "
                    "to convert at this time?\n\nNOTE: If you are not the administrator or if another leader in your "
                    "unit has already converted the files to the new formats, you should skip this step.",
                    "Convert Data From Previous Version", false)) {
    return false;
  }
  if (!StartProgram(converter, {CString(FileDir[kActiveSet])})) {
    Error("Unable to start " + converter + ".", "Convert Data From Previous Version");
    return false;
  }
  // The converter fills the data folder: nothing may be written over it.
  DataFilesDamaged = true;
  frame->PostMessage(WM_CLOSE);
  return true;
}

void OfferSembrixSettings(CWnd* frame) {
  if (!Preferences.SembrixSettingsPrompt || IsDatabaseEmpty()) return;
  Preferences.SembrixSettingsPrompt = 0;
  if (Preferences.SembrixActive) return;
  if (YesNo("If your unit will be using Sembrix, you should now configure your Sembrix account settings to connect "
            "to the Sembrix FTP site.\n\n1) If you are the administrator for your unit, you should check to make sure "
            "your files have been converted properly and then you should upload the newly converted files to your "
            "site by clicking the Initialize button on the Sembrix Settings dialog.\n\n2) If you are not the "
            "administrator, you should enter your Sembrix settings and then click the OK button to connect and "
            "download a copy of your unit's database.\n\nWould you like to configure Sembrix at this time?",
            "Configure Sembrix Settings", true))
    frame->PostMessage(WM_COMMAND, ID_SEMBRIX_SETTINGS);
}

}  // namespace

void StartUp() {
  CWnd* frame = AfxGetMainWnd();
  ReachStartPoint(StartPoint::DataToBeFound);
  const bool opened = OpenDatabase(true, false);
  // The start is over: what it freed is not kept while the program waits.
  GiveBackFreedHeapSoon();
  if (!opened) {
    DataFilesDamaged = true;
    frame->PostMessage(WM_CLOSE);
  } else if (!DataFilesDamaged) {
    CopySettingsToLibrary();
    ReachStartPoint(StartPoint::Questions);
    // One window at a time: the tip is closed before the offers below ask.
    if (Preferences.ShowTips && !EndWaits()) RunCommandHandler(ID_TIP_OF_THE_DAY);
  }
  PruneMenus(frame);
  // Offers made over unreadable data would lead the user astray.
  if (DataFilesDamaged || EndWaits() || OfferConverter(frame)) return;
  OfferSembrixSettings(frame);
}

void StartUpdateCheck() {
  RunWhenDrawn([] {
    if (Preferences.CheckForUpdates && AfxGetMainWnd() && !EndWaits() && FetchUpdateList(OfferFetchedUpdate))
      ReachStartPoint(StartPoint::UpdateCheck);
  });
}

void CopySettingsToLibrary() {
  USTroop = UnitInfo.USFormat;
  IncludeAreaCode = UnitInfo.IncludeAreaCode;
  DefaultAreaCode = FieldText(UnitInfo.AreaCode);
  FormalNameOnReports = Preferences.FormalName;
  WorkingDir = FieldText(Preferences.WorkingFolder);
  if (WorkingDir.IsEmpty()) WorkingDir = FileDir[0];
  ActivityDefault.Level = " All Levels";
}

bool OpenDatabase(bool startup, bool clearMarks) {
  return Open(startup ? OPEN_PROGRAM_START : OPEN_AGAIN, clearMarks);
}

bool ReconnectSembrix() { return Reconnect() == RECONNECTED; }

void ShowCharterNotices() {
  if (!DBAccess.IsAdministrator()) return;
  const CString today = GetTodaysDate(false);
  const CString expires = FieldText(UnitInfo.ExpirationDate);
  if (!expires.IsEmpty() && std::strcmp(today, expires) > 0) {
    CString text;
    text.Format("Your Charter Expiration Date (%s) has passed. This can be updated on the 'Unit>General Information' "
                "dialog.\n\nWould you like to update this information now?",
                CDate.Display(expires).GetString());
    // Posted: the dialog opens once the unit's settings have reached the library.
    if (YesNo(text, "Charter Expiration Date", true) && AfxGetMainWnd())
      AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_CHARTER_EXPIRY_UPDATE);
  }
  const CString organised = FieldText(UnitInfo.OriginalCharterDate);
  if (organised.IsEmpty()) return;
  const int years = CDate.ComputeYears(organised, today);
  if (years < kAnniversaryYears || years > kLastAnniversary || years % kAnniversaryYears != 0) return;
  int32_t& shown = UnitInfo.AnniversaryShown[years / kAnniversaryYears];
  if (shown) return;
  CString text;
  text.Format("Congratulations on your %s's %dth anniversary!", UnitTypeWord(UnitInfo.UnitLevel).GetString(), years);
  Message(text, "Info");
  shown = 1;
  UnitInfo.Write();
}
