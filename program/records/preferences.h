// The preferences record ("Preferences.zel" in the program folder): every
// setting of the main program that is not unit data. One record per
// installation, belonging to no data set. Lengths of paper are in hundredths
// of an inch, colours 0x00BBGGRR, font sizes in tenths of a point.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/afx.h"
#include "program/records/record_file.h"

// Margins, pitches and counts of a sheet of labels.
struct LABEL_SETTINGS {
  int32_t LeftMargin;
  int32_t RightMargin;
  int32_t TopMargin;
  int32_t BottomMargin;
  int32_t HorizontalPitch;
  int32_t VerticalPitch;
  int32_t Across;
  int32_t Down;
};
static_assert(sizeof(LABEL_SETTINGS) == 32);

constexpr int REPORT_FONT_SLOTS = 10;
// Font slots: 0 data, 1 data label, 2 column header, 3 subtitle, 4 title,
// 5 mail label, 8 and 9 award cards; 6 and 7 stay empty.
enum ReportFontSlot { FONT_DATA, FONT_DATA_LABEL, FONT_COLUMN_HEADER, FONT_SUBTITLE, FONT_TITLE, FONT_MAIL_LABEL,
                      FONT_AWARD_CARD = 8, FONT_AWARD_CARD_2 = 9 };

// The page, label, envelope and font block. It moves as a whole: reports
// copy it into their state and the viewer hands its changes back.
struct PAGE_SETTINGS {
  int32_t ViewerPlacement[11];  // report display window, in the layout of a Windows window placement
  int32_t Zoom;
  int32_t LeftMargin;  // general reports
  int32_t RightMargin;
  int32_t TopMargin;
  int32_t BottomMargin;
  int32_t FontSetting;  // carried into the report state with the fonts
  int32_t Duplex;
  int32_t NonDuplex;
  LABEL_SETTINGS MailingLabels;
  LABEL_SETTINGS AwardLabels;
  int32_t EnvelopeWidth;
  int32_t EnvelopeHeight;
  int32_t PaperSaver;  // -3 none, -2 low, -1 medium, 0 high
  LOGFONT Font[REPORT_FONT_SLOTS];
  int32_t FontColor[REPORT_FONT_SLOTS];
  int32_t FontSize[REPORT_FONT_SLOTS];
};
static_assert(sizeof(PAGE_SETTINGS) == 832);
static_assert(offsetof(PAGE_SETTINGS, Zoom) == 44 && offsetof(PAGE_SETTINGS, LeftMargin) == 48 &&
              offsetof(PAGE_SETTINGS, FontSetting) == 64 && offsetof(PAGE_SETTINGS, Duplex) == 68 &&
              offsetof(PAGE_SETTINGS, MailingLabels) == 76 && offsetof(PAGE_SETTINGS, AwardLabels) == 108 &&
              offsetof(PAGE_SETTINGS, EnvelopeWidth) == 140 && offsetof(PAGE_SETTINGS, PaperSaver) == 148 &&
              offsetof(PAGE_SETTINGS, Font) == 152 && offsetof(PAGE_SETTINGS, FontColor) == 752 &&
              offsetof(PAGE_SETTINGS, FontSize) == 792);

// The last choices of each report dialog. A check box is a flag; a field
// named ...Choice holds the index of the chosen radio button (0 the first);
// a Setting is a value of the dialog that no control of its own shows.
struct BACKPACKING_SUMMARY_OPTIONS {
  int32_t Setting;
  int32_t IncludeAdults;
  int32_t IncludeZeroAttendance;
  int32_t DoubleSpace;
};
static_assert(sizeof(BACKPACKING_SUMMARY_OPTIONS) == 16);

struct ACTIVITIES_BY_TYPE_OPTIONS {
  int32_t ScoutMatrix;
  int32_t GroupScoutsByPatrol;
  int32_t AdultMatrix;
  int32_t MemberGrandTotal;
  int32_t IncludeZeroAttendance;
  int32_t DoubleSpace;
  int32_t AttendanceMarkerChoice;
  int32_t DateChoice;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(ACTIVITIES_BY_TYPE_OPTIONS) == 36);

struct ACTIVITY_LIST_OPTIONS {
  int32_t Setting;
  int32_t IncludeDescription;
  int32_t DoubleSpace;
};
static_assert(sizeof(ACTIVITY_LIST_OPTIONS) == 12);

struct INDIVIDUAL_PARTICIPATION_OPTIONS {
  int32_t IncludeTotals;
  int32_t IncludePriorTotals;
  int32_t IncludeRatios;
  int32_t IncludePercentages;
  int32_t DoubleSpace;
};
static_assert(sizeof(INDIVIDUAL_PARTICIPATION_OPTIONS) == 20);

struct PARTICIPATION_SUMMARY_OPTIONS {
  int32_t GroupByPatrol;
  int32_t PatrolPerPage;
  int32_t IncludeZeroAttendance;
  int32_t Setting;
  int32_t IncludeSummary;
  int32_t UnitTotalsChoice;
  int32_t DoubleSpace;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(PARTICIPATION_SUMMARY_OPTIONS) == 32);

struct INDIVIDUAL_ACTIVITY_OPTIONS {
  int32_t Setting;
  int32_t IncludeAdultAttendance;
};
static_assert(sizeof(INDIVIDUAL_ACTIVITY_OPTIONS) == 8);

struct ACTIVITY_TOTALS_OPTIONS {
  int32_t GroupByPatrol;
  int32_t PatrolPerPage;
  int32_t IncludeZeroAttendance;
  int32_t DoubleSpace;
  int32_t AlwaysPortrait;
  int32_t Setting;
};
static_assert(sizeof(ACTIVITY_TOTALS_OPTIONS) == 24);

struct UNIT_CALENDAR_OPTIONS {
  int32_t ListChoice;
  int32_t IncludeDetails;
  int32_t IncludeDescription;
  int32_t DoubleSpace;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(UNIT_CALENDAR_OPTIONS) == 20);

struct ATTENDANCE_MATRIX_OPTIONS {
  int32_t DateChoice;
  int32_t IncludeActivityType;
  int32_t CalendarOnly;
  int32_t Setting1;
  int32_t IncludeScouts;
  int32_t GroupByPatrol;
  int32_t IncludeAdults;
  int32_t IncludePhone;
  int32_t Setting2;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(ATTENDANCE_MATRIX_OPTIONS) == 40);

