#include "program/reports/general/fundraiser_reports.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_text.h"
#include "library/reporting/report_units.h"
#include "library/reporting/tables.h"
#include "program/activities/fundraisers.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kSheetLines = 90;
constexpr int32_t kRightAligned = TEXT_RIGHT * 10000;
constexpr int32_t kRuleToMargin = LayoutCode(CODE_GRAPHIC, RULE_BOTTOM, 1, 0);
// The sheet's columns, in characters: indent, quantity, item, amount.
constexpr int kMargin = 2, kIndent = 10, kQuantity = 6, kItem = 30, kAmount = 12, kLabel = 20;
// The tables' row labels and cells, in characters.
constexpr int kRowLabel = 24, kRulesChars = 2, kPaymentCell = 9, kMatrixCell = 10;

CString Money(int cents) { return CCash.Display(cents, true); }
// A table cell: nothing for a zero amount.
CString MoneyCell(int cents) { return CCash.Display(cents, false); }

// Reads the member's records the reports need into the shared objects.
bool ReadMember(bool adult, int slot) {
  if (adult) return AdultData.Read(slot) && AdultFund.Read(slot);
  if (!ScoutData.Read(slot)) return false;
  if (ScoutData.FamilyRecord >= 0 && !ParentData.Read(ScoutData.FamilyRecord)) return false;
  if (ScoutData.FamilyRecord < 0) ParentData.Reset();
  return ScoutFund.Read(slot);
}

const CFund& MemberFund(bool adult) { return adult ? AdultFund : ScoutFund; }

// The phone the reports print: the family's home phone for a scout, the
// adult's first.
const PHONE_NUMBER& MemberPhone(bool adult) { return adult ? AdultData.Phone[0] : ParentData.HomePhone; }

CString MemberName(bool adult, int slot) {
  return adult ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true);
}

// The title, then the fundraiser's name as the subtitle.
void SetFundraiserHeadings(const CString& title, int f, int subtitleBlanks) {
  CopyText(Header.Title, title);
  CopyText(Header.Subtitle, FieldText(Fundraiser(f).Name));
  Header.TitleBlanks = 0;
  Header.SubtitleBlanks = subtitleBlanks;
}

// ---- Individual Sales ----

class CSalesSheet {
 public:
  CSalesSheet() : m_block(kSheetLines) {}
  void Line(const CString& text, std::initializer_list<int32_t> codes) { m_block.Add(text, codes); }
  void Blank(int count) {
    for (int i = 0; i < count; ++i) m_block.Add("", {EMPTY_LINE_CODE});
  }
  // The heading with a rule across the page, then an empty line.
  void Heading(const char* text) { m_block.Add(CString(text) + "\t\n", {kLabel, kRuleToMargin}); }
  void Print() { m_block.Print(false); }

 private:
  CReportBlock m_block;
};

void AddSalesLines(CSalesSheet& sheet, const FUNDRAISER_DEFINITION& entry, const CFund& fund, int f,
                   const FUND_TOTALS& totals) {
  const int32_t qty = kRightAligned + kQuantity, amount = kRightAligned + kAmount;
  sheet.Heading("Sales");
  sheet.Line("\tQty\tItem\tAmount\n", {kIndent, qty, kItem, amount});
  CString line;
  for (int p = 0; p < FUND_LINES; ++p) {
    if (!entry.Item[p][0]) continue;
    const int sold = QuantitySold(fund, f, p);
    line.Format("\t%d\t%s\t%s", sold, FieldText(entry.Item[p]).GetString(),
                Money(sold * entry.Retail[p]).GetString());
    sheet.Line(line, {kIndent, qty, kItem, amount});
  }
  // "Total:" stands in the indent, the sums under their columns.
  line.Format("\tTotal:\t%d\t\t%s", totals.items, Money(totals.sales).GetString());
  if (totals.wholesale == 0) {
    sheet.Line(line, {kMargin, kIndent - kMargin, qty, kItem, amount});
  } else {
    sheet.Line(line + "\t(total sales)\n", {kMargin, kIndent - kMargin, qty, kItem, amount, kLabel});
    const int32_t before = kIndent + kQuantity + kItem;
    line.Format("\t%s\t(wholesale cost)\n", Money(totals.wholesale).GetString());
    sheet.Line(line, {before, amount, kLabel});
    line.Format("\t%s\t(net profit)", Money(totals.Profit()).GetString());
    sheet.Line(line, {before, amount, kLabel});
  }
  sheet.Blank(3);
  sheet.Print();
}

