// The commands of the main window's menus, one row each: the command id, the
// guard asked first, further checks, and what it opens. A row without an
// opener belongs to a part of the program not built yet: after its guard and
// checks the user is told it is not available yet.
#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/text_scrambling.h"
#include "platform/afxwin.h"
#include "program/activities/activity_calendar_dlg.h"
#include "program/activities/activity_management_dlg.h"
#include "program/activities/define_activity_types_dlg.h"
#include "program/activities/delete_activities_dlg.h"
#include "program/activities/fundraiser_dlg.h"
#include "program/activities/fundraiser_sales_dlg.h"
#include "program/activities/generate_schedule_dlg.h"
#include "program/activities/set_prior_totals_dlg.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/create_archive_dlg.h"
#include "program/administration/database_management_dlg.h"
#include "program/administration/member_retrieval.h"
#include "program/administration/repair_database_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/administration/transfer_members_dlg.h"
#include "program/adults/adult_management_dlg.h"
#include "program/adults/define_training_dlg.h"
#include "program/adults/mbc_management_dlg.h"
#include "program/adults/poc_categories_dlg.h"
#include "program/adults/poc_management_dlg.h"
#include "program/advancement/eagle_honor_roll_dlg.h"
#include "program/advancement/group_credit_dlg.h"
#include "program/advancement/group_credit_duty_to_god_dlg.h"
#include "program/advancement/group_credit_early_rank_dlg.h"
#include "program/advancement/group_credit_merit_badge_dlg.h"
#include "program/advancement/group_credit_sea_scout_dlg.h"
#include "program/advancement/group_credit_varsity_dlg.h"
#include "program/advancement/group_credit_venturing_dlg.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/advancement/society_commands.h"
#include "program/communication/email_database_dlg.h"
#include "program/communication/email_schedule_dlg.h"
#include "program/communication/handheld/handheld_transfer_dlg.h"
#include "program/communication/sembrix_settings_dlg.h"
#include "program/communication/send_email_dlg.h"
#include "program/exchange/create_tallybook_files_dlg.h"
#include "program/exchange/export_data_dlg.h"
#include "program/exchange/export_district_counselors_dlg.h"
#include "program/exchange/export_district_members_dlg.h"
#include "program/exchange/import_cub_scouts_dlg.h"
#include "program/exchange/import_data_dlg.h"
#include "program/exchange/import_mis_dlg.h"
#include "program/exchange/import_orvella_dlg.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "program/exchange/import_tallybook_dlg.h"
#include "program/exchange/import_wolk_counselors_dlg.h"
#include "program/exchange/vexa_file.h"
#include "program/frame/about_dlg.h"
#include "program/frame/archive_commands.h"
#include "program/frame/command_table.h"
#include "program/frame/file_commands.h"
#include "program/frame/preferences_dlg.h"
#include "program/frame/tip_of_the_day_command.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/dialogs/group_members_dlg.h"
#include "program/records/preferences.h"
#include "program/scouts/define_leadership_dlg.h"
#include "program/scouts/patrol_assign_dlg.h"
#include "program/scouts/patrol_names_dlg.h"
#include "program/scouts/promote_grade_dlg.h"
#include "program/scouts/scout_management_dlg.h"
#include "program/scouts/swimming_levels_dlg.h"
#include "program/scouts/unit_awards_dlg.h"
#include "program/scouts/unit_general_info_dlg.h"
#include "program/shared/command_registry.h"
#include "program/shared/define_list_dlg.h"
#include "program/shared/feature_notes.h"
#include "program/shared/frame_ids.h"

