/*
 * Turns parsed Court of Honor lines into picture cards, four across on landscape pages, or into
 * five-line labels. BuildAwardCards sorts the lines, checks the pictures, starts the report, then
 * passes each line through MakeAwardCard into a CCardRow, which prints when it holds four cards
 * and once more for a partly filled last row. A card kind indexes the chosen flags, the names
 * table and the picture paths alike, so the three must agree on the numbering.
 * BuildAwardCardLabels prints one label per line through AwardCardLabel and looks at neither the
 * chosen kinds nor the pictures.
 */
#include "program/reports/advancement/award_cards.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "library/foundation/messages.h"
#include "library/reporting/labels.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "platform/files.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kMeritBadgeKind = 0, kScoutKind = 1, kEagleKind = 7, kBronzePalmKind = 8, kGoldPalmKind = 9,
              kSilverPalmKind = 10;
constexpr int kCardsAcross = 4;
constexpr int kLandscape = 1, kPortrait = 0;
constexpr int kLabelLines = 5;
constexpr const char* kSignature = "_________________________";

// A merit badge's name without the star that marks it required for Eagle.
CString BadgeText(const CString& award) {
  CString name = award;
  name.Remove('*');
  name.Trim();
  return name;
}

CString RankText(const CString& award) {
  CString text = award.Mid(COH_PREFIX);
  text.Trim();
  return text;
}

// Row 0 is left out because merit badges are told by their class, and unnamed rows are passed over
// so that an empty text cannot match them.
int KindNamed(const char names[CARD_KINDS][20], const CString& text) {
  for (int kind = 1; kind < CARD_KINDS; ++kind)
    if (names[kind][0] && SameText(FieldText(names[kind]), text)) return kind;
  return -1;
}

// The kind of a card line and the award text its card prints.
int CardKind(const COH_LINE_FIELDS& fields, const char names[CARD_KINDS][20], CString& text) {
  switch (fields.awardClass) {
    case COH_MERIT_BADGE: text = BadgeText(fields.award); return kMeritBadgeKind;
    // Special, training and service star awards each share one kind, found under a fixed name in
    // the table, while the card prints the award's own text. Without that name in the table the
    // kind is -1.
    case COH_SCOUT_SPECIAL:
    case COH_ADULT_SPECIAL: text = fields.award; return KindNamed(names, "special");
    case COH_SCOUT_TRAINING:
    case COH_ADULT_TRAINING: text = fields.award; return KindNamed(names, "training");
    case COH_SCOUT_SERVICE_STAR:
    case COH_ADULT_SERVICE_STAR: text = fields.award; return KindNamed(names, "service");
    default: break;
  }
  text = RankText(fields.award);
  // The table goes first, so a palm listed there keeps its row's kind. Otherwise a metal anywhere
  // in the text decides: a "Bronze Palm" the table lacks still becomes kind 8.
  const int kind = KindNamed(names, text);
  if (kind >= 0) return kind;
  if (text.Find("Bronze") >= 0) return kBronzePalmKind;
  if (text.Find("Gold") >= 0) return kGoldPalmKind;
  if (text.Find("Silver") >= 0) return kSilverPalmKind;
  return -1;  // the Order of the Arrow honors
}

const char* LeaderTitle(int kind) {
  if (kind >= kScoutKind && kind <= kSilverPalmKind) return "scoutmaster";
  if (kind == 11 || kind == 12) return "varsity coach";
  if (kind >= 13 && kind <= 22) return "crew advisor";
  if (kind >= 23 && kind <= 26) return "skipper";
  return "unit leader";
}

CString Formatted(const char* format, const CString& a, const CString& b = CString()) {
  CString text;
  text.Format(format, a.GetString(), b.GetString());
  return text;
}

// One row of up to four cards: line i of every card side by side.
class CCardRow {
 public:
  CCardRow(int lines, int width)
      : m_lines(lines), m_text(new char[lines][REPORT_LINE_CHARS]()), m_codes(new int32_t[lines][REPORT_LINE_CODES]()) {
    // Picture, name and award in the heading font, the rest in the body font, all centred.
    for (int i = 0; i < lines; ++i) m_code.push_back(-((i == 0 ? 150000 : i == 1 || i == 3 ? 21000 : 20000) + width));
  }
  void Add(const CString& picture, const AWARD_CARD& card) {
    Append(0, picture);
    for (int i = 1; i < m_lines; ++i) Append(i, card.lines[static_cast<size_t>(i - 1)]);
    ++m_cards;
  }
  bool Full() const { return m_cards == kCardsAcross; }
  bool Empty() const { return m_cards == 0; }
  void Print() {
    BuildReportLines(m_text.get(), m_codes.get(), m_lines, true);
    // Only the count is reset here. Append writes behind the text it finds, so the next row relies
    // on BuildReportLines leaving the buffers empty.
    m_cards = 0;
  }