void AddPaymentLines(CSalesSheet& sheet, const CFund& fund, int f, const FUND_TOTALS& totals) {
  const int32_t date = 12, amount = kRightAligned + kAmount;
  sheet.Heading("Payments");
  sheet.Line("\tDate\tAmount\n", {kIndent, date, amount});
  CDate8 dates;
  CString line;
  for (int p = 0; p < FUND_PAYMENTS; ++p) {
    if (fund.PaymentAmount[f][p] == 0) continue;
    line.Format("\t%s\t%s", dates.Display(FieldText(fund.PaymentDate[f][p])).GetString(),
                Money(fund.PaymentAmount[f][p]).GetString());
    sheet.Line(line, {kIndent, date, amount});
  }
  sheet.Blank(2);
  const struct {
    const char* format;
    int cents;
  } sums[] = {{"\tTotal Paid:\t%s\n", totals.paid},
              {"\tTotal Amount Due:\t%s\n", totals.sales},
              {"\tBalance:\t%s\n\n", totals.Balance()}};
  for (const auto& sum : sums) {
    line.Format(sum.format, Money(sum.cents).GetString());
    sheet.Line(line, {kMargin, kLabel, amount});
  }
  sheet.Line("Prize/commission:\t" + FieldText(fund.Prize[f]) + "\n", {kLabel, 60});
  sheet.Print();
}

void AddMemberSheet(bool adult, int slot, int f, bool signature) {
  const FUNDRAISER_DEFINITION& entry = Fundraiser(f);
  const CFund& fund = MemberFund(adult);
  const FUND_TOTALS totals = FundTotals(fund, f);
  CSalesSheet sheet;
  CString line;
  line.Format("\tName:\t%s\t%s\n\n\n", MemberName(adult, slot).GetString(),
              BuildPhone(MemberPhone(adult), false, Preferences.HiddenFields.HidePhones).GetString());
  sheet.Line(line, {kMargin, 8, 40, 6, 20});
  sheet.Print();
  AddSalesLines(sheet, entry, fund, f, totals);
  AddPaymentLines(sheet, fund, f, totals);
  const CString remarks = FieldText(fund.Remarks[f]);
  if (!remarks.IsEmpty()) {
    sheet.Blank(2);
    sheet.Line("Remarks:\t" + remarks, {kLabel, 60});
  }
  if (signature) {
    sheet.Blank(2);
    sheet.Line("________________________________________\t__/__/__", {45, 12});
    sheet.Line("(Receipt of items acknowledged by)\t(Date)", {45, 12});
  }
  sheet.Print();
}

// ---- the two tables ----

// The rows of one member or of the totals: the name row and the rows under it.
class CTableRows {
 public:
  CTableRows() { std::memset(m_rows, 0, sizeof m_rows); }
  // The cells stand flush right, so each keeps one blank before the rule.
  void Set(int row, int cell, const CString& text) {
    if (row >= kRows) return;
    CopyText(m_rows[row][cell], TABLE_CELL_CHARS, cell == 0 || text.IsEmpty() || text.Right(1) == " " ? text : text + " ");
    m_used = std::max(m_used, row + 1);
  }
  // Each member's rows close with a rule, so the table reads as a grid.
  void Print() {
    TableData(m_rows, m_used, BODY_FONT, BODY_FONT, true, false, Table.Columns, Table.RowLabelWidth, Table.Width,
              true);
    m_used = 0;
  }

 private:
  static constexpr int kRows = 4;  // name, phone and two e-mail addresses
  TableRow m_rows[kRows];
  int m_used = 0;
};