struct ADULT_PHONE_LIST_OPTIONS {
  int32_t Setting;
  int32_t IncludeEmail;
  int32_t DoubleSpace;
};
static_assert(sizeof(ADULT_PHONE_LIST_OPTIONS) == 12);

struct DOUBLE_SPACE_OPTION {
  int32_t DoubleSpace;
};
static_assert(sizeof(DOUBLE_SPACE_OPTION) == 4);

struct SETTING_OPTION {
  int32_t Setting;
};
static_assert(sizeof(SETTING_OPTION) == 4);

struct ADULT_TRAINING_MATRIX_OPTIONS {
  int32_t CourseChoice;
  int32_t IncludeHomePhone;
  int32_t IncludeEmail;
  int32_t AlwaysPortrait;
  int32_t Course[300];
};
static_assert(sizeof(ADULT_TRAINING_MATRIX_OPTIONS) == 1216);

struct ADULT_WORKSHEET_OPTIONS {
  int32_t IncludeHomePhone;
  int32_t IncludeCellPhone;
  int32_t IncludeEmail;
  int32_t DoubleSpace;
  int32_t AlwaysPortrait;
  int32_t ColumnsChoice;
};
static_assert(sizeof(ADULT_WORKSHEET_OPTIONS) == 24);

struct USER_FIELDS_OPTIONS {
  int32_t TextField[4];
  int32_t CheckBox[4];
  int32_t Remarks;
  int32_t IncludeEmail;
  int32_t Setting;
};
static_assert(sizeof(USER_FIELDS_OPTIONS) == 44);

struct MERIT_BADGES_EARNED_OPTIONS {
  int32_t OrderChoice;
  int32_t Setting;
  int32_t ScoutPerPage;
};
static_assert(sizeof(MERIT_BADGES_EARNED_OPTIONS) == 12);

struct MERIT_BADGE_MATRIX_OPTIONS {
  int32_t OrderChoice;
  int32_t GroupPerPage;
  int32_t Setting;
  int32_t ShortNames;
  int32_t AlwaysPortrait;
  int32_t Badge[200];
};
static_assert(sizeof(MERIT_BADGE_MATRIX_OPTIONS) == 820);

struct BLUE_CARD_OPTIONS {
  int32_t LeftMargin;
  int32_t TopMargin;
  int32_t CardWidth;
  int32_t Gutter;
  int32_t FontSize;
  int32_t SizeChoice;
  int32_t VerticalSpacing;
};
static_assert(sizeof(BLUE_CARD_OPTIONS) == 28);

struct COURT_OF_HONOR_OPTIONS {
  int32_t IncludeOARecognition;
  int32_t IncludeSpecialAwards;
  int32_t IncludeTraining;
  int32_t IncludeServiceStars;
  int32_t ExportFile;
  int32_t RecipientChoice;
  int32_t IncludeItemNumbers;
  int32_t ThreeCopies;
  int32_t DoubleSpace;
  int32_t CardLabels;
  int32_t ScoutNETChoice;
  int32_t IncludeScouts;
  int32_t IncludeAdults;
  int32_t IncludeRankBadges;
  int32_t IncludeMeritBadges;
  int32_t CounselorWorksheet;
  int32_t PeriodChoice;
  int32_t Reserved[20];
  int32_t Setting;
};
static_assert(sizeof(COURT_OF_HONOR_OPTIONS) == 152);

struct AWARD_CARD_OPTIONS {
  int32_t LeftMargin;
  int32_t TopMargin;
  int32_t Gutter;
  int32_t VerticalSpacing;
  int32_t DoubleSpaceSignature;
};
static_assert(sizeof(AWARD_CARD_OPTIONS) == 20);

struct AWARD_CARD_TYPES {
  int32_t Type[40];
};
static_assert(sizeof(AWARD_CARD_TYPES) == 160);

struct EAGLE_HONOR_ROLL_OPTIONS {
  int32_t OrderChoice;
  int32_t Setting;
};
static_assert(sizeof(EAGLE_HONOR_ROLL_OPTIONS) == 8);

struct INDIVIDUAL_HISTORY_OPTIONS {
  int32_t Rank[7];
  int32_t PalmInProgress;
  int32_t AllPalms;
  int32_t OmitCompletedDetails;
  int32_t EarnedPalmList;
  int32_t EarnedBadgeList;
  int32_t PartialBadges;
  int32_t ProgressDates;
  int32_t PartialRemarks;
  int32_t RequirementsRemaining;
  int32_t CampHikeService;
  int32_t OAInformation;
  int32_t SpecialAwards;
  int32_t Training;
  int32_t LeadershipHistory;
  int32_t PriorService;
  int32_t AdvancementRemarks;
  int32_t SignatureBlock;
  int32_t Setting;
};
static_assert(sizeof(INDIVIDUAL_HISTORY_OPTIONS) == 100);

struct SCOUTS_NOT_ADVANCING_OPTIONS {
  int32_t Setting;
  int32_t DoubleSpace;
};
static_assert(sizeof(SCOUTS_NOT_ADVANCING_OPTIONS) == 8);

struct PARTIAL_BADGE_LIST_OPTIONS {
  int32_t OrderChoice;
  int32_t ProgressDates;
  int32_t PartialRemarks;
  int32_t RequirementsRemaining;
  int32_t Setting;
  int32_t GroupPerPage;
};
static_assert(sizeof(PARTIAL_BADGE_LIST_OPTIONS) == 24);

struct PARTIAL_BADGE_MATRIX_OPTIONS {
  int32_t IncludePhone;
  int32_t IncludeEmail;
  int32_t Setting;
};
static_assert(sizeof(PARTIAL_BADGE_MATRIX_OPTIONS) == 12);

struct INDIVIDUAL_PROGRESS_OPTIONS {
  int32_t AdvancementSummary;
  int32_t IncludeRemarks;
  int32_t PartialBadges;
  int32_t ProgressDates;
  int32_t PartialRemarks;
  int32_t RequirementsRemaining;
  int32_t Setting;
};
static_assert(sizeof(INDIVIDUAL_PROGRESS_OPTIONS) == 28);

struct RANK_BADGE_MATRIX_OPTIONS {
  int32_t OrderChoice;
  int32_t GroupPerPage;
  int32_t Setting;
};
static_assert(sizeof(RANK_BADGE_MATRIX_OPTIONS) == 12);

