/*
 * Turns the unit's members into fixed 512-byte records and back. Writing walks an index in its
 * listed order, loads each member into the shared record objects (ScoutData, ParentData,
 * AdultData), copies the fields into a record and writes the whole batch as one file. The way back
 * has separate steps: both files are read into memory, can be counted, and are then saved by
 * emptying the member files and adding the records one at a time through the same shared objects.
 * Since those objects are global, every member must be loaded or reset before its fields are used,
 * or values of the one before would carry over.
 */
#include "program/exchange/tallybook_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/reporting/record_fields.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"

namespace {

constexpr char kScoutFile[] = "SPERW.DAT";
constexpr char kLeaderFile[] = "LPERW.DAT";

// A text into a zero-filled slot: at most limit characters and always room
// for the zero, so a text longer than its slot is cut.
template <size_t N>
void PutText(char (&slot)[N], const char* text, size_t limit = N - 1) {
  // Clearing the whole slot first leaves zeros behind a short text. With N = 16 the default limit
  // is 15, and a larger limit is still held to 15, so the last byte stays zero.
  std::memset(slot, 0, N);
  std::memcpy(slot, text, strnlen(text, std::min(limit, N - 1)));
}
template <size_t N, size_t M>
void Put(char (&slot)[N], const char (&field)[M], size_t limit = N - 1) {
  const CString text = FieldText(field);
  PutText(slot, text.GetString(), limit);
}

// A slot of the file into a record field: up to its first zero, within the
// slot and the field.
template <size_t N, size_t M>
void Take(char (&field)[N], const char (&slot)[M]) {
  std::memset(field, 0, N);
  std::memcpy(field, slot, strnlen(slot, std::min(M, N - 1)));
}
// Tallybook lists a member by the name he goes by: his nickname, else his
// first name (a nameless record would not come back).
template <size_t N>
void PutCalledName(char (&slot)[N], const FULL_NAME& name) {
  const CString nickname = FieldText(name.Nickname);
  // The limit of 11 fits the 12-byte first name slot of both record types with its closing zero.
  PutText(slot, (nickname.IsEmpty() ? FieldText(name.First) : nickname).GetString(), 11);
}

template <size_t M>
CString SlotText(const char (&slot)[M]) {
  // A slot read from a file may be filled to its last byte without a zero, so the length is
  // bounded by the slot's size.
  return CString(slot, static_cast<int>(strnlen(slot, M)));
}

// Area code and number; the area code only for units with US formats.
template <size_t N>
void PutPhone(char (&slot)[N], const PHONE_NUMBER& phone) {
  const CString number = FieldText(phone.Number);
  const CString area = FieldText(phone.AreaCode);
  // The dash lets TakePhone split the text again on import. A three-digit area, the dash and an
  // eight-character number make 12 characters, within the 13 a phone slot holds.
  const CString text = USTroop != 0 && !area.IsEmpty() ? area + "-" + number : number;
  PutText(slot, text.GetString());
}
template <size_t N>
void PutPhoneOfType(char (&slot)[N], int type, const PHONE_NUMBER* phones, int count) {
  PHONE_NUMBER found{};
  GetPhone(type, found, phones, count, false);
  PutPhone(slot, found);
}
template <size_t N>
void TakePhone(PHONE_NUMBER& phone, const char (&slot)[N]) {
  ParseAreaCode(SlotText(slot), phone.AreaCode, phone.Number);
}

// The records written, then empty ones up to the padded size, beside the
// old file until the whole file is there.
template <class Record>
bool WriteRecordFile(const CString& path, const std::vector<Record>& records) {
  ReplacementFile file;
  if (!file.Open(path)) {
    Error(path, "Unable to create file");
    return false;
  }
  // Three records still give 200 x 512 = 102,400 bytes, the rest zeros; 240 records give 122,880
  // and no padding. The single memcpy below relies on sizeof(Record) being 512, which the header
  // asserts for both types.
  std::string bytes(static_cast<size_t>(std::max<size_t>(records.size(), TALLYBOOK_PADDED_RECORDS)) *
                        TALLYBOOK_RECORD_BYTES,
                    '\0');
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), records.size() * sizeof(Record));
  // Commit puts the new file in the old one's place, so a failure up to that point ends in
  // Discard.
  if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) {
    file.Discard();
    Error(path, "Unable to write file");
    return false;
  }
  return true;
}

