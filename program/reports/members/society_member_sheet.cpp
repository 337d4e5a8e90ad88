/*
 * Builds one sheet per chosen member and runs the dialog that chooses them. For each slot the
 * member's records are read into the shared globals (ScoutData and ParentData, or AdultData), then
 * the contact and personal blocks are composed from those globals and printed, and the society's
 * own blocks follow through the callbacks in SOCIETY_SHEET. The reading must come first, since the
 * block builders take a slot but read most of their data from whatever record is loaded. The
 * dialog keeps a reference to its SOCIETY_SHEET, which must therefore outlive it.
 */
#include "program/reports/members/society_member_sheet.h"

#include <cstring>

#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1970, IDC_ADULTS = 1972, IDC_DISPLAY = 1508, IDC_MEMBERS = 1962, IDC_SELECT_ALL = 3451;
constexpr int kAdults = 1, kEagle = 7;
constexpr int kAddressLines = 5, kPhoneLines = 6, kBlockLines = 10, kBlockBlanks = 3;

// The filled-in phones, each as its long label and number.
std::vector<CString> PhoneLines(const PHONE_NUMBER* phones, int count) {
  std::vector<CString> lines;
  // Blank phones are skipped without using up a line, so the limit of 6 applies to phones kept,
  // not to phones examined.
  for (int k = 0; k < count && static_cast<int>(lines.size()) < kPhoneLines; ++k)
    if (phones[k].Number[0]) lines.push_back(PhoneFields(phones[k], true, Preferences.HiddenFields.HidePhones));
  return lines;
}

// Block 1: the society's name lines, then the address and e-mail lines
// beside the phones.
void AddContactBlock(const SOCIETY_SHEET& sheet, bool adults, CReportBlock& block, const CString& name,
                     const ADDRESS& address, const CString& email1, const CString& email2,
                     const std::vector<CString>& phones) {
  sheet.nameLines(block, adults, name);
  char lines[kAddressLines][60] = {};
  const int addresses = PackAddress(1, lines, address, email1, email2);
  const int count = static_cast<int>(phones.size());
  // The row limit must not exceed kAddressLines, the number of rows in lines, so a sheet's
  // scoutAddressLines may be 5 at most. With 3 address lines and 1 phone, rows 0 to 2 are added
  // and the loop stops at k = 3; with neither, rows 0 and 1 are still added, blank beside the
  // label.
  const int most = adults ? kAddressLines : sheet.scoutAddressLines;
  for (int k = 0; k < most; ++k) {
    // Two lines always; more while either column has one.
    if (k >= 2 && k >= addresses && k >= count) break;
    const CString phone = k < count ? phones[static_cast<size_t>(k)] : CString();
    block.Add(SheetText("%s\t%s\t%s", k == 0 ? "Address:" : "", lines[k], phone.GetString()),
              {sheet.labelCode, sheet.addressWidth, 1012, 15});
  }
}

void AddScoutBlocks(const SOCIETY_SHEET& sheet, int slot, CReportBlock& contact, CReportBlock& personal) {
  // The family's home phone takes the first row whether or not it is filled in; the scout's own
  // two phones follow, without blank ones. This relies on ParentData already holding this scout's
  // family.
  std::vector<CString> phones = {BuildPhone(ParentData.HomePhone, true, Preferences.HiddenFields.HidePhones)};
  for (const CString& phone : PhoneLines(ScoutData.Phone, 2)) phones.push_back(phone);
  AddContactBlock(sheet, false, contact, ScoutIndex.GetName(slot, true), ParentData.HomeAddress, GetScoutEmail(0),
                  GetScoutEmail(1), phones);
  const CString born = ReportDate(GetScoutDOB(nullptr, false));
  if (sheet.gradeAndCamps)
    personal.Add(SheetText("Date of Birth:\t%s\tSchool Grade:\t%s\n", born.GetString(),
                           FieldText(ScoutData.Grade).GetString()),
                 {1015, 40, 1014, 10});
  else
    personal.Add(SheetText("Date of Birth:\t%s\n", born.GetString()), {1015, 40, 1014, 10});
  personal.Add(SheetText("Current Rank:\t%s\tDate of Rank:\t%s\n", RankNameOf(ScoutIndex.Rank[slot]).GetString(),
                         SheetDate(ScoutIndex.RankDate[slot]).GetString()),
               {1015, 40, 1014, 10});
  // The labels stand on the first position's line; the later lines leave those columns empty so
  // that titles and dates stay aligned.
  for (int k = 0; k < SCOUT_POSITIONS; ++k)
    personal.Add(SheetText(k == 0 ? "Unit Leadership Pos'n:\t%s\tDate:\t%s" : "\t%s\t\t%s\n",
                           FieldText(ScoutData.PositionTitle[k]).GetString(),
                           SheetDate(ScoutData.PositionDate[k]).GetString()),
                 {1023, 32, 1006, 10});
  if (sheet.gradeAndCamps)
    personal.Add(SheetText("Summer Camps:\t%d\n", ActivityTotals.SummerCamps[slot]), {1015, 40});
}

