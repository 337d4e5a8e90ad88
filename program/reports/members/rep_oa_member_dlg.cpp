#include "program/reports/members/rep_oa_member_dlg.h"

#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1970, IDC_ADULTS = 1972, IDC_DISPLAY = 1508, IDC_MEMBERS = 1962, IDC_SELECT_ALL = 3451;
constexpr int kAdults = 1, kEagle = 7, kAdultAge = 21;
constexpr int kAddressLines = 5, kPhoneLines = 6, kBlockLines = 10, kBlockBlanks = 3;

template <class... Args>
CString Text(const char* format, Args... args) {
  CString text;
  text.Format(format, args...);
  return text;
}

CString Shown(const char* date) { return ReportDate(FieldText(date, 9)); }

// The filled-in phones, each as its long label and number.
std::vector<CString> PhoneLines(const PHONE_NUMBER* phones, int count) {
  std::vector<CString> lines;
  for (int k = 0; k < count && static_cast<int>(lines.size()) < kPhoneLines; ++k)
    if (phones[k].Number[0]) lines.push_back(PhoneFields(phones[k], true, Preferences.HiddenFields.HidePhones));
  return lines;
}

// Block 1: the name, then the address and e-mail lines beside the phones.
void AddContactBlock(CReportBlock& block, const CString& name, bool active, const ADDRESS& address,
                     const CString& email1, const CString& email2, const std::vector<CString>& phones) {
  block.Add(Text("Name:\t%s\tActive:\t%s\n\n", name.GetString(), active ? "Yes" : "No"), {1010, 45, 1012, 15});
  char lines[kAddressLines][60] = {};
  const int addresses = PackAddress(1, lines, address, email1, email2);
  const int count = static_cast<int>(phones.size());
  for (int k = 0; k < kAddressLines; ++k) {
    // Two lines always; more while either column has one.
    if (k >= 2 && k >= addresses && k >= count) break;
    const CString phone = k < count ? phones[static_cast<size_t>(k)] : CString();
    block.Add(Text("%s\t%s\t%s", k == 0 ? "Address:" : "", lines[k], phone.GetString()), {1010, 45, 1012, 15});
  }
}

void AddScoutBlocks(int slot, CReportBlock& contact, CReportBlock& personal) {
  std::vector<CString> phones = {BuildPhone(ParentData.HomePhone, true, Preferences.HiddenFields.HidePhones)};
  for (const CString& phone : PhoneLines(ScoutData.Phone, 2)) phones.push_back(phone);
  AddContactBlock(contact, ScoutIndex.GetName(slot, true), ScoutOA.Active != 0, ParentData.HomeAddress,
                  GetScoutEmail(0), GetScoutEmail(1), phones);
  personal.Add(Text("Date of Birth:\t%s\n", ReportDate(GetScoutDOB(nullptr, false)).GetString()), {1015, 40, 1014, 10});
  personal.Add(Text("Current Rank:\t%s\tDate of Rank:\t%s\n", RankNameOf(ScoutIndex.Rank[slot]).GetString(),
                    Shown(ScoutIndex.RankDate[slot]).GetString()),
               {1015, 40, 1014, 10});
  for (int k = 0; k < SCOUT_POSITIONS; ++k)
    personal.Add(Text(k == 0 ? "Unit Leadership Pos'n:\t%s\tDate:\t%s" : "\t%s\t\t%s\n",
                      FieldText(ScoutData.PositionTitle[k]).GetString(), Shown(ScoutData.PositionDate[k]).GetString()),
                 {1023, 32, 1006, 10});
}

void AddAdultBlocks(int slot, CReportBlock& contact, CReportBlock& personal) {
  AddContactBlock(contact, AdultIndex.GetName(slot, true), AdultOA.Active != 0, AdultData.HomeAddress,
                  GetAdultEmail(0), GetAdultEmail(1), PhoneLines(AdultData.Phone, 4));
  personal.Add(Text("Date of Birth:\t%s\n", ReportDate(GetAdultDOB(nullptr, false)).GetString()), {1020, 35});
  const CString eagle =
      AdultData.HighestRank == kEagle ? "Eagle Date:\t" + Shown(AdultData.EagleDate) : CString();
  personal.Add(Text("Highest Scout Rank:\t%s\t%s\n", RankNameOf(AdultData.HighestRank).GetString(), eagle.GetString()),
               {1020, 35, 1012, 20});
  for (int k = 0; k < ADULT_POSITIONS; ++k)
    personal.Add(Text(k == 0 ? "Unit Leadership Pos'n:\t%s\tDate:\t%s" : "\t%s\t\t%s",
                      FieldText(AdultData.PositionTitle[k]).GetString(), Shown(AdultData.PositionDate[k]).GetString()),
                 {1023, 32, 1006, 10});
}

// An adult elected before 21 was elected; otherwise he was recommended.
const char* AdultElectionLabel() {
  const CString born = FieldText(AdultData.BirthDate), elected = FieldText(AdultOA.ElectionDate);
  const bool young = !born.IsEmpty() && !elected.IsEmpty() && CDate8().ComputeYears(born, elected) < kAdultAge;
  return young ? "Election" : "Recommended";
}