// The file's own name in the folder, found without regard to case; what
// is no file there is refused by name when it is read.
CString LocateFile(const CString& folder, const char* name) {
  const CString found = FoundFileName(folder, name);
  return found.IsEmpty() ? CString() : JoinPath(folder, found);
}

template <class Record>
bool ReadRecordFile(const CString& folder, const char* name, const char* what, std::vector<Record>& records) {
  records.clear();
  const CString path = LocateFile(folder, name);
  if (path.IsEmpty()) {
    Error(JoinPath(folder, name), "Unable to locate file");
    return false;
  }
  // The limit is 5,000 x 512 = 2,560,000 bytes. It has to be checked before the resize below,
  // which takes its memory from the file's size.
  if (!OutsideFileFits(path, int64_t{TALLYBOOK_RECORDS_READ} * TALLYBOOK_RECORD_BYTES, what, "Unable to Read File"))
    return false;
  std::FILE* file = OpenPlainFileStream(path);
  if (file == nullptr) {
    Error(path, "Unable to open file");
    return false;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(path.GetString(), error);
  // Whole records only: a file of 1,300 bytes gives 2, and its last 276 bytes are not read. When
  // the size cannot be had, the count is 0 and the error test below still makes the read fail. An
  // empty file, by contrast, reads well and gives no records.
  const size_t count = error ? 0 : static_cast<size_t>(size / TALLYBOOK_RECORD_BYTES);
  records.resize(count);
  const bool read = error == std::error_code() && std::fread(records.data(), sizeof(Record), count, file) == count;
  std::fclose(file);
  if (!read) {
    records.clear();
    Error(path, "Unable to Read File");
  }
  return read;
}

// Sizes are passed along because the names may come straight from a file and need not end in a
// zero. Both names must have at least one character.
bool Named(const char* last, size_t lastSize, const char* first, size_t firstSize) {
  return strnlen(last, lastSize) > 0 && strnlen(first, firstSize) > 0;
}
template <class Record>
bool Named(const Record& r) {
  return Named(r.LastName, sizeof r.LastName, r.FirstName, sizeof r.FirstName);
}

// Adds what the records would bring in (named members up to what the index
// holds) and what they would not: those with something in them but no last
// or first name, and the named ones past what the index holds.
template <class Record>
void CountRecords(const std::vector<Record>& records, int slots, TALLYBOOK_COUNTS& counts) {
  // With 250 slots, 253 named records and 2 with data but no full name, members grows by 250 and
  // leftOut by 2 + 3 = 5. The counts are added to, so one TALLYBOOK_COUNTS can take scouts and
  // leaders in turn.
  int named = 0;
  for (const Record& r : records) {
    const auto* bytes = reinterpret_cast<const char*>(&r);
    if (Named(r))
      ++named;
    else if (std::any_of(bytes, bytes + sizeof r, [](char c) { return c != 0; }))
      ++counts.leftOut;
  }
  counts.members += std::min(named, slots);
  counts.leftOut += std::max(0, named - slots);
}

// Every member file of scouts, families and adults empty, and no counselor
// or contact linked to a member that goes.
bool EmptyMemberFiles() {
  // The chain stops at the first file that cannot be created, and the links are then left alone.
  // Counselor and contact files are not created anew, since their records stay.
  const bool created = ScoutIndex.Create() && ScoutData.Create() && Advancement.Create() && Varsity.Create() &&
                       Venture.Create() && SeaScout.Create() && DutyToGod.Create() && EagleHonorRoll.Create() &&
                       ScoutFund.Create() && ScoutOA.Create() && ScoutMOS.Create() && ParentIndex.Create() &&
                       ParentData.Create() && AdultIndex.Create() && AdultData.Create() && AdultFund.Create() &&
                       AdultOA.Create() && AdultMOS.Create();
  if (!created) return false;
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!CMBCIndex::ValidSlot(slot) || !MBCData.Read(slot)) break;
    // The links point to members whose files were just emptied; left as they are, they could come
    // to name whichever new member takes that slot. The record was read whole above, so writing it
    // back keeps its other fields.
    MBCData.RelativeLink = MBCData.AdultLink = -1;
    if (!MBCData.Write(slot)) return false;
  }
  for (int p = 1; p <= POCIndex.Listed(); ++p) {
    const int slot = POCIndex.Order[p];
    if (!CPOCIndex::ValidSlot(slot) || !POCData.Read(slot)) break;
    POCData.RelativeLink = POCData.AdultLink = -1;
    if (!POCData.Write(slot)) return false;
  }
  return true;
}