struct ADVANCEMENT_STATUS_OPTIONS {
  int32_t OrderChoice;
  int32_t Setting;
  int32_t DoubleSpace;
  int32_t DateChoice;
};
static_assert(sizeof(ADVANCEMENT_STATUS_OPTIONS) == 16);

struct TARGET_EAGLE_OPTIONS {
  int32_t BelowFirstClass;
  int32_t IncludeLegend;
  int32_t Setting;
};
static_assert(sizeof(TARGET_EAGLE_OPTIONS) == 12);

struct TARGET_FIRST_CLASS_OPTIONS {
  int32_t OrderChoice;
  int32_t RequirementDescriptions;
  int32_t Setting;
  int32_t SortByScoutsNeeding;
  int32_t GroupPerPage;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(TARGET_FIRST_CLASS_OPTIONS) == 24);

struct CUSTOM_SCOUT_REPORT_OPTIONS {
  int32_t Option[4];
};
static_assert(sizeof(CUSTOM_SCOUT_REPORT_OPTIONS) == 16);

struct FUND_PAYMENT_SUMMARY_OPTIONS {
  int32_t IncludeScouts;
  int32_t Setting;
  int32_t IncludeAdults;
  int32_t IncludePhone;
  int32_t IncludeEmail;
  int32_t PaymentDates;
};
static_assert(sizeof(FUND_PAYMENT_SUMMARY_OPTIONS) == 24);

struct FUND_SALES_MATRIX_OPTIONS {
  int32_t IncludeScouts;
  int32_t GroupByPatrol;
  int32_t IncludeAdults;
  int32_t UnitTotals;
  int32_t Setting;
  int32_t OrderChoice;
};
static_assert(sizeof(FUND_SALES_MATRIX_OPTIONS) == 24);

struct ADULT_LABEL_OPTIONS {
  int32_t FormChoice;
  int32_t AddressChoice;
  int32_t Setting;
};
static_assert(sizeof(ADULT_LABEL_OPTIONS) == 12);

struct LABEL_FORM_OPTIONS {
  int32_t FormChoice;
  int32_t Setting;
};
static_assert(sizeof(LABEL_FORM_OPTIONS) == 8);

struct SCOUT_LABEL_OPTIONS {
  int32_t NameChoice;
  int32_t AddressChoice;
  int32_t FormChoice;
  int32_t SortByPatrol;
  int32_t OnePerHousehold;
  int32_t AlternateRelatives;
  int32_t IncludeAdults;
};
static_assert(sizeof(SCOUT_LABEL_OPTIONS) == 28);

struct COUNSELOR_FOR_BADGE_OPTIONS {
  int32_t Setting;
  int32_t IncludeEmail;
  int32_t AllPhones;
  int32_t DoubleSpace;
};
static_assert(sizeof(COUNSELOR_FOR_BADGE_OPTIONS) == 16);

struct COUNSELOR_LIST_OPTIONS {
  int32_t IncludeAddress;
  int32_t IncludeEmail;
  int32_t Setting;
  int32_t DoubleSpace;
};
static_assert(sizeof(COUNSELOR_LIST_OPTIONS) == 16);

struct COUNSELORS_DETAILED_OPTIONS {
  int32_t Setting;
  int32_t IncludeRemarks;
  int32_t DoubleSpace;
};
static_assert(sizeof(COUNSELORS_DETAILED_OPTIONS) == 12);

struct COUNSELOR_TRAINING_OPTIONS {
  int32_t FullyTrained;
  int32_t IncludeEmail;
  int32_t YPTRetraining;
  int32_t Setting;
};
static_assert(sizeof(COUNSELOR_TRAINING_OPTIONS) == 16);

struct MOS_MEMBERSHIP_OPTIONS {
  int32_t IncludeScouts;
  int32_t ScoutBirthDate;
  int32_t IncludeAdults;
  int32_t AdultBirthDate;
  int32_t Setting;
  int32_t IncludeEmail;
  int32_t AllPhones;
  int32_t DoubleSpace;
  int32_t OrderChoice;
};
static_assert(sizeof(MOS_MEMBERSHIP_OPTIONS) == 36);

struct OA_MEMBERSHIP_OPTIONS {
  int32_t IncludeScouts;
  int32_t ScoutBirthDate;
  int32_t IncludeAdults;
  int32_t AdultBirthDate;
  int32_t NewlyElected;
  int32_t Setting;
  int32_t IncludeEmail;
  int32_t AllPhones;
  int32_t DoubleSpace;
};
static_assert(sizeof(OA_MEMBERSHIP_OPTIONS) == 36);

struct OA_ELIGIBILITY_OPTIONS {
  int32_t IncludeScouts;
  int32_t IncludeAdultLeaders;
  int32_t EligibleOnly;
  int32_t Requirements;
  int32_t DoubleSpace;
  int32_t CountCabinCamping;
  int32_t BackpackingShortTerm;
  int32_t Setting;
};
static_assert(sizeof(OA_ELIGIBILITY_OPTIONS) == 32);

struct POC_LIST_OPTIONS {
  int32_t GroupByCategory;
  int32_t Setting;
  int32_t CategoryPerPage;
  int32_t IncludeRemarks;
};
static_assert(sizeof(POC_LIST_OPTIONS) == 16);

struct PERMISSION_FORM_OPTIONS {
  int32_t LanguageChoice;
  int32_t Setting;
  int32_t MedicalInfo;
  int32_t GroupByPatrol;
};
static_assert(sizeof(PERMISSION_FORM_OPTIONS) == 16);

struct EMAIL_LIST_OPTIONS {
  int32_t Scouts;
  int32_t Parents;
  int32_t AlternateRelative;
  int32_t Adults;
  int32_t NoEmailHouseholds;
  int32_t Setting;
};
static_assert(sizeof(EMAIL_LIST_OPTIONS) == 24);

struct LEADERSHIP_HISTORY_OPTIONS {
  int32_t CurrentPositions;
  int32_t LeadershipDates;
  int32_t Setting;
};
static_assert(sizeof(LEADERSHIP_HISTORY_OPTIONS) == 12);

struct LEADERSHIP_ROSTER_OPTIONS {
  int32_t IncludeEmail;
  int32_t VacantPositions;
  int32_t DoubleSpace;
  int32_t Setting;
};
static_assert(sizeof(LEADERSHIP_ROSTER_OPTIONS) == 16);

struct GENERAL_MATRIX_OPTIONS {
  int32_t IncludeScouts;
  int32_t Setting;
  int32_t IncludeAdults;
  int32_t IncludePhone;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(GENERAL_MATRIX_OPTIONS) == 20);

