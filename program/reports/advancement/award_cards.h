// What a Court of Honor run prints for the awards themselves: pocket cards
// with a picture per award kind, four across on landscape card stock, or
// five-line stick-on labels for the official rank and merit badge cards.
// Both read the lines a build kept (COH_TABLES), never the records.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/advancement/court_of_honor_awards.h"
#include "program/reports/general/member_blocks.h"

// The card of one card line: its kind (0 to 29, -1 for no card) and the text
// lines under the picture, 13 or 15 with the double-spaced signature block.
struct AWARD_CARD {
  int kind = -1;
  std::vector<CString> lines;
};
// names: the kind names table (LoadRankList). The kind's include flag is not
// looked at here.
AWARD_CARD MakeAwardCard(const COH_LINE_FIELDS& fields, const char names[CARD_KINDS][20], bool doubleSpace,
                         const CString& unitNumber, const CString& council);

// Whether any kind of card is chosen in the award card settings.
bool AnyCardKindChosen();

// The cards of the kept card lines, sorted by name, class and award, for the
// kinds chosen in the award card settings. The page settings are set for the
// cards: the caller keeps them aside and puts them back. False when the
// report did not start, a chosen kind's picture is missing (that kind is
// switched off and the user told) or no card was made.
bool BuildAwardCards(std::vector<CString> cardLines);

// The five lines of the label of one 4403 line.
std::vector<CString> AwardCardLabel(const COH_LINE_FIELDS& fields, const CString& unitNumber, const CString& council);
// One label per 4403 line on the award-card label sheet.
bool BuildAwardCardLabels(const std::vector<CString>& lines4403);
