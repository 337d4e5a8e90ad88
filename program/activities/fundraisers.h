// Fundraisers: the definitions kept in the user lists and each member's
// sales of them. Money is whole cents throughout.
#pragma once
#include "program/records/oa_mos_fund.h"
#include "program/records/user_list.h"

// Product lines a fundraiser offers (the first ones of its item arrays).
constexpr int FUND_LINES = 24;

// What one member sold of one fundraiser and paid for it.
struct FUND_TOTALS {
  int items = 0;      // quantity sold
  int sales = 0;      // at retail prices: the amount due
  int wholesale = 0;  // at wholesale prices, 0 without wholesale pricing
  int paid = 0;
  int Balance() const { return sales - paid; }
  int Profit() const { return sales - wholesale; }
};

// Ordered less returned of one product line.
int QuantitySold(const FUND_RECORD& fund, int fundraiser, int line);
// The member's totals; lines without a product name count for nothing.
FUND_TOTALS FundTotals(const FUND_RECORD& fund, int fundraiser);
// Quantities as a sheet shows them, not yet stored.
int TotalDue(const FUNDRAISER_DEFINITION& entry, const int ordered[FUND_LINES], const int returned[FUND_LINES]);

// The fundraiser's definition in the user lists.
inline FUNDRAISER_DEFINITION& Fundraiser(int fundraiser) { return UserList.FundraiserDefinition[fundraiser]; }
inline bool FundraiserDefined(int fundraiser) { return Fundraiser(fundraiser).Name[0] != 0; }
// How many slots carry a name.
int DefinedFundraisers();

// The changes of the fundraiser dialog, each one save over the user lists
// and every member's fund record: all of it reaches the files or none. False
// after the user was told; the records in memory are then as before.
//
// Stores the definition; a product without a name loses its members'
// ordered quantities, and with returns not allowed every returned one goes.
bool SaveFundraiser(int fundraiser, const FUNDRAISER_DEFINITION& entry, bool inProgress);
// Clears every member's sales, prize and remarks of the slot and the
// definition, so a fundraiser made there later starts empty.
bool DeleteFundraiser(int fundraiser);
// Clears every member's sales of the slot; prizes and remarks stay.
bool EraseFundraiserSales(int fundraiser);
