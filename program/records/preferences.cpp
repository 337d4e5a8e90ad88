#include "program/records/preferences.h"

#include <cstring>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/text_scrambling.h"
#include "program/records/record_text.h"

CPreferences Preferences;

namespace {

// Fonts are recorded as a standard screen of 96 pixels per inch gives them.
constexpr int kScreenPixelsPerInch = 96;

// The logical font of a point-size font for the screen: the height in
// pixels, negative for a character height, as Windows records it.
LOGFONT PointFont(int tenthsOfAPoint, const char* face) {
  LOGFONT font = {};
  font.lfHeight = -(tenthsOfAPoint * kScreenPixelsPerInch / 720);
  font.lfCharSet = DEFAULT_CHARSET;
  CopyText(font.lfFaceName, face);
  return font;
}

// Stores a password field as the data access passwords are kept. Before the
// key is loaded (the reset at program load) nothing is stored, never the
// password in clear; nor, onlyWhole, one the scrambling would keep partly in
// clear.
template <size_t N>
bool StoreScrambled(char (&field)[N], const CString& plain, bool onlyWhole = true) {
  const char* text = EncodeString[0] != '\0' ? plain.GetString() : "";
  if (onlyWhole && !CanScramble(text)) return false;
  CopyText(field, text);
  EncodeName(field, EncodeString, 1, 0);
  return true;
}

// Whether plain, stored as the field is, gives what the field holds.
template <size_t N>
bool HoldsScrambled(const char (&field)[N], const CString& plain) {
  char stored[N];
  StoreScrambled(stored, plain, false);
  return std::strncmp(stored, field, N) == 0;
}

}  // namespace

CString DefaultAdministratorPassword() { return BuiltinSetting("DefaultAdminPassword"); }

