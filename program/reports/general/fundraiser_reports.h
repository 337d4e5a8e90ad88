// The three fundraiser reports: each member's sheet of sales and payments,
// the table of payments and the matrix of quantities sold. Amounts are
// whole cents; the tables leave a zero amount empty, the sheet prints it.
#pragma once
#include <vector>

#include "platform/afxwin.h"

struct FUND_TABLE_CHOICES {
  int fundraiser = 0;
  bool scouts = true;
  bool groupByPatrol = false;
  bool adults = false;
  bool vertical = true;  // turned column headings
  // Payment Summary.
  bool phone = false, email = false, dates = false;
  // Sales Matrix.
  bool unitTotals = false, zeroSales = false, byTotalSales = false;
};

// One sheet per member (scout or adult slots, in the order given).
bool BuildFundraiserSales(int fundraiser, bool adults, const std::vector<int>& slots, bool signature);
bool BuildFundraiserPayments(const FUND_TABLE_CHOICES& choices);
bool BuildFundraiserMatrix(const FUND_TABLE_CHOICES& choices);

// Every defined fundraiser in slot order (item data the slot), the one in
// progress or else the first selected.
void FillFundraiserList(CListBox& list);
// The fundraiser chosen in the list; false after "No Fundraiser selected.".
bool ChosenFundraiser(CListBox& list, int& fundraiser);