 private:
  void Append(int line, const CString& text) {
    char* row = m_text[line];
    const size_t used = std::strlen(row);
    // The tab closes the column even for an empty text, which keeps later cards in their own
    // columns. The remaining room is passed along, so a long text is cut instead of running into
    // the next line.
    std::snprintf(row + used, REPORT_LINE_CHARS - used, "%s\t", text.GetString());
    m_codes[line][m_cards] = m_code[static_cast<size_t>(line)];
  }
  int m_lines;
  int m_cards = 0;
  std::vector<int32_t> m_code;
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_text;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
};

// Switches off each chosen kind whose picture is missing; false when any was.
bool CardPicturesPresent() {
  bool present = true;
  for (int kind = 0; kind < CARD_KINDS; ++kind) {
    // A reference, so clearing it changes the setting itself, and a repeated attempt no longer
    // stops at that kind.
    int32_t& chosen = Preferences.AwardCardTypes.Type[kind];
    if (chosen && !FileExists(CardImagePath(kind))) {
      chosen = 0;
      present = false;
    }
  }
  if (!present)
    Message("One or more of the images needed for the award cards could not be located. Please check your award "
            "card settings and the image types to be included by clicking the Award Card Settings button.",
            "Info");
  return present;
}

}  // namespace

AWARD_CARD MakeAwardCard(const COH_LINE_FIELDS& fields, const char names[CARD_KINDS][20], bool doubleSpace,
                         const CString& unitNumber, const CString& council) {
  AWARD_CARD card;
  CString text;
  card.kind = CardKind(fields, names, text);
  if (card.kind < 0) return card;
  const int k = card.kind;
  // Kinds 2 to 6 add a senior patrol leader's signature, and 5 and 6 a committee chair's as well.
  // Kinds 1 and 7 are worded as ranks but have neither.
  const bool rank = k >= kScoutKind && k <= kEagleKind;
  const bool patrolLeader = k >= 2 && k <= 6;
  const bool committee = k == 5 || k == 6;
  std::vector<CString>& l = card.lines;
  l.push_back(Formatted("%s %s ", fields.first, fields.last));
  l.push_back(rank ? "Is Hereby Certified As A" : "Has met the reqt's for the");
  if (rank) l.push_back(Formatted("%s Scout", k == kScoutKind ? CString("Boy") : text));
  else l.push_back(Formatted("%s %s", text, k == kMeritBadgeKind ? CString("MB") : CString()));
  l.push_back(Formatted("Date: %s   Unit: %s", fields.date, unitNumber));
  l.push_back(Formatted("Council: %s", council));
  l.push_back("");
  // Signatures a kind does not need become empty lines, so all cards of a run line up in CCardRow:
  // 12 lines, or 14 with the two blanks of double spacing.
  l.push_back(patrolLeader ? kSignature : "");
  l.push_back(patrolLeader ? "(senior patrol leader)" : "");
  if (doubleSpace) l.push_back("");
  l.push_back(kSignature);
  l.push_back(Formatted("(%s)", LeaderTitle(k)));
  if (doubleSpace) l.push_back("");
  l.push_back(committee ? kSignature : "");
  l.push_back(committee ? "(committee chair)" : "");
  return card;
}

bool AnyCardKindChosen() {
  for (int32_t chosen : Preferences.AwardCardTypes.Type)
    if (chosen) return true;
  return false;
}