void CPreferences::Reset() {
  std::memset(static_cast<PREFERENCES*>(this), 0, sizeof(PREFERENCES));
  // A new installation works with the administrator's rights until another
  // password is entered.
  StoreScrambled(DataAccessPassword, DefaultAdministratorPassword());
  LargeToolbar = 1;
  BackgroundColor = static_cast<int32_t>(RGB(32, 96, 64));
  CopyText(BackgroundImage, "quorvane.gif");
  EmailDisplayFirst = 1;
  CopyText(SMTPPort, DEFAULT_SMTP_PORT);
  PageSettings.Zoom = -3;
  ResetPageSettings();
  ResetFonts();

  IncludeMicOSay = 1;
  MonitorLDSGroups = 1;
  BackupIncludePhotos = 1;
  PromptBackupOnExit = 1;
  SaveReportWindow = 1;
  ShowTips = 1;
  CheckForUpdates = 1;
  SetByReset = 1;
  PromptForCounselor = 1;
  HighlightColor = static_cast<int32_t>(RGB(0, 127, 0));

  CopyText(SembrixServer, BuiltinSetting("SembrixServer"));
  CopyText(SembrixPath, "/");
  SembrixPort = 21;
  SembrixPassive = 0;
  SembrixDownloadPhotos = 2;
  SembrixUploadPhotos = 2;
  SembrixDistrictUpload = 1;
  SembrixSettingsPrompt = 1;
  HandheldDays = 30;
  CopyText(HandheldLocation, "\\Program Files\\QV-Hikora");
  HandheldListsPending = 1;
  EnrollmentReportBy = -1;

  // The report dialogs' own defaults; fields not named stay 0.
  BackpackingSummary = {1, 1, 0, 0};
  ActivitiesByType = {1, 0, 1, 1, 0, 0, 0, 0, 0};
  ActivityList = {0, 1, 0};
  IndividualParticipation = {1, 0, 0, 0, 0};
  ParticipationSummary = {0, 0, 0, 0, 1, 0, 0, 0};
  IndividualActivity = {1, 1};
  ActivityTotalsReport = {0, 0, 0, 0, 0, 1};
  UnitCalendar = {1, 1, 1, 0, 0};
  AttendanceMatrix = {0, 1, 0, 0, 1, 0, 1, 1, 1, 0};
  AdultPhoneList = {0, 0, 1};
  AdultAwardsTraining = {1};
  AdultTrainingMatrix = {1, 0, 0, 0, {}};
  AdultWorksheet = {1, 0, 1, 1, 0, 0};
  AdultUserFields = {{}, {}, 0, 1, 1};
  MeritBadgeMatrix = {0, 0, 0, 1, 0, {}};
  BlueCards = {90, 55, 225, 20, 75, 1, 0};
  CourtOfHonor = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, {}, 0};
  AwardCards = {60, 60, 22, 2, 1};
  EagleHonorRollReport = {0, 1};
  IndividualHistory = {{1, 1, 1, 1, 1, 1, 1}, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  PartialBadgeList = {0, 1, 1, 1, 0, 0};
  PartialBadgeMatrix = {1, 0, 0};
  IndividualProgress = {1, 1, 1, 1, 0, 0, 0};
  RankBadgeMatrix = {0, 0, 1};
  AdvancementStatus = {0, 1, 0, 0};
  TargetEagle = {0, 1, 0};
  TargetFirstClass = {0, 1, 0, 0, 0, 0};
  FundPaymentSummary = {1, 0, 1, 0, 0, 1};
  FundSalesMatrix = {1, 0, 1, 1, 0, 0};
  AdultLabels = {0, 1, 0};
  ScoutLabels = {0, 1, 0, 0, 0, 0, 0};
  CounselorForBadge = {0, 1, 0, 0};
  CounselorsByBadge = {0, 1, 0, 0};
  CounselorsCrossReference = {0, 1, 0, 0};
  CounselorsDetailed = {1, 1, 1};
  CounselorTraining = {1, 0, 0, 0};
  MOSMembership = {1, 0, 1, 0, 0, 1, 0, 1, 0};
  OAMembership = {1, 0, 1, 0, 0, 0, 1, 0, 1};
  OAEligibility = {1, 1, 0, 1, 1, 0, 0, 0};
  EmailListReport = {1, 1, 0, 1, 0, 1};
  LeadershipHistory = {1, 1, 1};
  LeadershipRoster = {1, 0, 0, 0};
  GeneralMatrix = {1, 0, 1, 1, 0};
  MedicalSpecialNeeds = {1, 1, 1, 1, 1, 1, 1, 1};
  UnitPhoneList = {0, 1, 0, 0, 0, 1, 1, 0};
  PhotoDirectory = {1, 1, 1, 1, 1, 1, 1, 0, 0};
  PhysicalExamStatus = {1, 1, 1};
  // No address button of the roster is chosen at first.
  UnitRoster = {0, -1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0};
  ScoutUserFields = {{}, {}, 0, 1, 1};
  ServiceYears = {1, 1, 0};
  UnitPatrolAwards = {1, 1, 0};
  TrainingStatusDetails = {1, 1, 1, 0};
  UnitVehicles = {1, 0, 0, 0, 1, 1, 1};
  ScoutWorksheet = {0, 1, 0, 1, 0, 1, 0, 0, 0};
  SeaScoutMatrix = {1};
  VarsityMatrix = {1};
  VenturingHistory = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
  VenturingMatrix = {1};

}

void CPreferences::ResetPageSettings() {
  PageSettings.LeftMargin = 75;
  PageSettings.RightMargin = 55;
  PageSettings.TopMargin = 25;
  PageSettings.BottomMargin = 55;
  PageSettings.Duplex = 0;
  PageSettings.NonDuplex = 0;
  PageSettings.MailingLabels = {50, 50, 55, 50, 278, 100, 3, 10};
  PageSettings.AwardLabels = {25, 25, 55, 50, 278, 100, 3, 10};
  PageSettings.EnvelopeWidth = 950;
  PageSettings.EnvelopeHeight = 413;
  PageSettings.PaperSaver = -3;
}