// A subtitle printed once, at the head of its block.
void PrintBlockSubtitle(const char* subtitle) {
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = true;
  PrintSubtitle();
}

// Blocks 3 and 4: the honours and the leadership history.
void PrintOABlocks(const COA& oa, const char* electionLabel, const char* positionLabel) {
  PrintBlockSubtitle("Order of the Arrow");
  CReportBlock honours(5);
  honours.Add(Text("%s:\t%s\tCallout:\t%s", electionLabel, Shown(oa.ElectionDate).GetString(),
                   Shown(oa.CallOutDate).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(Text("Ordeal:\t%s\tBrotherhood:\t%s", Shown(oa.OrdealDate).GetString(),
                   Shown(oa.BrotherhoodDate).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(Text("Vigil:\t%s\tVigil Name:\t%s\n\n", Shown(oa.VigilDate).GetString(),
                   FieldText(oa.VigilName).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(Text("Remarks:\t%s\n\n", FieldText(oa.Remarks).GetString()), {1010, 80});
  honours.Add(Text("%s:\t%s\tDate:\t%s", positionLabel, FieldText(oa.Position).GetString(),
                   Shown(oa.PositionDate).GetString()),
              {1023, 32, 1006, 10});
  honours.Print(false);
  BlankLine(kBlockBlanks);

  PrintBlockSubtitle("O/A Leadership History");
  ResetColumns();
  SetColumnHeads({{"", 10}, {"O/A Position", 30}, {"From", 20015}, {"To", 20010}});
  Column.UntilData = true;
  PrintColHeader(false);
  for (int k = 0; k < OA_HISTORY; ++k) {
    if (!oa.HistoryPosition[k][0]) continue;
    CReportBlock entry(1);
    entry.Add(Text("\t%s\t%s\t%s", FieldText(oa.HistoryPosition[k]).GetString(), Shown(oa.HistoryFrom[k]).GetString(),
                   Shown(oa.HistoryTo[k]).GetString()),
              {10, 30, 20015, 20010});
    entry.Print(false);
  }
}

// One member's sheet on pages of his own; false after a failed read.
bool PrintMemberSheet(bool adults, int slot) {
  if (adults) {
    if (!AdultData.Read(slot) || !AdultOA.Read(slot)) return false;
    char addresses[2][60];
    std::memcpy(addresses[0], AdultData.Email1, sizeof addresses[0]);
    std::memcpy(addresses[1], AdultData.Email2, sizeof addresses[1]);
    const int32_t send[2] = {AdultData.EmailReports1, AdultData.EmailReports2};
    SetMemberPageRecipients(AdultIndex.GetName(slot, false), addresses, send);
  } else {
    if (!ReadScoutAndFamily(slot) || !ScoutOA.Read(slot)) return false;
    SetScoutPageRecipients(slot);
  }
  CReportBlock contact(kBlockLines), personal(kBlockLines);
  (adults ? AddAdultBlocks : AddScoutBlocks)(slot, contact, personal);
  for (CReportBlock* block : {&contact, &personal}) {
    block->Print(false);
    BlankLine(kBlockBlanks);
  }
  if (adults)
    PrintOABlocks(AdultOA, AdultElectionLabel(), "O/A Leadership Pos'n");
  else
    PrintOABlocks(ScoutOA, "Election", "O/A Leadership Position");
  FormFeed(1, false, false);
  return true;
}

}  // namespace

bool BuildOAMemberReport(bool adults, const std::vector<int>& slots) {
  if (!BeginReport(false, 0, 0)) return false;
  StartPerMemberReport(adults ? "OA_ADLT" : "OA_SCT");
  CopyText(Header.Title, adults ? "Adult O/A Individual Member" : "Scout O/A Individual Member");
  Header.TitleBlanks = 2;
  StartPage(0, true);
  for (int slot : slots)
    if (!PrintMemberSheet(adults, slot)) break;
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepOAMember, CReportDialog)
  ON_BN_CLICKED(IDC_SCOUTS, OnKindChanged)
  ON_BN_CLICKED(IDC_ADULTS, OnKindChanged)
END_MESSAGE_MAP()

CRepOAMember::CRepOAMember(CWnd* parent, int kind) : CReportDialog(IDD, parent, "12.09b"), m_memberKind(kind) {}

void CRepOAMember::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_memberKind);
}

BOOL CRepOAMember::OnInitDialog() {
  CReportDialog::OnInitDialog();
  OnKindChanged();
  SetupMemberList(IDC_MEMBERS, IDC_SELECT_ALL, "Members", [this](int slot) {
    return (m_memberKind == kAdults ? AdultIndex.OAFlag[slot] : ScoutIndex.OAFlag[slot]) != 0;
  });
  return TRUE;
}

// The list offers the kind's members of the Order of the Arrow, from the
// adult leaders or all scouts on.
void CRepOAMember::OnKindChanged() {
  UpdateData(TRUE);
  const bool adults = m_memberKind == kAdults;
  SetHelpTopic(adults ? "12.09a" : "12.09b");
  SetupMemberCombo(IDC_DISPLAY, adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, adults ? 1 : 0);
}

bool CRepOAMember::BuildReport() { return BuildOAMemberReport(m_memberKind == kAdults, ChosenMembers()); }
