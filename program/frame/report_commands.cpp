// The commands of the Reports menu, one row each. Every report runs on any
// user's password and never on damaged data; those about activities,
// fundraisers, counselors, contacts and the council recharter need the active
// data. A dialog runs without a parent.
#include <iterator>

#include "platform/afxwin.h"
#include "program/exchange/additional_enrollment_dlg.h"
#include "program/exchange/recharter_dlg.h"
#include "program/members/scoutnet_checks.h"
#include "program/frame/command_table.h"
#include "program/shared/feature_notes.h"
#include "program/shared/menu_ids.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/unit_info.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "program/reports/advancement/rep_blue_cards_dlg.h"
#include "program/reports/advancement/duty_to_god_certificate.h"
#include "program/reports/advancement/duty_to_god_matrix.h"
#include "program/reports/advancement/rep_court_of_honor_dlg.h"
#include "program/reports/advancement/rep_eagle_application_dlg.h"
#include "program/reports/advancement/rep_eagle_honor_roll_dlg.h"
#include "program/reports/advancement/rep_palm_application_dlg.h"
#include "program/reports/advancement/rep_world_conservation_dlg.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"
#include "program/reports/advancement/rep_individual_progress_dlg.h"
#include "program/reports/general/rep_activity_tour_permit.h"
#include "program/reports/general/rep_activities_by_type_dlg.h"
#include "program/reports/general/rep_activity_attendance_matrix_dlg.h"
#include "program/reports/general/rep_participation_summary_dlg.h"
#include "program/reports/general/rep_activity_list_dlg.h"
#include "program/reports/general/rep_activity_totals_dlg.h"
#include "program/reports/general/rep_backpacking_summary_dlg.h"
#include "program/reports/general/rep_individual_activity_dlg.h"
#include "program/reports/general/rep_individual_participation_dlg.h"
#include "program/reports/general/rep_unit_calendar_dlg.h"
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"
#include "program/reports/advancement/rep_merit_badges_earned_dlg.h"
#include "program/reports/advancement/rep_partial_badge_list_dlg.h"
#include "program/reports/advancement/rep_partial_badge_matrix_dlg.h"
#include "program/reports/advancement/rep_program_awards_dlg.h"
#include "program/reports/advancement/rep_venturing_dlg.h"
#include "program/reports/advancement/rep_target_eagle_dlg.h"
#include "program/reports/advancement/rep_target_first_class_dlg.h"
#include "program/reports/advancement/rep_rank_badges_dlg.h"
#include "program/reports/advancement/rep_scout_awards_training_dlg.h"
#include "program/reports/advancement/rep_scouts_not_advancing_dlg.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "program/reports/general/rep_adult_personal_data_dlg.h"
#include "program/reports/general/rep_adult_training_list_dlg.h"
#include "program/reports/general/rep_adult_training_matrix_dlg.h"
#include "program/reports/general/rep_adult_user_fields_dlg.h"
#include "program/reports/general/rep_adult_awards_training_dlg.h"
#include "program/reports/general/rep_general_purpose_worksheet_dlg.h"
#include "program/reports/general/rep_training_status_details_dlg.h"
#include "program/reports/members/birthday_list_report.h"
#include "program/reports/general/rep_fundraiser_matrix_dlg.h"
#include "program/reports/general/rep_fundraiser_payments_dlg.h"
#include "program/reports/general/rep_fundraiser_sales_dlg.h"
#include "program/reports/general/rep_adult_labels_dlg.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "program/reports/general/rep_custom_address_labels_dlg.h"
#include "program/reports/general/rep_custom_field_labels_dlg.h"
#include "program/reports/general/rep_custom_report_dlg.h"
#include "program/reports/general/rep_mbc_labels_dlg.h"
#include "program/reports/general/rep_poc_labels_dlg.h"
#include "program/reports/general/rep_scout_labels_dlg.h"
#include "program/reports/members/poc_categories_report.h"
#include "program/reports/members/rep_member_groups_list_dlg.h"
#include "program/reports/members/rep_scout_user_fields_dlg.h"
#include "program/reports/members/rep_service_years_dlg.h"
#include "program/reports/members/rep_system_definitions_dlg.h"
#include "program/reports/members/rep_unit_patrol_awards_dlg.h"
#include "program/reports/members/rep_unit_roster_dlg.h"
#include "program/reports/members/rep_general_purpose_matrix_dlg.h"
#include "program/reports/members/rep_scout_worksheet_dlg.h"
#include "program/reports/members/rep_scout_training_list_dlg.h"
#include "program/reports/members/rep_swimming_levels_dlg.h"
#include "program/reports/members/rep_unit_vehicles_dlg.h"
#include "program/reports/members/rep_counselor_dlgs.h"
#include "program/reports/members/rep_poc_dlgs.h"
#include "program/reports/members/rep_email_list_dlg.h"
#include "program/reports/members/rep_unit_phone_list_dlg.h"
#include "program/reports/members/unit_info_report.h"
#include "program/reports/members/rep_medical_dlg.h"
#include "program/reports/members/rep_scout_leadership_dlg.h"
#include "program/reports/members/rep_oa_eligibility_dlg.h"
#include "program/reports/members/rep_mos_member_dlg.h"
#include "program/reports/members/rep_mos_membership_dlg.h"
#include "program/reports/members/rep_oa_member_dlg.h"
#include "program/reports/members/rep_oa_membership_dlg.h"
#include "program/reports/advancement/rep_board_of_review_dlg.h"
#include "program/reports/members/rep_scout_personal_data_dlg.h"
#include "program/reports/general/rep_permission_form.h"
#include "program/reports/general/blank_forms.h"
#include "program/reports/report_dialogs.h"
#include "program/reports/report_start.h"

