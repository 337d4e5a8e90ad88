/*
 * Builds three counselor reports: a detailed listing, a personal data form on separate pages, and
 * a training status list. The helpers print whatever record MBCData holds, so each report must
 * read a slot successfully before calling them. The listing and the training status walk MBCIndex
 * and apply MBCFilter, while the personal data form takes the slots its caller passes. A failed
 * read ends the loop, and the report is then finished with what was printed up to there.
 */
#include "program/reports/members/counselor_details.h"


#include "library/foundation/formatters.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/members/member_forms.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// kBadgeColumns also sets the layout in BadgeRows and BadgeSlotAt, and must agree with the four
// badge codes in PrintDetailedCounselor.
constexpr int kAddressLines = 5, kPhoneLines = 6, kBadgeColumns = 4;
// Contact lines, dates, remarks and 34 rows of badges.
constexpr int kDetailLines = 6 + (MBC_BADGES + kBadgeColumns - 1) / kBadgeColumns;
// Room for the contact lines, the two date lines and the remarks of the personal form.
constexpr int kFormLines = 8;

int HidePhones() { return Preferences.HiddenFields.HidePhones; }

CString ShortDate(const char* date, bool blankForm) { return CDate.Display(date, blankForm, 0); }

// The badges of the counselor held in MBCData, in slot order; an empty slot
// before a taken one loses no badge.
std::vector<int32_t> TaughtBadges() {
  std::vector<int32_t> badges;
  for (int32_t badge : MBCData.BadgeTaught)
    if (badge != 0) badges.push_back(badge);
  return badges;
}

// The number comes from the stored record, so it is checked before it indexes the name table; 0 or
// a number past the table gives an empty name.
CString BadgeName(int32_t badge) {
  return badge > 0 && badge < CAdvancementDefinitions::BADGES ? FieldText(AdvancementDefinitions().BadgeName[badge])
                                                              : CString();
}

// The counselor held in MBCData with his contact lines, the chosen dates
// and remarks, and his badges down four columns.
void PrintDetailedCounselor(int slot, const COUNSELOR_DETAIL_CHOICES& choices) {
  char address[kAddressLines][60], phones[kPhoneLines][60];
  const int addressLines = PackAddress(1, address, MBCData.Address, "", "");
  const int phoneLines = PackPhone(1, phones, MBCData.Phone, 4, HidePhones(), false, "", "");
  CReportBlock block(kDetailLines);
  CString line;
  // The name and e-mail lines are printed for every counselor, with the first two address and
  // phone lines beside them.
  line.Format("%s\t%s\t%s", MBCIndex.GetName(slot).GetString(), address[0], phones[0]);
  block.Add(line, {1042, 30, 3, 15});
  line.Format("\t%s\t%s\t%s", GetMBCEmail(0).GetString(), address[1], phones[1]);
  block.Add(line, {1, 41, 30, 3, 15});
  // The third line is needed as soon as one of its three columns has something: a second e-mail, a
  // third address line or a third phone.
  if (MBCData.Email2[0] || addressLines >= 3 || phoneLines >= 3) {
    line.Format("\t%s\t%s\t%s", GetMBCEmail(1).GetString(), address[2], phones[2]);
    block.Add(line, {1, 41, 30, 3, 15});
  }
  // Only the phones can reach a fourth line, so the tabs skip the columns before them.
  if (phoneLines >= 4) block.Add(CString("\t\t\t") + phones[3], {1, 41, 30, 3, 15});
  if (choices.dates) {
    line.Format("\tOrig Certification:\t%s\tRecertification:\t%s\tMBC Orientation:\t%s\tYPT:\t%s",
                ShortDate(MBCData.CertificationDate, false).GetString(),
                ShortDate(MBCData.RecertificationDate, false).GetString(),
                ShortDate(MBCData.OrientationDate, false).GetString(),
                ShortDate(MBCData.YouthProtectionDate, false).GetString());
    block.Add(line, {1, 1015, 10, 1013, 11, 1015, 10, 1005, 9});
  }
  const CString remarks = GetMBCRemarks(nullptr, false);
  if (choices.remarks && !remarks.IsEmpty()) block.Add("\tRemarks:\t" + remarks, {1, 1009, 79});
  // BadgeSlotAt counts positions without gaps, so it needs this packed list and not the record's
  // own slots. Without badges BadgeRows gives 0 and no row is added.
  const std::vector<int32_t> badges = TaughtBadges();
  const int count = static_cast<int>(badges.size());
  for (int row = 0; row < BadgeRows(count); ++row) {
    line.Empty();
    for (int column = 0; column < kBadgeColumns; ++column) {
      const int at = BadgeSlotAt(count, row, column);
      // The last columns can run out before the others; the line then simply ends earlier.
      if (at >= 0) line += "\t" + BadgeName(badges[static_cast<size_t>(at)]);
    }
    block.Add(line, {2, 22, 22, 22, 22});
  }
  block.Print(choices.doubleSpace != 0);
}