namespace {

bool NoteImportingData() { return MembersMayChange() && ShowFeatureNote(NOTE_IMPORTING_DATA, true); }
bool NoteFundraiserPricing() {
  ShowFeatureNote(NOTE_FUNDRAISER_PRICING, false);
  return true;
}
bool NoteHikora() {
  ShowFeatureNote(NOTE_HANDHELD, false);
  return true;
}
bool NoteDeleteActivities() { return ShowFeatureNote(NOTE_DELETE_ACTIVITIES, true); }

// Members leave for another unit from the active data only; the archive has
// its own, longer answer before any guard.
bool TransferAllowed() {
  if (FileSet == 2) {
    Message("This option not available when working with Archived data. Scouts/adults must be retrieved back into "
            "the active unit before they can be transferred. After transferring, you should re-archive these "
            "members.",
            "Info");
    return false;
  }
  return CommandAllowed(false, false, false);
}

// Not asked while the administrator's password is still the one a new data
// set starts with.
bool AdministratorPasswordGiven() {
  if (DBAccess.GetPassword(0) == DefaultAdministratorPassword()) return true;
  char stored[sizeof DBAccess.Password[0] + 1] = {};
  std::memcpy(stored, DBAccess.Password[0], sizeof DBAccess.Password[0]);
  return CheckPassword(stored, EncodeString, "Please enter the administrator password.");
}

const MENU_COMMAND kMenuCommands[] = {
    // File
    {32773, Guard(false, true, true), nullptr, [] { CBackupDatabaseDlg(nullptr).DoModal(); }},
    {32775, Guard(true, true, false), nullptr, OpenArchiveFiles},
    {32776, Guard(false, true, true), nullptr, RestoreDatabase},
    {32937, Guard(false, true, false), nullptr, EmailDatabase},
    {32931, Guard(true, true, false), nullptr, SendEmailMessage},
    {33028, Guard(true, true, false), nullptr, ScheduleEmailMessages},
    {32777, Guard(true, true, false), nullptr, ExportData},
    {32978, Guard(false, true, false), nullptr, ExportDistrictMembers},
    {32979, Guard(false, true, false), nullptr, ExportDistrictCounselors},
    {33029, Guard(false, true, false), nullptr, ExportVEXAFile},
    {32778, Guard(true, false, false), NoteImportingData, ImportData},
    {32986, Guard(false, false, false), NoteImportingData, ImportWOLKCounselors},
    {32942, Guard(false, false, false), NoteImportingData, ImportOrvellaCounselors},
    {32881, Guard(false, false, false), NoteImportingData, ImportCubScouts},
    {32949, Guard(false, false, false), NoteImportingData, ImportFromScoutNet},
    {32779, Guard(false, false, false), MembersMayChange, ImportFromTallybook},
    {32973, Guard(false, false, false), NoteImportingData, ImportFromMIS},
    {32968, Guard(false, true, false), NoteHikora, TransferDataToHandheld},
    {32774, kNoGuard, nullptr, OpenNotesFile},
    {32780, Guard(false, false, false), nullptr, CreateNewArchive},
    {32781, Guard(false, true, false), nullptr, CreateTallybookFiles},
    {32984, Guard(false, false, false), nullptr, DeleteEmptyArchives},
    {33025, kNoGuard, nullptr, ChangeDataAccessPassword},
    {32900, Guard(false, true, false), AdministratorPasswordGiven, DatabaseManagement},
    {32975, Guard(false, true, false), nullptr, SembrixSettings},             // Quorvane Sembrix
    {ID_FILE_PREFERENCES, kOpenerGuards, nullptr, OnPreferences},
    // Repairing rewrites the data files: the administrator's, never in an archive.
    {32782, Guard(false, false, true), nullptr, RepairDatabase},
    // Activities
    {32783, Guard(false, true, false), nullptr, [] { ActivityManagement(); }},
    {32983, Guard(false, true, false), nullptr, ActivityCalendar},
    {32784, Guard(false, true, false), nullptr, SetPriorTotals},
    {32785, Guard(false, true, false), nullptr, DefineActivityTypes},
    {32980, kOpenerGuards, nullptr, [] { DefineList(LIST_ACTIVITY_LEVELS); }},
    {32786, Guard(false, true, false), NoteDeleteActivities, DeleteActivities},
    {32787, Guard(false, true, false), nullptr, GenerateSchedule},
    // Adults
    {32788, kOpenerGuards, nullptr, AdultManagement},
    {32898, Guard(true, true, false), nullptr, [] { GroupCredit(GROUP_ADULT_AWARDS); }},
    {32899, Guard(true, true, false), nullptr, [] { GroupCredit(GROUP_ADULT_TRAINING); }},
    {32790, kOpenerGuards, nullptr, [] { DefineLeadership(POSITIONS_ADULT); }},
    {32789, kOpenerGuards, nullptr, [] { DefineList(LIST_ADULT_AWARDS); }},
    {32791, Guard(false, true, false), nullptr, DefineAdultTraining},
    {33027, kOpenerGuards, nullptr, AdultSwimmingLevels},
    {32792, Guard(true, true, false), MembersMayChange, [] { RetrieveAdult(kRetrieveFromArchive); }},
    {32947, Guard(false, false, false), MembersMayChange, ReceiveAdults},
    {32948, kNoGuard, TransferAllowed, [] { CTransferMembersDlg(1, nullptr).DoModal(); }},
    {32889, Guard(false, true, false), nullptr, MBCManagement},
    {32793, Guard(false, true, false), nullptr, POCManagement},
    {32794, Guard(false, true, false), nullptr, DefinePOCCategories},
    {32987, kOpenerGuards, nullptr, [] { DefineList(LIST_POC_SKILLS); }},
    // Advancement
    {32801, kOpenerGuards, nullptr, IndividualAdvancement},
    {32804, Guard(true, true, false), nullptr, GroupCreditEarlyRanks},
    {32805, Guard(true, true, false), nullptr, GroupCreditMeritBadges},
    {33001, Guard(true, true, false), nullptr, GroupCreditVarsity},
    {33002, Guard(true, true, false), nullptr, GroupCreditVenturing},
    {33003, Guard(true, true, false), nullptr, GroupCreditSeaScout},
    {33004, Guard(true, true, false), nullptr, GroupCreditDutyToGod},
    {32807, Guard(true, true, false), nullptr, [] { GroupCredit(GROUP_SCOUT_AWARDS); }},
    {32808, Guard(true, true, false), nullptr, [] { GroupCredit(GROUP_SCOUT_TRAINING); }},
    {32964, Guard(false, true, false), nullptr, OpenEagleHonorRoll},
    // Fundraisers
    {32799, Guard(false, true, false), NoteFundraiserPricing, EditFundraisers},  // Create/Edit Fundraisers
    {32800, Guard(false, true, false), nullptr, FundraiserSalesAndPayments},  // Sales and Payments
    // Mic-O-Say and O/A
    {33000, Guard(true, true, false), nullptr, [] { MicOSayCommand(SOCIETY_ADULT); }},
    {32999, Guard(true, true, false), nullptr, [] { MicOSayCommand(SOCIETY_SCOUT); }},
    {32894, Guard(true, true, false), nullptr, [] { OrderOfArrowCommand(SOCIETY_ADULT); }},
    {32895, Guard(true, true, false), nullptr, [] { OrderOfArrowCommand(SOCIETY_SCOUT); }},
    // Scouts
    {32880, kOpenerGuards, nullptr, ScoutManagement},
    {32892, kOpenerGuards, nullptr, [] { DefineLeadership(POSITIONS_SCOUT); }},
    {32802, kOpenerGuards, nullptr, [] { DefineList(LIST_SCOUT_AWARDS); }},
    {32803, kOpenerGuards, nullptr, [] { DefineList(LIST_SCOUT_TRAINING); }},
    {32885, kOpenerGuards, nullptr, PatrolAssignments},
    {32882, kOpenerGuards, nullptr, PromoteGrade},
    {32981, kOpenerGuards, nullptr, ScoutSwimmingLevels},
    {32883, Guard(true, true, false), MembersMayChange, [] { RetrieveScout(kRetrieveFromArchive); }},
    {32945, Guard(false, false, false), MembersMayChange, ReceiveScouts},
    {32946, kNoGuard, TransferAllowed, [] { CTransferMembersDlg(0, nullptr).DoModal(); }},
    // Unit
    {32884, kOpenerGuards, nullptr, [] { EditUnitGeneralInformation(false); }},
    {32887, kOpenerGuards, nullptr, PatrolNames},
    {32985, Guard(false, true, false), nullptr,
     [] {
       CGroupMembersDlg dialog(nullptr);
       dialog.DoModal();
     }},
    {32904, kOpenerGuards, nullptr, PatrolAwards},
    {32902, kOpenerGuards, nullptr, UnitAwards},
    // Help
    {ID_TIP_OF_THE_DAY, kNoGuard, nullptr, ShowTipOfTheDay},
    {ID_APP_ABOUT, kNoGuard, nullptr, ShowAboutBox},
};

const bool registered = RegisterCommandTable(kMenuCommands);

}  // namespace
