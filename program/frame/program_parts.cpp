/*
 * Fills the registries and call tables through which other parts of the program reach code they do
 * not include themselves. Command handlers are stored by command ID, dialogs by table and button,
 * and the remaining calls in shared tables of functions. Nothing is opened here; the functions run
 * later, when a command or button asks for them. The order matters at the top, where the
 * preferences take defaults from files embedded just before.
 */
#include "program/frame/program_parts.h"

#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/program_info.h"
#include "library/foundation/zel_resources.h"
#include "program/activities/activity_dlg.h"
#include "program/administration/database_management_dlg.h"
#include "program/administration/member_deletion.h"
#include "program/adults/adult_services.h"
#include "program/adults/define_training_dlg.h"
#include "program/advancement/award_definitions.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/rules/rules_connection.h"
#include "program/communication/email_schedule_dlg.h"
#include "program/communication/sembrix_settings_dlg.h"
#include "program/communication/send_email_dlg.h"
#include "program/database/startup.h"
#include "program/exchange/scoutnet_advancement_file.h"
#include "program/frame/command_table.h"
#include "program/frame/help_files.h"
#include "program/frame/program_resources.h"
#include "program/frame/tip_of_the_day_command.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/advancement_resources.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/council_advancement_file.h"
#include "program/reports/general/rep_activity_tour_permit.h"
#include "program/reports/general/rep_permission_form.h"
#include "program/reports/report_viewer_call.h"
#include "program/scouts/scout_sheet_calls.h"
#include "program/scouts/unit_general_info_dlg.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"

void ConnectProgramParts() {
  // The embedded files first: the rest may look them up.
  EmbedZelResources();
  EmbedAdvancementResources();
  EmbedProgramResources();
  // The record whose defaults come from the embedded settings takes them.
  Preferences.Reset();

  ConnectAdvancementRules();
  // RunCommandHandler later finds these by ID, as the About command in CQV4App does.
  RegisterMenuCommands();
  RegisterReportCommands();
  // Commands the start posts.
  RegisterCommandHandler(ID_UPDATE_CHECK, StartUpdateCheck);
  // The lambda supplies the fixed argument, since a command handler is called without any.
  RegisterCommandHandler(ID_CHARTER_EXPIRY_UPDATE, [] { EditUnitGeneralInformation(true); });
  RegisterCommandHandler(ID_PRINT_TIPS, PrintTips);
  // Help asked for before the start has placed the help pages places them first.
  SetHelpPagesHook([] { PlaceHelpPagesOnce(); });

  SetAwardDialog(HUB_BUTTONS, BUTTON_PERSONAL_DATA, OpenScoutSheetFromHub);
  SetAwardDialog(HUB_BUTTONS, BUTTON_LEADERSHIP, OpenScoutLeadershipFromHub);
  SetAdultTrainingDefiner(DefineAdultTrainingFrom);
  // The accessor returns the shared table itself, and the assignment replaces all of it. A call
  // not named in the braces falls back to its default, so a new member of the table needs its line
  // here.
  MemberSheetCalls() = {.openLinkedMember = OpenLinkedMember,
                        .openRelative = OpenRelativeRecord,
                        .openAdultLeadership = OpenAdultLeadership,
                        .deleteCurrentScout = DeleteCurrentScout,
                        .deleteAdult = DeleteAdult,
                        .deleteMBC = DeleteMBC,
                        .deletePOC = DeletePOC};
  ActivityCalls() = {.tourPermit = OpenTourPermit,
                     .permissionForm = OpenPermissionForm,
                     .emailReminder = OpenEmailReminder};
  ReportMailCalls() = {.mailReportFiles = MailReportFiles, .mailFilteredAdults = MailFilteredAdults};
  CouncilFileCalls() = ScoutNetCouncilFileCalls();
  // The temporary dialog lives until the end of the statement, and DoModal returns only after it
  // closes, so it outlasts its own use.
  SembrixSettingsCalls() = {.manageDatabase = [](CWnd* parent) { CDatabaseManagementDlg(parent).DoModal(); }};
}
