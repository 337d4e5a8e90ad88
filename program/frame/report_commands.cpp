// The commands of the Reports menu, one row each. Every report runs on any
// user's password and never on damaged data; those about activities,
// fundraisers, counselors, contacts and the council recharter need the active
// data. A report whose dialog or builder has not landed answers that it is
// not available yet after its guard and checks; a dialog runs without a
// parent.
#include <iterator>

#include "platform/afxwin.h"
#include "program/exchange/additional_enrollment_dlg.h"
#include "program/exchange/recharter_dlg.h"
#include "program/exchange/scoutnet_checks.h"
#include "program/frame/command_table.h"
#include "program/shared/feature_notes.h"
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

constexpr GUARD kActiveData = Guard(false, true, false);
constexpr GUARD kAnyData = Guard(true, true, false);

// The driver's licence numbers of the drivers go on the attachment.
bool TourPermitAllowed() {
  if (CheckReportProtectedFields(UnitInfo.ProtectLicense, "Drivers License", "Tour Permit Assistance")) return false;
  return ShowFeatureNote(NOTE_TOUR_PERMIT, true);
}

bool NoteScoutNetInterface() {
  ShowFeatureNote(NOTE_SCOUTNET_INTERFACE, false);
  return true;
}

// The council's files carry all four sensitive fields of every member.
bool RechartingAllowed(const char* reportName) {
  const bool restricted = UnitInfo.ProtectSSN || UnitInfo.ProtectBirthDate || UnitInfo.ProtectLicense ||
                          UnitInfo.ProtectSpecialNeeds;
  if (CheckReportProtectedFields(restricted ? 1 : 0,
                                 "Social Security Number\nDate of Birth\nDrivers License\nSpecial Needs Description",
                                 reportName))
    return false;
  return CheckScoutNetData() && NoteScoutNetInterface();
}

bool PermissionFormAccepted() { return ShowFeatureNote(NOTE_PERMISSION_FORM, true); }

// A report without a dialog is shown with its own command, so a change of its
// settings in the viewer runs the whole row again, guard included.
// A report with a dialog: the dialog builds and shows the report itself and
// stays open for another.
template <class Dialog>
void ReportDialog() {
  Dialog dialog(nullptr);
  dialog.DoModal();
}

// allowSave: whether the viewer may save or mail it (always when not given).
template <UINT id, bool (*build)(), bool (*allowSave)() = nullptr>
void DirectReport() {
  if (build())
    ShowReport(static_cast<int>(id), allowSave == nullptr || allowSave());
  else
    ReportNotShown();
}

// The menu item chooses the kind of member: 0 scouts, 1 adults.
template <class Dialog, int kind>
void MemberSheets() {
  Dialog dialog(nullptr, kind);
  dialog.DoModal();
}

void ReturnAddressLabels() {
  CRepCustomAddressLabels dialog(nullptr, CRepCustomAddressLabels::RETURN_ADDRESS_LABELS);
  dialog.DoModal();
}

// Photo directories are laid out without extra line spacing while the dialog
// is open (unless changed in the viewer); the user's own level comes back after.
void PhotoDirectory() {
  const int32_t paperSaver = Preferences.PageSettings.PaperSaver;
  Preferences.PageSettings.PaperSaver = 0;
  RunPhotoDirectory();
  Preferences.PageSettings.PaperSaver = paperSaver;
}

