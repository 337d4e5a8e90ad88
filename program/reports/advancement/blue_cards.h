// Merit badge applications ("blue cards") printed on both sides of card
// stock: two cards a sheet, the fronts' four panels on one side and the backs
// laid out to fall behind them when the sheet is turned over.
#pragma once
#include <vector>

#include "platform/afx.h"

struct PAGE_SETTINGS;

// One application as the dialog's list holds it: its text (scout, badge,
// counselor, effective date and unit, separated by tabs) and its item data,
// (counselor slot + 1) × 1000 + (scout slot + 1).
struct BLUE_CARD {
  CString text;
  int itemData = 0;
};

// Lengths in hundredths of an inch, the font size in tenths of a point.
struct BLUE_CARD_LAYOUT {
  int leftMargin = 90;
  int topMargin = 55;
  int cardWidth = 225;
  int gutter = 20;
  int verticalSpacing = 0;  // blank lines after each card side
  int fontSize = 75;
};

// The list text of an application; badge 0 leaves the badge column to be
// filled in by hand.
CString BlueCardText(int scoutSlot, int badge, const CString& counselor, const CString& date, const CString& unit);

// The page settings that print the cards: fonts 0 to 3 at the card's size,
// the margins, and two-sided printing by hand when the printer has no duplex.
void ApplyBlueCardSettings(PAGE_SETTINGS& settings, const BLUE_CARD_LAYOUT& layout);

// Lays the cards out in pairs, fronts then backs; false when the report did
// not start or nothing was printed.
bool BuildBlueCards(const std::vector<BLUE_CARD>& cards, const BLUE_CARD_LAYOUT& layout);
