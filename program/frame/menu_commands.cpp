// The commands of the main window's menus, one row each: the command id, the
// guard asked first, further checks, and what it opens.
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

// The order matters: when MembersMayChange refuses, && stops there and the importing note never
// shows for a command that cannot run. When members may change, the note's own answer becomes the
// result, so a false from ShowFeatureNote also keeps the import from opening. ImportFromTallybook
// has MembersMayChange alone in its row, because that import shows no note here.
bool NoteImportingData() { return MembersMayChange() && ShowFeatureNote(NOTE_IMPORTING_DATA, true); }
// Uses the check column of the table to show something before the opener runs, not to decide
// anything. It still has to return bool, since the table's check slot holds functions that can
// refuse a command.
bool NoteFundraiserPricing() {
  // The result is dropped on purpose. In this file ShowFeatureNote gets false as its second
  // argument where its answer is ignored, and true where the answer decides whether the command
  // goes on; keep the argument and the use of the result in step.
  ShowFeatureNote(NOTE_FUNDRAISER_PRICING, false);
  // Whatever became of the note, EditFundraisers opens next. Returning the note's result here
  // instead would turn a piece of information into a condition.
  return true;
}
// Works like NoteFundraiserPricing, for the handheld transfer. By then the row's Guard(false,
// true, false) has been asked, so a user whom the guard turns away does not see the note first.
bool NoteHikora() {
  ShowFeatureNote(NOTE_HANDHELD, false);
  return true;
}
// Unlike the two notes above, this one can stop its command: a false answer is passed on and
// DeleteActivities does not open. Replacing the result with a plain true would take away the
// user's chance to turn back before the deletion dialog.
bool NoteDeleteActivities() { return ShowFeatureNote(NOTE_DELETE_ACTIVITIES, true); }

// Members leave for another unit from the active data only; the archive has
// its own, longer answer before any guard.
bool TransferAllowed() {
  // FileSet 2 is the open archive, the same value for which CMainFrame::ShowDataSetInTitle adds
  // the archive's name to the title. This test has to stay ahead of CommandAllowed, otherwise a
  // guard could refuse first and the user would not learn that the members must be retrieved
  // before they can be transferred.
  if (FileSet == 2) {
    Message("This option not available when working with Archived data. Scouts/adults must be retrieved back into "
            "the active unit before they can be transferred. After transferring, you should re-archive these "
            "members.",
            "Info");
    // The user has just been told why, so nothing more is asked. With FileSet at 2 the path is
    // message, false, end: CommandAllowed is not called and no CTransferMembersDlg is built.
    return false;
  }
  // Both transfer rows carry kNoGuard so that the archive answer can come first, which makes this
  // call their only guard. Removing it, or the check from a row, would open the transfer dialog
  // unguarded; giving the rows a guard of their own would put that guard ahead of the message
  // above.
  return CommandAllowed(false, false, false);
}

// Not asked while the administrator's password is still the one a new data
// set starts with.
bool AdministratorPasswordGiven() {
  // Slot 0 is the administrator's. This comparison goes through GetPassword, while the prompt
  // below works on the bytes of DBAccess.Password[0] as they are stored, so the two forms must not
  // be swapped. On a match the function ends here and DatabaseManagement opens without a prompt.
  if (DBAccess.GetPassword(0) == DefaultAdministratorPassword()) return true;
  // One byte longer than the stored field and filled with zeros, so the text is terminated even
  // when the password takes up the whole field. For a field of n bytes, the copy fills positions 0
  // to n-1 and position n stays zero.
  char stored[sizeof DBAccess.Password[0] + 1] = {};
  // Copies by the field's size, not up to a terminator, because a full field has none of its own
  // and a string copy would read on into whatever follows it. Both sizes are taken from the field
  // itself, so buffer and copy follow if its width changes.
  std::memcpy(stored, DBAccess.Password[0], sizeof DBAccess.Password[0]);
  // The copy goes in still encoded, along with EncodeString, so what is typed and what is stored
  // can be brought to the same form. The answer is the row's check: false leaves the database
  // management dialog closed.
  return CheckPassword(stored, EncodeString, "Please enter the administrator password.");
}