const MENU_COMMAND kReportCommands[] = {
    // Activities
    {32961, kActiveData, nullptr, ReportDialog<CRepIndividualActivity>},  // Individual Activity
    {32809, kActiveData, nullptr, ReportDialog<CRepActivitiesByType>},  // Activities By Type
    {32810, kActiveData, nullptr, ReportDialog<CRepActivityList>},  // Activity List
    {32959, kActiveData, nullptr, ReportDialog<CRepActivityAttendanceMatrix>},  // Attendance Matrix
    {33015, kActiveData, nullptr, ReportDialog<CRepBackpackingSummary>},  // Backpacking Summary
    {32811, kActiveData, nullptr, ReportDialog<CRepIndividualParticipation>},  // Individual Participation
    {32812, kActiveData, nullptr, ReportDialog<CRepParticipationSummary>},  // Participation Summary
    {32814, kActiveData, TourPermitAllowed, ReportDialog<CRepActivityTourPermit>},  // Tour Permit Assistance
    {32815, kActiveData, nullptr, ReportDialog<CRepActivityTotals>},  // Unit Activity Totals
    {32816, kActiveData, nullptr, ReportDialog<CRepUnitCalendar>},  // Unit Calendar
    // Adult Members
    {32820, kAnyData, nullptr, ReportDialog<CRepAdultPersonalData>},  // Individual Personal Data
    {32819, kAnyData, nullptr, ReportDialog<CRepGeneralPurposeWorksheet>},  // General Purpose Worksheet
    {32818, kAnyData, nullptr, ReportDialog<CRepAdultAwardsTraining>},  // Have/Need Awards/Training
    {32817, kAnyData, nullptr, ReportDialog<CRepAdultPhoneList>},  // Leader Phone List
    {32989, kAnyData, nullptr, ReportDialog<CRepAdultTrainingList>},  // Training List
    {32990, kAnyData, nullptr, ReportDialog<CRepAdultTrainingMatrix>},  // Training Matrix
    {33019, kAnyData, nullptr, ReportDialog<CRepTrainingStatusDetails>},  // Training Status Details
    {32821, kAnyData, nullptr, ReportDialog<CRepAdultUserFields>},  // User Defined Fields/Remarks
    // Awards/Advancement
    {32822, kAnyData, nullptr, ReportDialog<CRepAdvancementStatus>},    // Advancement Status
    {32823, kAnyData, nullptr, ReportDialog<CRepBoardOfReview>},  // Board Of Review
    {32824, kAnyData, NoteScoutNetInterface, ReportDialog<CRepCourtOfHonor>},  // Court Of Honor/4403
    {32825, kAnyData, nullptr, ReportDialog<CRepIndividualHistory>},   // Individual History
    {32827, kAnyData, nullptr, ReportDialog<CRepIndividualProgress>},  // Individual Progress
    {32828, kAnyData, nullptr, ReportDialog<CRepMeritBadgesEarned>},  // Merit Badges Earned
    {32829, kAnyData, nullptr, ReportDialog<CRepMeritBadgeMatrix>},   // Merit Badge Matrix
    {32830, kAnyData, nullptr, ReportDialog<CRepPartialBadgeList>},  // Partial Merit Badges List
    {32952, kAnyData, nullptr, ReportDialog<CRepPartialBadgeMatrix>},  // Partial MB Progress Matrix
    {32993, kAnyData, nullptr, ReportDialog<CRepRankBadgeMatrix>},   // Rank Badge Matrix
    {32998, kAnyData, nullptr, ReportDialog<CRepRankBadgeSummary>},  // Rank Badge Summary
    {32831, kAnyData, nullptr, ReportDialog<CRepScoutAwardsTraining>},  // Scouts Having/Needing
    {32832, kAnyData, nullptr, ReportDialog<CRepScoutsNotAdvancing>},  // Scouts Not Advancing
    {32922, kAnyData, nullptr, ReportDialog<CRepTargetEagle>},        // Target Eagle
    {32833, kAnyData, nullptr, ReportDialog<CRepTargetFirstClass>},   // Target First Class
    {33017, kAnyData, nullptr, ReportDialog<CRepBlueCards>},  // 'Blue' Cards
    {32924, kAnyData, nullptr, ReportDialog<CRepEagleApplication>},   // Eagle Application Assistance
    {32925, kAnyData, nullptr, ReportDialog<CRepPalmApplication>},    // Palm Application Assistance
    {33016, kAnyData, nullptr, ReportDialog<CRepWorldConservation>},  // World Conservation Application
    {32995, kAnyData, nullptr, ReportDialog<CRepEagleHonorRoll>},     // Eagle Honor Roll
    // Duty To God
    {32972, kAnyData, nullptr, ReportDialog<CRepDutyToGodCertificate>},  // Certificate
    {32971, kAnyData, nullptr, ReportDialog<CRepDutyToGodMatrix>},       // Progress Matrix
    // Fundraiser
    {32982, kActiveData, nullptr, ReportDialog<CRepFundraiserSales>},  // Individual Sales
    {32954, kActiveData, nullptr, ReportDialog<CRepFundraiserPayments>},  // Payment Summary
    {33020, kActiveData, nullptr, ReportDialog<CRepFundraiserMatrix>},  // Sales Matrix
    // Labels/Envelopes
    {32871, kAnyData, nullptr, ReportDialog<CRepAdultLabels>},          // Adults (started unfiltered)
    {32988, kAnyData, nullptr, ReportDialog<CRepCustomFieldLabels>},    // Custom Fields
    {32835, kAnyData, nullptr, ReportDialog<CRepCustomAddressLabels>},  // Custom Labels (mode 0)
    {32836, kActiveData, nullptr, ReportDialog<CRepMBCLabels>},         // Merit Badge Counselors
    {32837, kActiveData, nullptr, ReportDialog<CRepPOCLabels>},         // Points Of Contact
    {32838, kAnyData, nullptr, ReturnAddressLabels},                    // Return Address (mode 1)
    {32839, kAnyData, nullptr, ReportDialog<CRepScoutLabels>},          // Scouts
    // Merit Badge Counselors
    {32911, kActiveData, nullptr, ReportDialog<CRepMBCPersonalData>},            // Individual Personal Data
    {32840, kActiveData, nullptr, ReportDialog<CRepCounselorsCrossReference>},   // Cross Reference
    {32841, kActiveData, nullptr, ReportDialog<CRepCounselorsDetailedListing>},  // Detailed Listing
    {32842, kActiveData, nullptr, ReportDialog<CRepCounselorsGroupedByBadge>},   // Grouped By Badge
    {32843, kActiveData, nullptr, DirectReport<32843, BuildNoCounselorReport>},  // Merit Badges With No Counselor
    {32844, kActiveData, nullptr, ReportDialog<CRepCounselorForBadge>},          // Specific Merit Badge
    {32996, kActiveData, nullptr, ReportDialog<CRepCounselorTrainingStatus>},    // Training Status
    // Mic-O-Say
    {33005, kAnyData, nullptr, MemberSheets<CRepMicOSayMember, 1>},  // Adult Individual Member (kind 1)
    {33006, kAnyData, nullptr, MemberSheets<CRepMicOSayMember, 0>},  // Scout Individual Member (kind 0)
    {33007, kAnyData, nullptr, ReportDialog<CRepMicOSayMembership>},  // Mic-O-Say Membership
    // Order of the Arrow
    {32847, kAnyData, nullptr, MemberSheets<CRepOAMember, 1>},  // Adult Individual Member (kind 1)
    {32848, kAnyData, nullptr, MemberSheets<CRepOAMember, 0>},  // Scout Individual Member (kind 0)
    {32845, kAnyData, nullptr, ReportDialog<CRepOAEligibility>},  // O/A Eligibility
    {32846, kAnyData, nullptr, ReportDialog<CRepOAMembership>},   // O/A Membership
    // Points Of Contact
    {32849, kActiveData, nullptr, ReportDialog<CRepPOCPersonalData>},  // Individual Personal Data
    {32850, kActiveData, nullptr, ReportDialog<CRepPOCList>},          // POC List
    // Scout/Unit General
    {32853, kAnyData, nullptr, ReportDialog<CRepScoutPersonalData>},  // Individual Personal Data
    {32956, kAnyData, nullptr, ReportDialog<CRepScoutLeadershipHistory>},  // Scout Leadership History
    {32929, kAnyData, nullptr, ReportDialog<CRepScoutLeadershipRoster>},   // Scout Leadership Roster
    {32991, kAnyData, nullptr, ReportDialog<CRepScoutTrainingList>},  // Scout Training List
    {32854, kAnyData, nullptr, ReportDialog<CRepScoutUserFields>},  // User Defined Fields/Remarks
    {32851, kAnyData, BirthdayListAllowed, DirectReport<32851, BuildBirthdayListReport>},  // Birthday List
    {32860, kActiveData, [] { return RechartingAllowed("Annual Recharter"); }, ReportDialog<CRecharterDlg>},
    {32861, kActiveData, [] { return RechartingAllowed("Additional Enrollment"); },
     ReportDialog<CAdditionalEnrollmentDlg>},
    {32912, kAnyData, nullptr, ReportDialog<CRepEmailList>},  // Email List
    {32852, kAnyData, nullptr, ReportDialog<CRepScoutWorksheet>},  // General Purpose Worksheet
    {32923, kAnyData, nullptr, ReportDialog<CRepGeneralPurposeMatrix>},  // General Purpose Matrix
    {32855, kAnyData, nullptr, ReportDialog<CRepMedicalSpecialNeeds>},  // Medical/Special Needs
    {32941, kAnyData, nullptr, PhotoDirectory},  // Photo Directory
    {32921, kAnyData, nullptr, ReportDialog<CRepPhysicalExamStatus>},  // Physical Exam Status
    {32930, kAnyData, nullptr, ReportDialog<CRepServiceYears>},  // Service Years
    {33018, kAnyData, nullptr, ReportDialog<CRepSwimmingLevels>},  // Swimming Levels
    // Unit General Information: not saved or mailed while it shows the unit's picture.
    {32856, kAnyData, nullptr, DirectReport<32856, BuildUnitInfoReport, UnitInfoReportSavable>},
    {32913, kAnyData, nullptr, ReportDialog<CRepUnitPatrolAwards>},  // Unit/Patrol Awards
    {32857, kAnyData, nullptr, ReportDialog<CRepUnitPhoneList>},  // Unit Phone List
    {32858, kAnyData, nullptr, ReportDialog<CRepUnitRoster>},  // Unit Roster
    {32859, kAnyData, nullptr, ReportDialog<CRepUnitVehicles>},  // Unit Vehicles
    // Varsity
    {33008, kAnyData, nullptr, ReportDialog<CRepVarsityHistory>},  // Individual History
    {33013, kAnyData, nullptr, ReportDialog<CRepVarsityMatrix>},  // Award Matrix
    // Venturing
    {33010, kAnyData, nullptr, ReportDialog<CRepVenturingHistory>},  // Individual History
    {33011, kAnyData, nullptr, ReportDialog<CRepVenturingMatrix>},  // Award Matrix
    {33012, kAnyData, nullptr, ReportDialog<CRepVenturingRanger>},  // Outdoor/Ranger Details
    {33021, kAnyData, nullptr, ReportDialog<CRepVenturingQuest>},  // Quest Award Details
    {33022, kAnyData, nullptr, ReportDialog<CRepVenturingGold>},  // Gold Award Details
    // Sea Scout
    {33009, kAnyData, nullptr, ReportDialog<CRepSeaScoutHistory>},  // Individual History
    {33014, kAnyData, nullptr, ReportDialog<CRepSeaScoutMatrix>},  // Award Matrix
    // Custom
    {32926, kAnyData, nullptr, ReportDialog<CRepCustomAdults>},  // Adults
    {32927, kAnyData, nullptr, ReportDialog<CRepCustomScouts>},  // Scouts
    // Forms
    {32865, kAnyData, nullptr, DirectReport<32865, PrintAdultDataForm>},    // Adult Personal Data
    {32866, kAnyData, nullptr, DirectReport<32866, PrintHistoryDataForm>},  // Individual History
    {32867, kAnyData, nullptr, DirectReport<32867, PrintMBCDataForm>},      // MBC Personal Data
    {32868, kAnyData, nullptr, DirectReport<32868, PrintPOCDataForm>},      // POC Personal Data
    {32869, kAnyData, PermissionFormAccepted, ReportDialog<CRepPermissionForm>},  // Permission Forms (no activity)
    {32870, kAnyData, nullptr, DirectReport<32870, PrintScoutDataForm>},  // Scout Personal Data
    // Other
    {32957, kAnyData, nullptr, ReportDialog<CRepAdultSystemDefinitions>},  // Adult System Definitions
    {32876, kAnyData, nullptr, DirectReport<32876, BuildBookInventoryReport>},  // MB Book Worksheet
    {33024, kAnyData, nullptr, ReportDialog<CRepMemberGroupsList>},  // Member Group List
    {32875, kAnyData, nullptr, DirectReport<32875, BuildBadgeIDListReport>},  // Merit Badge ID List
    {32877, kAnyData, nullptr, DirectReport<32877, BuildPOCCategoriesReport>},  // POC Category List
    {32958, kAnyData, nullptr, ReportDialog<CRepScoutSystemDefinitions>},  // Scout System Definitions
};
static_assert(std::size(kReportCommands) == 110);

const bool registered = RegisterCommandTable(kReportCommands);

}  // namespace