void AddAdultBlocks(const SOCIETY_SHEET& sheet, int slot, CReportBlock& contact, CReportBlock& personal) {
  AddContactBlock(sheet, true, contact, AdultIndex.GetName(slot, true), AdultData.HomeAddress, GetAdultEmail(0),
                  GetAdultEmail(1), PhoneLines(AdultData.Phone, 4));
  personal.Add(SheetText("Date of Birth:\t%s\n", ReportDate(GetAdultDOB(nullptr, false)).GetString()), {1020, 35});
  // Any other rank gives an empty text, so neither the label nor a date is shown for it.
  const CString eagle =
      AdultData.HighestRank == kEagle ? "Eagle Date:\t" + SheetDate(AdultData.EagleDate) : CString();
  personal.Add(SheetText("Highest Scout Rank:\t%s\t%s\n", RankNameOf(AdultData.HighestRank).GetString(),
                         eagle.GetString()),
               {1020, 35, 1012, 20});
  for (int k = 0; k < ADULT_POSITIONS; ++k)
    personal.Add(SheetText(k == 0 ? "Unit Leadership Pos'n:\t%s\tDate:\t%s" : "\t%s\t\t%s",
                           FieldText(AdultData.PositionTitle[k]).GetString(),
                           SheetDate(AdultData.PositionDate[k]).GetString()),
                 {1023, 32, 1006, 10});
  if (sheet.gradeAndCamps)
    personal.Add(SheetText("Summer Camps:\t%d", ActivityTotals.AdultSummerCamps[slot]), {1015, 40});
}

// Reads the member (and a scout's family) and his society record and
// addresses his pages; false after a failed read.
bool StartMember(const SOCIETY_SHEET& sheet, bool adults, int slot) {
  if (adults) {
    // The society record is read after the member's own, and is not tried when that read fails.
    if (!AdultData.Read(slot) || !sheet.read(true, slot)) return false;
    char addresses[2][60];
    // SetMemberPageRecipients takes both addresses as one two-row array, so they are gathered
    // here. The copy has a fixed length of 60 bytes, which each e-mail field must be able to
    // supply.
    std::memcpy(addresses[0], AdultData.Email1, sizeof addresses[0]);
    std::memcpy(addresses[1], AdultData.Email2, sizeof addresses[1]);
    const int32_t send[2] = {AdultData.EmailReports1, AdultData.EmailReports2};
    SetMemberPageRecipients(AdultIndex.GetName(slot, false), addresses, send);
  } else {
    if (!ReadScoutAndFamily(slot) || !sheet.read(false, slot)) return false;
    SetScoutPageRecipients(slot);
  }
  return true;
}

}  // namespace

CString SheetDate(const char* date) { return ReportDate(FieldText(date, 9)); }

void PrintBlockSubtitle(const char* subtitle) {
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = true;
  PrintSubtitle();
}

void PrintHistoryHeads(std::initializer_list<REPORT_COLUMN> columns) {
  // Clears the columns of the block before, so that this block's heads start from an empty set.
  ResetColumns();
  SetColumnHeads(columns);
  Column.UntilData = true;
  PrintColHeader(false);
}

void EndSheetBlock() { BlankLine(kBlockBlanks); }

bool BuildSocietyMemberReport(const SOCIETY_SHEET& sheet, bool adults, const std::vector<int>& slots) {
  if (!BeginReport(false, 0, 0)) return false;
  StartPerMemberReport(sheet.code[adults ? 1 : 0]);
  CopyText(Header.Title, sheet.title[adults ? 1 : 0]);
  Header.TitleBlanks = 2;
  StartPage(0, true);
  for (int slot : slots) {
    // A failed read ends the loop, not the function: the members already laid out stay in the
    // report, and FinishReport still runs and gives the result. An empty slots list reaches it the
    // same way.
    if (!StartMember(sheet, adults, slot)) break;
    // Created anew for each member, so no line of the previous one is carried over.
    CReportBlock contact(kBlockLines), personal(kBlockLines);
    (adults ? AddAdultBlocks : AddScoutBlocks)(sheet, slot, contact, personal);
    for (CReportBlock* block : {&contact, &personal}) {
      block->Print(false);
      EndSheetBlock();
    }
    sheet.societyBlocks(adults);
    // The next member on a page of his own, without this one's subtitle and heads.
    FormFeed(1, false, false);
  }
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CSocietyMemberDialog, CReportDialog)
  ON_BN_CLICKED(IDC_SCOUTS, OnKindChanged)
  ON_BN_CLICKED(IDC_ADULTS, OnKindChanged)
END_MESSAGE_MAP()

CSocietyMemberDialog::CSocietyMemberDialog(UINT templateId, CWnd* parent, int kind, const SOCIETY_SHEET& sheet)
    : CReportDialog(templateId, parent, sheet.help[kind == kAdults ? 1 : 0]), m_memberKind(kind), m_sheet(sheet) {}

void CSocietyMemberDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // The radio group starts at IDC_SCOUTS, so the value is the button's position in it: 0 for
  // scouts, 1 for adults. The tests against kAdults depend on that order.
  DDX_Radio(pDX, IDC_SCOUTS, m_memberKind);
}

BOOL CSocietyMemberDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  // The base call has already set the radios from m_memberKind, so reading them back here keeps
  // the kind given to the constructor. This must precede SetupMemberList, which fills the list for
  // the kind that SetupMemberCombo sets.
  OnKindChanged();
  SetupMemberList(IDC_MEMBERS, IDC_SELECT_ALL, "Members",
                  [this](int slot) { return m_sheet.offered(m_memberKind == kAdults, slot); });
  return TRUE;
}

// The kind's selection from the adult leaders or all scouts on.
void CSocietyMemberDialog::OnKindChanged() {
  UpdateData(TRUE);
  const bool adults = m_memberKind == kAdults;
  SetHelpTopic(m_sheet.help[adults ? 1 : 0]);
  // Applies the new kind's filter as well, and through OnMembersChanged refills the list once
  // there is one.
  SetupMemberCombo(IDC_DISPLAY, adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, adults ? 1 : 0);
}

bool CSocietyMemberDialog::BuildReport() {
  return BuildSocietyMemberReport(m_sheet, m_memberKind == kAdults, ChosenMembers());
}