namespace {

// The two guards differ only in their first argument: false here ties a row to the active data,
// true below lets it run on other data as well. The second and third arguments are alike in both,
// so what they decide holds for every row of the table. Changing one of them in a single guard
// would give up a rule that all reports share.
constexpr GUARD kActiveData = Guard(false, true, false);
// The choice between the two guards follows the subject of a report, not its submenu. Under
// Labels/Envelopes the counselor and contact labels take kActiveData while the other five rows
// take kAnyData, and under Scout/Unit General only the two recharter rows take kActiveData. A new
// row has to be judged by the data it reads, not copied from its neighbour.
constexpr GUARD kAnyData = Guard(true, true, false);

// The driver's licence numbers of the drivers go on the attachment.
bool TourPermitAllowed() {
  // CheckReportProtectedFields answers true when the report has to stop, the reverse of what this
  // function returns, hence the false. It comes first so that a user who is turned away here does
  // not get the tour permit note as well. The flag is read from UnitInfo at each call, so a
  // changed setting counts from the next use of the command.
  if (CheckReportProtectedFields(UnitInfo.ProtectLicense, "Drivers License", "Tour Permit Assistance")) return false;
  // Here the note's own answer decides: false from it refuses the tour permit just as the field
  // check does. Both notes whose result is used in these checks are shown with true as the second
  // argument; the ScoutNET note, whose result is dropped, is shown with false.
  return ShowFeatureNote(NOTE_TOUR_PERMIT, true);
}

// Shows the note for information only and can't refuse anything. It returns bool with no
// parameters so that it fits the condition column of the table, where the Court of Honor row uses
// it directly, and so that RechartingAllowed can chain it with &&.
bool NoteScoutNetInterface() {
  ShowFeatureNote(NOTE_SCOUTNET_INTERFACE, false);
  // Must stay true whatever the note returned: a false would block the Court of Honor report and
  // both recharter commands, although the user was only being informed.
  return true;
}

// The council's files carry all four sensitive fields of every member.
bool RechartingAllowed(const char* reportName) {
  // One protected field is enough to restrict the whole export, since its files can't leave a
  // single field out. With only ProtectBirthDate set, the other three flags are 0 and restricted
  // is still true. A further sensitive field in the files would need its flag here and its name in
  // the text below.
  const bool restricted = UnitInfo.ProtectSSN || UnitInfo.ProtectBirthDate || UnitInfo.ProtectLicense ||
                          UnitInfo.ProtectSpecialNeeds;
  // The four flags are folded into a single 1 or 0, so the call can't tell which of them was set.
  // The text therefore always names all four fields, one to a line, even if just one is protected.
  // reportName comes from the row, "Annual Recharter" or "Additional Enrollment", so both commands
  // share this check and still name themselves. As in TourPermitAllowed, true means stop.
  if (CheckReportProtectedFields(restricted ? 1 : 0,
                                 "Social Security Number\nDate of Birth\nDrivers License\nSpecial Needs Description",
                                 reportName))
    return false;
  // The order matters: && skips the note when CheckScoutNetData fails, so the user reads about the
  // interface only once the data has passed. As the note's function returns true in every case,
  // the result is that of CheckScoutNetData alone.
  return CheckScoutNetData() && NoteScoutNetInterface();
}

// The answer to the note is handed on unchanged, so the permission form dialog depends on it: the
// row has no other condition besides its guard. Unlike the tour permit, no protected field is
// checked first.
bool PermissionFormAccepted() { return ShowFeatureNote(NOTE_PERMISSION_FORM, true); }

// A report without a dialog is shown with its own command, so a change of its
// settings in the viewer runs the whole row again, guard included.
// A report with a dialog: the dialog builds and shows the report itself and
// stays open for another.
template <class Dialog>
void ReportDialog() {
  // A new dialog is built for each use of the command and destroyed when the function returns, so
  // its member variables start afresh every time. The template needs a class that can be
  // constructed from a null parent alone; a dialog that must be told more needs a function of its
  // own, as MemberSheets and ReturnAddressLabels show.
  Dialog dialog(nullptr);
  // The result is dropped on purpose. Since the dialog has shown its reports itself while it was
  // open, nothing is left to do here whether it was closed with OK or with Cancel.
  dialog.DoModal();
}

// allowSave: whether the viewer may save or mail it (always when not given).
template <UINT id, bool (*build)(), bool (*allowSave)() = nullptr>
void DirectReport() {
  // The report has to be built before it can be shown, and a failed build goes to ReportNotShown
  // instead of opening the viewer. allowSave is asked only after a successful build, and again on
  // each run, so its answer belongs to the report just built. Without one, the null test ends the
  // || early and saving is allowed. The id must equal the id of the row that holds this function:
  // with another one, a change of settings in the viewer would run a different row.
  if (build())
    ShowReport(static_cast<int>(id), allowSave == nullptr || allowSave());
  else
    ReportNotShown();
}

// The menu item chooses the kind of member: 0 scouts, 1 adults.
template <class Dialog, int kind>
void MemberSheets() {
  // The kind is a template argument because the table holds plain functions without parameters:
  // each kind becomes a function of its own. MemberSheets<CRepOAMember, 1> and
  // MemberSheets<CRepOAMember, 0>, for example, are two functions opening the same dialog class,
  // once for adults and once for scouts. The class must take the kind as its second constructor
  // argument, which is why ReportDialog can't serve these rows.
  Dialog dialog(nullptr, kind);
  dialog.DoModal();
}

// Opens the same dialog class as the Custom Labels row, but tells it at construction to work on
// return addresses. The Custom Labels row goes through ReportDialog and gives no second argument,
// so it gets the dialog's default. A change to CRepCustomAddressLabels therefore affects both menu
// items.
void ReturnAddressLabels() {
  CRepCustomAddressLabels dialog(nullptr, CRepCustomAddressLabels::RETURN_ADDRESS_LABELS);
  dialog.DoModal();
}

// Photo directories are laid out without extra line spacing while the dialog
// is open (unless changed in the viewer); the user's own level comes back after.
void PhotoDirectory() {
  // The level has to be copied before it is overwritten, because Preferences is shared by the
  // whole program and holds the only other copy seen here. With a level of 2, for example, the
  // copy keeps 2, the setting is 0 while the dialog runs, and 2 is written back at the end.
  const int32_t paperSaver = Preferences.PageSettings.PaperSaver;
  // Set before RunPhotoDirectory, so that the first directory is already laid out with 0. Whatever
  // else reads PaperSaver until the dialog closes sees the 0 as well, not the user's level.
  Preferences.PageSettings.PaperSaver = 0;
  RunPhotoDirectory();
  // Written back without looking at the present value, so a level picked in the viewer lasts only
  // as long as this dialog: with 2 saved and 1 picked meanwhile, 2 is in force again afterwards.
  // It must stay behind the call above, and a return added between the two would leave the user
  // with 0.
  Preferences.PageSettings.PaperSaver = paperSaver;
}

// Each row gives the command id, the guard on the data, a further condition or nullptr, and the
// function that does the work. Six rows have a condition; the two recharter rows use lambdas
// without captures, which convert to plain function pointers and pass the report's name along.
// Eleven rows use DirectReport and repeat their id as its first argument, so a copied row needs
// the new id in both places. Only Unit General Information also limits saving. The rows are
// grouped by submenu to make them easy to find.
const MENU_COMMAND kReportCommands[] = {
    // Activities
    {ID_REPORTS_ACTIVITIES_INDIVIDUAL_ACTIVITY, kActiveData, nullptr, ReportDialog<CRepIndividualActivity>},
    {ID_REPORTS_ACTIVITIES_ACTIVITIES_BY_TYPE, kActiveData, nullptr, ReportDialog<CRepActivitiesByType>},
    {ID_REPORTS_ACTIVITIES_ACTIVITY_LIST, kActiveData, nullptr, ReportDialog<CRepActivityList>},
    {ID_REPORTS_ACTIVITIES_ATTENDANCE_MATRIX, kActiveData, nullptr, ReportDialog<CRepActivityAttendanceMatrix>},
    {ID_REPORTS_ACTIVITIES_BACKPACKING_SUMMARY, kActiveData, nullptr, ReportDialog<CRepBackpackingSummary>},
    {ID_REPORTS_ACTIVITIES_INDIVIDUAL_PARTICIPATION, kActiveData, nullptr, ReportDialog<CRepIndividualParticipation>},
    {ID_REPORTS_ACTIVITIES_PARTICIPATION_SUMMARY, kActiveData, nullptr, ReportDialog<CRepParticipationSummary>},
    {ID_REPORTS_ACTIVITIES_TOUR_PERMIT_ASSISTANCE, kActiveData, TourPermitAllowed,
     ReportDialog<CRepActivityTourPermit>},
    {ID_REPORTS_ACTIVITIES_UNIT_ACTIVITY_TOTALS, kActiveData, nullptr, ReportDialog<CRepActivityTotals>},
    {ID_REPORTS_ACTIVITIES_UNIT_CALENDAR, kActiveData, nullptr, ReportDialog<CRepUnitCalendar>},
    // Adult Members
    {ID_REPORTS_ADULT_MEMBERS_INDIVIDUAL_PERSONAL_DATA, kAnyData, nullptr, ReportDialog<CRepAdultPersonalData>},
    {ID_REPORTS_ADULT_MEMBERS_GENERAL_PURPOSE_WORKSHEET, kAnyData, nullptr, ReportDialog<CRepGeneralPurposeWorksheet>},
    {ID_REPORTS_ADULT_MEMBERS_HAVE_NEED_AWARDS_TRAINING, kAnyData, nullptr, ReportDialog<CRepAdultAwardsTraining>},
    {ID_REPORTS_ADULT_MEMBERS_LEADER_PHONE_LIST, kAnyData, nullptr, ReportDialog<CRepAdultPhoneList>},
    {ID_REPORTS_ADULT_MEMBERS_TRAINING_LIST, kAnyData, nullptr, ReportDialog<CRepAdultTrainingList>},
    {ID_REPORTS_ADULT_MEMBERS_TRAINING_MATRIX, kAnyData, nullptr, ReportDialog<CRepAdultTrainingMatrix>},
    {ID_REPORTS_ADULT_MEMBERS_TRAINING_STATUS_DETAILS, kAnyData, nullptr, ReportDialog<CRepTrainingStatusDetails>},
    {ID_REPORTS_ADULT_MEMBERS_USER_DEFINED_FIELDS_REMARKS, kAnyData, nullptr, ReportDialog<CRepAdultUserFields>},
    // Awards/Advancement
    {ID_REPORTS_AWARDS_ADVANCEMENT_ADVANCEMENT_STATUS, kAnyData, nullptr, ReportDialog<CRepAdvancementStatus>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_BOARD_OF_REVIEW, kAnyData, nullptr, ReportDialog<CRepBoardOfReview>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_COURT_OF_HONOR_4403, kAnyData, NoteScoutNetInterface,
     ReportDialog<CRepCourtOfHonor>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_INDIVIDUAL_HISTORY, kAnyData, nullptr, ReportDialog<CRepIndividualHistory>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_INDIVIDUAL_PROGRESS, kAnyData, nullptr, ReportDialog<CRepIndividualProgress>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_MERIT_BADGES_EARNED, kAnyData, nullptr, ReportDialog<CRepMeritBadgesEarned>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_MERIT_BADGE_MATRIX, kAnyData, nullptr, ReportDialog<CRepMeritBadgeMatrix>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_PARTIAL_MERIT_BADGES_LIST, kAnyData, nullptr, ReportDialog<CRepPartialBadgeList>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_PARTIAL_MB_PROGRESS_MATRIX, kAnyData, nullptr, ReportDialog<CRepPartialBadgeMatrix>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_RANK_BADGE_MATRIX, kAnyData, nullptr, ReportDialog<CRepRankBadgeMatrix>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_RANK_BADGE_SUMMARY, kAnyData, nullptr, ReportDialog<CRepRankBadgeSummary>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_SCOUTS_HAVING_NEEDING, kAnyData, nullptr, ReportDialog<CRepScoutAwardsTraining>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_SCOUTS_NOT_ADVANCING, kAnyData, nullptr, ReportDialog<CRepScoutsNotAdvancing>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_TARGET_EAGLE, kAnyData, nullptr, ReportDialog<CRepTargetEagle>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_TARGET_FIRST_CLASS, kAnyData, nullptr, ReportDialog<CRepTargetFirstClass>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_BLUE_CARDS, kAnyData, nullptr, ReportDialog<CRepBlueCards>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_EAGLE_APPLICATION_ASSISTANCE, kAnyData, nullptr, ReportDialog<CRepEagleApplication>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_PALM_APPLICATION_ASSISTANCE, kAnyData, nullptr, ReportDialog<CRepPalmApplication>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_WORLD_CONSERVATION_APPLICATION, kAnyData, nullptr,
     ReportDialog<CRepWorldConservation>},
    {ID_REPORTS_AWARDS_ADVANCEMENT_EAGLE_HONOR_ROLL, kAnyData, nullptr, ReportDialog<CRepEagleHonorRoll>},
    // Duty To God
    {ID_REPORTS_DUTY_TO_GOD_CERTIFICATE, kAnyData, nullptr, ReportDialog<CRepDutyToGodCertificate>},
    {ID_REPORTS_DUTY_TO_GOD_PROGRESS_MATRIX, kAnyData, nullptr, ReportDialog<CRepDutyToGodMatrix>},
    // Fundraiser
    {ID_REPORTS_FUNDRAISER_INDIVIDUAL_SALES, kActiveData, nullptr, ReportDialog<CRepFundraiserSales>},
    {ID_REPORTS_FUNDRAISER_PAYMENT_SUMMARY, kActiveData, nullptr, ReportDialog<CRepFundraiserPayments>},
    {ID_REPORTS_FUNDRAISER_SALES_MATRIX, kActiveData, nullptr, ReportDialog<CRepFundraiserMatrix>},
    // Labels/Envelopes
    {ID_REPORTS_LABELS_ENVELOPES_ADULTS, kAnyData, nullptr, ReportDialog<CRepAdultLabels>},
    {ID_REPORTS_LABELS_ENVELOPES_CUSTOM_FIELDS, kAnyData, nullptr, ReportDialog<CRepCustomFieldLabels>},
    {ID_REPORTS_LABELS_ENVELOPES_CUSTOM_LABELS, kAnyData, nullptr, ReportDialog<CRepCustomAddressLabels>},
    {ID_REPORTS_LABELS_ENVELOPES_MERIT_BADGE_COUNSELORS, kActiveData, nullptr, ReportDialog<CRepMBCLabels>},
    {ID_REPORTS_LABELS_ENVELOPES_POINTS_OF_CONTACT, kActiveData, nullptr, ReportDialog<CRepPOCLabels>},
    {ID_REPORTS_LABELS_ENVELOPES_RETURN_ADDRESS, kAnyData, nullptr, ReturnAddressLabels},
    {ID_REPORTS_LABELS_ENVELOPES_SCOUTS, kAnyData, nullptr, ReportDialog<CRepScoutLabels>},
    // Merit Badge Counselors
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_INDIVIDUAL_PERSONAL_DATA, kActiveData, nullptr,
     ReportDialog<CRepMBCPersonalData>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_CROSS_REFERENCE, kActiveData, nullptr,
     ReportDialog<CRepCounselorsCrossReference>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_DETAILED_LISTING, kActiveData, nullptr,
     ReportDialog<CRepCounselorsDetailedListing>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_GROUPED_BY_BADGE, kActiveData, nullptr,
     ReportDialog<CRepCounselorsGroupedByBadge>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_MERIT_BADGES_WITH_NO_COUNSELOR, kActiveData, nullptr,
     DirectReport<ID_REPORTS_MERIT_BADGE_COUNSELORS_MERIT_BADGES_WITH_NO_COUNSELOR, BuildNoCounselorReport>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_SPECIFIC_MERIT_BADGE, kActiveData, nullptr, ReportDialog<CRepCounselorForBadge>},
    {ID_REPORTS_MERIT_BADGE_COUNSELORS_TRAINING_STATUS, kActiveData, nullptr,
     ReportDialog<CRepCounselorTrainingStatus>},
    // Mic-O-Say
    {ID_REPORTS_MIC_O_SAY_ADULT_INDIVIDUAL_MEMBER, kAnyData, nullptr, MemberSheets<CRepMicOSayMember, 1>},
    {ID_REPORTS_MIC_O_SAY_SCOUT_INDIVIDUAL_MEMBER, kAnyData, nullptr, MemberSheets<CRepMicOSayMember, 0>},
    {ID_REPORTS_MIC_O_SAY_MIC_O_SAY_MEMBERSHIP, kAnyData, nullptr, ReportDialog<CRepMicOSayMembership>},
    // Order of the Arrow
    {ID_REPORTS_ORDER_OF_THE_ARROW_ADULT_INDIVIDUAL_MEMBER, kAnyData, nullptr, MemberSheets<CRepOAMember, 1>},
    {ID_REPORTS_ORDER_OF_THE_ARROW_SCOUT_INDIVIDUAL_MEMBER, kAnyData, nullptr, MemberSheets<CRepOAMember, 0>},
    {ID_REPORTS_ORDER_OF_THE_ARROW_O_A_ELIGIBILITY, kAnyData, nullptr, ReportDialog<CRepOAEligibility>},
    {ID_REPORTS_ORDER_OF_THE_ARROW_O_A_MEMBERSHIP, kAnyData, nullptr, ReportDialog<CRepOAMembership>},
    // Points Of Contact
    {ID_REPORTS_POINTS_OF_CONTACT_INDIVIDUAL_PERSONAL_DATA, kActiveData, nullptr, ReportDialog<CRepPOCPersonalData>},
    {ID_REPORTS_POINTS_OF_CONTACT_POC_LIST, kActiveData, nullptr, ReportDialog<CRepPOCList>},
    // Scout/Unit General
    {ID_REPORTS_SCOUT_UNIT_GENERAL_INDIVIDUAL_PERSONAL_DATA, kAnyData, nullptr, ReportDialog<CRepScoutPersonalData>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_SCOUT_LEADERSHIP_HISTORY, kAnyData, nullptr,
     ReportDialog<CRepScoutLeadershipHistory>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_SCOUT_LEADERSHIP_ROSTER, kAnyData, nullptr, ReportDialog<CRepScoutLeadershipRoster>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_SCOUT_TRAINING_LIST, kAnyData, nullptr, ReportDialog<CRepScoutTrainingList>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_USER_DEFINED_FIELDS_REMARKS, kAnyData, nullptr, ReportDialog<CRepScoutUserFields>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_BIRTHDAY_LIST, kAnyData, BirthdayListAllowed,
     DirectReport<ID_REPORTS_SCOUT_UNIT_GENERAL_BIRTHDAY_LIST, BuildBirthdayListReport>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_COUNCIL_RECHARTER_ANNUAL_RECHARTER, kActiveData,
     [] { return RechartingAllowed("Annual Recharter"); },
     ReportDialog<CRecharterDlg>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_COUNCIL_RECHARTER_ADDITIONAL_ENROLLMENT, kActiveData,
     [] { return RechartingAllowed("Additional Enrollment"); },
     ReportDialog<CAdditionalEnrollmentDlg>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_EMAIL_LIST, kAnyData, nullptr, ReportDialog<CRepEmailList>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_GENERAL_PURPOSE_WORKSHEET, kAnyData, nullptr, ReportDialog<CRepScoutWorksheet>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_GENERAL_PURPOSE_MATRIX, kAnyData, nullptr, ReportDialog<CRepGeneralPurposeMatrix>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_MEDICAL_SPECIAL_NEEDS, kAnyData, nullptr, ReportDialog<CRepMedicalSpecialNeeds>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_PHOTO_DIRECTORY, kAnyData, nullptr, PhotoDirectory},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_PHYSICAL_EXAM_STATUS, kAnyData, nullptr, ReportDialog<CRepPhysicalExamStatus>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_SERVICE_YEARS, kAnyData, nullptr, ReportDialog<CRepServiceYears>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_SWIMMING_LEVELS, kAnyData, nullptr, ReportDialog<CRepSwimmingLevels>},
    // Unit General Information: not saved or mailed while it shows the unit's picture.
    {ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_GENERAL_INFORMATION, kAnyData, nullptr,
     DirectReport<ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_GENERAL_INFORMATION, BuildUnitInfoReport, UnitInfoReportSavable>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_PATROL_AWARDS, kAnyData, nullptr, ReportDialog<CRepUnitPatrolAwards>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_PHONE_LIST, kAnyData, nullptr, ReportDialog<CRepUnitPhoneList>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_ROSTER, kAnyData, nullptr, ReportDialog<CRepUnitRoster>},
    {ID_REPORTS_SCOUT_UNIT_GENERAL_UNIT_VEHICLES, kAnyData, nullptr, ReportDialog<CRepUnitVehicles>},
    // Varsity
    {ID_REPORTS_VARSITY_INDIVIDUAL_HISTORY, kAnyData, nullptr, ReportDialog<CRepVarsityHistory>},
    {ID_REPORTS_VARSITY_AWARD_MATRIX, kAnyData, nullptr, ReportDialog<CRepVarsityMatrix>},
    // Venturing
    {ID_REPORTS_VENTURING_INDIVIDUAL_HISTORY, kAnyData, nullptr, ReportDialog<CRepVenturingHistory>},
    {ID_REPORTS_VENTURING_AWARD_MATRIX, kAnyData, nullptr, ReportDialog<CRepVenturingMatrix>},
    {ID_REPORTS_VENTURING_OUTDOOR_RANGER_DETAILS, kAnyData, nullptr, ReportDialog<CRepVenturingRanger>},
    {ID_REPORTS_VENTURING_QUEST_AWARD_DETAILS, kAnyData, nullptr, ReportDialog<CRepVenturingQuest>},
    {ID_REPORTS_VENTURING_GOLD_AWARD_DETAILS, kAnyData, nullptr, ReportDialog<CRepVenturingGold>},
    // Sea Scout
    {ID_REPORTS_SEA_SCOUT_INDIVIDUAL_HISTORY, kAnyData, nullptr, ReportDialog<CRepSeaScoutHistory>},
    {ID_REPORTS_SEA_SCOUT_AWARD_MATRIX, kAnyData, nullptr, ReportDialog<CRepSeaScoutMatrix>},
    // Custom
    {ID_REPORTS_CUSTOM_ADULTS, kAnyData, nullptr, ReportDialog<CRepCustomAdults>},
    {ID_REPORTS_CUSTOM_SCOUTS, kAnyData, nullptr, ReportDialog<CRepCustomScouts>},
    // Forms
    {ID_REPORTS_FORMS_ADULT_PERSONAL_DATA, kAnyData, nullptr,
     DirectReport<ID_REPORTS_FORMS_ADULT_PERSONAL_DATA, PrintAdultDataForm>},
    {ID_REPORTS_FORMS_INDIVIDUAL_HISTORY, kAnyData, nullptr,
     DirectReport<ID_REPORTS_FORMS_INDIVIDUAL_HISTORY, PrintHistoryDataForm>},
    {ID_REPORTS_FORMS_MBC_PERSONAL_DATA, kAnyData, nullptr,
     DirectReport<ID_REPORTS_FORMS_MBC_PERSONAL_DATA, PrintMBCDataForm>},
    {ID_REPORTS_FORMS_POC_PERSONAL_DATA, kAnyData, nullptr,
     DirectReport<ID_REPORTS_FORMS_POC_PERSONAL_DATA, PrintPOCDataForm>},
    {ID_REPORTS_FORMS_PERMISSION_FORMS, kAnyData, PermissionFormAccepted, ReportDialog<CRepPermissionForm>},
    {ID_REPORTS_FORMS_SCOUT_PERSONAL_DATA, kAnyData, nullptr,
     DirectReport<ID_REPORTS_FORMS_SCOUT_PERSONAL_DATA, PrintScoutDataForm>},
    // Other
    {ID_REPORTS_OTHER_ADULT_SYSTEM_DEFINITIONS, kAnyData, nullptr, ReportDialog<CRepAdultSystemDefinitions>},
    {ID_REPORTS_OTHER_MB_BOOK_WORKSHEET, kAnyData, nullptr,
     DirectReport<ID_REPORTS_OTHER_MB_BOOK_WORKSHEET, BuildBookInventoryReport>},
    {ID_REPORTS_OTHER_MEMBER_GROUP_LIST, kAnyData, nullptr, ReportDialog<CRepMemberGroupsList>},
    {ID_REPORTS_OTHER_MERIT_BADGE_ID_LIST, kAnyData, nullptr,
     DirectReport<ID_REPORTS_OTHER_MERIT_BADGE_ID_LIST, BuildBadgeIDListReport>},
    {ID_REPORTS_OTHER_POC_CATEGORY_LIST, kAnyData, nullptr,
     DirectReport<ID_REPORTS_OTHER_POC_CATEGORY_LIST, BuildPOCCategoriesReport>},
    {ID_REPORTS_OTHER_SCOUT_SYSTEM_DEFINITIONS, kAnyData, nullptr, ReportDialog<CRepScoutSystemDefinitions>},
};
// Stops the build when a row is added or lost without changing the number: with 111 rows the
// comparison is false and the file doesn't compile. It checks the count alone. A row that carries
// the wrong id, or the same id as another one, still passes, so a new row needs its id compared by
// hand.
static_assert(std::size(kReportCommands) == 110);

}  // namespace

// The only function here that other files can call; everything above is in the unnamed namespace
// and reaches the program through the table alone. The table has static lifetime, so its rows and
// the functions they point to stay valid for the whole run, however long after this call a command
// is chosen.
void RegisterReportCommands() { RegisterCommandTable(kReportCommands); }
