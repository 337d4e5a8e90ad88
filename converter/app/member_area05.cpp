/*
 * Converts one 2005 member area through the steps a MEMBER_AREA05 supplies, and holds the moves
 * scouts and adults share. ConvertMemberArea05 builds the current index first; only the slots it
 * accepts go on through read, reset, fill and write, and CSeenRecords05 gathers their numbers so
 * that the gaps can be filled afterwards. The AddIndexEntry05 overloads hand each kind of index
 * its names. Each move table sits in a namespace of its own because TO and FROM resolve through
 * the To and From named there.
 */
#include "converter/app/member_area05.h"

#include <cstddef>

#include "converter/app/field_moves.h"
#include "program/records/record_text.h"

namespace {

using namespace moves;

namespace oa {
using To = OA_RECORD;
using From = OA05;
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(CallOutDate), FROM(OADates[0])),
    Text(TO(ElectionDate), FROM(OADates[1])),
    Text(TO(OrdealDate), FROM(OADates[2])),
    Text(TO(BrotherhoodDate), FROM(OADates[3])),
    Text(TO(VigilDate), FROM(OADates[4])),
    Text(TO(VigilName), FROM(VigilName)),
    Text(TO(Position), FROM(OAPosition)),
    Text(TO(PositionDate), FROM(OAPositionDate)),
    Text(TO(Remarks), FROM(Remarks)),
    Texts(TO(HistoryPosition), FROM(OAHistoryPosition), 6),
    Texts(TO(HistoryFrom), FROM(OAHistoryFrom), 6),
    Texts(TO(HistoryTo), FROM(OAHistoryTo), 6),
};
}  // namespace oa

namespace mos {
using To = MOS_RECORD;
using From = MOS05;
// Span takes TribalCouncil through SheSheBeCouncil as one run, so a field put between them in only
// one of the two records would shift what follows it.
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(FoxmanDate), FROM(MOSDates[0])),
    Text(TO(BraveDate), FROM(MOSDates[1])),
    Text(TO(WarriorDate), FROM(MOSDates[2])),
    Text(TO(HonoredWomanDate), FROM(MOSDates[3])),
    Text(TO(Responsibility), FROM(PaintPosition)),
    Text(TO(ResponsibilityDate), FROM(PaintPositionDate)),
    Text(TO(TribalName), FROM(TribalName)),
    Text(TO(Remarks), FROM(Remarks)),
    Block(Span(TO(TribalCouncil), TO(SheSheBeCouncil)), Span(FROM(TribalCouncil), FROM(SheSheBeCouncil))),
    Texts(TO(PaintHistory), FROM(PaintName), 10),
    Texts(TO(PaintDate), FROM(PaintDate), 10),
};
}  // namespace mos

// Prizes widen from 20 to 80 bytes; of each fundraiser's quantities only
// the 24 products the edition had.
namespace fund {
using To = FUND_RECORD;
using From = FUND05;
// PerRow describes the move for row 0 and repeats it for 50 rows: 5 payment dates a row, and 24
// quantities a row for Ordered and Returned alike.
constexpr FIELD_MOVE kMoves[] = {
    PerRow(Texts(TO(PaymentDate[0]), FROM(PaymentDate[0]), 5), TO(PaymentDate), FROM(PaymentDate), 50),
    Texts(TO(Prize), FROM(Prize), 50),
    Texts(TO(Remarks), FROM(FundRemarks), 50),
    Block(TO(PaymentAmount), FROM(PaymentAmount)),
    PerRow(Blocks(TO(Ordered[0]), FROM(Quantity1[0]), 24), TO(Ordered), FROM(Quantity1), 50),
    PerRow(Blocks(TO(Returned[0]), FROM(Quantity2[0]), 24), TO(Returned), FROM(Quantity2), 50),
};
}  // namespace fund

}  // namespace

void FillOA05(OA_RECORD& target, const OA05& source) { ApplyMoves(target, source, oa::kMoves); }
void FillMOS05(MOS_RECORD& target, const MOS05& source) { ApplyMoves(target, source, mos::kMoves); }
void FillFund05(FUND_RECORD& target, const FUND05& source) { ApplyMoves(target, source, fund::kMoves); }

bool ConvertMemberArea05(const MEMBER_AREA05& area, CSeenRecords05& seen) {
  if (!area.ReadIndex()) return false;
  const int count = area.Count();
  // Only now, so that a 2005 index that cannot be read leaves the current one as it was.
  area.ResetIndex();
  // The index first: a slot it refuses is not converted.
  std::vector<int> records;
  for (int position = 1; position <= count; ++position) {
    const int record = area.RecordAt(position);
    if (area.AddToIndex(record) != 0) records.push_back(record);
  }
  // With a 2005 order of 5, 3, 5 the second 5 is refused, records holds 5 and 3, and they take
  // positions 1 and 2.
  area.KeepOrder(records);
  for (const int record : records) {
    if (!area.ReadMember(record)) return false;
    seen.Mark(record);
    // A fill may leave fields alone, and without the reset those would keep the values of the
    // member before.
    area.ResetMember();
    area.FillMember(record);
    if (!area.WriteMember(record)) return false;
  }
  const auto& filler = area.WriteFiller ? area.WriteFiller : area.WriteMember;
  seen.ForEachUnseen([&](int record) {
    area.ResetMember();
    filler(record);
  });
  return area.WriteIndex();
}

namespace {

// A scout or adult an import left without a name is kept: the start asks
// for the name.
template <class Old>
bool Unnamed(const Old& old, int record) {
  // All four must be empty: a slot with only a suffix still goes the way of a named one.
  return !old.LastName[record][0] && !old.FirstName[record][0] && !old.MiddleInitial[record][0] &&
         !old.Suffix[record][0];
}

}  // namespace

int AddIndexEntry05(CScoutIndex& index, const SCOUT_INDEX05& old, int record) {
  // Checked before record is used as a subscript into the 2005 name arrays, since it comes from
  // the order list of the file.
  if (!CScoutIndex::ValidSlot(record)) return 0;
  if (Unnamed(old, record)) return index.AddUnnamed(record);
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Suffix[record]), false, record);
}

int AddIndexEntry05(CAdultIndex& index, const ADULT_INDEX05& old, int record) {
  if (!CAdultIndex::ValidSlot(record)) return 0;
  if (Unnamed(old, record)) return index.AddUnnamed(record);
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Suffix[record]), false, record);
}

// Contacts go to Add even when nameless, and their title takes the place the suffix has for
// scouts.
int AddIndexEntry05(CPOCIndex& index, const POC_INDEX05& old, int record) {
  if (!CPOCIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Title[record]), 0, false, record);
}

int AddIndexEntry05(CMBCIndex& index, const MBC_INDEX05& old, int record) {
  if (!CMBCIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]), false, record);
}
