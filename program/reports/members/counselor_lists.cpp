#include "program/reports/members/counselor_lists.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kAddressLines = 5, kPhoneLines = 6;
// Room for the references of a badge with the most counselors ("1, 2, ...
// 500" wrapped at the narrowest width), so that none is cut off.
constexpr int kReferenceLines = 60;
constexpr int kBadgeLabelWidth = 22;

// The three lists' lines: the lead column of line 1 and of the lines below.
struct CONTACT_ROW {
  const char* firstFormat;  // lead, name, address line 1, main phone
  std::initializer_list<int32_t> firstCodes;
  const char* lead;         // before the address and phone columns of lines 2 to 5
  std::initializer_list<int32_t> codes;
};

const CONTACT_ROW kCrossReferenceRow = {"%s.\t%s\t%s\t%s", {11006, 30, 36, 3, 15}, "\t\t", {6, 30, 36, 3, 15}};
const CONTACT_ROW kByBadgeRow = {"%s\t%s\t%s\t%s", {2, 30, 40, 3, 15}, "\t", {32, 40, 3, 15}};
const CONTACT_ROW kForBadgeRow = {"%s%s\t%s\t%s", {30, 40, 3, 15}, "\t", {30, 40, 3, 15}};

// The counselor held in MBCData as one block: name, address column (with
// the e-mail lines) and phones.
void PrintContact(int slot, const CONTACT_ROW& row, const CString& lead, const COUNSELOR_LIST_CHOICES& choices) {
  const int hidePhones = Preferences.HiddenFields.HidePhones;
  char address[kAddressLines][60], phones[kPhoneLines][60];
  const CString email1 = choices.includeEmail ? GetMBCEmail(0) : CString();
  const CString email2 = choices.includeEmail ? GetMBCEmail(1) : CString();
  const int addressLines = PackAddress(choices.includeAddress, address, MBCData.Address, email1, email2);
  const int phoneLines = PackPhone(choices.allPhones, phones, &MBCData.Phone[1], 3, hidePhones, false, "", "");
  CReportBlock block(kAddressLines);
  CString line;
  line.Format(row.firstFormat, lead.GetString(), MBCIndex.GetName(slot).GetString(), addressLines > 0 ? address[0] : "",
              BuildPhone(MBCData.Phone[0], false, hidePhones).GetString());
  block.Add(line, row.firstCodes);
  for (int k = 1; k < kAddressLines; ++k) {
    if (k >= addressLines && k > phoneLines) break;
    line.Format("%s%s", row.lead, k < addressLines ? address[k] : "");
    if (k < kAddressLines - 1) line.AppendFormat("\t%s", k <= phoneLines ? phones[k - 1] : "");
    block.Add(line, row.codes);
  }
  block.Print(choices.doubleSpace != 0);
}

CString BadgeName(int badge) { return FieldText(AdvancementDefinitions().BadgeName[badge]); }

// The references of one badge: "3, 7, 12".
std::string References(const int32_t* row) {
  std::string text;
  char number[16];
  for (int k = 1; k <= row[0]; ++k) {
    if (k > 1) text += ", ";
    text.append(number, std::to_chars(number, number + sizeof number, row[k]).ptr);
  }
  return text;
}

// The references of a badge wrapped beside its name. Badges with the same
// counselors wrap alike, so the lines of the last references wrapped are
// kept and only the name is put in front: a unit whose counselors teach many
// badges lays out each run of equal references once.
class CReferenceParagraph {
 public:
  CReferenceParagraph()
      : m_lines(std::make_unique<char[][REPORT_LINE_CHARS]>(kReferenceLines)),
        m_codes(std::make_unique<int32_t[][REPORT_LINE_CODES]>(kReferenceLines)),
        m_wrapped(std::make_unique<char[][REPORT_LINE_CHARS]>(kReferenceLines)),
        m_wrappedCodes(std::make_unique<int32_t[][REPORT_LINE_CODES]>(kReferenceLines)) {}

  // row: the badge's row of the counselor index.
  void Print(const CString& name, const int32_t* row, bool doubleSpace) {
    if (!std::equal(row, row + 1 + row[0], m_row.begin(), m_row.end())) {
      m_row.assign(row, row + 1 + row[0]);
      m_count = 0;
      // An empty label keeps the label column on the first line as well; a
      // badge name with its colon fits that column.
      BuildParagraph(kReferenceLines, m_count, References(row).c_str(), m_wrapped.get(), m_wrappedCodes.get(), "",
                     kBadgeLabelWidth, 0, false, 0);
    }
    const size_t count = static_cast<size_t>(m_count);
    std::memcpy(m_lines.get(), m_wrapped.get(), count * REPORT_LINE_CHARS);
    std::memcpy(m_codes.get(), m_wrappedCodes.get(), count * sizeof m_codes[0]);
    if (m_count > 0) CopyText(m_lines[0], REPORT_LINE_CHARS, name + ":" + m_wrapped[0]);
    BuildReportLines(m_lines.get(), m_codes.get(), m_count, true);
    BlankLine(doubleSpace ? 1 : 0);
  }

 private:
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_lines;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_wrapped;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_wrappedCodes;
  std::vector<int32_t> m_row;
  int m_count = 0;
};

// The counselor of the index position as the index walk kept him, back in
// MBCData; his slot.
int Recall(const std::vector<MBC_DATA>& records, int position) {
  static_cast<MBC_DATA&>(MBCData) = records[static_cast<size_t>(position)];
  return MBCIndex.SlotAt(position);
}

