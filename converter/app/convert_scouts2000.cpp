/*
 * Turns the scouts of a 2000 folder into Kestrane records, one scout at a time. ConvertScouts2000
 * reads the unit-wide files, then for each number in the index loads that scout's 2000 records,
 * resets the shared Kestrane records, lets the Fill functions copy into them and writes them out.
 * The Fill functions hand results to each other only through those shared records (ScoutDataKE,
 * ParentDataKE, AdvancementKE, VentureKE, ScoutOAKE), so the reset must come first and the Bugler
 * split only after both positions and rank dates are in place. Once all scouts are done, the gaps
 * in the numbering get empty records and the indexes and user list are written.
 */
#include "converter/app/convert_scouts2000.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "converter/app/convert2000.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/app/edition2000/files2000.h"
#include "converter/app/scouts2000_rules.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/string_utils.h"
#include "platform/files.h"
#include "program/records/record_text.h"

namespace {

// ReadPalm accepts a palm file only if this many bytes can be read from it.
constexpr int kPalmBytes = 3072;
// A Kestrane number, not a 2000 code: PositionNumber2000 turns 2000 code 15 into it.
constexpr int kBugler = 14;
constexpr int kLifeGroup = 6;
constexpr int kSilverPalmGroup = 10;
constexpr const char* kOARep = "O/A Troop Rep";

// Kestrane Relation of the 2000 relation codes 0-10.
constexpr int kRelations2000[] = {1, 2, 5, 6, 3, 4, 9, 10, 7, 8, 11};

// A 2000 text of a field of width bytes: a text that fills its field has no
// terminator ("O/A Troop Rep" in 13 bytes).
CString Text2000(const CRecord2000& record, int offset, int width) { return record.Text(offset).Left(width); }

// Codes outside the table keep the reset relation.
void MapRelation2000(int32_t& relation, int code) {
  // Code 3 becomes 6, for example. Code 11 or -1 leaves relation untouched, so the record must
  // have been reset before.
  if (code >= 0 && code < static_cast<int>(std::size(kRelations2000))) relation = kRelations2000[code];
}

// The Kestrane scout position of a 2000 code other than 17 (own name).
int PositionNumber2000(int code, const CString& ownName) {
  // The codes 12 to 15 are settled before the name is looked at: 12 becomes 32 and 15 becomes 14
  // whatever name stands beside them. For the other codes the O/A name wins, so code 17 with that
  // name gives 15, while code 17 with another name comes back as 17 and the caller has to deal
  // with the name itself.
  if (code == 12) return 32;
  if (code >= 13 && code <= 15) return code - 1;
  if (ownName == kOARep) return 15;
  return code;
}

// A number outside the list gives an empty name, which ConvertScoutPositions2000 takes as no
// position. UserListKE must have been read before.
CString ScoutPositionName(int number) {
  if (number < 0 || number >= LIST_POSITIONS_KE) return CString();
  return FieldText(UserListKE.ScoutPosition[number]);
}

int ScoutPositionCredit(int number) {
  return number >= 0 && number < LIST_POSITIONS_KE ? UserListKE.ScoutPositionCredit[number] : 0;
}

// Where one phone of the family record comes from and goes to. Either Phone is set, or Person and
// PersonPhone are set together; FillParentData tests Person to tell which. The offsets count bytes
// in the 2000 scout data record.
struct PHONE_RULE {
  PHONE_NUMBER PARENT_DATA_KE::* Phone;
  PERSON_KE PARENT_DATA_KE::* Person;  // or null for a phone of the family
  PHONE_NUMBER PERSON_KE::* PersonPhone;
  int Kind;        // the kind, or -1: the kind is the short at KindShort
  int KindShort;
  int AreaCode;
  int Number;
  int Extension;  // -1 none
};

// clang-format off
const PHONE_RULE kFamilyPhones[] = {
  {nullptr, &PARENT_DATA_KE::Relative1, &PERSON_KE::Phone1, 8, 0, 953, 958, 972},
  {nullptr, &PARENT_DATA_KE::Relative1, &PERSON_KE::Phone2, -1, 16, 977, 982, -1},
  {nullptr, &PARENT_DATA_KE::Relative1, &PERSON_KE::Phone3, -1, 18, 996, 1001, -1},
  {nullptr, &PARENT_DATA_KE::Relative2, &PERSON_KE::Phone1, 8, 0, 1119, 1124, 1138},
  {nullptr, &PARENT_DATA_KE::Relative2, &PERSON_KE::Phone2, -1, 30, 1144, 1149, -1},
  {nullptr, &PARENT_DATA_KE::Relative2, &PERSON_KE::Phone3, -1, 32, 1163, 1168, -1},
  {&PARENT_DATA_KE::HomePhone, nullptr, nullptr, 7, 0, 306, 311, -1},
  {&PARENT_DATA_KE::Relative3HomePhone, nullptr, nullptr, 7, 0, 1350, 1355, -1},
  {nullptr, &PARENT_DATA_KE::Relative3, &PERSON_KE::Phone1, 8, 0, 1496, 1501, 1515},
  {nullptr, &PARENT_DATA_KE::Relative3, &PERSON_KE::Phone2, -1, 44, 1558, 1563, -1},
  {nullptr, &PARENT_DATA_KE::Relative3, &PERSON_KE::Phone3, -1, 46, 1577, 1582, -1},
};

// Seat belts, make, model, year, second year and the three insurance texts,
// with the widths of the 2000 fields.
struct VEHICLE_RULE {
  VEHICLE_KE PARENT_DATA_KE::* Vehicle;
  int Offsets[8];
};
// Entry n is the width of the text at Offsets[n]. The cut matters because the fields lie back to
// back: the three bytes at 717 belong to the first vehicle, and 720 already starts the same field
// of the second.
constexpr int kVehicleWidths[8] = {3, 12, 12, 3, 2, 5, 5, 5};
const VEHICLE_RULE kFamilyVehicles[] = {
  {&PARENT_DATA_KE::Vehicle1, {717, 726, 762, 186, 798, 804, 819, 834}},
  {&PARENT_DATA_KE::Vehicle2, {720, 738, 774, 189, 800, 809, 824, 839}},
  {&PARENT_DATA_KE::Vehicle3, {723, 750, 786, 192, 802, 814, 829, 844}},
};

// The 27 Outdoor dates of the 2000 record in Kestrane item order, counted
// from the group's first item; position 16 was never used.
constexpr int kOutdoorItems2000[27] = {0, 6, 1, 5, 2, 4, 3, 7, 8, 9, 10, 11, 12, 14,
                                       16, 17, -1, 18, 19, 21, 22, 23, 24, 20, 25, 26, 27};
// clang-format on

void FillScoutData(const CRecord2000& sd, const CRecord2000& sp, const CRecord2000& definitions, int r,
                   const CRecord2000& positions, const CRecord2000& history) {
  SCOUT_DATA_KE& s = ScoutDataKE;
  ApplyMoves(s, sp, kScoutDataFromSP2000);
  ApplyMoves(s, sd, kScoutDataFromSD2000);
  // The 2000 emergency number has no phone type: it is kept as typed.
  MakePhone2000(&s.Phone1, sd.Short(6), sd.Text(325), sd.Text(330), CString(), s.EmergencyPhone,
                sizeof s.EmergencyPhone);
  // CubBadges is filled by LoadSystemLists, which therefore has to run before the first scout.
  s.HighestCubBadge = StringIndex(6, CubBadges, sizeof CubBadges[0], sd.Text(432), 0);
  ConvertScoutPositions2000(r, positions, history);

  // The text at 1688 serves two purposes. A short above 1 makes it the description of a special
  // need, with the code stored one lower (3 becomes 2); otherwise the same text goes to the other
  // medical notes.
  if (sd.Short(2) > 1) {
    s.SpecialNeedsCode = sd.Short(2) - 1;
    sd.CopyTo(s.SpecialNeeds, 1688);
  } else {
    sd.CopyTo(s.OtherMedical, 1688, 149);
  }
  const CString exam = sd.Text(399);
  const int examClass = LeadingNumber2000(sd.Text(409));
  char(*examDates[])[9] = {&s.ExamDate1, &s.ExamDate2, &s.ExamDate3};
  // Class 1, 2 or 3 picks the matching exam date, so class 2 fills ExamDate2. With another class
  // the date is kept as a line of text behind the medical notes, but only while those are shorter
  // than 120 characters. This reads OtherMedical, so it has to follow the step that fills it.
  if (examClass >= 1 && examClass <= 3) {
    CopyText(*examDates[examClass - 1], exam);
  } else if (!exam.IsEmpty() && std::strlen(s.OtherMedical) < 120) {
    const CString medical = FieldText(s.OtherMedical);
    CDate8 date;
    CString text;
    text.Format("%s%sLast Physical: %s", medical.GetString(), medical.IsEmpty() ? "" : "\r\n",
                date.Display(exam, false, 0).GetString());
    CopyText(s.OtherMedical, text);
  }

  CString remarks;
  // Note n pairs the 67 bytes at 449 + 67n with a 10-byte label from the unit's definitions: note
  // 2 is at 583, its label at 876. An empty note drops its label too.
  for (int n = 0; n < 4; ++n) {
    const CString note = Text2000(sd, 449 + 67 * n, 67);
    if (note.IsEmpty()) continue;
    const CString label = Text2000(definitions, 856 + 10 * n, 10);
    // Built in a string of its own because remarks is an argument of the Format call, and Format
    // must not write into a buffer it is reading from.
    CString line;
    if (remarks.IsEmpty())
      line.Format("%s  %s", label.GetString(), note.GetString());
    else
      line.Format("%s\r\n%s  %s", remarks.GetString(), label.GetString(), note.GetString());
    remarks = line;
  }
  CopyText(s.Remarks, remarks);
}

void FillParentData(const CRecord2000& sd, const CRecord2000& sp) {
  PARENT_DATA_KE& p = ParentDataKE;
  ApplyMoves(p, sd, kParentDataFromSD2000);
  ApplyMoves(p, sp, kParentDataFromSP2000);
  PERSON_KE* relatives[] = {&p.Relative1, &p.Relative2, &p.Relative3};
  const int relation[] = {8, 22, 36};
  const int code[] = {14, 28, 42};
  for (int i = 0; i < 3; ++i) {
    MapRelation2000(relatives[i]->Relation, sd.Short(relation[i]));
    // Integer division, so 9 gives 0, and both 12 and 13 give 1.
    relatives[i]->Carried308 = (sd.Short(code[i]) - 9) / 2;
  }
  for (const PHONE_RULE& rule : kFamilyPhones) {
    // The pointers to members pick the target: a phone inside one of the three relatives, or one
    // held by the family record itself.
    PHONE_NUMBER* phone = rule.Person ? &((p.*rule.Person).*rule.PersonPhone) : &(p.*rule.Phone);
    const int kind = rule.Kind >= 0 ? rule.Kind : sd.Short(rule.KindShort);
    MakePhone2000(phone, kind, sd.Text(rule.AreaCode), sd.Text(rule.Number),
                  rule.Extension < 0 ? CString() : sd.Text(rule.Extension));
  }
  for (const VEHICLE_RULE& rule : kFamilyVehicles) {
    CString t[8];
    for (int i = 0; i < 8; ++i) t[i] = Text2000(sd, rule.Offsets[i], kVehicleWidths[i]);
    MakeVehicle2000(&(p.*rule.Vehicle), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
  }
}

// The 2000 record lacks two rank items: Scout item 2 (the date of item 1
// serves) and Tenderfoot item 15 (the date of the item behind it serves).
void PlaceRankDates(const CRecord2000& av, const CRecord2000* palm) {
  // The source dates are packed without the two missing items, so j moves on only when a date is
  // taken. Items 0 and 1 of the Scout group read offsets 690 and 699, item 2 is skipped, and item
  // 3 reads 708. Counting j along with item would shift every later date.
  const CAdvancementDefinitionsKE& d = AdvancementDefinitionsKE;
  DATE_KE* dates = AdvancementKE.RankReqDate;
  const int scoutGap = d.RankItemStart[1] + 2;
  const int tenderfootGap = d.RankItemStart[2] + 15;
  int j = 0;
  for (int item = d.RankItemStart[1]; item <= d.RankItemEnd[kSilverPalmGroup] && item < RANK_ITEMS_KE; ++item) {
    if (item == scoutGap || item == tenderfootGap) continue;
    av.CopyTo(dates[item], 690 + 9 * j++);
  }
  // The gaps are filled after the loop because they copy neighbours that the loop has placed.
  CopyText(dates[scoutGap], dates[scoutGap - 1]);
  CopyText(dates[tenderfootGap], dates[tenderfootGap + 1]);
  if (!palm) return;
  // Items behind the Silver Palm group come from the palm file, whose dates start at 2172. Without
  // that file they stay as the reset left them.
  const int first = d.RankItemEnd[kSilverPalmGroup] + 1;
  for (int item = first; item < RANK_ITEMS_KE; ++item) palm->CopyTo(dates[item], 2172 + 9 * (item - first));
}

void FillAdvancement(const CRecord2000& av, const CRecord2000& sa, const CRecord2000* palm) {
  ADVANCEMENT_KE& a = AdvancementKE;
  ApplyMoves(a, av, kAdvancementFromAV2000);
  ApplyMoves(a, sa, kAdvancementFromSA2000);
  if (palm) ApplyMoves(a, *palm, kAdvancementFromPalm2000);
  // Each slot is spread over parallel arrays: slot 3 has its badge at 78, its counselor at 2052
  // and its date at 2234. A badge of 0 marks an unused slot, which is passed over so that its
  // target keeps the reset values.
  for (int s = 0; s < 8; ++s) {
    const int badge = av.Short(72 + 2 * s);
    if (badge == 0) continue;
    a.PartialBadge[s] = BadgeNumber2000(badge);
    CopyText(a.PartialCounselor[s], Text2000(av, 1959 + 31 * s, 31));
    av.CopyTo(a.PartialStart[s], 2207 + 9 * s);
    av.CopyTo(a.PartialEnd[s], 2207 + 9 * s);
  }
  PlaceRankDates(av, palm);
  CString notes;
  for (int n = 0; n < 3; ++n) {
    const CString note = Text2000(av, 2279 + 71 * n, 71);
    if (note.IsEmpty()) continue;
    notes = notes.IsEmpty() ? note : notes + "\r\n" + note;
  }
  CopyText(a.Notes, notes);
}

void FillVenture(const CRecord2000& vn) {
  const CAdvancementDefinitionsKE& d = AdvancementDefinitionsKE;
  VENTURE_KE& v = VentureKE;
  ApplyMoves(v, vn, kVentureFromVN2000);
  // The item numbers come from the definitions, so each is checked against the size of
  // AwardReqDate before it is used as an index.
  auto inRange = [](int item) { return item >= 0 && item < VENTURING_ITEMS_KE; };
  for (int i = d.VentureItemStart[1]; i <= d.VentureItemEnd[2]; ++i)
    if (inRange(i)) vn.CopyTo(v.AwardReqDate[i], 380 + 9 * i);
  // The Outdoor dates are stored in another order than the items: the second date, at 776, belongs
  // to the group's item 6. Items 13 and 15 are not in the table and stay reset.
  for (int j = 0; j < static_cast<int>(std::size(kOutdoorItems2000)); ++j) {
    const int item = d.VentureItemStart[3] + kOutdoorItems2000[j];
    if (kOutdoorItems2000[j] >= 0 && inRange(item)) vn.CopyTo(v.AwardReqDate[item], 767 + 9 * j);
  }
  // The base is one nine-byte date lower than for the first two groups. The record has 27 Outdoor
  // dates, but the Kestrane items of that group run from 0 to 27, so later dates sit one place
  // earlier than their item numbers suggest.
  for (int i = d.VentureItemStart[4]; i <= d.VentureItemEnd[7]; ++i)
    if (inRange(i)) vn.CopyTo(v.AwardReqDate[i], 371 + 9 * i);
}

// The palm file of scout r: the palms from the fourth on and their badges.
bool ReadPalm(const CString& folder, int status, int r, CRecord2000& palm) {
  // Scout 12 has PALM12.DAT, or PALM12A.DAT when status is 2.
  CString name;
  name.Format("PALM%d%s.DAT", r, status == 2 ? "A" : "");
  CFile file;
  if (!file.Open(JoinPath(folder, name), CFile::modeRead | CFile::typeBinary)) return false;
  std::vector<unsigned char> block(kPalmBytes, 0);
  const bool whole = file.Read(block.data(), kPalmBytes) == static_cast<UINT>(kPalmBytes);
  file.Close();
  // A short file leaves palm as it was, which may be the data of an earlier scout. The caller must
  // go by the result and not by the contents.
  if (whole) palm.Assign(block);
  return whole;
}

void SetIndexValues(int r, const CRecord2000& scouts) {
  SCOUT_INDEX_KE& index = ScoutIndexKE;
  // The three source bytes become three pairs, each with a zero second byte: for scout 2, bytes
  // 13263 to 13265 land at 0, 2 and 4.
  for (int j = 0; j < 3; ++j) {
    index.Carried17262[r][2 * j] = static_cast<char>(scouts.Byte(13257 + 3 * r + j));
    index.Carried17262[r][2 * j + 1] = 0;
  }
  index.Carried3012[r] = scouts.Short(1600 + 2 * r);
  index.Carried5012[r] = scouts.Short(800 + 2 * r);
  index.Carried4012[r] = scouts.Short(1200 + 2 * r);
}

// The records are shared by all scouts, so a field that the next scout lacks would otherwise keep
// the previous scout's value. The indexes and the user list are left out because they collect
// entries over the whole run.
void ResetScoutRecords() {
  ScoutDataKE.Reset();
  ParentDataKE.Reset();
  AdvancementKE.Reset();
  VentureKE.Reset();
  ScoutOAKE.Reset(true);
}

// Empty records for the numbers below the highest that no scout uses, and
// an empty fundraiser record for every number; their results do not count.
void WriteFillers(const std::vector<bool>& seen, int highest) {
  // This overwrites the shared records, so it must wait until the last scout is written. With
  // scouts 0 and 3, numbers 1 and 2 get empty records, and 0 to 3 each get a fundraiser record.
  ResetScoutRecords();
  FundraiserKE.Reset();
  for (int s = 0; s <= highest; ++s) {
    FundraiserKE.Write(s);
    if (!seen[static_cast<size_t>(s)]) {
      ScoutDataKE.Write(s);
      AdvancementKE.Write(s);
      VentureKE.Write(s);
      ScoutOAKE.Write(s);
    }
    // Families are numbered by ParentIndexKE and not by scout, so their gaps are tested
    // separately.
    if (ParentIndexKE.InUse[s] == 0) ParentDataKE.Write(s);
  }
}

}  // namespace

// Fills the two current positions and the leadership history of scout r in ScoutDataKE. For scout
// 3 the codes are at 12 and 14, the own names at 1678 and 1691 and the credit at 1206.
void ConvertScoutPositions2000(int r, const CRecord2000& positions, const CRecord2000& history) {
  SCOUT_DATA_KE& s = ScoutDataKE;
  const int credit = positions.Short(1200 + 2 * r);
  for (int m = 0; m < 2; ++m) {
    const int code = positions.Short(4 * r + 2 * m);
    const CString own = Text2000(positions, 1600 + 26 * r + 13 * m, 13);
    int number = PositionNumber2000(code, own);
    // The second test lets O/A Troop Rep through as 15 although its code is 17. Any other own name
    // is added to the user list, with the scout's credit, and is known by the number it gets
    // there.
    if (code == 17 && number == 17) number = own.IsEmpty() ? 0 : UserListKE.AddScoutPosition(own, credit, false);
    const CString name = ScoutPositionName(number);
    CopyText(s.PositionName[m], name);
    if (name.IsEmpty()) continue;
    s.PositionCode[m] = number;
    // The date and the credit exist once per scout and belong to the first position only.
    if (m != 0) continue;
    positions.CopyTo(s.PositionDate[0], 6800 + 9 * r);
    // Credit from either side is enough: the list's credit for the position or the one in the
    // scout's own data.
    s.PositionValue[0] = ScoutPositionCredit(number) != 0 || credit != 0 ? 1 : 0;
  }
  // The source arrays hold 15 entries each: 13-byte names from 60 reach 255, where the start dates
  // begin, and those reach 390, where the end dates begin. An own name is kept here as text and is
  // not added to the user list.
  for (int k = 0; k < LEADER_HISTORY_KE; ++k) {
    const int code = history.Short(30 + 2 * k);
    const CString own = Text2000(history, 60 + 13 * k, 13);
    CopyText(s.LeaderPosition[k], code == 17 ? own : ScoutPositionName(PositionNumber2000(code, own)));
    history.CopyTo(s.LeaderStart[k], 255 + 9 * k);
    history.CopyTo(s.LeaderEnd[k], 390 + 9 * k);
    // Codes below 16 count whatever the flag says; from 16 on the flag decides.
    s.LeaderValue[k] = history.Short(2 * k) != 0 || code < 16 ? 1 : 0;
  }
}

// Cuts credited Bugler service at the date of the last Life item, so that only the part up to that
// day keeps its credit. With Life on 10 March, a history entry from 1 January to 1 June becomes
// one ending 10 March and an uncredited one from 11 March to 1 June. Without a Life date nothing
// changes.
void SplitBuglerService2000() {
  SCOUT_DATA_KE& s = ScoutDataKE;
  const CString life = FieldText(AdvancementKE.RankReqDate[AdvancementDefinitionsKE.RankItemEnd[kLifeGroup]]);
  if (life.IsEmpty()) return;
  CDate8 date;
  const CString dayAfter = date.AddTime(life, 0, 1);
  // The running position goes into the history up to the Life date and starts again, without
  // credit, the day after. The entry added here ends on the Life date, so the loop below does not
  // split it again.
  if (s.PositionCode[0] == kBugler && s.PositionValue[0] != 0) {
    ScoutDataKE.AddLeadership(kBugler, 1, FieldText(s.PositionDate[0]), life, false);
    CopyText(s.PositionDate[0], dayAfter);
    s.PositionValue[0] = 0;
  }
  // Every entry to split is found before any is added: an add sorts the
  // history and, when it is full, drops the oldest entry.
  std::vector<CString> ends;
  for (int k = 0; k < LEADER_HISTORY_KE; ++k) {
    if (!SameText(FieldText(s.LeaderPosition[k]), "Bugler") || s.LeaderValue[k] == 0) continue;
    const CString start = FieldText(s.LeaderStart[k]), end = FieldText(s.LeaderEnd[k]);
    // Dates are compared as text. Only an entry that began by the Life date and ended after it is
    // split; an empty end sorts before any date and leaves the entry whole.
    if (start.Compare(life) > 0 || end.Compare(life) <= 0) continue;
    ends.push_back(end);
    CopyText(s.LeaderEnd[k], life);
  }
  for (const CString& end : ends) ScoutDataKE.AddLeadership(kBugler, 0, dayAfter, end, false);
}

// Returns false at the first failure while creating, reading or writing for a scout; what was
// written up to then stays on disk.
bool ConvertScouts2000(const CString& folder, int& status) {
  if (!ScoutIndexKE.Create() || !ScoutDataKE.Create() || !ParentIndexKE.Create() || !ParentDataKE.Create() ||
      !AdvancementKE.Create() || !VentureKE.Create() || !FundraiserKE.Create() || !ScoutOAKE.Create())
    return false;
  // Venturing data is optional, but once this file is found, a failed read of a scout's part of it
  // ends the conversion.
  const bool venturing = FileExists(JoinPath(folder, FileName2000(File2000::VenturW, status)));
  CRecord2000 definitions(File2000::CentDfW), index(File2000::SNdxW), scouts(File2000::ScoutW),
      positions(File2000::PlpW);
  if (!definitions.Read(folder, status) || !index.Read(folder, status) || !scouts.Read(folder, status) ||
      !positions.Read(folder, status) || !UserListKE.Read())
    return false;
  TakeKeptPositions2000(Positions2000::Scouts, status);
  // The Cub Scout badge names are looked up in the shared code tables.
  LoadSystemLists();

  // One set of buffers serves all scouts. The palm buffer is filled by ReadPalm alone and counts
  // only when palmPresent is true.
  CRecord2000 sd(File2000::SDataW), sp(File2000::SPerW), av(File2000::AdvW), sa(File2000::SpecAwW),
      lh(File2000::LpHistW), oa(File2000::OASctW), vn(File2000::VenturW), palm(File2000::AdvW);
  std::vector<bool> seen(MEMBERS_2000, false);
  int highest = 0;
  const std::vector<int> members = IndexMembers2000(index);
  for (int r : members) {
    seen[static_cast<size_t>(r)] = true;
    if (r > highest) highest = r;
    if (!sd.Read(folder, status, r) || !sp.Read(folder, status, r) || !av.Read(folder, status, r) ||
        !sa.Read(folder, status, r) || !lh.Read(folder, status, r) || !oa.Read(folder, status, r))
      return false;
    // Without a Venturing file FillVenture still runs, on this cleared record.
    vn.Clear();
    if (venturing && !vn.Read(folder, status, r)) return false;
    const bool palmPresent = av.Short(88) != 0 && ReadPalm(folder, status, r, palm);

    ResetScoutRecords();
    FillScoutData(sd, sp, definitions, r, positions, lh);
    FillParentData(sd, sp);
    FillAdvancement(av, sa, palmPresent ? &palm : nullptr);
    FillVenture(vn);
    ApplyMoves(static_cast<OA_KE&>(ScoutOAKE), oa, kScoutOAFromOA2000);
    // Needs the positions from FillScoutData and the Life date from FillAdvancement.
    SplitBuglerService2000();

    const int position = ScoutIndexKE.Add(FieldText(ScoutDataKE.Name.Last), FieldText(ScoutDataKE.Name.Nickname),
                                          false, r);
    if (position == 0) return false;
    ScoutIndexKE.CurrentPosition = position;
    // Each scout gets a family of his own; brothers are not brought together. The links are set in
    // both directions before either record is written.
    const int family = ParentIndexKE.Add();
    if (family < 0) return false;
    ParentDataKE.RecordNumber = family;
    ScoutDataKE.FamilyRecord = family;
    ParentDataKE.AddScout(r);
    if (!ScoutDataKE.Write(r) || !ParentDataKE.Write(family) || !AdvancementKE.Write(r) || !VentureKE.Write(r) ||
        !ScoutOAKE.Write(r))
      return false;
    SetIndexValues(r, scouts);
  }

  WriteFillers(seen, highest);
  // Rebuilds the order from the member list of the 2000 index, after the adds above have put in
  // every scout.
  RebuildOrder2000(ScoutIndexKE.Order, members);
  ScoutIndexKE.CurrentPosition = 1;
  // The three writes are separate statements so that a failure of one does not keep the others
  // from being tried.
  const bool indexWritten = ScoutIndexKE.Write();
  const bool familiesWritten = ParentIndexKE.Write();
  // The list has to be saved too, since converting the positions may have added names whose
  // numbers the scout records now hold.
  const bool listWritten = UserListKE.Write();
  // The active run's positions are what its archives' positions refer to.
  KeepPositions2000(Positions2000::Scouts, status);
  return indexWritten && familiesWritten && listWritten;
}