void CPreferences::ResetFonts() {
  struct FONT_ROW {
    int Slot;
    int Size;
  };
  // Slot 0 is set three times over, as it always was.
  static constexpr FONT_ROW kRows[] = {{FONT_TITLE, 160},      {FONT_SUBTITLE, 120}, {FONT_COLUMN_HEADER, 100},
                                       {FONT_DATA_LABEL, 100}, {FONT_DATA, 100},     {FONT_MAIL_LABEL, 100},
                                       {FONT_DATA, 100},       {FONT_DATA, 100},     {FONT_AWARD_CARD, 100},
                                       {FONT_AWARD_CARD_2, 100}};
  std::memset(PageSettings.Font, 0, sizeof PageSettings.Font);
  std::memset(PageSettings.FontColor, 0, sizeof PageSettings.FontColor);
  std::memset(PageSettings.FontSize, 0, sizeof PageSettings.FontSize);
  for (const FONT_ROW& row : kRows) {
    LOGFONT font = PointFont(row.Size, "Arial");
    if (row.Slot == FONT_DATA_LABEL || row.Slot == FONT_COLUMN_HEADER || row.Slot == FONT_SUBTITLE ||
        row.Slot == FONT_TITLE || row.Slot == FONT_AWARD_CARD)
      font.lfWeight = FW_BOLD;
    if (row.Slot == FONT_COLUMN_HEADER)
      font.lfUnderline = 1;
    PageSettings.Font[row.Slot] = font;
    PageSettings.FontSize[row.Slot] = row.Size;
    PageSettings.FontColor[row.Slot] = 0;
  }
  PageSettings.FontSetting = 1;
}

bool CPreferences::SetDataAccessPassword(const CString& plain) { return StoreScrambled(DataAccessPassword, plain); }

void CPreferences::TakeDataAccessPassword(const CString& plain) { StoreScrambled(DataAccessPassword, plain, false); }

bool CPreferences::SetEncryptionPassword(const CString& plain) { return StoreScrambled(EncryptionPassword, plain); }

void CPreferences::TakeSealingPassword(const CString& plain) { StoreScrambled(EncryptionPassword, plain, false); }

bool CPreferences::HoldsEncryptionPassword(const CString& plain) const {
  return HoldsScrambled(EncryptionPassword, plain);
}

CString CPreferences::EncryptionPasswordText() const {
  char plain[sizeof EncryptionPassword + 1] = {};
  std::memcpy(plain, EncryptionPassword, sizeof EncryptionPassword);
  DecodeName(plain, EncodeString, 1, 0);
  return plain;
}

namespace {

// Set while the preferences file is there but the system will not let this
// user read it: that is no damage, so the file is never replaced by defaults.
bool keepUnreadableFile = false;

// What the defaults in the record are still to replace once the start may
// write: a missing file, or a damaged one the user is told of.
enum class DEFAULTS_DUE { None, ForMissing, ForDamaged };
DEFAULTS_DUE defaultsDue = DEFAULTS_DUE::None;

bool CanOpenForReading(const CString& path) {
  CFile file;
  return file.Open(path, CFile::modeRead);
}

}  // namespace

bool CPreferences::ReadAtStart(const CString& folder) {
  keepUnreadableFile = false;
  defaultsDue = DEFAULTS_DUE::None;
  if (DataFile(false, true, DATA_READ, folder, FileName, static_cast<PREFERENCES*>(this), sizeof(PREFERENCES), 0, 0,
               0))
    return true;
  if (RepairDataFiles)
    return true;
  // A missing file is simply made; only a damaged one is worth a word. The
  // file is this name: one in another case is another file.
  const CString path = JoinPath(FileDir[0], FileName);
  const bool there = FileExists(path);
  if (there && !CanOpenForReading(path)) {
    keepUnreadableFile = true;
    Reset();
    return false;
  }
  // The defaults anew: the record made at load time had no record key yet, so
  // its data access password was empty, and a damaged read leaves its bytes.
  Reset();
  defaultsDue = there ? DEFAULTS_DUE::ForDamaged : DEFAULTS_DUE::ForMissing;
  return true;
}

bool CPreferences::WriteDueDefaults() {
  if (defaultsDue == DEFAULTS_DUE::None) return true;
  if (defaultsDue == DEFAULTS_DUE::ForDamaged)
    Message("Your preferences file has become damaged. A new preferences file will now be created.", "Info");
  defaultsDue = DEFAULTS_DUE::None;
  return Create(FileDir[0]);
}

bool CPreferences::Read(const CString& folder) { return ReadAtStart(folder) && WriteDueDefaults(); }

bool CPreferences::Write(const CString& folder) { return !keepUnreadableFile && Base::Write(folder); }
