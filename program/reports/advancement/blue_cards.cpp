/*
 * Prints merit badge application cards two to a sheet, fronts on one page and backs on the next.
 * BlueCardText packs a card's texts into one tab-separated line; CCardPrinter splits it again and
 * takes the scout and counselor slots from the card's item data. BuildBlueCards prints the fronts
 * of a pair, ends the page, then prints the backs in the same order. Front and Back fill the same
 * line buffers cell by cell, and AddLines passes them on. The cells name fonts by number, so the
 * page settings must have been through ApplyBlueCardSettings.
 */
#include "program/reports/advancement/blue_cards.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kFrontLines = 27, kBackLines = 28, kSlots = 24;
// Only the badges of the first entries have requirement lists of the card's kind.
constexpr int kCardBadges = 136;
constexpr int kEntryFields = 5, kFieldChars = 50, kRequirementFields = 50;
constexpr int kScreenPixelsPerInch = 96;

constexpr char kBlankBadge[] = "_________________________";
constexpr char kBlankName[] = "__________________";
constexpr char kBlankLine[] = "_____________________________";
constexpr char kBlankCounselor[] = "_____________________________________";
constexpr char kDashes[] = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr char kOmitted[] =
    "One or more of the badges you have selected has too many requirements to include on the card. "
    "Requirements have been omitted on those cards.";

// One panel's text on one card line; the default is an empty column.
struct CELL {
  CString text;
  int align = TEXT_LEFT;
  // Index into the fonts of ApplyBlueCardSettings: 0 plain, 1 bold, 2 bold underlined, 3 bold and
  // larger.
  int font = 0;
};

CELL Centred(const CString& text, int font = 0) { return {text, TEXT_CENTER, font}; }
CELL Left(const CString& text, int font = 0) { return {text, TEXT_LEFT, font}; }

void AddCell(CLineBuilder& line, const CELL& cell, int width) {
  // An empty text still takes up its width, which holds the panels after it in place.
  line.Field(cell.text.GetString(), LayoutCode(CODE_TEXT, cell.align, cell.font, width));
}

CString Upper(CString text) {
  text.MakeUpper();
  return text;
}

// The scout's name as the card prints it, or the line to write it on.
CString CardScoutName(int scoutSlot) {
  // Uses ScoutData as it stands, so the caller must have read this scout's record just before.
  return scoutSlot >= 0 ? Upper(BuildFullName(ScoutData.Name, false, true)) : CString(kBlankLine);
}

// The requirement numbers of the badge in 24 slots; false when the badge has
// more than the card holds (the slots stay empty).
bool FillSlots(const CString& badge, CString (&slots)[kSlots]) {
  char fields[kRequirementFields][6] = {};
  const auto& names = AdvancementDefinitions().BadgeName;
  const int entry = StringIndex(kCardBadges, names, sizeof names[0], badge, 0);
  int count = 0;
  // An entry of 0 or below leaves count at 0, which passes as fitting: the slots come out blank
  // and no omission is reported.
  if (entry > 0)
    count = ParseString(kRequirementFields, sizeof fields[0],
                        FieldText(AdvancementDefinitions().BadgeRequirements[entry]), fields, ",", false);
  const bool fits = count <= kSlots;
  for (int k = 0; k < kSlots; ++k) {
    // All or nothing: 24 numbers fill the slots, while 25 leave each of them at "___" instead of
    // dropping just the last. Right-aligning the number in five places keeps the date and initials
    // lines in column.
    const char* number = fits && k < count ? fields[k] : "___";
    slots[k].Format("%5s _________ _____", number);
  }
  return fits;
}

// One printer serves the whole run, so m_card numbers the cards through and m_omitted stays set
// once any badge was too long. The layout is held by reference and must outlive the printer.
class CCardPrinter {
 public:
  explicit CCardPrinter(const BLUE_CARD_LAYOUT& layout) : m_layout(layout) {}

  void Front(const BLUE_CARD& card);
  void Back(const BLUE_CARD& card);
  bool Omitted() const { return m_omitted; }

 private:
  struct FIELDS {
    CString badge, date, unit;
  };
  static FIELDS Split(const BLUE_CARD& card);
  void AddLines(int count);

  const BLUE_CARD_LAYOUT& m_layout;
  int m_card = 1;
  bool m_omitted = false;
  char m_lines[kBackLines][REPORT_LINE_CHARS] = {};
  int32_t m_codes[kBackLines][REPORT_LINE_CODES] = {};
};

