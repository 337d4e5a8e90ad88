/*
 * Works out what a member owes and has paid for a fundraiser, and carries changes to a fundraiser
 * through to the members' fund records. Each change is a small function that ChangeEveryFundRecord
 * applies to one record at a time, loaded into the shared ScoutFund or AdultFund. The whole walk
 * runs inside SaveAsOne, so a false from any read or write fails the save as a unit.
 */
#include "program/activities/fundraisers.h"

#include <cstring>
#include <functional>

#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"

namespace {

// Every scout in the order of the scout index, then every adult: the change
// tells whether it altered the record, and only altered records are written.
bool ChangeEveryFundRecord(const std::function<bool(CFund& fund)>& change) {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFund.Read(slot)) return false;
    // The change runs first; when it reports nothing altered, the write is skipped and the walk
    // goes on.
    if (change(ScoutFund) && !ScoutFund.Write(slot)) return false;
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFund.Read(slot)) return false;
    if (change(AdultFund) && !AdultFund.Write(slot)) return false;
  }
  return true;
}

// Field is deduced as the whole array, so sizeof spans every element of the row and not just the
// first.
template <class Field>
bool ClearField(Field& field) {
  static const Field zero{};
  if (std::memcmp(&field, &zero, sizeof field) == 0) return false;
  std::memset(&field, 0, sizeof field);
  return true;
}

bool ClearSales(CFund& fund, int f) {
  bool changed = ClearField(fund.PaymentDate[f]);
  // |= evaluates its right side every time; with || the first field that changed would leave the
  // later ones uncleared.
  changed |= ClearField(fund.PaymentAmount[f]);
  changed |= ClearField(fund.Ordered[f]);
  changed |= ClearField(fund.Returned[f]);
  return changed;
}

bool ClearSalesAndNotes(CFund& fund, int f) {
  bool changed = ClearSales(fund, f);
  changed |= ClearField(fund.Prize[f]);
  changed |= ClearField(fund.Remarks[f]);
  return changed;
}

// Emptying the name of a line with 5 ordered sets that quantity to 0; returned quantities depend
// on AllowReturns alone, whatever the name.
bool TrimToDefinition(CFund& fund, int f, const FUNDRAISER_DEFINITION& entry) {
  bool changed = false;
  for (int line = 0; line < FUND_LINES; ++line) {
    if (!entry.Item[line][0] && fund.Ordered[f][line]) {
      fund.Ordered[f][line] = 0;
      changed = true;
    }
    if (!entry.AllowReturns && fund.Returned[f][line]) {
      fund.Returned[f][line] = 0;
      changed = true;
    }
  }
  return changed;
}

// The user lists and the fund records change as one save.
bool SaveOverMembers(const std::function<bool()>& write) {
  return SaveAsOne([&] { return write() && UserList.Write(); }, UserList, ScoutFund, AdultFund);
}

}  // namespace

int QuantitySold(const FUND_RECORD& fund, int fundraiser, int line) {
  return fund.Ordered[fundraiser][line] - fund.Returned[fundraiser][line];
}

// With 10 ordered and 2 returned at 500 cents retail and 300 wholesale, items is 8, sales 4000 and
// wholesale 2400. Payments belong to the fundraiser as a whole, so they count whichever lines have
// names.
FUND_TOTALS FundTotals(const FUND_RECORD& fund, int fundraiser) {
  const FUNDRAISER_DEFINITION& entry = Fundraiser(fundraiser);
  FUND_TOTALS totals;
  for (int line = 0; line < FUND_LINES; ++line) {
    if (!entry.Item[line][0]) continue;
    const int sold = QuantitySold(fund, fundraiser, line);
    totals.items += sold;
    totals.sales += sold * entry.Retail[line];
    if (entry.WholesalePricing) totals.wholesale += sold * entry.Wholesale[line];
  }
  for (int amount : fund.PaymentAmount[fundraiser]) totals.paid += amount;
  return totals;
}

int TotalDue(const FUNDRAISER_DEFINITION& entry, const int ordered[FUND_LINES], const int returned[FUND_LINES]) {
  int due = 0;
  for (int line = 0; line < FUND_LINES; ++line)
    if (entry.Item[line][0]) due += (ordered[line] - returned[line]) * entry.Retail[line];
  return due;
}

int DefinedFundraisers() {
  int count = 0;
  for (int f = 0; f < FUNDRAISERS; ++f) count += FundraiserDefined(f) ? 1 : 0;
  return count;
}

bool SaveFundraiser(int fundraiser, const FUNDRAISER_DEFINITION& entry, bool inProgress) {
  return SaveOverMembers([&] {
    Fundraiser(fundraiser) = entry;
    // -1 means no fundraiser is in progress. Unticking clears the mark only if this fundraiser
    // held it, so another one in progress keeps it.
    if (inProgress)
      UserList.FundraiserInProgress = fundraiser;
    else if (UserList.FundraiserInProgress == fundraiser)
      UserList.FundraiserInProgress = -1;
    return ChangeEveryFundRecord([&](CFund& fund) { return TrimToDefinition(fund, fundraiser, entry); });
  });
}

bool DeleteFundraiser(int fundraiser) {
  return SaveOverMembers([&] {
    // The zeroed name is what makes FundraiserDefined report the slot as free.
    std::memset(&Fundraiser(fundraiser), 0, sizeof(FUNDRAISER_DEFINITION));
    if (UserList.FundraiserInProgress == fundraiser) UserList.FundraiserInProgress = -1;
    return ChangeEveryFundRecord([&](CFund& fund) { return ClearSalesAndNotes(fund, fundraiser); });
  });
}

bool EraseFundraiserSales(int fundraiser) {
  // The definition is untouched, so the user lists take no part in this save.
  return SaveAsOne(
      [&] { return ChangeEveryFundRecord([&](CFund& fund) { return ClearSales(fund, fundraiser); }); }, ScoutFund,
      AdultFund);
}