struct MEDICAL_OPTIONS {
  int32_t IncludeScouts;
  int32_t IncludeAdults;
  int32_t MedicalInformation;
  int32_t Medications;
  int32_t Setting;
  int32_t OtherMedical;
  int32_t SpecialNeeds;
  int32_t DoubleSpace;
};
static_assert(sizeof(MEDICAL_OPTIONS) == 32);

struct UNIT_PHONE_LIST_OPTIONS {
  int32_t ParentPhones;
  int32_t ParentEmail;
  int32_t AlternateRelative;
  int32_t IncludeAdults;
  int32_t PhoneChoice;
  int32_t Setting;
  int32_t DoubleSpace;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(UNIT_PHONE_LIST_OPTIONS) == 32);

struct PHOTO_DIRECTORY_OPTIONS {
  int32_t IncludeScouts;
  int32_t IncludeAdultLeaders;
  int32_t GroupPerPage;
  int32_t HomePhone;
  int32_t PrimaryPosition;
  int32_t Setting;
  int32_t NoPhotoMembers;
  int32_t GroupByPatrol;
  int32_t PicturesChoice;
};
static_assert(sizeof(PHOTO_DIRECTORY_OPTIONS) == 36);

struct PHYSICAL_EXAM_OPTIONS {
  int32_t IncludeScouts;
  int32_t IncludeAdults;
  int32_t Setting;
};
static_assert(sizeof(PHYSICAL_EXAM_OPTIONS) == 12);

struct UNIT_ROSTER_OPTIONS {
  int32_t OrderChoice;
  int32_t AddressChoice;
  int32_t AddressAndParents;
  int32_t AlternateRelative;
  int32_t BirthDate;
  int32_t IncludeEmail;
  int32_t AllPhones;
  int32_t SchoolGrade;
  int32_t IncludeAdults;
  int32_t GroupPerPage;
  int32_t PatrolLeadershipFirst;
  int32_t Setting;
  int32_t DoubleSpace;
  int32_t PatrolAdvisors;
  int32_t AlwaysPortrait;
};
static_assert(sizeof(UNIT_ROSTER_OPTIONS) == 60);

struct SERVICE_YEARS_OPTIONS {
  int32_t Setting;
  int32_t IncludeAdultLeaders;
  int32_t DoubleSpace;
};
static_assert(sizeof(SERVICE_YEARS_OPTIONS) == 12);

struct SWIMMING_LEVELS_OPTIONS {
  int32_t OrderChoice;
  int32_t BuddyChoice;
  int32_t GroupPerPage;
  int32_t DoubleSpace;
  int32_t Setting;
};
static_assert(sizeof(SWIMMING_LEVELS_OPTIONS) == 20);

struct UNIT_AWARDS_OPTIONS {
  int32_t Setting;
  int32_t PatrolAwards;
  int32_t GroupPerPage;
};
static_assert(sizeof(UNIT_AWARDS_OPTIONS) == 12);

struct TRAINING_STATUS_OPTIONS {
  int32_t Setting;
  int32_t IncludePercentages;
  int32_t IncludeLegend;
  int32_t DoubleSpace;
};
static_assert(sizeof(TRAINING_STATUS_OPTIONS) == 16);

struct UNIT_VEHICLES_OPTIONS {
  int32_t Setting;
  int32_t AlternateRelative;
  int32_t NoVehicleHouseholds;
  int32_t DuplicateSiblingVehicles;
  int32_t AdultsWithVehicles;
  int32_t CellPhone;
  int32_t DoubleSpace;
};
static_assert(sizeof(UNIT_VEHICLES_OPTIONS) == 28);

struct SCOUT_WORKSHEET_OPTIONS {
  int32_t IncludeAdults;
  int32_t IncludeHomePhone;
  int32_t IncludeCellPhone;
  int32_t IncludeEmail;
  int32_t GroupPerPage;
  int32_t DoubleSpace;
  int32_t OrderChoice;
  int32_t AlwaysPortrait;
  int32_t ColumnsChoice;
};
static_assert(sizeof(SCOUT_WORKSHEET_OPTIONS) == 36);

struct LEGEND_OPTION {
  int32_t IncludeLegend;
};
static_assert(sizeof(LEGEND_OPTION) == 4);

struct ORDER_OPTION {
  int32_t OrderChoice;
};
static_assert(sizeof(ORDER_OPTION) == 4);

struct VENTURING_HISTORY_OPTIONS {
  int32_t ArtsHobbies;
  int32_t OutdoorRanger;
  int32_t ReligiousLife;
  int32_t SeaScout;
  int32_t Sports;
  int32_t BronzeWithProgress;
  int32_t PrimaryBronze;
  int32_t QuestAward;
  int32_t Setting;
  int32_t GoldAward;
  int32_t SilverAward;
};
static_assert(sizeof(VENTURING_HISTORY_OPTIONS) == 44);

// The report options that hide sensitive fields ("Hidden Fields" page).
struct HIDDEN_FIELDS {
  int32_t LastNameInitial;
  int32_t FirstNameInitial;
  int32_t HideSSN;
  int32_t HideBirthDate;
  int32_t HideLicense;
  int32_t HideSpecialNeeds;
  int32_t HideOtherMedical;
  int32_t HidePhones;
  int32_t HideEmail;
  int32_t HideRemarks;
};
static_assert(sizeof(HIDDEN_FIELDS) == 40);

constexpr int FEATURE_NOTES = 50;