CCardPrinter::FIELDS CCardPrinter::Split(const BLUE_CARD& card) {
  char fields[kEntryFields][kFieldChars] = {};
  ParseString(kEntryFields, kFieldChars, card.text, fields, "\t", true);
  // Fields 0 and 2, the scout and counselor texts, are not used, because the card takes those
  // names from the records.
  return {Upper(fields[1]), fields[3], fields[4]};
}

void CCardPrinter::AddLines(int count) {
  BuildReportLines(m_lines, m_codes, count, true);
  if (m_layout.verticalSpacing > 0) BlankLine(m_layout.verticalSpacing);
}

void CCardPrinter::Front(const BLUE_CARD& card) {
  const FIELDS fields = Split(card);
  // Item data holds each slot plus one, the counselor in thousands and the scout in the remainder:
  // 3005 means counselor 2 and scout 4. A part of 0 becomes -1, a blank to fill in by hand. Scout
  // slots must stay at 998 or below.
  const int scout = card.itemData % 1000 - 1;
  CString first = kBlankName, last = kBlankName;
  CString address[3] = {kBlankLine, kBlankLine, kBlankLine};
  if (scout >= 0) {
    // Loads the ScoutData and ParentData used below. On failure nothing of this front is built and
    // no card number is used up.
    if (!ReadScoutAndFamily(scout)) return;
    first = Upper(FieldText(ScoutData.Name.First));
    last = Upper(FieldText(ScoutData.Name.Last));
    // Zeroed, so for a known scout the address lines left unfilled print empty and not as ruled
    // lines.
    char packed[5][60] = {};
    PackAddress(1, packed, ParentData.HomeAddress, "", "");
    for (int i = 0; i < 3; ++i) address[i] = packed[i];
  }
  CString slots[kSlots];
  if (!FillSlots(fields.badge, slots)) m_omitted = true;

  CString date = CDate8().Display(fields.date, false, 0) + "   ____________________";
  CString cardNumber;
  cardNumber.Format("(card #%d)", m_card++);
  const char* panel1[kFrontLines] = {
      "", "", "", "A merit badge application can be approved", "only by a registered merit badge counselor.", "",
      "You must have a buddy with you (Scout buddy", "system) at each meeting with the merit badge", "counselor.", "",
      "Turn in your approved application to your unit", "leader. You will be awarded the merit badge",
      "emblem and certificate at a suitable occasion.", "", "", "", "Merit badge application must be signed in",
      "advance by the applicant's unit leader.", "", "The Scout must have his buddy (Scout buddy",
      "system) in attendance at all instructional", "sessions.", "", "You may not change any requirement, but you",
      "may share your knowledge or experience that", "will make the counseling more interesting and", "valuable."};
  CELL panel3[kFrontLines];
  panel3[1] = Centred("APPLICATION FOR", 3);
  panel3[2] = Centred("MERIT BADGE", 3);
  panel3[4] = Centred(scout < 0 ? "SCOUT" : "", 2);
  panel3[5] = Centred(CardScoutName(scout));
  for (int i = 0; i < 3; ++i) panel3[6 + i] = Centred(address[i]);
  panel3[10] = Centred("is a registered Boy Scout");
  panel3[11] = Centred("of " + fields.unit);
  panel3[14] = Centred(FieldText(UnitInfo.District) + " District");
  panel3[16] = Centred(FieldText(UnitInfo.CouncilName) + " Council");
  panel3[19] = Centred("and is qualified to begin working for the");
  panel3[20] = Centred("merit badge noted on the reverse side");
  panel3[23] = Centred(date);
  panel3[24] = Centred("(date)               (leader signature)");
  panel3[26] = Centred("", 1);
  // Panel 4 only where a line reaches it.
  const struct {
    // Entries must run in ascending line order: the loop looks only at the next unused one, so an
    // entry out of order would hold back itself and those after it.
    int line;
    CELL cell;
  } panel4[] = {{1, Centred(first, 3)},
                {2, Centred(last, 3)},
                {10, Centred(fields.badge, 1)},
                {11, Centred("MERIT BADGE", 1)},
                {22, Centred("To print reverse side, flip pages over and insert")},
                {23, Centred("this end into printer. You may need to reorder")},
                {24, Centred("the pages to ensure proper feed order.")},
                {26, Centred(cardNumber)}};

  const int W = m_layout.cardWidth, G = m_layout.gutter;
  const CELL gutter;
  size_t next4 = 0;
  for (int n = 0; n < kFrontLines; ++n) {
    CLineBuilder line(m_lines[n], m_codes[n]);
    const bool titled = n == 1 || n == 14;
    AddCell(line, titled ? Centred(n == 1 ? "INFORMATION FOR APPLICANT" : "INFORMATION FOR COUNSELOR", 1)
                         : Left(panel1[n]),
            W);
    AddCell(line, gutter, G);
    if (n % 2 == 1) {
      const int k = (n - 1) / 2;  // 0 on the heading line, then slots k / k + 12
      AddCell(line, Centred(k == 0 ? CString("Reqt     Date     Initials   ") : slots[k - 1] + " "), W / 2);
      AddCell(line, Centred(k == 0 ? CString("   Reqt     Date     Initials   ") : " " + slots[k + 11]), W / 2);
    } else {
      AddCell(line, CELL{}, W);
    }
    AddCell(line, gutter, G);
    AddCell(line, panel3[n], W);
    // The bound is tested first, since next4 ends up one past the last entry.
    if (next4 < std::size(panel4) && panel4[next4].line == n) {
      AddCell(line, gutter, G);
      AddCell(line, panel4[next4++].cell, W);
    }
  }
  AddLines(kFrontLines);
}

