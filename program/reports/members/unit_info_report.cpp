/*
 * Lays out the global UnitInfo record as a single report: title, picture, identification, remarks,
 * special needs, meeting place with charter, and vehicles. Short label and value pairs go through
 * CReportBlock, while free text and vehicles are built into line and code arrays and handed over
 * with BuildReportLines. Whether the picture was printed decides the spacing between the blocks
 * that follow.
 */
#include "program/reports/members/unit_info_report.h"

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/picture.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/record_fields.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kBlockLines = 12;

// Three address lines of the packed address (empty past its end).
struct PACKED_ADDRESS {
  // Must stay declared before count: members are initialized in declaration order, and PackAddress
  // fills line while count is being initialized. The other way round, the zeroing would wipe out
  // the packed text. The zeroed rows also let callers print a line beyond count as blank.
  char line[5][60] = {};
  int count = 0;
  explicit PACKED_ADDRESS(const ADDRESS& address) : count(PackAddress(1, line, address, "", "")) {}
};

// Hands a paragraph to the engine; the gap follows only when it placed lines.
void PrintParagraph(const char* label, int labelWidth, const char* text, int gap) {
  char lines[kBlockLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kBlockLines][REPORT_LINE_CODES] = {};
  int count = 0;
  BuildParagraph(10, count, text, lines, codes, label, labelWidth, 0, false, 0);
  if (BuildReportLines(lines, codes, count, true) > 0) BlankLine(gap);
}

// The unit's picture line; false when there is none or it cannot be opened.
bool PrintPicture() {
  if (UnitInfo.PhotoKind == 0) return false;
  const CString path = GetPhotoPath(UnitInfo.PhotoKind, "Unit", 0, FileSet);
  CImage picture;
  // The image is loaded merely to find out whether it opens; the report line carries the path.
  if (!LoadPictureFile(path, picture, false)) return false;
  CReportBlock block(1);
  block.Add("\t" + path + "\n", {15, 140060});
  block.Print(false);
  return true;
}

CString DateText(const char* date) { return CDate8().Display(date); }

}  // namespace

bool UnitInfoReportSavable() { return UnitInfo.PhotoKind == 0; }

bool BuildUnitInfoReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CString title;
  title.Format("BSA %s", UnitTitle("").TrimRight().GetString());
  CopyText(Header.Title, title);
  // Set before the picture is tried, so it goes by the stored kind, whereas gap goes by what was
  // printed. A stored picture that cannot be opened gives 1 blank line under the title and gaps of
  // 3.
  Header.TitleBlanks = UnitInfo.PhotoKind != 0 ? 1 : 3;
  StartPage(0, true);
  const int gap = PrintPicture() ? 1 : 3;

  const PACKED_ADDRESS mail(UnitInfo.MailAddress);
  CReportBlock identity(5);
  // The format must take exactly two strings, the left and the right value. The block is a
  // parameter because both the identity and the place block use this.
  const auto add = [](CReportBlock& block, const char* format, const CString& left, const CString& right) {
    CString line;
    line.Format(format, left.GetString(), right.GetString());
    block.Add(line, {1015, 30, 1015, 30});
  };
  add(identity, "BSA Unit ID:\t%s\tWebsite:\t%s", FieldText(UnitInfo.UnitID), FieldText(UnitInfo.Website));
  add(identity, "Council:\t%s\tMail Recipient:\t%s", FieldText(UnitInfo.CouncilName),
      FieldText(UnitInfo.MailRecipient));
  add(identity, "District:\t%s\tAddress:\t%s", FieldText(UnitInfo.District), mail.line[0]);
  add(identity, "O/A Membership #:\t%s\t\t%s", FieldText(UnitInfo.OAMembershipNumber), mail.line[1]);
  add(identity, "O/A Lodge #:\t%s\t\t%s", FieldText(UnitInfo.LodgeNumber), mail.line[2]);
  identity.Print(false);
  BlankLine(gap);

  PrintParagraph("Remarks", 9, FieldText(UnitInfo.Remarks), gap);
  // Keeps the table index within 0 to 8; a stored -1 or 12 is shown as entry 0.
  const int needs = UnitInfo.SpecialNeeds >= 0 && UnitInfo.SpecialNeeds < 9 ? UnitInfo.SpecialNeeds : 0;
  const CString needsLabel = FieldText(SpecialNeeds[needs]);
  // The label's length plus 2, the same rule that gives the 7 letters of "Remarks" a width of 9.
  PrintParagraph(needsLabel, needsLabel.GetLength() + 2, FieldText(UnitInfo.SpecialNeedsDescription), gap);

  const PACKED_ADDRESS meeting(UnitInfo.MeetingAddress);
  const PACKED_ADDRESS charter(UnitInfo.CharterAddress);
  // Room for the fullest case: the dates, four lines of places and addresses, and the phones.
  CReportBlock place(6);
  CString dates;
  dates.Format("\t\tOrig Charter:\t%s\tCharter Exp:\t%s\n", DateText(UnitInfo.OriginalCharterDate).GetString(),
               DateText(UnitInfo.ExpirationDate).GetString());
  place.Add(dates, {1015, 30, 1015, 9, 1013, 8});
  CString lines[4];
  lines[0].Format("Meeting Place:\t%s\tCharter Org:\t%s", FieldText(UnitInfo.MeetingPlace).GetString(),
                  FieldText(UnitInfo.CharterOrganization).GetString());
  lines[1].Format("Address:\t%s\tAddress\t%s", meeting.line[0], charter.line[0]);
  lines[2].Format("\t%s\t\t%s", meeting.line[1], charter.line[1]);
  int used = 3;
  // Either address having a third line is enough. It then goes into lines[3] and used becomes 4,
  // so the line break below lands on the last line in use, whichever that is.
  if (meeting.count > 2 || charter.count > 2) lines[used++].Format("\t%s\t\t%s", meeting.line[2], charter.line[2]);
  lines[used - 1] += "\n";
  for (int i = 0; i < used; ++i) place.Add(lines[i], {1015, 30, 1015, 30});
  add(place, "Phone:\t%s\tPhone:\t%s", BuildPhone(UnitInfo.MeetingPhone, false, Preferences.HiddenFields.HidePhones),
      BuildPhone(UnitInfo.CharterPhone, false, 0));
  place.Print(false);
  BlankLine(gap);

  PrintVehicleHeader(false);
  // Two rows for all the vehicles together: count runs on from one BuildVehicle call to the next,
  // so each vehicle's text follows the one before.
  char vehicles[2][REPORT_LINE_CHARS] = {};
  int32_t codes[2][REPORT_LINE_CODES] = {};
  int count = 0;
  for (const VEHICLE& vehicle : UnitInfo.Vehicle) BuildVehicle(vehicles, codes, count, &vehicle);
  BuildReportLines(vehicles, codes, count, true);
  return EndReport(true);
}