struct PREFERENCES {
  // General settings and file locations.
  char BackgroundImage[260];  // home page picture, relative to the program folder or a full path
  char BackupFolder[260];
  char TallybookFolder[260];
  char WorkingFolder[260];    // the library's WorkingDir between runs
  char ProgramAgeDate[9];     // last program-age notice
  char DataAccessPassword[20];  // the one whose rights apply; scrambled
  char EncryptionPassword[20];  // of backups; scrambled
  char Reserved1089[3];
  int32_t PromptForPassword;  // "Prompt for Data Access Password on startup"
  int32_t LargeToolbar;
  int32_t BackgroundColor;
  char Reserved1104[8];
  // E-mail.
  int32_t EmailMethod;  // 0 direct SMTP, 1 MAPI
  int32_t EmailAddressOnly;
  int32_t EmailOmitSMTPPrefix;
  int32_t EmailDisplayFirst;
  int32_t EmailUseBCC;
  int32_t EmailEliminateDuplicates;
  int32_t EmailRetainSession;
  int32_t EmailUseSignature;
  char EmailSignature[200];
  char SMTPServer[60];
  char SMTPUser[60];
  char SMTPPassword[60];
  char EmailAddress[60];  // the sender's
  char EmailDatabaseFolder[260];  // of the scheduled-mail sender
  int32_t SMTPSecureLogin;
  char Reserved1848[8];
  char SMTPPort[5];
  char Reserved1861[247];
  // Online service.
  int32_t SembrixActive;
  char SembrixServer[50];
  char SembrixUser[30];
  char SembrixPassword[20];  // scrambled
  char SembrixPath[260];
  int32_t SembrixPort;
  int32_t SembrixPassive;
  char SembrixContactName[40];
  char SembrixContactEmail[60];
  char SembrixContactPhone[20];
  int32_t SembrixDownloadPrompt;  // 0 always download, 1 prompt
  int32_t SembrixReadOnlyPrompt;
  int32_t SembrixExitMode;        // 0 always upload and unlock, 1 prompt
  int32_t SembrixDownloadPhotos;  // 0 always, 1 prompt, 2 never
  int32_t SembrixUploadPhotos;
  int32_t SembrixDistrictUpload;
  // 1: this installation holds the online lock and has work not uploaded;
  // 2: the work is still not uploaded but the lock was given back;
  // 3: the work went up but the lock could not be given back: the next
  // log-on gives it back.
  int32_t SembrixNotUploaded;
  // "MM/DD/YY hh:mmx name": the log entry of this installation's last take of the lock.
  char SembrixLockTaken[64];
  char Reserved2692[932];
  // One-time prompt and handheld.
  int32_t SembrixSettingsPrompt;  // the online-service settings prompt is still to be offered
  int32_t HandheldDays;
  int32_t HandheldType;  // 0 Palm OS, 1 Pocket PC
  char HandheldLocation[260];
  char Reserved3896[252];
  PAGE_SETTINGS PageSettings;
  BACKPACKING_SUMMARY_OPTIONS BackpackingSummary;  // "Backpacking Summary"
  char Reserved4996[80];
  ACTIVITIES_BY_TYPE_OPTIONS ActivitiesByType;  // "Activities by Type"
  char Reserved5112[80];
  ACTIVITY_LIST_OPTIONS ActivityList;  // "Activity List"
  char Reserved5204[80];
  INDIVIDUAL_PARTICIPATION_OPTIONS IndividualParticipation;  // "Individual Participation"
  char Reserved5304[80];
  PARTICIPATION_SUMMARY_OPTIONS ParticipationSummary;  // "Participation Summary"
  char Reserved5416[80];
  INDIVIDUAL_ACTIVITY_OPTIONS IndividualActivity;  // "Individual Activity"
  char Reserved5504[80];
  ACTIVITY_TOTALS_OPTIONS ActivityTotalsReport;  // "Activity Totals"
  char Reserved5608[80];
  UNIT_CALENDAR_OPTIONS UnitCalendar;  // "Unit Calendar"
  char Reserved5708[80];
  ATTENDANCE_MATRIX_OPTIONS AttendanceMatrix;  // "Activity Attendance Matrix"
  char Reserved5828[80];
  ADULT_PHONE_LIST_OPTIONS AdultPhoneList;  // "Adult Phone List"
  char Reserved5920[80];
  DOUBLE_SPACE_OPTION AdultAwardsTraining;  // "Adult Leaders Having/Needing Awards/Training"
  char Reserved6004[80];
  SETTING_OPTION AdultTrainingList;  // "Adult Training List"
  char Reserved6088[80];
  ADULT_TRAINING_MATRIX_OPTIONS AdultTrainingMatrix;  // "Adult Training Matrix"
  char Reserved7384[80];
  ADULT_WORKSHEET_OPTIONS AdultWorksheet;  // General Purpose Worksheet (adults)
  char Reserved7488[80];
  USER_FIELDS_OPTIONS AdultUserFields;  // "Adult User Defined Fields/Remarks"
  char Reserved7612[80];
  MERIT_BADGES_EARNED_OPTIONS MeritBadgesEarned;  // "Merit Badges Earned"
  char Reserved7704[80];
  MERIT_BADGE_MATRIX_OPTIONS MeritBadgeMatrix;  // Merit Badge Matrix (first two fields shared with the Varsity Award Matrix)
  char Reserved8604[80];
  BLUE_CARD_OPTIONS BlueCards;  // "Merit Badge Application / Blue Cards"
  char Reserved8712[80];
  SETTING_OPTION PalmApplication;  // "Palm Application Assistance"
  char Reserved8796[80];
  COURT_OF_HONOR_OPTIONS CourtOfHonor;  // "Court of Honor/4403"
  AWARD_CARD_OPTIONS AwardCards;  // award-card settings
  char Reserved9048[80];
  AWARD_CARD_TYPES AwardCardTypes;  // award-card types
  char Reserved9288[1380];
  EAGLE_HONOR_ROLL_OPTIONS EagleHonorRollReport;  // "Eagle Honor Roll"
  char Reserved10676[80];
  DOUBLE_SPACE_OPTION ScoutAwardsTraining;  // "Scout Having/Needing Awards/Training"
  char Reserved10760[80];
  INDIVIDUAL_HISTORY_OPTIONS IndividualHistory;  // "Individual History"
  char Reserved10940[80];
  SCOUTS_NOT_ADVANCING_OPTIONS ScoutsNotAdvancing;  // "Scouts Not Advancing"
  char Reserved11028[80];
  PARTIAL_BADGE_LIST_OPTIONS PartialBadgeList;  // "Partial Merit Badges List"
  char Reserved11132[80];
  PARTIAL_BADGE_MATRIX_OPTIONS PartialBadgeMatrix;  // "Partial Merit Badge Matrix"
  char Reserved11224[80];
  INDIVIDUAL_PROGRESS_OPTIONS IndividualProgress;  // "Individual Progress"
  char Reserved11332[80];
  RANK_BADGE_MATRIX_OPTIONS RankBadgeMatrix;  // "Rank Badge Matrix"
  char Reserved11424[80];
  ADVANCEMENT_STATUS_OPTIONS AdvancementStatus;  // "Advancement Status"
  char Reserved11520[80];
  TARGET_EAGLE_OPTIONS TargetEagle;  // "Target Eagle"
  char Reserved11612[80];
  TARGET_FIRST_CLASS_OPTIONS TargetFirstClass;  // "Target First Class"
  char Reserved11716[80];
  CUSTOM_SCOUT_REPORT_OPTIONS CustomScoutReport;  // Custom Report - Scouts defaults, never written
  char Reserved11812[84];
  SETTING_OPTION CustomAdultReport;  // Custom Report - Adults default, never written
  char Reserved11900[376];
  SETTING_OPTION FundIndividualSales;  // "Fundraiser Individual Sales"
  char Reserved12280[80];
  FUND_PAYMENT_SUMMARY_OPTIONS FundPaymentSummary;  // "Fundraiser Payment Summary"
  char Reserved12384[80];
  FUND_SALES_MATRIX_OPTIONS FundSalesMatrix;  // "Fundraiser Sales Matrix"
  char Reserved12488[80];
  ADULT_LABEL_OPTIONS AdultLabels;  // "Adult Mailing Labels/Envelopes"
  char Reserved12580[80];
  SETTING_OPTION CustomLabels1;  // Custom Address Labels, first setting
  char Reserved12664[80];
  SETTING_OPTION CustomLabels2;  // Custom Address Labels, second setting
  char Reserved12748[80];
  LABEL_FORM_OPTIONS POCLabels;  // "POC Mailing Labels"
  char Reserved12836[80];
  LABEL_FORM_OPTIONS MBCLabels;  // "MBC Mailing Labels"
  char Reserved12924[80];
  SCOUT_LABEL_OPTIONS ScoutLabels;  // "Scout Mailing Labels"
  char Reserved13032[80];
  COUNSELOR_FOR_BADGE_OPTIONS CounselorForBadge;  // "Counselor For Specific Badge"
  char Reserved13128[80];
  COUNSELOR_LIST_OPTIONS CounselorsByBadge;  // "Counselors Grouped By Badge"
  char Reserved13224[80];
  COUNSELOR_LIST_OPTIONS CounselorsCrossReference;  // "Counselors Cross Reference"
  char Reserved13320[80];
  COUNSELORS_DETAILED_OPTIONS CounselorsDetailed;  // "Counselors Detailed Listing"
  char Reserved13412[80];
  COUNSELOR_TRAINING_OPTIONS CounselorTraining;  // "Counselor Training Status"
  char Reserved13508[80];
  MOS_MEMBERSHIP_OPTIONS MOSMembership;  // "Mic-O-Say Membership"
  char Reserved13624[80];
  OA_MEMBERSHIP_OPTIONS OAMembership;  // "O/A Membership"
  char Reserved13740[80];
  OA_ELIGIBILITY_OPTIONS OAEligibility;  // "O/A Eligibility Report"
  char Reserved13852[80];
  POC_LIST_OPTIONS POCList;  // "Points of Contact List"
  char Reserved13948[80];
  PERMISSION_FORM_OPTIONS PermissionForm;  // "Permission Form"
  char Reserved14044[80];
  EMAIL_LIST_OPTIONS EmailListReport;  // "Email List"
  char Reserved14148[80];
  LEADERSHIP_HISTORY_OPTIONS LeadershipHistory;  // "Scout Leadership History"
  char Reserved14240[80];
  LEADERSHIP_ROSTER_OPTIONS LeadershipRoster;  // "Scout Leadership Roster"
  char Reserved14336[80];
  GENERAL_MATRIX_OPTIONS GeneralMatrix;  // "General Purpose Matrix"
  char Reserved14436[80];
  MEDICAL_OPTIONS MedicalSpecialNeeds;  // "Medical/Special Needs"
  char Reserved14548[84];
  UNIT_PHONE_LIST_OPTIONS UnitPhoneList;  // "Unit Phone List"
  char Reserved14664[80];
  PHOTO_DIRECTORY_OPTIONS PhotoDirectory;  // "Photo Directory"
  char Reserved14780[80];
  PHYSICAL_EXAM_OPTIONS PhysicalExamStatus;  // "Physical Exam Status"
  char Reserved14872[80];
  UNIT_ROSTER_OPTIONS UnitRoster;  // "Unit Roster"
  char Reserved15012[80];
  USER_FIELDS_OPTIONS ScoutUserFields;  // "Scout User Defined Fields/Remarks"
  char Reserved15136[80];
  SERVICE_YEARS_OPTIONS ServiceYears;  // "Service Years"
  char Reserved15228[80];
  SWIMMING_LEVELS_OPTIONS SwimmingLevels;  // "Scout Swimming Levels"
  char Reserved15328[80];
  SETTING_OPTION ScoutTrainingList;  // "Scout Training List"
  char Reserved15412[80];
  UNIT_AWARDS_OPTIONS UnitPatrolAwards;  // "Unit/Patrol Awards"
  char Reserved15504[80];
  TRAINING_STATUS_OPTIONS TrainingStatusDetails;  // "Training Status Details"
  char Reserved15600[80];
  UNIT_VEHICLES_OPTIONS UnitVehicles;  // "Unit Vehicles"
  char Reserved15708[80];
  SCOUT_WORKSHEET_OPTIONS ScoutWorksheet;  // General Purpose Worksheet (scouts)
  char Reserved15824[80];
  LEGEND_OPTION SeaScoutMatrix;  // "Sea Scout Award Matrix"
  char Reserved15908[88];
  LEGEND_OPTION VarsityMatrix;  // Varsity Award Matrix (with the two shared fields of the Merit Badge Matrix)
  char Reserved16000[80];
  ORDER_OPTION VarsityHistory;  // "Varsity Individual History"
  char Reserved16084[160];
  VENTURING_HISTORY_OPTIONS VenturingHistory;  // "Venturing Individual History"
  char Reserved16288[84];
  LEGEND_OPTION VenturingMatrix;  // "Venturing Award Matrix"
  char Reserved16376[4092];  HIDDEN_FIELDS HiddenFields;
  char Reserved20508[40];
  // Program options and notes.
  int32_t IncludeMicOSay;
  int32_t MonitorLDSGroups;
  int32_t FormalName;  // "Use formal name on lists/reports"
  int32_t BackupIncludePhotos;
  int32_t PromptBackupOnExit;
  int32_t SaveReportWindow;
  int32_t ShowTips;
  int32_t TransferAttendance;
  int32_t CheckForUpdates;
  int32_t SetByReset;  // 1 in every reset record; nothing reads it
  int32_t NextTip;
  int32_t HighlightColor;  // of links and ScoutNET fields, 0 when off
  int32_t ExportFieldNames;
  int32_t ExportDelimiterChoice;  // 0 comma, 1 tab
  int32_t ExportDateFormat;
  int32_t OmitCompletedBadges;
  int32_t PromptForCounselor;
  int32_t ActivityRemarks;
  int32_t NoteShown[FEATURE_NOTES];  // a feature note that is not to show again
  int32_t EnrollmentReportBy;        // item data of "Report Generated By:", -1 none
  char UpdateFileName[10];
  char AnnouncementName[22];
  int32_t HandheldListsPending;
  char Reserved[1000];
};
static_assert(sizeof(PREFERENCES) == 21860);
static_assert(offsetof(PREFERENCES, BackupFolder) == 260 && offsetof(PREFERENCES, TallybookFolder) == 520 &&
              offsetof(PREFERENCES, WorkingFolder) == 780 && offsetof(PREFERENCES, ProgramAgeDate) == 1040 &&
              offsetof(PREFERENCES, DataAccessPassword) == 1049 && offsetof(PREFERENCES, EncryptionPassword) == 1069 &&
              offsetof(PREFERENCES, PromptForPassword) == 1092 && offsetof(PREFERENCES, LargeToolbar) == 1096 &&
              offsetof(PREFERENCES, BackgroundColor) == 1100 && offsetof(PREFERENCES, EmailMethod) == 1112);