void CCardPrinter::Back(const BLUE_CARD& card) {
  const FIELDS fields = Split(card);
  const int counselor = card.itemData / 1000 - 1;
  const int scout = card.itemData % 1000 - 1;
  CString counselorName = kBlankCounselor;
  CString counselorLines[4] = {kBlankCounselor, "", kBlankCounselor, "(_____) _________________"};
  if (counselor >= 0) {
    if (!MBCData.Read(counselor)) return;
    counselorName.Format("%s %s", MBCData.Name.First, MBCData.Name.Last);
    counselorName.MakeUpper();
    char packed[6][60] = {};
    // The phone goes directly behind the address: after two address lines it lands in the third.
    // All four printed lines are then replaced, those left over with empty text.
    int count = PackAddress(1, packed, MBCData.Address, "", "");
    const PHONE_NUMBER& phone = MBCData.Phone[0];
    if (phone.Number[0]) std::snprintf(packed[count++], sizeof packed[0], "(%s) %s", phone.AreaCode, phone.Number);
    for (int i = 0; i < 4; ++i) counselorLines[i] = packed[i];
  }
  // Read again because the fronts of both cards came first, so ScoutData may hold the other card's
  // scout by now.
  if (scout >= 0 && !ScoutData.Read(scout)) return;
  const CString scoutName = CardScoutName(scout);
  const CString badge = fields.badge + " MERIT BADGE";

  // Spacer, back panels 2, 3 and 4; gutters come between the panels.
  const CELL none;
  // The row index is the card line, and cells left out of a row are empty. Keep the 28 rows and
  // the column order when editing, since only position ties a text to its panel.
  const CELL rows[kBackLines][4] = {
      {},
      {none, Left("This applicant has personally appeared before"), Centred("APPLICANT'S RECORD", 1),
       Centred("COUNSELOR'S RECORD", 1)},
      {none, Left("me and demonstrated to my satisfaction that")},
      {none, Left("he has met all requirements for the")},
      {none, none, Centred("Name:   " + scoutName)},
      {none, Centred(badge, 1), none, Centred("Applicant:   " + scoutName)},
      {none, none, Centred("has given me his completed application for the")},
      {none, Centred(counselor < 0 ? "COUNSELOR" : "", 2)},
      {none, none, none, Centred(fields.unit)},
      {none, Centred(counselorName), Centred(badge, 1)},
      {},
      {Centred("(NOTE: This section is not part of the"), Centred(counselorLines[0]), none, Centred(badge, 1)},
      {Centred("official card and should be discarded)"), Centred(counselorLines[1]),
       Centred("Completed on   ____/____/____   by")},
      {none, Centred(counselorLines[2])},
      {none, none, none, Centred("Date completed:   ____/____/____")},
      {none, Centred(counselorLines[3]), Centred(kBlankCounselor)},
      {none, none, Centred("(counselor signature)")},
      {none, Centred("_________________________   ___/___/___"), none, Left("Remarks:")},
      {none, Centred("   (counselor signature)               (date)  ")},
      {none, Centred(kDashes, 1), Centred(kBlankCounselor)},
      {none, Centred("Checked and recorded:", 1), Centred("(unit leader signature)")},
      {},
      {none, Centred("Date:   ____/____/____     Initials:   ______")},
      {},
      {none, Centred("Certificate & badge presented: ____/____/____"), Centred(kDashes, 1), Centred(kDashes, 1)},
      {none, Centred(kDashes, 1), Left("NOTE TO BOY SCOUT, VARSITY SCOUT, OR", 1),
       Left("It is suggested that the counselor keep this", 1)},
      {none, Left("Applicant will turn in this portion to his unit", 1),
       Left("VENTURER:   Retain this copy for your", 1), Left("record for at least 1 year in case any question", 1)},
      {none, Left("leader for record posting.", 1), Left("permanent records.", 1),
       Left("is raised later in regard to this award.", 1)},
  };
  const int W = m_layout.cardWidth, G = m_layout.gutter;
  for (int n = 0; n < kBackLines; ++n) {
    CLineBuilder line(m_lines[n], m_codes[n]);
    // The spacer already includes a gutter, so the next panel needs none before it. At width 200
    // and gutter 10 a line comes to 210 + 200 + 10 + 200 + 10 + 200 = 830, the same as a front
    // line with four panels.
    AddCell(line, rows[n][0], W + G);
    for (int panel = 1; panel <= 3; ++panel) {
      if (panel > 1) AddCell(line, none, G);
      AddCell(line, rows[n][panel], W);
    }
  }
  AddLines(kBackLines);
}

}  // namespace