// The widest amount of a column with its blank: a payment holds at most
// $9,999.99 (its entry box), a member's totals as much as his five payments,
// and balances and profits go below zero.
constexpr char kWidestPayment[] = "$9999.99 ", kWidestTotal[] = "-$49999.95 ";
// The names give up room to the amounts down to this many characters.
constexpr int kNarrowRowLabel = 16;

int CellWidth(const char* widest) { return ReportTextWidth(BODY_FONT, widest, static_cast<int>(std::strlen(widest))) + 1; }

// Money columns as wide as their largest amount, so that no amount is
// squeezed or runs into its neighbour; the row labels give up what the page
// lacks, and the other columns share the rest, at most cellChars characters
// each, never narrower than a turned heading's line.
void SetColumnWidths(const std::vector<const char*>& widest, int cellChars) {
  int money = 0, others = 0;
  for (const char* amount : widest) {
    if (amount) money += CellWidth(amount);
    else ++others;
  }
  const int page = GetPageWidth(100, true) - CharsToInches(kRulesChars);
  const int labelChars = std::clamp((page - money) / CharsToInches(1), kNarrowRowLabel, kRowLabel);
  Table.RowLabelWidth = labelChars;
  const int room = page - CharsToInches(labelChars) - money;
  const int other = std::max(others ? std::min(room / others, CharsToInches(cellChars)) : 0,
                             FontLineHeight(HEADING_FONT));
  for (size_t j = 0; j < widest.size() && j < static_cast<size_t>(TABLE_COLUMNS); ++j)
    Table.Width[j] = widest[j] ? CellWidth(widest[j]) : other;
}

// The columns with their headings; the row label's heading stands on the
// last heading row.
void DefineTable(const std::vector<CString>& headings, const CString& rowHeading, bool vertical, int cellChars) {
  ResetTable();
  Table.Columns = static_cast<int32_t>(headings.size());
  int rows = 1;
  for (size_t j = 0; j < headings.size(); ++j) {
    CopyText(Table.Heading[j], sizeof Table.Heading[j], headings[j]);
    rows = std::max(rows, static_cast<int>(std::strlen(Table.Heading[j])));
  }
  constexpr int kLabelRows = 10;  // the rows a row heading may take
  CString label;
  for (int r = 1; r < std::min(rows, kLabelRows); ++r) label += "\n";
  CopyText(Table.RowHeading, sizeof Table.RowHeading, label + rowHeading);
  Table.RowLabelWidth = kRowLabel;
  Table.Vertical = vertical;
  Table.Enclose = true;
  // The vertical rules take room of their own beside the cells.
  SetTableWidth(kRowLabel + kRulesChars, Table.Columns, cellChars);
  SetTableAlignment(TEXT_RIGHT_FLUSH);
}

// A walk over one kind's members in an order: the scouts of a group, or
// every adult.
struct MEMBER_WALK {
  bool adults;
  int patrol;  // -1 every patrol
};

bool TakesMember(const MEMBER_WALK& walk, int slot) {
  if (walk.adults) return AdultFilter.Passes(slot, false);
  return ScoutFilter.Passes(slot, false) && (walk.patrol < 0 || UnitInfo.Patrol[slot] == walk.patrol);
}

int MembersListed(bool adults) { return adults ? AdultIndex.Listed() : ScoutIndex.Listed(); }
int SlotAt(bool adults, int position) { return adults ? AdultIndex.Order[position] : ScoutIndex.Order[position]; }

CString GroupHeading(const MEMBER_WALK& walk) {
  if (walk.adults) return "Adults";
  return walk.patrol < 0 ? CString("Scouts") : FieldText(UnitInfo.PatrolName[walk.patrol]);
}

// The scouts' groups: every patrol in turn, or all scouts at once. A patrol
// none of whose scouts is taken has nothing to print and is left out, so no
// page is begun for it.
std::vector<MEMBER_WALK> ScoutGroups(bool byPatrol) {
  if (!byPatrol) return {{false, -1}};
  std::vector<MEMBER_WALK> groups;
  for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol)
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      if (TakesMember({false, patrol}, ScoutIndex.Order[p])) {
        groups.push_back({false, patrol});
        break;
      }
  return groups;
}

CString Spaced(const CString& text) { return text + " "; }