static_assert(offsetof(PREFERENCES, EmailDisplayFirst) == 1124 && offsetof(PREFERENCES, EmailUseSignature) == 1140 &&
              offsetof(PREFERENCES, EmailSignature) == 1144 && offsetof(PREFERENCES, SMTPServer) == 1344 &&
              offsetof(PREFERENCES, SMTPUser) == 1404 && offsetof(PREFERENCES, SMTPPassword) == 1464 &&
              offsetof(PREFERENCES, EmailAddress) == 1524 && offsetof(PREFERENCES, EmailDatabaseFolder) == 1584 &&
              offsetof(PREFERENCES, SMTPSecureLogin) == 1844 && offsetof(PREFERENCES, SMTPPort) == 1856);
static_assert(offsetof(PREFERENCES, SembrixActive) == 2108 && offsetof(PREFERENCES, SembrixServer) == 2112 &&
              offsetof(PREFERENCES, SembrixUser) == 2162 && offsetof(PREFERENCES, SembrixPassword) == 2192 &&
              offsetof(PREFERENCES, SembrixPath) == 2212 && offsetof(PREFERENCES, SembrixPort) == 2472 &&
              offsetof(PREFERENCES, SembrixPassive) == 2476 && offsetof(PREFERENCES, SembrixContactName) == 2480 &&
              offsetof(PREFERENCES, SembrixContactEmail) == 2520 && offsetof(PREFERENCES, SembrixContactPhone) == 2580 &&
              offsetof(PREFERENCES, SembrixDownloadPrompt) == 2600 && offsetof(PREFERENCES, SembrixNotUploaded) == 2624);