bool BeginCounselorReport(const CString& title) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, title);
  return true;
}

}  // namespace

void BuildCounselorIndex(COUNSELOR_INDEX& table, int32_t* compact, std::vector<MBC_DATA>* records) {
  if (records) records->assign(static_cast<size_t>(MBCIndex.Listed()) + 1, MBC_DATA{});
  int listed = 0;
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCFilter.Passes(slot, false)) continue;
    // The lists print no training dates, so the linked adult's are not read.
    if (!MBCData.Read(slot, CString(), false)) return;
    if (MBCData.BadgeTaught[0] == 0) continue;
    int reference = p;
    if (compact) {
      if (listed == COUNSELOR_INDEX_LIMIT) return;
      compact[listed++] = p;
      reference = listed;
    }
    if (records) (*records)[static_cast<size_t>(p)] = MBCData;
    for (int32_t badge : MBCData.BadgeTaught) {
      if (badge <= 0 || badge >= COUNSELOR_INDEX_BADGES) continue;
      int32_t* row = table[badge];
      if (row[0] < COUNSELOR_INDEX_LIMIT) row[++row[0]] = reference;
    }
  }
}

bool BuildCounselorCrossReferenceReport(const COUNSELOR_LIST_CHOICES& choices) {
  if (!BeginCounselorReport(UnitTitle("Counselors Cross Reference"))) return false;
  Header.TitleBlanks = 0;
  CopyText(Header.Subtitle, "Counselor List");
  Header.SubtitleBlanks = 2;
  auto table = std::make_unique<COUNSELOR_INDEX>();
  int32_t compact[COUNSELOR_INDEX_LIMIT] = {};
  std::vector<MBC_DATA> records;
  BuildCounselorIndex(*table, compact, &records);
  StartPage(0, true);
  for (int k = 0; k < COUNSELOR_INDEX_LIMIT && compact[k] != 0; ++k) {
    const int slot = Recall(records, compact[k]);
    CString number;
    number.Format("%d", k + 1);
    PrintContact(slot, kCrossReferenceRow, number, choices);
  }
  if (compact[0] == 0) return FinishReport();

  CopyText(Header.Subtitle, "Merit Badges");
  FormFeed(1, false, false);
  CReferenceParagraph paragraph;
  for (int32_t badge : AdvancementDefinitions().BadgeOrder) {
    if (badge <= 0 || badge >= COUNSELOR_INDEX_BADGES || (*table)[badge][0] == 0) continue;
    paragraph.Print(BadgeName(badge), (*table)[badge], choices.doubleSpace != 0);
  }
  return FinishReport();
}

bool BuildCounselorsByBadgeReport(const COUNSELOR_LIST_CHOICES& choices) {
  if (!BeginCounselorReport(UnitTitle("Counselors Grouped By Badge"))) return false;
  // The badge heading stands right above its first counselor.
  Column.Blanks = 0;
  StartPage(0, true);
  auto table = std::make_unique<COUNSELOR_INDEX>();
  std::vector<MBC_DATA> records;
  BuildCounselorIndex(*table, nullptr, &records);
  for (int32_t badge : AdvancementDefinitions().BadgeOrder) {
    if (badge <= 0 || badge >= COUNSELOR_INDEX_BADGES) continue;
    const int32_t* row = (*table)[badge];
    CopyText(Header.Group, BadgeName(badge));
    int heading = 1;
    for (int k = 1; k <= row[0]; ++k) {
      PrintGroup(&heading);
      const int slot = Recall(records, row[k]);
      PrintContact(slot, kByBadgeRow, "", choices);
    }
    if (heading == 0) BlankLine(choices.doubleSpace ? 0 : 1);
  }
  ResetGroup();
  return FinishReport();
}

bool BuildCounselorsForBadgeReport(const COUNSELOR_LIST_CHOICES& choices, int badge) {
  CString title;
  title.Format("Counselors for %s Merit Badge", BadgeName(badge).GetString());
  if (!BeginCounselorReport(title)) return false;
  StartPage(0, true);
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCFilter.Passes(slot, false)) continue;
    if (!MBCData.Read(slot)) break;
    for (int32_t taught : MBCData.BadgeTaught)
      if (taught == badge) PrintContact(slot, kForBadgeRow, "", choices);
  }
  return FinishReport();
}

bool BuildNoCounselorReport() {
  if (!BeginCounselorReport("Merit Badges With No Counselor")) return false;
  StartPage(0, true);
  bool taught[COUNSELOR_INDEX_BADGES] = {};
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCIndex.Active[slot]) continue;
    if (!MBCData.Read(slot)) break;
    for (int32_t badge : MBCData.BadgeTaught)
      if (badge > 0 && badge < COUNSELOR_INDEX_BADGES) taught[badge] = true;
  }
  CListEntries names(sizeof AdvancementDefinitions().BadgeName[0] + 1);
  for (int badge = 1; badge < COUNSELOR_INDEX_BADGES; ++badge)
    if (!taught[badge] && AdvancementDefinitions().BadgeName[badge][0] && !IsOutdatedBadge(badge, false))
      names.Add(BadgeName(badge));
  BubbleSort(StringAscending, names.Count(), names.Data(), names.Size());
  PrintLists("", 0, false, {{&names, "", 0}});
  return FinishReport();
}