// ---- Payment Summary ----

struct PAYMENT_SUMS {
  int payments[FUND_PAYMENTS] = {};
  FUND_TOTALS totals;
  void Add(const CFund& fund, int f, const FUND_TOTALS& member) {
    for (int p = 0; p < FUND_PAYMENTS; ++p) payments[p] += fund.PaymentAmount[f][p];
    totals.paid += member.paid;
    totals.sales += member.sales;
  }
};

// Five payments, then total paid, amount due and balance.
std::vector<const char*> PaymentWidest() {
  std::vector<const char*> widest(FUND_PAYMENTS, kWidestPayment);
  widest.insert(widest.end(), 3, kWidestTotal);
  return widest;
}

void SetPaymentCells(CTableRows& rows, const int payments[FUND_PAYMENTS], const FUND_TOTALS& totals, bool spaced) {
  for (int p = 0; p < FUND_PAYMENTS; ++p)
    rows.Set(0, 1 + p, spaced ? Spaced(MoneyCell(payments[p])) : MoneyCell(payments[p]));
  rows.Set(0, 6, Spaced(MoneyCell(totals.paid)));
  rows.Set(0, 7, Spaced(MoneyCell(totals.sales)));
  rows.Set(0, 8, Spaced(MoneyCell(totals.Balance())));
}

void AddPaymentRow(const FUND_TABLE_CHOICES& c, bool adult, int slot, PAYMENT_SUMS& sums) {
  const int f = c.fundraiser;
  const CFund& fund = MemberFund(adult);
  const FUND_TOTALS totals = FundTotals(fund, f);
  CTableRows rows;
  int label = 0;
  rows.Set(label++, 0, MemberName(adult, slot));
  if (c.phone) {
    CString phone = BuildPhone(MemberPhone(adult), false, Preferences.HiddenFields.HidePhones);
    phone.Replace('\t', ' ');
    rows.Set(label++, 0, "   " + phone);
  }
  if (c.email)
    for (int which = 0; which < 2; ++which) {
      const CString email = adult ? GetAdultEmail(which) : GetScoutEmail(which);
      if (!email.IsEmpty()) rows.Set(label++, 0, "   " + email);
    }
  SetPaymentCells(rows, fund.PaymentAmount[f], totals, false);
  if (c.dates) {
    CDate8 date;
    for (int p = 0; p < FUND_PAYMENTS; ++p) rows.Set(1, 1 + p, date.Display(FieldText(fund.PaymentDate[f][p])));
  }
  rows.Print();
  sums.Add(fund, f, totals);
}

// One group's rows and its totals; false when a record could not be read.
bool AddPaymentGroup(const FUND_TABLE_CHOICES& c, const MEMBER_WALK& walk) {
  PAYMENT_SUMS sums;
  int printed = 0;
  bool read = true;
  for (int p = 1; p <= MembersListed(walk.adults) && read; ++p) {
    const int slot = SlotAt(walk.adults, p);
    if (!TakesMember(walk, slot)) continue;
    read = ReadMember(walk.adults, slot);
    if (!read) break;
    AddPaymentRow(c, walk.adults, slot, sums);
    ++printed;
  }
  if (printed > 0) {
    CTableRows rows;
    rows.Set(0, 0, "Totals:");
    SetPaymentCells(rows, sums.payments, sums.totals, true);
    rows.Print();
  }
  return read;
}

// ---- Sales Matrix ----

struct MATRIX_SUMS {
  int quantities[FUND_LINES] = {};
  FUND_TOTALS totals;
  void Add(const CFund& fund, int f, const FUND_TOTALS& member) {
    for (int line = 0; line < FUND_LINES; ++line) quantities[line] += QuantitySold(fund, f, line);
    totals.items += member.items;
    totals.sales += member.sales;
    totals.wholesale += member.wholesale;
  }
};

std::vector<CString> MatrixHeadings(const FUNDRAISER_DEFINITION& entry) {
  std::vector<CString> headings;
  for (int line = 0; line < FUND_LINES; ++line)
    if (entry.Item[line][0]) headings.push_back(FieldText(entry.Item[line]));
  headings.insert(headings.end(), {"Total Items", "Total Sales"});
  if (entry.WholesalePricing) headings.insert(headings.end(), {"Wholesale Cost", "Net Profit"});
  return headings;
}