bool AddScouts(const std::vector<TALLYBOOK_SCOUT>& scouts) {
  for (const TALLYBOOK_SCOUT& r : scouts) {
    if (!Named(r)) continue;
    const CString last = SlotText(r.LastName), first = SlotText(r.FirstName);
    // Add gives a position in the listed order, not a record number. The record number is
    // Order[position], and every data file below is written under that slot.
    const int position = ScoutIndex.Add(last, first, "", "", false, -1);
    // A full index leaves the rest of the file out.
    if (position == 0) break;
    // Fields the file does not carry must start empty here, or this scout would be saved with
    // those of the one before.
    ResetScoutRecords();
    ParentData.Reset();
    const int slot = ScoutIndex.Order[position];
    ClearScoutActivities(slot);

    Take(ScoutData.Name.Last, r.LastName);
    Take(ScoutData.Name.First, r.FirstName);
    // The file has one first name, the one the member goes by, so it fills both fields. A Robert
    // called Bob is exported as "Bob" and comes back with Bob as first name and nickname.
    Take(ScoutData.Name.Nickname, r.FirstName);
    ADDRESS& home = ParentData.HomeAddress;
    Take(home.Line1, r.Address1);
    Take(home.Line2, r.Address2);
    Take(home.City, r.City);
    Take(home.State, r.State);
    Take(home.Zip, r.Zip);
    CopyText(home.Country, FieldText(UnitInfo.Country));
    TakePhone(ParentData.HomePhone, r.HomePhone);
    ParentData.HomePhone.Type = 7;
    TakePhone(ScoutData.Phone[0], r.CellPhone);
    // Type 3 is what WriteTallybookScouts looks for when it fills the cell phone, so the number is
    // found again on the next export.
    ScoutData.Phone[0].Type = 3;
    Take(ScoutData.Email1, r.Email);
    Take(ScoutData.JoinedDate, r.JoinedDate);
    const char* lasts[] = {r.Parent1Last, r.Parent2Last};
    const char* firsts[] = {r.Parent1First, r.Parent2First};
    for (int i = 0; i < 2; ++i) {
      FULL_NAME& name = ParentData.Parent[i].Name;
      // A parent without a last name gets the scout's, even when the first name is empty too.
      const CString parentLast(lasts[i], static_cast<int>(strnlen(lasts[i], sizeof r.Parent1Last)));
      CopyText(name.Last, parentLast.IsEmpty() ? last : parentLast);
      CopyText(name.First, CString(firsts[i], static_cast<int>(strnlen(firsts[i], sizeof r.Parent1First))));
    }

    // Each scout gets a family record of his own; brothers are not joined. The family number must
    // be known before the writes, because the scout's record stores it and the family's record in
    // turn lists the scout's slot.
    const int family = ParentIndex.Add();
    if (family < 0) return false;
    ScoutData.FamilyRecord = family;
    ParentData.OwnRecord = family;
    ParentData.AddScout(slot);
    if (!ParentData.Write(family) || !ScoutData.Write(slot) || !Advancement.Write(slot, CString(), true) ||
        !Varsity.Write(slot) || !Venture.Write(slot) || !SeaScout.Write(slot) || !DutyToGod.Write(slot) ||
        !ScoutFund.Write(slot) || !ScoutOA.Write(slot) || !ScoutMOS.Write(slot))
      return false;
    // The patrol name in the record is not matched with the unit's patrols: every imported scout
    // starts without one. The change is in memory until UnitInfo is written after the loop.
    UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
  }
  // The indexes are written once, after the last scout, also when a full index ended the loop
  // early.
  return ScoutIndex.Write() && ParentIndex.Write() && UnitInfo.Write();
}