CString BlueCardText(int scoutSlot, int badge, const CString& counselor, const CString& date, const CString& unit) {
  const CString scout = scoutSlot >= 0 ? " " + ScoutIndex.GetName(scoutSlot, true) : CString("(blank card)");
  const CString badgeName = badge > 0 ? FieldText(AdvancementDefinitions().BadgeName[badge]) : CString(kBlankBadge);
  CString text;
  // Split relies on this field order, and a tab inside a field would shift those after it.
  text.Format("%s\t%s\t%s\t%s\t%s", scout.GetString(), badgeName.GetString(), counselor.GetString(), date.GetString(),
              unit.GetString());
  return text;
}

void ApplyBlueCardSettings(PAGE_SETTINGS& settings, const BLUE_CARD_LAYOUT& layout) {
  const struct {
    const char* face;
    int size;
    bool underline;
  } fonts[] = {{"Arial", layout.fontSize, false},
               {"Arial Bold", layout.fontSize, false},
               {"Arial Bold", layout.fontSize, true},
               {"Arial Bold", layout.fontSize * 100 / 70, false}};
  for (int f = 0; f < 4; ++f) {
    LOGFONT font = {};
    // Sizes count in tenths of a point, 720 to the inch, so 70 gives 70 * 96 / 720 = 9 after
    // truncation. The minus sign makes LOGFONT take it as character height, not cell height.
    font.lfHeight = -(fonts[f].size * kScreenPixelsPerInch / 720);
    font.lfWeight = f == 0 ? FW_NORMAL : FW_BOLD;
    font.lfUnderline = fonts[f].underline;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyText(font.lfFaceName, fonts[f].face);
    settings.Font[f] = font;
    settings.FontSize[f] = fonts[f].size;
    settings.FontColor[f] = 0;
  }
  // Without a duplex printer the user turns the sheets over by hand.
  if (!settings.Duplex) {
    // NonDuplex marks that duplex was switched on here. A second call finds Duplex set and leaves
    // the mark as it is.
    settings.Duplex = 1;
    settings.NonDuplex = 1;
  }
  settings.LeftMargin = layout.leftMargin;
  settings.TopMargin = layout.topMargin;
}

bool BuildBlueCards(const std::vector<BLUE_CARD>& cards, const BLUE_CARD_LAYOUT& layout) {
  if (!BeginReport(false, 0, 1)) return false;
  Header.Date[0] = 0;  // the cards carry nothing but themselves
  CCardPrinter printer(layout);
  // Five cards make three sheets and six pages, with one card on each of the last two.
  for (size_t first = 0; first < cards.size(); first += 2) {
    const size_t last = std::min(first + 2, cards.size());
    StartPage(0, false);
    for (size_t i = first; i < last; ++i) printer.Front(cards[i]);
    EndPage();
    StartPage(0, false);
    for (size_t i = first; i < last; ++i) printer.Back(cards[i]);
    EndPage();
  }
  // Told once after all cards, however many were affected.
  if (printer.Omitted()) Message(kOmitted, "Info");
  return EndReport(true);
}