void AddMatrixRow(const CString& label, const FUNDRAISER_DEFINITION& entry, const MATRIX_SUMS& values) {
  CTableRows rows;
  rows.Set(0, 0, label);
  int cell = 1;
  CString number;
  for (int line = 0; line < FUND_LINES; ++line) {
    if (!entry.Item[line][0]) continue;
    number.Format("%d", values.quantities[line]);
    rows.Set(0, cell++, number);
  }
  number.Format("%d", values.totals.items);
  rows.Set(0, cell++, number);
  rows.Set(0, cell++, MoneyCell(values.totals.sales));
  if (entry.WholesalePricing) {
    rows.Set(0, cell++, MoneyCell(values.totals.wholesale));
    rows.Set(0, cell++, MoneyCell(values.totals.Profit()));
  }
  rows.Print();
}

// A member of the matrix: his index position and total sales.
struct MATRIX_MEMBER {
  int position;
  int sales;
};

// The members of a kind that pass its filter, best seller first when asked;
// false when a fund record could not be read.
bool MatrixOrder(bool adults, int f, bool byTotalSales, std::vector<MATRIX_MEMBER>& order) {
  std::vector<int> sales, positions;
  CFund& fund = adults ? AdultFund : ScoutFund;
  for (int p = 1; p <= MembersListed(adults); ++p) {
    const int slot = SlotAt(adults, p);
    if (!TakesMember({adults, -1}, slot)) continue;
    if (!fund.Read(slot)) return false;
    sales.push_back(FundTotals(fund, f).sales);
    positions.push_back(p);
  }
  if (byTotalSales && !positions.empty())
    BubbleSort(IntDescending, static_cast<int>(positions.size()), sales.data(), sizeof(int), positions.data(),
               sizeof(int));
  for (size_t i = 0; i < positions.size(); ++i) order.push_back({positions[i], sales[i]});
  return true;
}

// The group's rows and totals, added to the unit's; printed counts the rows.
// False when a record could not be read.
bool AddMatrixGroup(const FUND_TABLE_CHOICES& c, const MEMBER_WALK& walk, const std::vector<MATRIX_MEMBER>& order,
                    MATRIX_SUMS& unit, int& printed) {
  printed = 0;
  std::vector<int> slots;
  for (const MATRIX_MEMBER& member : order) {
    const int slot = SlotAt(walk.adults, member.position);
    if (TakesMember(walk, slot) && (member.sales != 0 || c.zeroSales)) slots.push_back(slot);
  }
  if (slots.empty()) return true;
  const int f = c.fundraiser;
  const FUNDRAISER_DEFINITION& entry = Fundraiser(f);
  CFund& fund = walk.adults ? AdultFund : ScoutFund;
  DefineTable(MatrixHeadings(entry), GroupHeading(walk), c.vertical, kMatrixCell);
  // Quantities share the room the amounts leave.
  std::vector<const char*> widest(static_cast<size_t>(Table.Columns), nullptr);
  for (size_t j = 0; j < widest.size(); ++j)
    if (j + 1 >= widest.size() - (entry.WholesalePricing ? 2 : 0)) widest[j] = kWidestTotal;
  SetColumnWidths(widest, kMatrixCell);
  PrintTableHeader(false);
  MATRIX_SUMS group;
  bool read = true;
  for (int slot : slots) {
    read = fund.Read(slot);
    if (!read) break;
    const FUND_TOTALS totals = FundTotals(fund, f);
    MATRIX_SUMS member;
    member.Add(fund, f, totals);
    AddMatrixRow(MemberName(walk.adults, slot), entry, member);
    group.Add(fund, f, totals);
    unit.Add(fund, f, totals);
    ++printed;
  }
  if (printed > 0) {
    AddMatrixRow("Totals:", entry, group);
    BlankLine(1);
  }
  return read;
}