static_assert(offsetof(PREFERENCES, SembrixSettingsPrompt) == 3624 && offsetof(PREFERENCES, HandheldDays) == 3628 &&
              offsetof(PREFERENCES, HandheldType) == 3632 && offsetof(PREFERENCES, HandheldLocation) == 3636 &&
              offsetof(PREFERENCES, PageSettings) == 4148);
static_assert(offsetof(PREFERENCES, BackpackingSummary) == 4980 &&
              offsetof(PREFERENCES, ActivitiesByType) == 5076 &&
              offsetof(PREFERENCES, ActivityList) == 5192 &&
              offsetof(PREFERENCES, IndividualParticipation) == 5284);
static_assert(offsetof(PREFERENCES, ParticipationSummary) == 5384 &&
              offsetof(PREFERENCES, IndividualActivity) == 5496 &&
              offsetof(PREFERENCES, ActivityTotalsReport) == 5584 &&
              offsetof(PREFERENCES, UnitCalendar) == 5688);
static_assert(offsetof(PREFERENCES, AttendanceMatrix) == 5788 &&
              offsetof(PREFERENCES, AdultPhoneList) == 5908 &&
              offsetof(PREFERENCES, AdultAwardsTraining) == 6000 &&
              offsetof(PREFERENCES, AdultTrainingList) == 6084);
static_assert(offsetof(PREFERENCES, AdultTrainingMatrix) == 6168 &&
              offsetof(PREFERENCES, AdultWorksheet) == 7464 &&
              offsetof(PREFERENCES, AdultUserFields) == 7568 &&
              offsetof(PREFERENCES, MeritBadgesEarned) == 7692);
static_assert(offsetof(PREFERENCES, MeritBadgeMatrix) == 7784 &&
              offsetof(PREFERENCES, BlueCards) == 8684 &&
              offsetof(PREFERENCES, PalmApplication) == 8792 &&
              offsetof(PREFERENCES, CourtOfHonor) == 8876);
static_assert(offsetof(PREFERENCES, AwardCards) == 9028 &&
              offsetof(PREFERENCES, AwardCardTypes) == 9128 &&
              offsetof(PREFERENCES, EagleHonorRollReport) == 10668 &&
              offsetof(PREFERENCES, ScoutAwardsTraining) == 10756);
static_assert(offsetof(PREFERENCES, IndividualHistory) == 10840 &&
              offsetof(PREFERENCES, ScoutsNotAdvancing) == 11020 &&
              offsetof(PREFERENCES, PartialBadgeList) == 11108 &&
              offsetof(PREFERENCES, PartialBadgeMatrix) == 11212);
static_assert(offsetof(PREFERENCES, IndividualProgress) == 11304 &&
              offsetof(PREFERENCES, RankBadgeMatrix) == 11412 &&
              offsetof(PREFERENCES, AdvancementStatus) == 11504 &&
              offsetof(PREFERENCES, TargetEagle) == 11600);
static_assert(offsetof(PREFERENCES, TargetFirstClass) == 11692 &&
              offsetof(PREFERENCES, CustomScoutReport) == 11796 &&
              offsetof(PREFERENCES, CustomAdultReport) == 11896 &&
              offsetof(PREFERENCES, FundIndividualSales) == 12276);