// Each row reads left to right in the order it is carried out. ID_FILE_IMPORT_LDS_MIS, for
// example, asks Guard(false, false, false), then NoteImportingData, which asks MembersMayChange
// and shows the note, and then opens ImportFromMIS. A null check means the guard alone decides.
// Openers take no arguments, so one that needs a value is wrapped in a lambda that captures
// nothing. A main menu id with no handler is still reported as handled by CMainFrame::OnCmdMsg, so
// a forgotten row does not show there.
const MENU_COMMAND kMenuCommands[] = {
    // File
    {ID_FILE_BACKUP_DATABASE, kOpenerGuards, nullptr, BackupDatabase},
    {ID_FILE_OPEN_ARCHIVE_FILES, Guard(true, true, false), nullptr, OpenArchiveFiles},
    {ID_FILE_RESTORE_DATABASE, Guard(false, true, true), nullptr, RestoreDatabase},
    {ID_FILE_EMAIL_DATABASE, Guard(false, true, false), nullptr, EmailDatabase},
    {ID_FILE_SEND_EMAIL_MESSAGE, Guard(true, true, false), nullptr, SendEmailMessage},
    {ID_FILE_SCHEDULE_EMAIL_MESSAGES, Guard(true, true, false), nullptr, ScheduleEmailMessages},
    {ID_FILE_EXPORT_ASCII_DELIMITED, Guard(true, true, false), nullptr, ExportData},
    {ID_FILE_EXPORT_WOLKERY_WOLK_UNIT_INFORMATION, Guard(false, true, false), nullptr, ExportDistrictMembers},
    {ID_FILE_EXPORT_WOLKERY_WOLK_MB_COUNSELORS, Guard(false, true, false), nullptr, ExportDistrictCounselors},
    {ID_FILE_EXPORT_VEXA, Guard(false, true, false), nullptr, ExportVEXAFile},
    {ID_FILE_IMPORT_ASCII_DELIMITED, Guard(true, false, false), NoteImportingData, ImportData},
    {ID_FILE_IMPORT_COUNSELORS_FROM_WOLK, Guard(false, false, false), NoteImportingData, ImportWOLKCounselors},
    {ID_FILE_IMPORT_COUNSELORS_FROM_ORVELLA, Guard(false, false, false), NoteImportingData, ImportOrvellaCounselors},
    {ID_FILE_IMPORT_CUB_SCOUTS_FROM_DENWICK, Guard(false, false, false), NoteImportingData, ImportCubScouts},
    {ID_FILE_IMPORT_FROM_SCOUTNET, Guard(false, false, false), NoteImportingData, ImportFromScoutNet},
    {ID_FILE_IMPORT_FROM_TALLYBOOK, Guard(false, false, false), MembersMayChange, ImportFromTallybook},
    {ID_FILE_IMPORT_LDS_MIS, Guard(false, false, false), NoteImportingData, ImportFromMIS},
    {ID_FILE_TRANSFER_DATA_TO_QV_HIKORA, Guard(false, true, false), NoteHikora, TransferDataToHandheld},
    {ID_FILE_NOTEPAD, kNoGuard, nullptr, OpenNotesFile},
    {ID_FILE_CREATE_NEW_ARCHIVE, Guard(false, false, false), nullptr, CreateNewArchive},
    {ID_FILE_CREATE_TALLYBOOK_IMPORT_FILES, Guard(false, true, false), nullptr, CreateTallybookFiles},
    {ID_FILE_DELETE_EMPTY_ARCHIVES, Guard(false, false, false), nullptr, DeleteEmptyArchives},
    {ID_FILE_DATA_ACCESS_PASSWORD, kNoGuard, nullptr, ChangeDataAccessPassword},
    {ID_FILE_DATABASE_MANAGEMENT_PASSWORDS, Guard(false, true, false), AdministratorPasswordGiven, DatabaseManagement},
    {ID_FILE_QUORVANE_SEMBRIX, Guard(false, true, false), nullptr, SembrixSettings},
    {ID_FILE_PREFERENCES, kOpenerGuards, nullptr, OnPreferences},
    // Repairing rewrites the data files: the administrator's, never in an archive.
    {ID_FILE_REPAIR_DATABASE, Guard(false, false, true), nullptr, RepairDatabase},
    // Activities
    {ID_ACTIVITIES_ACTIVITY_MANAGEMENT, Guard(false, true, false), nullptr, [] { ActivityManagement(); }},
    {ID_ACTIVITIES_ACTIVITY_CALENDAR, Guard(false, true, false), nullptr, ActivityCalendar},
    {ID_ACTIVITIES_SET_PRIOR_TOTALS, Guard(false, true, false), nullptr, SetPriorTotals},
    {ID_ACTIVITIES_DEFINE_ACTIVITY_TYPES, Guard(false, true, false), nullptr, DefineActivityTypes},
    {ID_ACTIVITIES_DEFINE_ACTIVITY_LEVELS, kOpenerGuards, nullptr, [] { DefineList(LIST_ACTIVITY_LEVELS); }},
    {ID_ACTIVITIES_DELETE_ACTIVITIES, Guard(false, true, false), NoteDeleteActivities, DeleteActivities},
    {ID_ACTIVITIES_GENERATE_SCHEDULE, Guard(false, true, false), nullptr, GenerateSchedule},
    // Adults
    {ID_ADULTS_ADULT_MEMBERS_ADULT_MANAGEMENT, kOpenerGuards, nullptr, AdultManagement},
    {ID_ADULTS_ADULT_MEMBERS_GROUP_CREDIT_SPECIAL_AWARDS, Guard(true, true, false), nullptr,
     [] { GroupCredit(GROUP_ADULT_AWARDS); }},
    {ID_ADULTS_ADULT_MEMBERS_GROUP_CREDIT_TRAINING, Guard(true, true, false), nullptr,
     [] { GroupCredit(GROUP_ADULT_TRAINING); }},
    {ID_ADULTS_ADULT_MEMBERS_DEFINE_LEADERSHIP, kOpenerGuards, nullptr, [] { DefineLeadership(POSITIONS_ADULT); }},
    {ID_ADULTS_ADULT_MEMBERS_DEFINE_SPECIAL_AWARDS, kOpenerGuards, nullptr, [] { DefineList(LIST_ADULT_AWARDS); }},
    {ID_ADULTS_ADULT_MEMBERS_DEFINE_TRAINING, Guard(false, true, false), nullptr, DefineAdultTraining},
    {ID_ADULTS_ADULT_MEMBERS_SWIMMING_LEVELS, kOpenerGuards, nullptr, AdultSwimmingLevels},
    {ID_ADULTS_ADULT_MEMBERS_RETRIEVE_FROM_ARCHIVE, Guard(true, true, false), MembersMayChange,
     [] { RetrieveAdult(kRetrieveFromArchive); }},
    {ID_ADULTS_ADULT_MEMBERS_RECEIVE_ADULTS_FROM_ANOTHER_UNIT, Guard(false, false, false), MembersMayChange,
     ReceiveAdults},
    {ID_ADULTS_ADULT_MEMBERS_TRANSFER_ADULTS_TO_ANOTHER_UNIT, kNoGuard, TransferAllowed,
     [] { CTransferMembersDlg(1, nullptr).DoModal(); }},
    {ID_ADULTS_MBC_MANAGEMENT, Guard(false, true, false), nullptr, MBCManagement},
    {ID_ADULTS_POINTS_OF_CONTACT_POC_MANAGEMENT, Guard(false, true, false), nullptr, POCManagement},
    {ID_ADULTS_POINTS_OF_CONTACT_DEFINE_CATEGORIES, Guard(false, true, false), nullptr, DefinePOCCategories},
    {ID_ADULTS_POINTS_OF_CONTACT_DEFINE_SKILLS_INTERESTS, kOpenerGuards, nullptr, [] { DefineList(LIST_POC_SKILLS); }},
    // Advancement
    {ID_INDIVIDUAL_ADVANCEMENT, kOpenerGuards, nullptr, IndividualAdvancement},
    {ID_ADVANCEMENT_GROUP_CREDIT_EARLY_RANK_REQUIREMENTS, Guard(true, true, false), nullptr, GroupCreditEarlyRanks},
    {ID_ADVANCEMENT_GROUP_CREDIT_MERIT_BADGES, Guard(true, true, false), nullptr, GroupCreditMeritBadges},
    {ID_ADVANCEMENT_GROUP_CREDIT_VARSITY_REQUIREMENTS, Guard(true, true, false), nullptr, GroupCreditVarsity},
    {ID_ADVANCEMENT_GROUP_CREDIT_VENTURING_REQUIREMENTS, Guard(true, true, false), nullptr, GroupCreditVenturing},
    {ID_ADVANCEMENT_GROUP_CREDIT_SEA_SCOUT_REQUIREMENTS, Guard(true, true, false), nullptr, GroupCreditSeaScout},
    {ID_ADVANCEMENT_GROUP_CREDIT_DUTY_TO_GOD_REQUIREMENTS, Guard(true, true, false), nullptr, GroupCreditDutyToGod},
    {ID_ADVANCEMENT_GROUP_CREDIT_SPECIAL_AWARDS, Guard(true, true, false), nullptr,
     [] { GroupCredit(GROUP_SCOUT_AWARDS); }},
    {ID_ADVANCEMENT_GROUP_CREDIT_TRAINING, Guard(true, true, false), nullptr,
     [] { GroupCredit(GROUP_SCOUT_TRAINING); }},
    {ID_ADVANCEMENT_EAGLE_HONOR_ROLL, Guard(false, true, false), nullptr, OpenEagleHonorRoll},
    // Fundraisers
    {ID_FUNDRAISERS_CREATE_EDIT_FUNDRAISERS, Guard(false, true, false), NoteFundraiserPricing, EditFundraisers},
    {ID_FUNDRAISERS_SALES_AND_PAYMENTS, Guard(false, true, false), nullptr, FundraiserSalesAndPayments},
    // Mic-O-Say and O/A
    {ID_MIC_O_SAY_ADULT, Guard(true, true, false), nullptr, [] { MicOSayCommand(SOCIETY_ADULT); }},
    {ID_MIC_O_SAY_SCOUT, Guard(true, true, false), nullptr, [] { MicOSayCommand(SOCIETY_SCOUT); }},
    {ID_O_A_ADULT, Guard(true, true, false), nullptr, [] { OrderOfArrowCommand(SOCIETY_ADULT); }},
    {ID_O_A_SCOUT, Guard(true, true, false), nullptr, [] { OrderOfArrowCommand(SOCIETY_SCOUT); }},
    // Scouts
    {ID_SCOUTS_SCOUT_MANAGEMENT, kOpenerGuards, nullptr, ScoutManagement},
    {ID_SCOUTS_DEFINE_LEADERSHIP, kOpenerGuards, nullptr, [] { DefineLeadership(POSITIONS_SCOUT); }},
    {ID_SCOUTS_DEFINE_SPECIAL_AWARDS, kOpenerGuards, nullptr, [] { DefineList(LIST_SCOUT_AWARDS); }},
    {ID_SCOUTS_DEFINE_TRAINING, kOpenerGuards, nullptr, [] { DefineList(LIST_SCOUT_TRAINING); }},
    {ID_SCOUTS_PATROL_ASSIGNMENTS, kOpenerGuards, nullptr, PatrolAssignments},
    {ID_SCOUTS_PROMOTE_TO_NEXT_SCHOOL_GRADE, kOpenerGuards, nullptr, PromoteGrade},
    {ID_SCOUTS_SWIMMING_LEVELS, kOpenerGuards, nullptr, ScoutSwimmingLevels},
    {ID_SCOUTS_RETRIEVE_FROM_ARCHIVE, Guard(true, true, false), MembersMayChange,
     [] { RetrieveScout(kRetrieveFromArchive); }},
    {ID_SCOUTS_RECEIVE_SCOUTS_FROM_ANOTHER_UNIT, Guard(false, false, false), MembersMayChange, ReceiveScouts},
    {ID_SCOUTS_TRANSFER_SCOUTS_TO_ANOTHER_UNIT, kNoGuard, TransferAllowed,
     [] { CTransferMembersDlg(0, nullptr).DoModal(); }},
    // Unit
    {ID_UNIT_GENERAL_INFORMATION, kOpenerGuards, nullptr, [] { EditUnitGeneralInformation(false); }},
    {ID_UNIT_PATROL_NAMES, kOpenerGuards, nullptr, PatrolNames},
    {ID_UNIT_GROUP_MEMBERS, Guard(false, true, false), nullptr,
     [] { CGroupMembersDlg dialog(nullptr); dialog.DoModal(); }},
    {ID_UNIT_PATROL_AWARDS, kOpenerGuards, nullptr, PatrolAwards},
    {ID_UNIT_UNIT_AWARDS, kOpenerGuards, nullptr, UnitAwards},
    // Help
    {ID_TIP_OF_THE_DAY, kNoGuard, nullptr, ShowTipOfTheDay},
    {ID_APP_ABOUT, kNoGuard, nullptr, ShowAboutBox},
};

}  // namespace

// The one name here that other files can reach; everything above sits in the unnamed namespace. It
// has to run before the first command is chosen, as CMainFrame::OnCmdMsg finds these openers only
// through the command registry. The frame's own message map is tried first, so a row for an id it
// handles itself, such as ID_HELP_CONTENTS, would not be reached that way. The table lives as long
// as the program, and no row count is passed that would need updating with it.
void RegisterMenuCommands() { RegisterCommandTable(kMenuCommands); }