void AddUnitTotals(const FUND_TABLE_CHOICES& c, const FUND_TOTALS& totals) {
  const char* who = c.scouts && c.adults ? "Unit" : c.scouts ? "Scout" : "Adult";
  CReportBlock block(3);
  const int32_t label = 24, amount = kRightAligned + kAmount;
  CString line;
  line.Format("Total %s Sales:\t%s", who, Money(totals.sales).GetString());
  block.Add(line, {label, amount});
  if (totals.wholesale != 0) {
    block.Add("Wholesale Cost:\t" + Money(totals.wholesale), {label, amount});
    block.Add("Net Profit:\t" + Money(totals.Profit()), {label, amount});
  }
  block.Print(false);
}

}  // namespace

bool BuildFundraiserSales(int fundraiser, bool adults, const std::vector<int>& slots, bool signature) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("FIS");
  SetFundraiserHeadings("Fundraiser Individual Sales", fundraiser, 3);
  StartPage(0, true);
  for (int slot : slots) {
    if (!ReadMember(adults, slot)) break;
    if (adults)
      SetAdultPageRecipients(slot);
    else
      SetScoutPageRecipients(slot);
    AddMemberSheet(adults, slot, fundraiser, signature);
    FormFeed(1, true, false);
  }
  return FinishReport();
}

bool BuildFundraiserPayments(const FUND_TABLE_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  SetFundraiserHeadings(UnitTitle("Fundraiser Payment Summary"), c.fundraiser, 2);
  const std::vector<CString> headings = {"Payment 1", "Payment 2", "Payment 3", "Payment 4",
                                         "Payment 5", "Total Paid", "Amount Due", "Balance"};
  bool read = true;
  if (c.scouts)
    for (const MEMBER_WALK& walk : ScoutGroups(c.groupByPatrol)) {
      DefineTable(headings, GroupHeading(walk), c.vertical, kPaymentCell);
      SetColumnWidths(PaymentWidest(), kPaymentCell);
      StartPage(1, true);
      read = AddPaymentGroup(c, walk);
      if (!read) break;
      if (c.groupByPatrol || c.adults) EndPage();
    }
  if (c.adults && read) {
    DefineTable(headings, "Adults", c.vertical, kPaymentCell);
    SetColumnWidths(PaymentWidest(), kPaymentCell);
    StartPage(1, true);
    AddPaymentGroup(c, {true, -1});
  }
  return FinishReport();
}

bool BuildFundraiserMatrix(const FUND_TABLE_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  SetFundraiserHeadings(UnitTitle("Fundraiser Sales Matrix"), c.fundraiser, 2);
  ResetTable();
  StartPage(0, true);
  MATRIX_SUMS unit;
  bool read = true;
  std::vector<MATRIX_MEMBER> order;
  if (c.scouts) {
    read = MatrixOrder(false, c.fundraiser, c.byTotalSales, order);
    for (const MEMBER_WALK& walk : ScoutGroups(c.groupByPatrol)) {
      int printed = 0;
      if (read) read = AddMatrixGroup(c, walk, order, unit, printed);
      if (!read) break;
      if (printed > 0 && (c.groupByPatrol || c.adults)) FormFeed(1, false, false);
    }
  }
  if (c.adults && read) {
    order.clear();
    int printed = 0;
    if (MatrixOrder(true, c.fundraiser, c.byTotalSales, order)) AddMatrixGroup(c, {true, -1}, order, unit, printed);
  }
  ResetTable();
  if (c.unitTotals) AddUnitTotals(c, unit.totals);
  return FinishReport();
}

void FillFundraiserList(CListBox& list) {
  list.ResetContent();
  for (int f = 0; f < FUNDRAISERS; ++f)
    if (FundraiserDefined(f)) list.SetItemData(list.AddString(FieldText(Fundraiser(f).Name)), static_cast<DWORD_PTR>(f));
  SelectItemData(list, static_cast<UINT>(UserList.FundraiserInProgress), true);
}

bool ChosenFundraiser(CListBox& list, int& fundraiser) {
  if (NoneSelected("Fundraiser", list)) return false;
  fundraiser = static_cast<int>(list.GetItemData(list.GetCurSel()));
  return true;
}