bool BuildAwardCards(std::vector<CString> cardLines) {
  SortByWords(cardLines, [](const CString& line) { return line; });
  const AWARD_CARD_OPTIONS& options = Preferences.AwardCards;
  const bool doubleSpace = options.DoubleSpaceSignature != 0;
  PAGE_SETTINGS& page = Preferences.PageSettings;
  page.LeftMargin = options.LeftMargin;
  page.TopMargin = options.TopMargin;
  page.PaperSaver = doubleSpace ? 0 : -3;
  // Checked before the report starts, so a missing picture leaves no report behind.
  if (!CardPicturesPresent()) return false;
  if (!BeginReport(false, 0, kLandscape)) return false;
  Header.Continued[0] = 0;
  StartPage(0, true);
  // With a page width of 1000 and a gutter of 10 this gives 250 + 10 - 25 = 235.
  const int width = GetPageWidth(100, true) / kCardsAcross + options.Gutter - 25;
  char names[CARD_KINDS][20];
  LoadRankList(names);
  const CString unitNumber = FieldText(RecharterInfo.UnitNumber), council = FieldText(UnitInfo.CouncilName);
  CCardRow row(doubleSpace ? 15 : 13, width);
  int rows = 0;
  for (const CString& line : cardLines) {
    COH_LINE_FIELDS fields;
    if (line.IsEmpty() || !ParseCourtOfHonorLine(line, fields)) continue;
    const AWARD_CARD card = MakeAwardCard(fields, names, doubleSpace, unitNumber, council);
    // The test for -1 must stand first, because the kind is an array index.
    if (card.kind < 0 || !Preferences.AwardCardTypes.Type[card.kind]) continue;
    row.Add(CardImagePath(card.kind), card);
    if (!row.Full()) continue;
    // Nine cards print as row 1, the spacing, row 2 without spacing, and the ninth card through
    // the call after the loop.
    row.Print();
    // Two rows fill a landscape page: the spacing goes between them.
    if (++rows % 2 == 1) BlankLine(options.VerticalSpacing);
  }
  if (!row.Empty()) row.Print();
  return EndReport(true);
}

std::vector<CString> AwardCardLabel(const COH_LINE_FIELDS& fields, const CString& unitNumber, const CString& council) {
  std::vector<CString> label{Formatted("%s %s", fields.first, fields.last)};
  const CString councilLine = Formatted("Council: %s", council);
  const CString unitLine = Formatted("Unit: %s  Date: %s", unitNumber, fields.date);
  if (fields.awardClass == COH_MERIT_BADGE) {
    label.insert(label.end(), {"Has met the reqt's for the", Formatted("%s MB", BadgeText(fields.award)), councilLine,
                               unitLine});
    return label;
  }
  CString text = RankText(fields.award);
  // Holds text by reference, so a test made after text has changed would compare the changed
  // words. A match therefore ends the search, through the rank flag or, for palms, through break.
  const auto rankNamed = [&text](int slot) { return SameText(FieldText(AdvancementDefinitions().RankName[slot]), text); };
  bool rank = false;
  if (rankNamed(1)) {
    text = "Boy Scout";
    rank = true;
  }
  for (int slot = 2; slot <= 7 && !rank; ++slot)
    if (rankNamed(slot)) {
      text += " Scout";
      rank = true;
    }
  // The first three palms are named as such already.
  for (int slot = 11; slot < CAdvancementDefinitions::RANK_SLOTS && !rank; ++slot)
    if (rankNamed(slot)) {
      // Palms leave rank false and so get the "Has met the reqt's" wording, as does a text that
      // matches no slot.
      text += " Palm";
      break;
    }
  if (rank)
    label.insert(label.end(), {"Is hereby certified as a", text,
                               Formatted("Date: %s  Unit: %s", fields.date, unitNumber), councilLine});
  else
    label.insert(label.end(), {"Has met the reqt's for the", text, councilLine, unitLine});
  return label;
}

bool BuildAwardCardLabels(const std::vector<CString>& lines4403) {
  if (!BeginReport(false, -kLabelLines, kPortrait)) return false;
  const CString unitNumber = FieldText(RecharterInfo.UnitNumber), council = FieldText(UnitInfo.CouncilName);
  for (const CString& line : lines4403) {
    COH_LINE_FIELDS fields;
    if (line.IsEmpty() || !ParseCourtOfHonorLine(line, fields)) continue;
    char label[LABEL_LINES][LABEL_LINE_CHARS] = {};
    const std::vector<CString> lines = AwardCardLabel(fields, unitNumber, council);
    for (size_t i = 0; i < lines.size(); ++i) CopyText(label[i], LABEL_LINE_CHARS, lines[i]);
    PrintLabel(label, true, false, false);
  }
  return EndReport(true);
}