static_assert(offsetof(PREFERENCES, FundPaymentSummary) == 12360 &&
              offsetof(PREFERENCES, FundSalesMatrix) == 12464 &&
              offsetof(PREFERENCES, AdultLabels) == 12568 &&
              offsetof(PREFERENCES, CustomLabels1) == 12660);
static_assert(offsetof(PREFERENCES, CustomLabels2) == 12744 &&
              offsetof(PREFERENCES, POCLabels) == 12828 &&
              offsetof(PREFERENCES, MBCLabels) == 12916 &&
              offsetof(PREFERENCES, ScoutLabels) == 13004);
static_assert(offsetof(PREFERENCES, CounselorForBadge) == 13112 &&
              offsetof(PREFERENCES, CounselorsByBadge) == 13208 &&
              offsetof(PREFERENCES, CounselorsCrossReference) == 13304 &&
              offsetof(PREFERENCES, CounselorsDetailed) == 13400);
static_assert(offsetof(PREFERENCES, CounselorTraining) == 13492 &&
              offsetof(PREFERENCES, MOSMembership) == 13588 &&
              offsetof(PREFERENCES, OAMembership) == 13704 &&
              offsetof(PREFERENCES, OAEligibility) == 13820);
static_assert(offsetof(PREFERENCES, POCList) == 13932 &&
              offsetof(PREFERENCES, PermissionForm) == 14028 &&
              offsetof(PREFERENCES, EmailListReport) == 14124 &&
              offsetof(PREFERENCES, LeadershipHistory) == 14228);
static_assert(offsetof(PREFERENCES, LeadershipRoster) == 14320 &&
              offsetof(PREFERENCES, GeneralMatrix) == 14416 &&
              offsetof(PREFERENCES, MedicalSpecialNeeds) == 14516 &&
              offsetof(PREFERENCES, UnitPhoneList) == 14632);
static_assert(offsetof(PREFERENCES, PhotoDirectory) == 14744 &&
              offsetof(PREFERENCES, PhysicalExamStatus) == 14860 &&
              offsetof(PREFERENCES, UnitRoster) == 14952 &&
              offsetof(PREFERENCES, ScoutUserFields) == 15092);
static_assert(offsetof(PREFERENCES, ServiceYears) == 15216 &&
              offsetof(PREFERENCES, SwimmingLevels) == 15308 &&
              offsetof(PREFERENCES, ScoutTrainingList) == 15408 &&
              offsetof(PREFERENCES, UnitPatrolAwards) == 15492);
static_assert(offsetof(PREFERENCES, TrainingStatusDetails) == 15584 &&
              offsetof(PREFERENCES, UnitVehicles) == 15680 &&
              offsetof(PREFERENCES, ScoutWorksheet) == 15788 &&
              offsetof(PREFERENCES, SeaScoutMatrix) == 15904);
static_assert(offsetof(PREFERENCES, VarsityMatrix) == 15996 &&
              offsetof(PREFERENCES, VarsityHistory) == 16080 &&
              offsetof(PREFERENCES, VenturingHistory) == 16244 &&
              offsetof(PREFERENCES, VenturingMatrix) == 16372);
static_assert(offsetof(PREFERENCES, HiddenFields) == 20468 && offsetof(PREFERENCES, IncludeMicOSay) == 20548 &&
              offsetof(PREFERENCES, FormalName) == 20556 && offsetof(PREFERENCES, SetByReset) == 20584 &&
              offsetof(PREFERENCES, HighlightColor) == 20592 && offsetof(PREFERENCES, ActivityRemarks) == 20616 &&
              offsetof(PREFERENCES, NoteShown) == 20620 && offsetof(PREFERENCES, EnrollmentReportBy) == 20820 &&
              offsetof(PREFERENCES, UpdateFileName) == 20824 && offsetof(PREFERENCES, AnnouncementName) == 20834 &&
              offsetof(PREFERENCES, HandheldListsPending) == 20856 && offsetof(PREFERENCES, Reserved) == 20860);

class CPreferences : public PREFERENCES, public COneRecordFile<CPreferences, DataFileId::Preferences> {
  using Base = COneRecordFile<CPreferences, DataFileId::Preferences>;

 public:
  CPreferences() { Reset(); }
  // Zeroes the record and sets every default.
  void Reset();
  // The margins, labels, envelope and paper saver ("Restore Defaults" of Page Settings).
  void ResetPageSettings();
  // The ten report fonts and the font setting ("Restore Defaults" of Report Fonts).
  void ResetFonts();
  // Reads the record from the folder (the program folder); a missing or
  // damaged file is created anew with the defaults, a damaged one with a note.
  // A file this user may not read is left alone: the defaults serve for the
  // run and Write keeps off the file (both return false).
  bool Read(const CString& folder);
  // Read at the program's start, before it may write anything: the defaults
  // that replace a missing or damaged file serve at once, but the file is
  // made (and the damage told) only by WriteDueDefaults, once the start holds
  // its claims. Nothing is due after a good read.
  bool ReadAtStart(const CString& folder);
  bool WriteDueDefaults();
  bool Write(const CString& folder = CString());
  using Base::Create;
  // Makes plain, a password set anew, this computer's data access password,
  // kept scrambled; false, with the stored one as it was, when the scrambling
  // cannot hold it whole (CanScramble: the dialogs refuse such a password first).
  bool SetDataAccessPassword(const CString& plain);
  // A data access password typed to open the data, stored as passwords were
  // always stored, whatever it holds: where the scrambling keeps part of it
  // in clear, so do the access records written before such passwords were
  // refused (and by the earlier editions), and it must still match them.
  void TakeDataAccessPassword(const CString& plain);
  // The same as Set for the backups' encryption password; EncryptionPasswordText gives it plain.
  bool SetEncryptionPassword(const CString& plain);
  // The encryption password a backup is tried with, or the one in effect kept
  // unchanged, in the form backups were sealed with before such passwords
  // were refused: they must still open.
  void TakeSealingPassword(const CString& plain);
  // Whether plain is the encryption password in effect.
  bool HoldsEncryptionPassword(const CString& plain) const;
  CString EncryptionPasswordText() const;
};
static_assert(std::is_standard_layout_v<CPreferences> && sizeof(CPreferences) == sizeof(PREFERENCES));

extern CPreferences Preferences;

// The administrator password a new installation and a new data set start with.
CString DefaultAdministratorPassword();
// The SMTP port a record without one is given at start-up.
constexpr char DEFAULT_SMTP_PORT[] = "25";