// The personal data form of the counselor held in MBCData.
void PrintPersonalForm() {
  CReportBlock identity(3);
  CString line;
  line.Format("Name:\t%s %s\n", MBCData.Name.First, MBCData.Name.Last);
  identity.Add(line, {1010, 35});
  line.Format("BSA ID#:\t%s\n", MBCData.BSAID);
  identity.Add(line, {1010, 35});
  identity.Add(MBCData.Sex == 1 ? "Sex:\tFemale\n" : "Sex:\tMale\n", {1010, 10});
  identity.Print(false);
  BlankLine(3);

  CReportBlock form(kFormLines);
  // Two empty lines between the last e-mail line and the dates.
  AddFormContactLines(form, {MBCData.Address, MBCData.Phone, {GetMBCEmail(0), GetMBCEmail(1)}, MBCData.Email2[0] != 0},
                      40, "\n\n");
  // The form asks ShortDate for its blank-form display, unlike the two listings.
  line.Format("Orig Certification:\t%s\tMBC Orientation:\t%s\n", ShortDate(MBCData.CertificationDate, true).GetString(),
              ShortDate(MBCData.OrientationDate, true).GetString());
  form.Add(line, {1015, 35, 1015, 20});
  line.Format("Recertification:\t%s\tYouth Protection:\t%s\n\n\n",
              ShortDate(MBCData.RecertificationDate, true).GetString(),
              ShortDate(MBCData.YouthProtectionDate, true).GetString());
  form.Add(line, {1015, 35, 1015, 20});
  form.Add("Remarks:\t" + GetMBCRemarks(nullptr, false), {1010, 70});
  form.Print(false);
  BlankLine(3);

  CListEntries badges(sizeof AdvancementDefinitions().BadgeName[0] + 1);
  for (int32_t badge : TaughtBadges()) badges.Add(BadgeName(badge));
  PrintLists("Merit Badges", 0, false, {{&badges, "", 0}});
}

// Whether the counselor held in MBCData is listed, and his youth protection
// mark.
bool ListedForTraining(const COUNSELOR_TRAINING_CHOICES& choices, bool& retrain) {
  const CString youthProtection = FieldText(MBCData.YouthProtectionDate);
  // Set before any return, so the caller gets the mark whatever the reason for listing. The dates
  // are compared as text, and a date equal to the cutoff is not marked.
  retrain = !youthProtection.IsEmpty() && choices.cutoff.Compare(youthProtection) > 0;
  // A counselor lacking either date is listed whatever the choices; fullyTrained adds all the
  // others.
  if (choices.fullyTrained || !MBCData.OrientationDate[0] || youthProtection.IsEmpty()) return true;
  // Both dates are present here, so the only reason left is youth protection older than the
  // cutoff, and only when retraining was asked for.
  return choices.retraining && choices.cutoff.Compare(youthProtection) > 0;
}

}  // namespace

// Rounds up: 9 badges in four columns need (9 + 3) / 4 = 3 rows.
int BadgeRows(int badges) { return (badges + kBadgeColumns - 1) / kBadgeColumns; }

// Positions run down a column before moving to the next. With 9 badges and 3 rows, row 1 of column
// 2 is 1 + 2 * 3 = 7, while row 0 of column 3 would be 9, past the last badge, and gives -1.
int BadgeSlotAt(int badges, int row, int column) {
  const int at = row + column * BadgeRows(badges);
  return at < badges ? at : -1;
}

bool BuildCounselorDetailedListingReport(const COUNSELOR_DETAIL_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Counselor Detailed Listing"));
  StartPage(0, true);
  int listed = 0;
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    // Filtering by slot comes first, so records that are not wanted are not read.
    if (!MBCFilter.Passes(slot, false)) continue;
    if (!MBCData.Read(slot)) break;
    // Counted after the read, so the closing note matches the counselors printed.
    ++listed;
    PrintDetailedCounselor(slot, choices);
  }
  SetCountNote(listed, "Counselor");
  return FinishReport();
}

bool BuildMBCPersonalDataReport(const std::vector<int>& slots) {
  if (!BeginReport(false, 0, 0)) return false;
  StartPerMemberReport("MBCPD");
  CopyText(Header.Title, UnitTitle("MBC Personal Data"));
  Header.TitleBlanks = 2;
  StartPage(0, true);
  for (int slot : slots) {
    if (!MBCData.Read(slot)) break;
    // Needs the record just read for its e-mail fields, and comes before the counselor's form is
    // printed.
    AddressMemberPages(MBCIndex.GetName(slot), MBCData.Email1, MBCData.Email2, MBCData.EmailReports1,
                       MBCData.EmailReports2);
    PrintPersonalForm();
    // Ends the page after each form, so that two counselors do not share one.
    FormFeed(1, false, false);
  }
  return FinishReport();
}

bool BuildCounselorTrainingReport(const COUNSELOR_TRAINING_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Counselor Training Status");
  SetColumnHeads({{"Name", 30}, {"Phone", 30}, {"MBC Orientation", 20015}, {"Youth Protection", 20015}});
  StartPage(0, true);
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCFilter.Passes(slot, false)) continue;
    if (!MBCData.Read(slot)) break;
    bool retrain = false;
    // Looks at the dates in MBCData, so it has to follow the read.
    if (!ListedForTraining(choices, retrain)) continue;
    // Three lines at most: the counselor's own and one for each of two e-mail addresses.
    CReportBlock block(3);
    CString line;
    line.Format("%s\t%s\t%s\t%s%s", MBCIndex.GetName(slot).GetString(),
                PhoneFields(MBCData.Phone[0], false, HidePhones()).GetString(),
                ShortDate(MBCData.OrientationDate, false).GetString(),
                ShortDate(MBCData.YouthProtectionDate, false).GetString(), retrain ? "#" : "");
    // 3 and 27 together fill the Phone head's 30, as the phone text brings a tab of its own.
    block.Add(line, {30, 3, 27, 20015, 20015});
    if (choices.email) {
      if (MBCData.Email1[0]) block.Add("\t" + GetMBCEmail(0), {30, 30});
      if (MBCData.Email2[0]) block.Add("\t" + GetMBCEmail(1), {30, 30});
    }
    block.Print(choices.doubleSpace != 0);
  }
  if (choices.retraining) {
    CString note;
    note.Format("( # Training prior to %s )", ShortDate(choices.cutoff, false).GetString());
    CopyText(Report.Legend, note);
  }
  return FinishReport();
}
