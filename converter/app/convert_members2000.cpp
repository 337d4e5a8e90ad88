/*
 * Reads adults, counselors, contacts and activities from fixed byte offsets in 2000 records and
 * writes them as Kestrane records. For the three kinds of person, the converter creates the target
 * files, takes the member numbers from the 2000 index and gives ConvertMembers one callback that
 * converts a member and one that writes an empty record. The fill functions write into global
 * records such as AdultDataKE, which hold one member at a time and so are reset before each fill.
 * Each person is added to the Kestrane index before being written, and the index is saved after
 * the last one. Activities follow the same course in a loop of their own, but receive new record
 * numbers.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "converter/app/convert2000.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/formatters.h"
#include "program/records/record_text.h"

namespace {

// The pattern the member areas share: each member of the 2000 index is
// converted under its own record number, the numbers below the highest that
// no member uses get empty records, and the order is rebuilt from the index.
struct MEMBER_AREA {
  std::function<bool(int)> Convert;    // one member at record r
  std::function<void(int)> WriteEmpty;  // an empty record s
};

// With members 1 and 3, both are converted, highest becomes 3, and records 0 and 2 are written
// empty. With no members, highest stays 0 and record 0 alone is written empty. Each member number
// must lie in 0 to MEMBERS_2000 - 1, because it indexes seen directly.
bool ConvertMembers(const std::vector<int>& members, const MEMBER_AREA& area) {
  bool seen[MEMBERS_2000] = {};
  int highest = 0;
  for (int r : members) {
    seen[r] = true;
    highest = std::max(highest, r);
    // One member that fails ends the run at once, before any empty record is written.
    if (!area.Convert(r)) return false;
  }
  for (int s = 0; s <= highest; ++s)
    if (!seen[s]) area.WriteEmpty(s);
  return true;
}

// A one-character text of each flag byte.
void CopyFlags(char (&codes)[10], const CRecord2000& flags, int offset) {
  // Each flag takes two bytes, the character and its terminator, so the flags land at 0, 2 and 4
  // and the terminators at 1, 3 and 5. The last four bytes of codes are not touched.
  for (int j = 0; j < 3; ++j) {
    codes[2 * j] = static_cast<char>(flags.Byte(offset + j));
    codes[2 * j + 1] = 0;
  }
}

struct COURSE {
  int UnitType;  // -1 any
  const char* Name2000;
  const char* NameKE;
};
// CourseName2000 takes the first row that fits both name and unit type. The same 2000 name can
// therefore stand for several courses, as "fast start" does for types 0, 1 and 3.
constexpr COURSE kCourses[] = {
    {0, "basic", "Boy Scout Ldr Basic Training"},
    {0, "fast start", "Boy Scout Leader Fast Start"},
    {0, "SM Fundamentals", "Scoutmastership Fundamentals"},
    {1, "fast start", "Varsity Sct Ldr Fast Start"},
    {1, "SM Fundamentals", "Varsity Sct Ldr Fundamentals"},
    {3, "basic", "Adult Venture Ldr Basic Trng"},
    {3, "fast start", "Venture Fast Start"},
    {-1, "CPR", "Adult CPR"},
};

// One adult comes from two records: da holds the first name, dates and lists, lp the last name,
// home address and e-mail. The numbers are byte offsets into those records. The target must be
// reset beforehand, since several fields are set under a condition.
void FillAdult(const CRecord2000& da, const CRecord2000& lp, const CRecord2000& labels) {
  ADULT_DATA_KE& a = AdultDataKE;
  lp.CopyTo(a.Name.Last, 0);
  lp.CopyTo(a.Name.Nickname, 16);
  da.CopyTo(a.Name.First, 186);
  da.CopyTo(a.Name.MiddleInitial, 202);
  lp.CopyTo(a.Spouse, 166);
  CopyAddress2000(&a.HomeAddress, lp, {34, 62, 214, 232, 235, 246});
  // The first two phones have fixed kinds, 7 and 8, while the other two read theirs from the
  // record at 58 and 60. Those two are also given the emergency phone field and its size.
  MakePhoneFrom2000(&a.Phones[0], 7, da, 2115, 2120);
  MakePhoneFrom2000(&a.Phones[1], 8, da, 2134, 2139, 2153);
  MakePhoneFrom2000(&a.Phones[2], da.Short(58), da, 2158, 2163, -1, a.EmergencyPhone, sizeof a.EmergencyPhone);
  MakePhoneFrom2000(&a.Phones[3], da.Short(60), da, 2177, 2182, -1, a.EmergencyPhone, sizeof a.EmergencyPhone);
  lp.CopyTo(a.Email, 118);
  da.CopyTo(a.BirthDate, 204);
  da.CopyTo(a.SSN, 234);
  lp.CopyTo(a.JoinedUnit, 156);
  da.CopyTo(a.BecameLeader, 214);
  da.CopyTo(a.EagleDate, 266);
  da.CopyTo(a.DriversLicense, 246);
  da.CopyTo(a.LicenseState, 300);
  MakeVehicleFrom2000(&a.Vehicle1, da, {2196, 2205, 2241, 165, 2277, 2283, 2298, 2313});
  MakeVehicleFrom2000(&a.Vehicle2, da, {2199, 2217, 2253, 168, 2279, 2288, 2303, 2318});
  a.Sex = da.Short(56);
  a.HighestRank = da.Short(62);
  a.Carried804 = lp.Short(212);
  a.BoysLife = da.Short(4);
  a.Carried812 = da.Short(0);
  // The four dates of each kind are 9 bytes apart: the from dates start at 2043, 2052, 2061 and
  // 2070, and the to dates follow directly at 2079.
  for (int n = 0; n < 4; ++n) {
    da.CopyTo(a.PriorFrom[n], 2043 + 9 * n);
    da.CopyTo(a.PriorTo[n], 2079 + 9 * n);
  }
  ConvertAdultPositions2000(da);
  // The 20 names of each list are followed directly by its 20 dates: training names start at 1443
  // and end where the dates begin, 1443 + 20 * 20 = 1843. Award names at 843 and award dates at
  // 1243 follow the same pattern.
  for (int n = 0; n < 20; ++n) {
    CopyText(a.TrainingName[n], CourseName2000(da.Text(1443 + 20 * n), Context2000.UnitTypeCode2000));
    da.CopyTo(a.TrainingDate[n], 1843 + 10 * n);
    da.CopyTo(a.AwardName[n], 843 + 20 * n);
    da.CopyTo(a.AwardDate[n], 1243 + 10 * n);
    a.AwardFlag[n] = da.Short(6 + 2 * n);
  }
  // The text at 2328 serves two purposes. A code above 1 makes it the special needs text, with the
  // code stored one lower, so 3 becomes 2. Otherwise it is general medical text, limited to 149
  // characters to leave room for the terminator in the 150-byte field.
  if (da.Short(46) > 1) {
    a.SpecialNeedsCode = da.Short(46) - 1;
    da.CopyTo(a.SpecialNeeds, 2328);
  } else {
    da.CopyTo(a.OtherMedical, 2328, 149);
  }
  // This has to follow the copy into OtherMedical above, because it may append a line to that
  // text, which a later copy would overwrite.
  PlacePhysical2000(da.Text(280), da.Text(276), {a.ExamDate1, a.ExamDate2, a.ExamDate3}, a.OtherMedical);
  CString labelTexts[4], notes[4];
  for (int n = 0; n < 4; ++n) {
    labelTexts[n] = labels.Text(816 + 10 * n);
    notes[n] = da.Text(303 + 66 * n);
  }
  AppendNotes2000(a.Remarks, sizeof a.Remarks, labelTexts, notes);
}

void FillCounselor(const CRecord2000& mc) {
  MBC_DATA_KE& m = MBCDataKE;
  mc.CopyTo(m.Name.Last, 124);
  mc.CopyTo(m.Name.First, 140);
  mc.CopyTo(m.Name.Nickname, 140);
  CopyAddress2000(&m.Address, mc, {152, 179, 206, 224, 227, 238});
  MakePhoneFrom2000(&m.Phones[0], 7, mc, 279, 284);
  MakePhoneFrom2000(&m.Phones[1], 8, mc, 298, 303, 317);
  mc.CopyTo(m.Email, 241);
  mc.CopyTo(m.Remarks, 332);
  // The count comes from the data, so it is clamped before it limits the loop. A negative count
  // reads no badges, and one that is too large stops at COUNSELOR_BADGES_2000.
  const int badges = std::clamp(mc.Short(0), 0, COUNSELOR_BADGES_2000);
  for (int k = 0; k < badges; ++k) m.BadgesTaught[k] = mc.Short(2 + 2 * k);
}

void FillContact(const CRecord2000& pc) {
  POC_DATA_KE& p = POCDataKE;
  pc.CopyTo(p.Name.Last, 6);
  pc.CopyTo(p.Name.First, 22, 15);
  pc.CopyTo(p.Name.Nickname, 22, 15);
  pc.CopyTo(p.Spouse, 70);
  CopyAddress2000(&p.Address, pc, {82, 109, 163, 181, 184, 195});
  MakePhoneFrom2000(&p.Phones[0], 7, pc, 686, 691);
  MakePhoneFrom2000(&p.Phones[1], 8, pc, 705, 710, 724);
  MakePhoneFrom2000(&p.Phones[2], pc.Short(2), pc, 729, 734);
  MakePhoneFrom2000(&p.Phones[3], pc.Short(4), pc, 748, 753);
  pc.CopyTo(p.Email, 198);
  pc.CopyTo(p.Website, 39, 29);
  pc.CopyTo(p.Remarks, 296);
  p.Category = pc.Short(0);
  // Four skills of 15 bytes start at 236, 251, 266 and 281, ending where the remarks begin at 296.
  for (int k = 0; k < 4; ++k) pc.CopyTo(p.Skills[k], 236 + 15 * k);
}

// The Kestrane name of an activity type code.
CString ActivityTypeName(const CString& code) {
  if (code == "Camp") return "Camping";
  if (code == "Hike") return "Hiking";
  if (code == "SvcPr") return "Serv Proj";
  // The spellings of a meeting are compared ignoring case over their first 3 or 4 characters,
  // whereas the codes above must match exactly. A code that fits none of them is passed on as the
  // type name.
  if (CompareNoCase1252(code, "Mtg", 3) == 0 || CompareNoCase1252(code, "Mtng", 4) == 0 ||
      CompareNoCase1252(code, "Meet", 4) == 0)
    return "Meeting";
  return code;
}

// A 2000 attendance code as a Kestrane mark: 156 and above attended, below
// it the negated code (0 absent, 42 not counting).
int32_t AttendanceMark(int code) { return code >= 156 ? code - 156 : -code; }

}  // namespace

void FillOA2000(COAKE& target, const CRecord2000& oa) {
  // The four dates go to entries 1 to 4; entry 0 has no source here and stays as the reset left
  // it.
  for (int d = 0; d < 4; ++d) oa.CopyTo(target.OADates[1 + d], 22 + 9 * d);
  oa.CopyTo(target.OAPosition, 58);
  oa.CopyTo(target.OAPositionDate, 77);
  oa.CopyTo(target.VigilName, 308);
  oa.CopyTo(target.Remarks, 338);
  for (int k = 0; k < 6; ++k) {
    oa.CopyTo(target.OAHistoryPosition[k], 86 + 19 * k);
    oa.CopyTo(target.OAHistoryFrom[k], 200 + 9 * k);
    oa.CopyTo(target.OAHistoryTo[k], 254 + 9 * k);
  }
}

// A class of 1 to 3 selects the exam date field, so class 2 fills exams[1]. With any other class,
// the date is kept as a readable line in the general medical text.
void PlacePhysical2000(const CString& date, const CString& examClass, char* const (&exams)[3], char (&other)[150]) {
  const int kind = LeadingNumber2000(examClass);
  if (kind >= 1 && kind <= 3) {
    CopyText(exams[kind - 1], sizeof(DATE_KE), date);
    return;
  }
  const CString held = FieldText(other);
  // Text of 120 characters or more is left alone. At 119, the line break and label add 17, giving
  // 136, which leaves 13 characters for the date in the 150-byte field.
  if (date.IsEmpty() || held.GetLength() >= 120) return;
  CString text;
  text.Format("%s%sLast Physical: %s", held.GetString(), held.IsEmpty() ? "" : "\r\n",
              CDate.Display(date).GetString());
  CopyText(other, text);
}

void AppendNotes2000(char* remarks, size_t width, const CString (&labels)[4], const CString (&notes)[4]) {
  for (int n = 0; n < 4; ++n) {
    if (notes[n].IsEmpty()) continue;
    // The remarks are read back on each pass so that every note lands below those already there.
    // Empty notes are skipped along with their labels.
    const CString held = FieldText(remarks, width);
    CString text;
    if (held.IsEmpty())
      text.Format("%s  %s", labels[n].GetString(), notes[n].GetString());
    else
      text.Format("%s\r\n%s  %s", held.GetString(), labels[n].GetString(), notes[n].GetString());
    CopyText(remarks, width, text);
  }
}

// "fast start" gives "Varsity Sct Ldr Fast Start" for unit type 1 and "Venture Fast Start" for
// type 3. A name without a matching row, such as "basic" with type 1, is returned unchanged.
CString CourseName2000(const CString& name, int unitType) {
  for (const COURSE& course : kCourses)
    if ((course.UnitType == -1 || course.UnitType == unitType) && SameText(name, course.Name2000)) return course.NameKE;
  return name;
}

void ConvertAdultPositions2000(const CRecord2000& da) {
  ADULT_POSITIONS_KE& p = AdultDataKE.Positions;
  for (int j = 0; j < 2; ++j) {
    const int code = da.Short(52 + 2 * j);
    int number = code;
    // Code 49 carries its own written name, which is added to the list for a number. It must be
    // tested first, or the next branch would turn it into 52. Codes from 17 up move by 3, so 17
    // becomes 20, and lower codes stay as they are.
    if (code == 49)
      number = UserListKE.AddAdultPosition(da.Text(567 + 19 * j), false);
    else if (code >= 17)
      number = code + 3;
    // The number is checked before it indexes the list. One out of range gives an empty name, and
    // the next check then skips the slot.
    const bool listed = number >= 0 && number < LIST_POSITIONS_KE;
    CopyText(p.PositionName[j], listed ? UserListKE.AdultPosition[number] : "");
    if (!p.PositionName[j][0]) continue;
    // The one 2000 position date belongs to the first position.
    if (j == 0) da.CopyTo(p.PositionDate[j], 605);
    p.PositionCode[j] = number;
    // Number 20, which code 17 becomes, also carries a patrol. It is stored one lower than in the
    // 2000 record, so 1 becomes 0.
    if (number == 20) p.PositionPatrol[j] = da.Short(48 + 2 * j) - 1;
  }
  for (int k = 0; k < 6; ++k) {
    da.CopyTo(AdultDataKE.LeaderPosition[k], 615 + 20 * k);
    da.CopyTo(AdultDataKE.LeaderStart[k], 735 + 9 * k);
    da.CopyTo(AdultDataKE.LeaderEnd[k], 789 + 9 * k);
  }
}

bool ConvertAdults2000(const CString& folder, int& status) {
  if (!AdultIndexKE.Create() || !AdultDataKE.Create() || !AdultOAKE.Create()) return false;
  CRecord2000 labels(File2000::CentDfW), index(File2000::ANdxW), flags(File2000::AdultW);
  if (!labels.Read(folder, status) || !index.Read(folder, status) || !flags.Read(folder, status) ||
      !UserListKE.Read())
    return false;
  // The position list must have been read by now, because the members' positions are looked up in
  // it and may add to it. It is therefore written after the last member.
  TakeKeptPositions2000(Positions2000::Adults, status);
  const std::vector<int> members = IndexMembers2000(index);
  CRecord2000 da(File2000::ADataW), lp(File2000::LPerW), oa(File2000::OAAdltW);
  const bool converted = ConvertMembers(
      members, {[&](int r) {
                  if (!da.Read(folder, status, r) || !lp.Read(folder, status, r) || !oa.Read(folder, status, r))
                    return false;
                  AdultDataKE.Reset();
                  AdultOAKE.Reset(true);
                  FillAdult(da, lp, labels);
                  FillOA2000(AdultOAKE, oa);
                  // Adults are listed under last name and nickname, not first name. Passing r
                  // keeps the 2000 record number, and a returned position of 0 ends the
                  // conversion.
                  const int position =
                      AdultIndexKE.Add(FieldText(AdultDataKE.Name.Last), FieldText(AdultDataKE.Name.Nickname), false, r);
                  if (position == 0) return false;
                  AdultIndexKE.CurrentPosition = position;
                  if (!AdultDataKE.Write(r) || !AdultOAKE.Write(r)) return false;
                  // The flags take three bytes a record, so those of record 2 start at 10280 + 6 =
                  // 10286.
                  CopyFlags(AdultIndexKE.Carried12012[r], flags, 10280 + 3 * r);
                  return true;
                },
                [&](int s) {
                  // The globals still hold the last adult converted, so they are cleared before
                  // serving as an empty record.
                  AdultDataKE.Reset();
                  AdultOAKE.Reset(true);
                  AdultDataKE.Write(s);
                  AdultOAKE.Write(s);
                }});
  if (!converted) return false;
  // This has to wait until the last Add, which places entries itself. CurrentPosition then returns
  // to 1, since the loop left it at the last member.
  RebuildOrder2000(AdultIndexKE.Order, members);
  AdultIndexKE.CurrentPosition = 1;
  // Both writes are tried and the positions kept before the results are combined, so a failed
  // index write does not skip the list.
  const bool indexWritten = AdultIndexKE.Write();
  const bool listWritten = UserListKE.Write();
  KeepPositions2000(Positions2000::Adults, status);
  return indexWritten && listWritten;
}

namespace {

// Counselors and contacts: one 2000 record a member, added under its first
// name, with one int per record in the index.
template <class Index, class Data>
bool ConvertIndexedPersons(const CString& folder, File2000 indexFile, File2000 dataFile, Index& index, Data& data,
                           void (*fill)(const CRecord2000&), int32_t (*value)(const Data&)) {
  if (!index.Create() || !data.Create()) return false;
  CRecord2000 head(indexFile);
  if (!head.Read(folder, 1)) return false;
  const std::vector<int> members = IndexMembers2000(head);
  CRecord2000 record(dataFile);
  const bool converted = ConvertMembers(
      members, {[&](int r) {
                  if (!record.Read(folder, 1, r)) return false;
                  data.Reset();
                  // fill writes to a fixed global record, so the data passed in must be that same
                  // object; otherwise the name and value read below would belong to another
                  // record.
                  fill(record);
                  const int position = index.Add(FieldText(data.Name.Last), FieldText(data.Name.First), false, r);
                  if (position == 0) return false;
                  index.CurrentPosition = position;
                  if (!data.Write(r)) return false;
                  index.Category[r] = value(data);
                  return true;
                },
                [&](int s) {
                  data.Reset();
                  data.Write(s);
                }});
  if (!converted) return false;
  RebuildOrder2000(index.Order, members);
  index.CurrentPosition = 1;
  return index.Write();
}

}  // namespace

bool ConvertCounselors2000(const CString& folder) {
  // The unary plus turns the lambda into a plain function pointer. Without it, the compiler could
  // not deduce Data from this argument.
  return ConvertIndexedPersons(folder, File2000::MbNdxW, File2000::MbCounsW, MBCIndexKE, MBCDataKE, FillCounselor,
                               +[](const CMBCDataKE&) { return int32_t{1}; });
}

bool ConvertContacts2000(const CString& folder) {
  return ConvertIndexedPersons(folder, File2000::PNdxW, File2000::PocW, POCIndexKE, POCDataKE, FillContact,
                               +[](const CPOCDataKE& contact) { return contact.Category; });
}

bool ConvertActivities2000(const CString& folder) {
  if (!ActivityKE.Create() || !AttendKE.Create() || !ActivityDescKE.Create()) return false;
  CRecord2000 table(File2000::ActivW), types(File2000::ActDefW);
  if (!table.Read(folder, 1) || !types.Read(folder, 1) || !UserListKE.Read()) return false;
  const int count = std::clamp(table.Short(0), 0, ACTIVITIES_2000);
  CRecord2000 attendance(File2000::AttendW), description(File2000::ActDscW);
  ACTIVITY_KE& activities = ActivityKE;
  for (int i = 1; i <= count; ++i) {
    // Entries count from 1, so the offsets are set one entry low: the first record number is at
    // 3206 + 2 = 3208. This r locates the 2000 attendance and description, while the results are
    // stored under c.
    const int r = table.Short(3206 + 2 * i);
    if (!attendance.Read(folder, 1, r) || !description.Read(folder, 1, r)) return false;
    AttendKE.Reset();
    ActivityDescKE.Reset();
    CString code;
    for (int t = 0; t < ACTIVITY_TYPES_2000; ++t)
      if (table.Byte(19342 + i) == types.Byte(58 + t)) code = ActivityTypeCode2000(types, t);
    const CString type = ActivityTypeName(code);
    const CString date = table.Text(12133 + 9 * i).Left(8);
    const int position = ActivityKE.Add(date, type);
    if (position == 0) return false;
    ActivityKE.CurrentPosition = position;
    // CurRec depends on the current position, which is why that is set first. The record number it
    // gives indexes the fixed arrays below and is checked against their size.
    const int c = ActivityKE.CurRec();
    if (c < 0 || c >= ACTIVITIES_KE) return false;
    CopyText(activities.Date[c], date);
    CopyText(activities.Type[c], type);
    table.CopyTo(activities.Location[c], 20143 + 18 * i);
    table.CopyTo(activities.Remarks[c], 34561 + 31 * i);
    activities.UnitLevel[c] = UnitInfoKE.UnitType;
    const int a1 = table.Short(2 + 2 * i), a2 = table.Short(1604 + 2 * i);
    // Camping, or a second value of 156, gives ten times the first value, so 2 is stored as 20.
    // Otherwise a second value above 156 counts by its excess, 161 giving 5, and a lower one gives
    // 0.
    activities.Amount[c] = type == "Camping" || a2 == 156 ? 10 * a1 : a2 > 156 ? a2 - 156 : 0;
    activities.OnCalendar[c] = table.Short(6410 + 2 * i);
    activities.CabinCamp[c] = table.Short(4808 + 2 * i);
    activities.SummerCamp[c] = table.Short(8012 + 2 * i);
    activities.RankCredit[c] = table.Short(9614 + 2 * i);
    // Scout codes start at byte 0 and adult codes at 400, two bytes each. AttendanceMark turns 159
    // into 3 and 42 into -42.
    for (int j = 0; j < MEMBERS_2000; ++j) {
      AttendKE.Scout[j] = AttendanceMark(attendance.Short(2 * j));
      AttendKE.Adult[j] = AttendanceMark(attendance.Short(400 + 2 * j));
    }
    description.CopyTo(ActivityDescKE.Description, 0);
    if (!AttendKE.Write(c) || !ActivityDescKE.Write(c)) return false;
  }
  ActivityKE.CurrentPosition = 1;
  return ActivityKE.Write();
}