bool AddLeaders(const std::vector<TALLYBOOK_LEADER>& leaders) {
  for (const TALLYBOOK_LEADER& r : leaders) {
    if (!Named(r)) continue;
    const int position = AdultIndex.Add(SlotText(r.LastName), SlotText(r.FirstName), "", "", false, -1);
    if (position == 0) break;
    // As with the scouts, the shared adult records are cleared before this leader's fields go in.
    AdultData.Reset();
    AdultFund.Reset(true);
    AdultOA.Reset(true);
    AdultMOS.Reset(true);
    const int slot = AdultIndex.Order[position];
    ClearAdultActivities(slot);

    ADULT_DATA& a = AdultData;
    Take(a.Name.Last, r.LastName);
    Take(a.Name.First, r.FirstName);
    Take(a.Name.Nickname, r.FirstName);
    Take(a.HomeAddress.Line1, r.Address1);
    Take(a.HomeAddress.Line2, r.Address2);
    Take(a.HomeAddress.City, r.City);
    Take(a.HomeAddress.State, r.State);
    Take(a.HomeAddress.Zip, r.Zip);
    CopyText(a.HomeAddress.Country, FieldText(UnitInfo.Country));
    TakePhone(a.Phone[0], r.Phone);
    TakePhone(a.Phone[1], r.WorkPhone);
    // The types set here, 1 for work, 3 for cell and 2 for fax, are those WriteTallybookLeaders
    // asks for. The first entry is exported by its place instead, whatever its type.
    a.Phone[1].Type = 1;
    Take(a.Phone[1].Extension, r.WorkExtension);
    TakePhone(a.Phone[2], r.CellPhone);
    a.Phone[2].Type = 3;
    TakePhone(a.Phone[3], r.Fax);
    a.Phone[3].Type = 2;
    Take(a.Email1, r.Email);
    Take(a.JoinedDate, r.JoinedDate);
    Take(a.SpouseName, r.Spouse);
    a.LeaderReports = 1;
    // This value is kept in the index by slot, not in the adult's record, so it is saved only by
    // the index write at the end.
    AdultIndex.LeaderReports[slot] = r.UnitLeader;
    if (!AdultData.Write(slot) || !AdultFund.Write(slot) || !AdultOA.Write(slot) || !AdultMOS.Write(slot))
      return false;
  }
  return AdultIndex.Write();
}

}  // namespace

bool WriteTallybookVersion(const CString& folder) {
  const CString path = JoinPath(folder, "VERSION.DAT");
  ReplacementFile file;
  if (!file.Open(path)) {
    Error(path, "Unable to create file");
    return false;
  }
  static constexpr char kLines[] = "QVW 2.0\r\nTROOP\r\n";
  // The size less one leaves out the string's closing zero, so the file holds exactly 16 bytes.
  if (!file.Write(kLines, sizeof kLines - 1) || !file.Commit()) {
    file.Discard();
    Error(path, "Unable to write file");
    return false;
  }
  return true;
}

bool WriteTallybookScouts(const CString& folder) {
  std::vector<TALLYBOOK_SCOUT> records;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    // A member that cannot be read ends the export before the file is opened, so a scout file from
    // an earlier export stays as it was. The shared records hold the last member read afterwards.
    if (!CScoutIndex::ValidSlot(slot) || !ScoutData.Read(slot)) return false;
    const int family = ScoutData.FamilyRecord;
    if (family >= 0 && family < FAMILY_RECORDS) {
      if (!ParentData.Read(family)) return false;
    } else {
      // A scout without a valid family record gets empty address and parent slots; without the
      // reset he would be given those of the scout before.
      ParentData.Reset();
    }
    TALLYBOOK_SCOUT r{};
    const PARENT_DATA& f = ParentData;
    Put(r.LastName, ScoutData.Name.Last, 15);
    PutCalledName(r.FirstName, ScoutData.Name);
    Put(r.Address1, f.HomeAddress.Line1, 26);
    Put(r.Address2, f.HomeAddress.Line2, 26);
    PutPhone(r.HomePhone, f.HomePhone);
    PutPhoneOfType(r.CellPhone, 3, ScoutData.Phone, 2);
    Put(r.Email, ScoutData.Email1, 37);
    Put(r.JoinedDate, ScoutData.JoinedDate);
    const int patrol = UnitInfo.Patrol[slot];
    // A patrol number outside the table leaves the slot empty, as r starts zeroed.
    if (patrol >= 0 && patrol <= UNIT_PATROLS) Put(r.Patrol, UnitInfo.PatrolName[patrol]);
    Put(r.Parent1Last, f.Parent[0].Name.Last, 15);
    Put(r.Parent1First, f.Parent[0].Name.First, 11);
    Put(r.Parent2Last, f.Parent[1].Name.Last, 15);
    Put(r.Parent2First, f.Parent[1].Name.First, 11);
    Put(r.City, f.HomeAddress.City, 17);
    Put(r.State, f.HomeAddress.State);
    // The zip slot runs to the end of the record, so its size would not hold the text to 10
    // characters; the limit does.
    Put(r.Zip, f.HomeAddress.Zip, 10);
    records.push_back(r);
  }
  return WriteRecordFile(JoinPath(folder, kScoutFile), records);
}

bool WriteTallybookLeaders(const CString& folder) {
  std::vector<TALLYBOOK_LEADER> records;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!CAdultIndex::ValidSlot(slot) || !AdultData.Read(slot)) return false;
    const ADULT_DATA& a = AdultData;
    TALLYBOOK_LEADER r{};
    Put(r.LastName, a.Name.Last, 15);
    PutCalledName(r.FirstName, a.Name);
    Put(r.Address1, a.HomeAddress.Line1, 26);
    Put(r.Address2, a.HomeAddress.Line2, 26);
    PutPhone(r.Phone, a.Phone[0]);
    PutPhoneOfType(r.CellPhone, 3, a.Phone, 4);
    Put(r.Email, a.Email1, 37);
    Put(r.JoinedDate, a.JoinedDate);
    Put(r.Spouse, a.SpouseName, 11);
    // Fetched into a variable of its own because the number and its extension go to two slots.
    PHONE_NUMBER work{};
    GetPhone(1, work, a.Phone, 4, false);
    PutPhone(r.WorkPhone, work);
    Put(r.WorkExtension, work.Extension);
    PutPhoneOfType(r.Fax, 2, a.Phone, 4);
    r.UnitLeader = static_cast<int16_t>(AdultIndex.LeaderReports[slot]);
    Put(r.City, a.HomeAddress.City, 17);
    Put(r.State, a.HomeAddress.State);
    Put(r.Zip, a.HomeAddress.Zip, 10);
    records.push_back(r);
  }
  return WriteRecordFile(JoinPath(folder, kLeaderFile), records);
}

bool ReadTallybookFiles(const CString& folder, std::vector<TALLYBOOK_SCOUT>& scouts,
                        std::vector<TALLYBOOK_LEADER>& leaders) {
  // The leader file is not tried when the scout file fails. When only the leader file fails,
  // scouts still holds its records, so the result decides, not the vectors.
  return ReadRecordFile(folder, kScoutFile, "a Tallybook scout file", scouts) &&
         ReadRecordFile(folder, kLeaderFile, "a Tallybook leader file", leaders);
}

TALLYBOOK_COUNTS CountTallybookRecords(const std::vector<TALLYBOOK_SCOUT>& scouts,
                                       const std::vector<TALLYBOOK_LEADER>& leaders) {
  TALLYBOOK_COUNTS counts;
  CountRecords(scouts, SCOUT_SLOTS, counts);
  CountRecords(leaders, ADULT_SLOTS, counts);
  return counts;
}

bool SaveTallybookMembers(const std::vector<TALLYBOOK_SCOUT>& scouts, const std::vector<TALLYBOOK_LEADER>& leaders) {
  // The order matters: emptying comes first, since AddScouts and AddLeaders add to the indexes it
  // creates. A false from any step skips the rest and is handed to SaveAsOne, along with the
  // objects in memory that the steps change.
  return SaveAsOne([&] { return EmptyMemberFiles() && AddScouts(scouts) && AddLeaders(leaders); }, ScoutIndex,
                   AdultIndex, ParentIndex, UnitInfo, ActivityTotals);
}
