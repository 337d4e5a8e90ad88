/*
 * Checks the files of the open set record by record, blanks what cannot be read, rebuilds the
 * indexes from the records that remain and drops links between people that are not returned.
 * RunRepair drives it: the preferences first, then Examine and the last index writes within one
 * transaction, then the damage summary. The steps work through the global record objects, each
 * holding one record at a time, so a read replaces what an earlier step left there. They also pass
 * results on in members: m_InUse and m_MemberRecords from a member file to its companion files,
 * m_ScoutFamily and m_FamilyIdentities from the scouts to the families. The order in Examine is
 * therefore part of the method.
 */
#include "program/administration/database_repair.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "platform/afxwin.h"
#include "program/records/command_guards.h"
#include "program/records/data_checks.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_start.h"
#include "program/members/member_links.h"

const char* const kRepairCreatedNew = "Unable to read - Created new file";
const char* const kRepairRebuiltIndex = "File damaged - Rebuilt index";
const char* const kRepairRecovered = "Unable to read - Recovered as many records as possible";

namespace {

// With another FileSet open, the access record, the recharter and tour permit files and the
// activity table with its two companion files are passed over.
constexpr int kActiveSet = 1;
constexpr size_t kMostResults = 100;
constexpr int kResultChars = 99;

// Records of a file of the open set, from its size; at most most.
int RecordsInFile(const char* name, unsigned length, int most) {
  // The division drops an incomplete record at the end: 250 bytes with records of 100 give 2. A
  // size of zero or below gives 0, so callers then have nothing to walk.
  const int64_t size = GetFileSize(BuildPath(name, "", FileSet), "");
  return size <= 0 ? 0 : static_cast<int>(std::min<int64_t>(size / length, most));
}

// Without a terminator in the field strnlen returns N itself, so a full char[20] gives 20, more
// than 19, and is too long. A text of 19 characters and its terminator passes.
template <size_t N>
bool TooLong(const char (&field)[N]) {
  return strnlen(field, N) > N - 1;
}

// A name that does not fit its field.
bool NameDamaged(const FULL_NAME& name) { return TooLong(name.Last) || TooLong(name.First); }
// A record without either name holds no member; one name is enough to keep
// a member, who is listed as the sheets list him. A contact listed by its
// organization needs only the organization's name, and one listed so
// without it still has the person's names.
template <class Record>
bool NoMember(const Record& record) {
  return !record.Name.Last[0] && !record.Name.First[0];
}
// Being no template, this overload is preferred for a CPOCData, so RepairMembers can make the same
// call for each kind of record.
bool NoMember(const CPOCData& poc) {
  return (poc.ListByOrganization != 1 || !poc.Organization[0]) && !poc.Name.Last[0] && !poc.Name.First[0];
}

// A listed scout or adult whose record holds him keeps his place without a
// name (imports wrote such members); the next start asks for the name.
template <class Record>
bool KeptUnnamed(const Record& record) {
  // Decided at compile time: HoldsMember is needed only for scout and adult records, and a
  // counselor or contact without a name is not kept.
  if constexpr (std::is_base_of_v<SCOUT_DATA, Record> || std::is_base_of_v<ADULT_DATA, Record>)
    return HoldsMember(record);
  else
    return false;
}
template <class Index>
int AddUnnamed(Index& index, int slot) {
  // An index without AddUnnamed gives 0, the same answer as a failed add. RepairMembers comes here
  // only for records KeptUnnamed accepts, which are scouts and adults.
  if constexpr (requires { index.AddUnnamed(slot); })
    return index.AddUnnamed(slot);
  else
    return 0;
}

// Member records are read without bringing over linked records' dates.
template <class Record>
bool ReadMember(Record& record, int slot) {
  return record.Read(slot);
}
bool ReadMember(CAdultData& adult, int slot) { return adult.Read(slot, CString(), false); }
bool ReadMember(CMBCData& mbc, int slot) { return mbc.Read(slot, CString(), false); }

// The index's raw record, read without the order check that would refuse it.
template <class Index>
bool ReadRaw(Index& index) {
  return ReadDataRecord(Index::Catalogue, 0, &index, 0, CString());
}

// The positions 1..n hold every slot 0..n-1 (entries that are no slot do
// not count) and the count lies within 0..n.
bool OrderComplete(const int32_t* order, int count, int n) {
  // There are as many positions as slots, so finding each slot also rules out duplicates: for n =
  // 3 the order 2, 0, 1 passes, while 2, 2, 1 fails because slot 0 is missing. Position 0 is not
  // looked at.
  if (count < 0 || count > n) return false;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int p = 1; p <= n; ++p)
    if (order[p] >= 0 && order[p] < n) seen[static_cast<size_t>(order[p])] = true;
  return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

// Puts after the listed members the slots below records that were not
// listed, in increasing order, then the slots from records on.
void RebuildFreeSlots(int32_t* order, int count, int records, int capacity, const bool* listed) {
  // With capacity 6, 4 records and slots 0 and 2 listed, count is 2: positions 3 and 4 get slots 1
  // and 3, positions 5 and 6 get slots 4 and 5. count must equal the number of true entries in
  // listed below records; otherwise the order would not end exactly at position capacity.
  int p = count + 1;
  for (int s = 0; s < records; ++s)
    if (!listed[s]) order[p++] = s;
  for (int s = records; s < capacity; ++s) order[p++] = s;
}

// One activity's part of a text area the table keeps for every activity.
template <size_t N>
void CopyActivityText(char (&to)[N], const char (&from)[N], int activity) {
  // The area is split evenly among the activities, so N must divide without remainder. With 10
  // characters each, activity 3 owns characters 30 to 39, and it keeps that place in the copy.
  static_assert(N % ACTIVITY_SLOTS == 0);
  constexpr size_t chars = N / ACTIVITY_SLOTS;
  std::memcpy(to + chars * static_cast<size_t>(activity), from + chars * static_cast<size_t>(activity), chars);
}

// Whether the record of kind at link points back with expected; a record
// that cannot be read does not.
bool PointsBack(int kind, int link, int towards, int expected) {
  // A relative's link holds the family record times ten plus the relative: 123 is relative 3 of
  // family 12. The check reads into the global record of that kind, so the caller must not be
  // holding an unsaved record of the same kind there.
  switch (kind) {
    case LINK_RELATIVE:
      return ParentData.Read(link / 10) && *LinkField(RelativeOf(ParentData, link % 10), towards) == expected;
    case LINK_ADULT: return AdultData.Read(link, CString(), false) && *LinkField(AdultData, towards) == expected;
    case LINK_POC: return POCData.Read(link) && *LinkField(POCData, towards) == expected;
    default: return MBCData.Read(link, CString(), false) && *LinkField(MBCData, towards) == expected;
  }
}

// A set link whose record does not point back at self becomes -1.
bool DropUnanswered(int32_t& link, int kind, int towards, int self) {
  // A negative link means no link, so there is nothing to answer it.
  if (link < 0) return false;
  // A last digit outside the parents and the alternate relative names nobody to look up; such a
  // link is left as it is.
  if (kind == LINK_RELATIVE && (link % 10 < FIRST_PARENT || link % 10 > ALTERNATE_RELATIVE)) return false;
  if (PointsBack(kind, link, towards, self)) return false;
  link = -1;
  return true;
}

}  // namespace

// -1 stands for no link and is valid. With a bound of 40, links -1 to 39 stay, while 40 and -2
// become -1. damaged is set but not cleared here, so one flag can serve several links in turn.
void CDatabaseRepair::CheckLink(int32_t& link, bool& damaged, int bound) {
  if (link >= -1 && link < bound) return;
  link = -1;
  damaged = true;
}

bool CDatabaseRepair::DataFileMissing(const char* fileName) { return !FileExists(BuildPath(fileName, "", FileSet)); }

void CDatabaseRepair::AddRepairResult(const char* outcome, const char* file) {
  CString line;
  line.Format("%s\t%s", file, outcome);
  if (line.GetLength() > kResultChars) line = line.Left(kResultChars);
  // The same line is kept once, however many records of a file bring it up. Lines beyond the limit
  // are dropped, but by then m_Damage has been set by the earlier ones.
  if (m_Results.size() >= kMostResults ||
      std::any_of(m_Results.begin(), m_Results.end(), [&](const REPAIR_RESULT& r) { return r.line == line; }))
    return;
  // The sort key puts an index before the data of its group. Scouts are group 2, after the
  // preferences, so "Scout Index" gets 20 and "Scout Data" 21.
  const bool index = std::strstr(file, "Index") != nullptr;
  m_Results.push_back({line, m_Group * 10 + (index ? 0 : 1)});
  m_Damage = true;
}

// Links are bounded by the records their files hold; a file not found
// leaves the default.
void CDatabaseRepair::SetLinkBounds() {
  const auto bound = [](const char* name, unsigned length, int most) {
    return DataFileMissing(name) ? most : RecordsInFile(name, length, most);
  };
  // Relative links carry the family record times ten, so this bound is scaled as well: 30 family
  // records give 310, and 2500 is the most it can be.
  m_Relatives = DataFileMissing("ParentData")
                    ? 2500
                    : std::min((RecordsInFile("ParentData", sizeof(PARENT_DATA), 2500) + 1) * 10, 2500);
  m_Adults = bound("AdultData", sizeof(ADULT_DATA), ADULT_SLOTS);
  m_Contacts = bound("POCData", sizeof(POC_DATA), POC_SLOTS);
  m_Counselors = bound("MBCData", sizeof(MBC_DATA), MBC_SLOTS);
}

// Returns false only when the commit fails; finding damage is still a success. The link bounds are
// taken before a file is recreated, because a file made new would no longer show how many records
// there were.
bool CDatabaseRepair::RunRepair() {
  CWaitCursor wait;
  SetLinkBounds();
  m_Results.clear();
  m_Damage = m_LinkDamage = m_IndexDamage = false;
  m_Group = 0;
  RepairDataFiles = true;
  // The preferences live in the program folder and are replaced whole by
  // themselves; the set's files go in together.
  RepairPreferences();
  bool saved;
  {
    CDataTransaction save;
    Examine();
    // The indexes are written once more because Examine still changes them after their own
    // rebuild: RepairFamilyFiles sets the family identities in ScoutIndex without writing it.
    // These writes must come before Commit to belong to the same transaction.
    ScoutIndex.Write();
    ParentIndex.Write();
    AdultIndex.Write();
    POCIndex.Write();
    MBCIndex.Write();
    saved = save.Commit();
  }
  RepairDataFiles = false;
  // After a failed commit DataFilesDamaged keeps its value and no summary is shown, since the
  // repairs it would list were not saved.
  if (!saved) return false;
  // The damage that kept the data closed is mended as far as the repair can:
  // its summary is shown, and the reopening checks the set again.
  DataFilesDamaged = false;
  if (!AnyDamage()) {
    Message("No damage was detected.", "Damage Summary");
    return true;
  }
  Message("Your database was damaged. The repair utility has saved as much of your existing data as possible. "
          "However, some records may now be blank. You should now review the affected areas and reenter any "
          "entries that were blanked out.\n\nIf you think you have a good database backup, it might be better to "
          "restore that data. If you decide to try that, please backup the current data to a BLANK set of "
          "diskettes. The new backup will allow you to recover if the older backup is unusable.\n\nClick OK to "
          "view a summary of the damaged files.",
          "Database Damaged");
  PrintSummary();
  return true;
}

// The order matters. RepairScoutMemberFiles needs the m_InUse and m_MemberRecords of the scouts,
// which RepairAdultFiles overwrites. RepairFamilyFiles needs the m_ScoutFamily filled by
// RepairScoutFiles. The links come last because they compare records of all four linked kinds,
// which must be readable and listed by then.
void CDatabaseRepair::Examine() {
  RepairScoutFiles();
  RepairScoutMemberFiles();
  RepairFamilyFiles();
  RepairAdultFiles();
  RepairPOCFiles();
  RepairMBCFiles();
  RepairActivityFiles();
  RepairUnitFiles();
  RepairFamilyLinks();
}

void CDatabaseRepair::PrintSummary() {
  if (!BeginReport(true, 0, 0)) return;
  CopyText(Header.Title, "Damage Summary");
  StartPage(0, true);
  std::vector<REPAIR_RESULT> sorted = m_Results;
  // Groups come in the order they were examined, within a group the index lines first, then by
  // text.
  std::sort(sorted.begin(), sorted.end(), [](const REPAIR_RESULT& a, const REPAIR_RESULT& b) {
    return a.sort != b.sort ? a.sort < b.sort : std::strcmp(a.line, b.line) < 0;
  });
  static char lines[1][REPORT_LINE_CHARS];
  static int32_t codes[1][REPORT_LINE_CODES];
  const auto print = [&](const CString& text) {
    CopyText(lines[0], REPORT_LINE_CHARS, text);
    codes[0][0] = 20;
    codes[0][1] = 70;
    BuildReportLines(lines, codes, 1, true);
  };
  int group = -1;
  for (const REPAIR_RESULT& r : sorted) {
    // Dividing the key by ten gives the group back, so 20 and 21 stay together and a blank line
    // comes before 30. The starting value -1 keeps a blank line from the top of the list.
    if (group >= 0 && r.sort / 10 != group) BlankLine(1);
    group = r.sort / 10;
    print(r.line);
  }
  if (m_LinkDamage) print("Family Links:\tSome of your family links were damaged and may need to be reestablished.");
  if (EndReport(false)) ShowReport(0, true);
}

// --- Whole-record files

template <class Record>
void CDatabaseRepair::RepairWholeFile(Record& file, const char* name) {
  // Such a file is kept or replaced as a whole: if it cannot be read, its contents are given up
  // for a new one.
  if (file.Read()) return;
  ReportCreatedNew(name);
  file.Create();
}

// Must run before the other steps: FormalName decides the first name under which scouts and adults
// are listed, and DataAccessPassword goes into a new access record.
void CDatabaseRepair::RepairPreferences() {
  ++m_Group;
  if (Preferences.Read(FileDir[0])) return;
  ReportCreatedNew("Preferences");
  Preferences.Create(FileDir[0]);
}

// UnitInfo has to be read or made new before RepairAccessRecord, which takes the administrator's
// rights from its Protect settings.
void CDatabaseRepair::RepairUnitFiles() {
  ++m_Group;
  RepairWholeFile(UnitInfo, "Unit Info");
  RepairWholeFile(UserList, "User List");
  if (FileSet != kActiveSet) return;
  RepairAccessRecord();
  RepairWholeFile(RecharterInfo, "Recharter Info");
  RepairWholeFile(TourPermit, "Tour Permit");
}

// A new access record gives the administrator the protected fields the
// unit does not protect. Its administrator's password is the one of the
// user running the repair, as stored: left empty, the next opening would
// give the data to the built-in default password.
void CDatabaseRepair::RepairAccessRecord() {
  if (DBAccess.Read()) return;
  ReportCreatedNew("Database Access");
  DBAccess.Reset();
  static_assert(sizeof DBAccess.Password[0] == sizeof Preferences.DataAccessPassword);
  std::memcpy(DBAccess.Password[0], Preferences.DataAccessPassword, sizeof DBAccess.Password[0]);
  // The order here must match the order of the rights from ACCESS_SSN on, as the loop pairs them
  // by position: ProtectLicense at i = 2 sets row ACCESS_SSN + 1. The second subscript 0 is the
  // administrator, and a setting of 0 gives him the right.
  const int32_t protects[] = {UnitInfo.ProtectSSN,          UnitInfo.ProtectBirthDate,   UnitInfo.ProtectLicense,
                              UnitInfo.ProtectSpecialNeeds, UnitInfo.ProtectOtherMedical, UnitInfo.ProtectRemarks};
  for (int i = 0; i < 6; ++i) DBAccess.Rights[ACCESS_SSN - 1 + i][0] = protects[i] == 0 ? 1 : 0;
  CreateDataRecord(CDBAccess::Catalogue, 0, &DBAccess, CString());
}

// --- Members

namespace {

// The identities an index read holds (none from one that could not be read).
template <class Index>
auto KeptIdentities(const Index& index, bool read) {
  // The return type follows the index: a copy of its Identities, or a plain 0 where it has none.
  // The copy has to be taken before RepairMembers resets the index.
  if constexpr (requires { index.Identities; }) {
    auto identities = index.Identities;
    if (!read) identities = {};
    return identities;
  } else {
    return 0;
  }
}

}  // namespace

// Rebuilds one member file and its index. The old index serves only as a memory of who was listed;
// the new one is filled from the data records. add puts the record now in data into the index and
// returns 0 when it cannot; check then looks at that same record and may write it back or report
// damage.
template <class Index, class Record, class Add, class Check>
void CDatabaseRepair::RepairMembers(Index& index, Record& data, int capacity, const char* indexName,
                                    const char* dataName, Add add, Check check) {
  int remembered = 0;
  std::vector<bool> listed(static_cast<size_t>(capacity), false);
  const bool read = ReadRaw(index);
  // The identities of the members kept stay theirs: the repair keeps each at
  // his record number.
  const auto identities = KeptIdentities(index, read);
  // An index whose identities include the families hands them to RepairFamilyFiles, which later
  // puts back those of the families still in use.
  if constexpr (requires { identities.Family; })
    std::copy(std::begin(identities.Family), std::end(identities.Family), m_FamilyIdentities);
  if (!read) {
    ReportCreatedNew(indexName);
  } else {
    if (!OrderComplete(index.Order, index.Count, capacity)) ReportRebuiltIndex(indexName);
    remembered = index.Count;
    // Count and Order may themselves be damaged: the clamp keeps p within the order, and ValidSlot
    // keeps the slot within listed.
    for (int p = 1; p <= std::clamp(static_cast<int>(index.Count), 0, capacity); ++p)
      if (index.ValidSlot(index.Order[p])) listed[static_cast<size_t>(index.Order[p])] = true;
  }
  // The names the index lists its members by, for records that have none.
  const auto listedNames = std::make_unique<Index>(index);
  // The old index is emptied only now, because listed, identities and listedNames are all taken
  // from its former contents.
  index.Reset();
  index.Write();

  int n = 0;
  if (DataFileMissing(Record::FileName)) {
    ReportCreatedNew(dataName);
    data.Create();
  } else {
    n = RecordsInFile(Record::FileName, sizeof data, capacity);
  }
  // Kept for the companion files, which hold one record per member under the same number. A file
  // just created leaves 0, so no companion records are examined then.
  m_MemberRecords = n;
  std::fill(std::begin(m_InUse), std::end(m_InUse), false);
  bool damaged = false;
  for (int i = 0; i < n; ++i) {
    const bool unreadable = !ReadMember(data, i) || NameDamaged(data.Name);
    damaged = damaged || unreadable;
    // Comes before the test for a missing name, so a record that takes its name from the old index
    // is judged with that name.
    if (!unreadable && listed[static_cast<size_t>(i)] && TakeListedName(*listedNames, i, data)) data.Write(i);
    const bool unnamed = !unreadable && NoMember(data) && listed[static_cast<size_t>(i)] && KeptUnnamed(data);
    // Blank records are reset and written too, but only unreadable ones count as damage. Either
    // way m_InUse stays false, the slot goes among the free ones and the companion records at that
    // number are blanked.
    if (unreadable || (NoMember(data) && !unnamed)) {
      data.Reset();
      data.Write(i);
      continue;
    }
    // A result of 0 ends the walk; the slots from here on stay out of m_InUse and are listed as
    // free.
    if ((unnamed ? AddUnnamed(index, i) : add(i)) == 0) break;
    m_InUse[i] = true;
    check(i, damaged);
  }
  // Relies on each successful add having set exactly one m_InUse entry, so that the listed count
  // and the marks agree.
  RebuildFreeSlots(index.Order, index.Listed(), n, capacity, m_InUse);
  // When the old index could not be read, remembered is 0, so finding even one member reports the
  // index as rebuilt besides reporting it as created new.
  if (index.Count != remembered) ReportRebuiltIndex(indexName);
  if constexpr (requires { index.Identities; })
    index.Identities = identities;
  index.Write();
  if (damaged) ReportRecovered(dataName);
}

int CDatabaseRepair::BoundOf(int kind) const {
  switch (kind) {
    case LINK_RELATIVE: return m_Relatives;
    case LINK_ADULT: return m_Adults;
    case LINK_POC: return m_Contacts;
    default: return m_Counselors;
  }
}

// A record whose link was reset is written back.
template <class Record>
void CDatabaseRepair::CheckMemberLinks(Record& record, int slot, std::initializer_list<int> kinds) {
  // One flag for all kinds, so the record is written at most once. Reset links go into
  // m_LinkDamage, which has its own line in the summary, and do not make the data file count as
  // unreadable.
  bool reset = false;
  for (int kind : kinds) CheckLink(*LinkField(record, kind), reset, BoundOf(kind));
  if (reset) record.Write(slot);
  m_LinkDamage = m_LinkDamage || reset;
}

void CDatabaseRepair::RepairScoutFiles() {
  ++m_Group;
  // -2 marks a slot without a scout, -1 a scout whose family is unknown, and 0 or more the scout's
  // family record. The family steps look for -1 to find those who still need a family.
  std::fill(std::begin(m_ScoutFamily), std::end(m_ScoutFamily), -2);
  std::fill(std::begin(m_FamilyUsed), std::end(m_FamilyUsed), false);
  const auto add = [](int i) {
    const FULL_NAME& name = ScoutData.Name;
    return ScoutIndex.Add(name.Last, ListedFirstName(name, Preferences.FormalName != 0), name.Initial, name.Suffix, false, i);
  };
  const auto check = [this](int i, bool& damaged) {
    const int family = ScoutData.FamilyRecord;
    // The family is only marked as lost here. RepairFamilyFiles first looks for a family that
    // lists the scout and gives him a new one if there is none.
    if (family < 0 || family >= FAMILY_RECORDS || !ParentData.Read(family)) {
      damaged = true;
      m_ScoutFamily[i] = -1;
      return;
    }
    m_ScoutFamily[i] = family;
    m_FamilyUsed[family] = true;
    // The count before AddScout tells whether the family lacked the scout. If it stays the same,
    // there is nothing to write; if it grows, say from 1 to 2, the family is saved and the damage
    // reported.
    const int listed = ParentData.ScoutCount;
    if (!ParentData.AddScout(i) || ParentData.ScoutCount == listed) return;
    damaged = true;
    ParentData.Write(family);
  };
  RepairMembers(ScoutIndex, ScoutData, SCOUT_SLOTS, "Scout Index", "Scout Data", add, check);
}

// Repairs a file that keeps one record for each slot of a member or activity file. Records of
// slots in use are kept if they can be read; the others are reset, so a later member given a free
// slot does not find the former one's data. count and inUse must come from the repair of the file
// that owns the slots.
template <class Record>
void CDatabaseRepair::RepairSlotRecords(Record& file, const char* name, int count, const bool* inUse,
                                        bool checkKind) {
  if (!InOpenSet(Record::Catalogue)) return;
  bool damaged = false;
  int fileKind = 0;
  if constexpr (requires { file.FileKind(); }) fileKind = file.FileKind();
  if (DataFileMissing(FileNameOf(Record::Catalogue, fileKind))) {
    file.Create();
    damaged = true;
  }
  for (int i = 0; i < count; ++i) {
    bool reset = !inUse[i];
    if (inUse[i]) {
      bool read;
      if constexpr (requires { file.Kind; }) {
        // The read fills the whole record, Kind included, so the wanted kind is put back
        // afterwards for the coming writes and reads. With checkKind, a record carrying another
        // kind counts as unreadable.
        const int32_t kind = file.Kind;
        read = ReadDataRecord(Record::Catalogue, kind, &file, i, CString()) && (!checkKind || file.Kind == kind);
        file.Kind = kind;
      } else {
        read = file.Read(i);
      }
      damaged = damaged || !read;
      reset = !read;
    }
    if (!reset) continue;
    if constexpr (requires { file.Kind; })
      file.Reset(true);
    else
      file.Reset();
    file.Write(i);
  }
  if (damaged) ReportRecovered(name);
}

void CDatabaseRepair::RepairScoutMemberFiles() {
  ++m_Group;
  const int n = m_MemberRecords;
  RepairSlotRecords(Advancement, "Advancement", n, m_InUse, false);
  RepairSlotRecords(Varsity, "Varsity", n, m_InUse, false);
  RepairSlotRecords(Venture, "Venture", n, m_InUse, false);
  RepairSlotRecords(SeaScout, "Sea Scout", n, m_InUse, false);
  RepairSlotRecords(DutyToGod, "Duty To God", n, m_InUse, false);
  RepairSlotRecords(ScoutOA, "Scout O/A", n, m_InUse, true);
  RepairSlotRecords(ScoutMOS, "Scout MOS", n, m_InUse, true);
  RepairSlotRecords(ScoutFund, "Scout Fundraiser", n, m_InUse, false);
  RepairWholeFile(EagleHonorRoll, "Eagle Honor Roll");
}

void CDatabaseRepair::RepairAdultFiles() {
  ++m_Group;
  const auto add = [](int i) {
    const FULL_NAME& name = AdultData.Name;
    return AdultIndex.Add(name.Last, ListedFirstName(name, Preferences.FormalName != 0), name.Initial, name.Suffix, false, i);
  };
  const auto check = [this](int i, bool&) {
    // The index keeps its own copy of this value by slot and was reset before the walk, so it is
    // filled again from each record.
    AdultIndex.LeaderReports[i] = AdultData.LeaderReports;
    CheckMemberLinks(AdultData, i, {LINK_RELATIVE, LINK_POC, LINK_MBC});
  };
  RepairMembers(AdultIndex, AdultData, ADULT_SLOTS, "Adult Index", "Adult Data", add, check);
  const int n = m_MemberRecords;
  RepairSlotRecords(AdultOA, "Adult O/A", n, m_InUse, true);
  RepairSlotRecords(AdultMOS, "Adult MOS", n, m_InUse, true);
  RepairSlotRecords(AdultFund, "Adult Fundraiser", n, m_InUse, false);
}

void CDatabaseRepair::RepairPOCFiles() {
  ++m_Group;
  if (!InOpenSet(CPOCData::Catalogue)) return;
  const auto add = [](int i) {
    POC_DATA& poc = POCData;
    if (poc.ListByOrganization == 1 && poc.Organization[0])
      return POCIndex.Add(poc.Organization, "", "", "", 1, false, i);
    // Without its organization the contact is listed by the person's name,
    // in the record as in the index, so a later rebuild lists it alike.
    if (poc.ListByOrganization == 1) {
      poc.ListByOrganization = 0;
      if (!POCData.Write(i)) return 0;
    }
    return POCIndex.Add(poc.Name.Last, poc.Name.First, poc.Name.Initial, poc.Name.Title, 0, false, i);
  };
  const auto check = [this](int i, bool&) {
    POCIndex.Category[i] = POCData.Category;
    CheckMemberLinks(POCData, i, {LINK_RELATIVE, LINK_ADULT, LINK_MBC});
  };
  RepairMembers(POCIndex, POCData, POC_SLOTS, "POC Index", "POC Data", add, check);
}

void CDatabaseRepair::RepairMBCFiles() {
  ++m_Group;
  if (!InOpenSet(CMBCData::Catalogue)) return;
  const auto add = [](int i) { return MBCIndex.Add(MBCData.Name.Last, MBCData.Name.First, false, i); };
  const auto check = [this](int i, bool&) {
    MBCIndex.Active[i] = MBCData.Active;
    CheckMemberLinks(MBCData, i, {LINK_RELATIVE, LINK_ADULT, LINK_POC});
  };
  RepairMembers(MBCIndex, MBCData, MBC_SLOTS, "MBC Index", "MBC Data", add, check);
}

// --- Families

void CDatabaseRepair::RepairFamilyRecord(int f) {
  // Works on the family already read into ParentData as record f. m_ScoutFamily decides disputes:
  // a scout recorded under family 12 but also listed by family 9 is taken off family 9.
  bool damaged = false;
  const int before = ParentData.ScoutCount;
  // Goes from the last entry down, so a removal does not make the loop pass over an entry that
  // moves up.
  for (int e = FAMILY_SCOUTS - 1; e >= 0; --e) {
    const int s = ParentData.Scouts[e];
    if (e >= ParentData.ScoutCount || (s >= 0 && s < SCOUT_SLOTS && m_ScoutFamily[s] == f)) continue;
    // A scout that lost its family belongs to the family that lists it.
    if (s >= 0 && s < SCOUT_SLOTS && m_ScoutFamily[s] == -1) {
      if (ScoutData.Read(s)) {
        ScoutData.FamilyRecord = f;
        ScoutData.Write(s);
        // Set at once, so the first family to claim the scout keeps him. The caller walks the
        // families upward, and a higher one that also lists him finds him settled and removes him.
        m_ScoutFamily[s] = f;
        ParentIndex.InUse[f] = 1;
      }
      continue;
    }
    ParentData.RemoveScout(s);
    ParentData.Write(f);
  }
  // A family left without scouts is blanked whole, parents included. One that had none from the
  // start is blanked without a report, as its count has not changed.
  if (ParentData.ScoutCount <= 0) {
    ParentData.Reset();
    ParentData.Write(f);
  }
  if (ParentData.ScoutCount != before) {
    damaged = true;
    ParentData.Write(f);
    if (ParentData.ScoutCount <= 0) ParentIndex.InUse[f] = 0;
  }
  if (ParentIndex.InUse[f] && ParentData.OwnRecord != f) {
    ParentData.OwnRecord = f;
    ParentData.Write(f);
    damaged = true;
  }
  bool links = false;
  for (FAMILY_PERSON* person : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate})
    for (int kind : {LINK_ADULT, LINK_POC, LINK_MBC}) CheckLink(*LinkField(*person, kind), links, BoundOf(kind));
  if (links) ParentData.Write(f);
  m_LinkDamage = m_LinkDamage || links;
  if (damaged) ReportRecovered("Parent Data");
}

// Gives the scout the lowest family record no scout uses, listing only him
// (a record left without scouts by the family check is empty already).
void CDatabaseRepair::GiveNewFamily(int s) {
  const auto usedBy = [this](int f) {
    return std::find(std::begin(m_ScoutFamily), std::end(m_ScoutFamily), f) != std::end(m_ScoutFamily);
  };
  // Takes the first gap: with families 0, 1 and 3 in use, the scout gets 2. If all are taken, he
  // stays at -1 and nothing is written.
  int f = 0;
  while (f < FAMILY_RECORDS && usedBy(f)) ++f;
  if (f == FAMILY_RECORDS || !ScoutData.Read(s)) return;
  ParentData.Reset();
  ParentData.OwnRecord = f;
  ParentData.AddScout(s);
  ParentData.Write(f);
  ScoutData.FamilyRecord = f;
  ScoutData.Write(s);
  // Marks the record as taken, so the next scout without a family gets a different one.
  m_ScoutFamily[s] = f;
  // A new family: the identity a free record may still hold was another's.
  m_FamilyIdentities[f] = 0;
}

// Settles in turn which family each scout belongs to, which records are in use, and what the
// unused ones hold. Existing families may claim scouts before new ones are given out; otherwise a
// scout whose family still lists him would be parted from it.
void CDatabaseRepair::RepairFamilyFiles() {
  ++m_Group;
  const bool indexRead = ReadRaw(ParentIndex);
  if (!indexRead) ParentIndex.Reset();
  // A missing file is made first, so the families given below stay in it.
  const bool missing = DataFileMissing("ParentData");
  if (missing) {
    ReportCreatedNew("Parent Data");
    ParentData.Create();
  }
  const int families = missing ? 0 : RecordsInFile("ParentData", sizeof(PARENT_DATA), FAMILY_RECORDS);
  for (int f = 0; f < families; ++f)
    if (ParentData.Read(f)) RepairFamilyRecord(f);

  // A scout still without a family gets a new, empty one of his own: the
  // parents and home of another family are not his.
  for (int s = 0; s < SCOUT_SLOTS; ++s)
    if (m_ScoutFamily[s] == -1) GiveNewFamily(s);

  if (!indexRead) {
    ReportCreatedNew("Parent Index");
    ParentIndex.Create();
  }
  bool changed = false;
  for (int f = 0; f < FAMILY_RECORDS; ++f) {
    // Use is worked out from the scouts alone, whatever the old index says; an entry that differs
    // reports the index as rebuilt.
    const int32_t used = std::find(std::begin(m_ScoutFamily), std::end(m_ScoutFamily), f) != std::end(m_ScoutFamily);
    changed = changed || ParentIndex.InUse[f] != used;
    ParentIndex.InUse[f] = used;
    ScoutIndex.Identities.Family[f] = used ? m_FamilyIdentities[f] : 0;
  }
  if (changed) ReportRebuiltIndex("Parent Index");
  ParentIndex.Write();

  bool damaged = false;
  for (int f = 0; f < FAMILY_RECORDS; ++f) {
    const bool used = ParentIndex.InUse[f] != 0;
    const bool failed = used && !ParentData.Read(f);
    damaged = damaged || failed;
    // Records in use that can be read are kept, and unused ones beyond the former end of the file
    // are left alone. With 40 families, unused record 12 is blanked, so no former family's data
    // stays in it, while unused record 45 is not touched.
    if (!failed && (used || f >= families)) continue;
    ParentData.Reset();
    ParentData.Write(f);
  }
  if (damaged) ReportRecovered("Parent Data");
}

// --- Activities

void CDatabaseRepair::RepairActivityTable(bool& rebuilt, bool (&kept)[ACTIVITY_SLOTS], int& highest) {
  rebuilt = false;
  highest = 1;
  std::fill(std::begin(kept), std::end(kept), true);
  if (!ReadRaw(Activity)) {
    ReportCreatedNew("Activities");
    Activity.Create();
    return;
  }
  const bool sound = OrderComplete(Activity.Order, Activity.Count, ACTIVITY_SLOTS);
  // One more than the highest slot listed: slots 0, 4 and 2 give 5, so records 0 to 4 are
  // examined. Without activities it stays 1.
  for (int p = 1; sound && p <= Activity.Count; ++p) highest = std::max<int>(highest, Activity.Order[p] + 1);
  Activity.Write();
  if (sound) return;
  ReportRebuiltIndex("Activities");
  rebuilt = true;
  // The table as it was, on the heap only while the repair runs.
  const auto asItWas = std::make_unique<ACTIVITY_TABLE>(Activity);
  const ACTIVITY_TABLE& old = *asItWas;
  const int oldCount = std::clamp<int>(old.Count, 0, ACTIVITY_SLOTS);
  Activity.Reset();
  std::fill(std::begin(kept), std::end(kept), false);
  highest = 1;
  int count = 0;
  for (int p = 1; p <= oldCount; ++p) {
    const int r = old.Order[p];
    // A slot listed twice is taken once, at its first position.
    if (r < 0 || r >= ACTIVITY_SLOTS || kept[r]) continue;
    const size_t type = strnlen(old.Type[r], sizeof old.Type[r]);
    const CString date(old.Date[r], static_cast<int>(strnlen(old.Date[r], sizeof old.Date[r])));
    // A row is saved only with a type of 1 to 9 characters and a date of exactly eight digits.
    if (type < 1 || type > 9 || date.GetLength() != 8 || !AllDigits(date, false)) continue;
    kept[r] = true;
    // Rows left out close up in the order, but each saved activity keeps its slot r, so its
    // description and attendance records still belong to it.
    Activity.Order[++count] = r;
    std::memcpy(Activity.Level[r], old.Level[r], sizeof old.Level[r]);
    std::memcpy(Activity.Type[r], old.Type[r], sizeof old.Type[r]);
    std::memcpy(Activity.Date[r], old.Date[r], sizeof old.Date[r]);
    std::memcpy(Activity.Location[r], old.Location[r], sizeof old.Location[r]);
    std::memcpy(Activity.Remarks[r], old.Remarks[r], sizeof old.Remarks[r]);
    std::memcpy(Activity.StartTime[r], old.StartTime[r], sizeof old.StartTime[r]);
    std::memcpy(Activity.EndTime[r], old.EndTime[r], sizeof old.EndTime[r]);
    Activity.Identities.Place[r] = old.Identities.Place[r];
    CopyActivityText(Activity.Reserved58004, old.Reserved58004, r);
    CopyActivityText(Activity.Reserved248004, old.Reserved248004, r);
    // These arrays hold one value per activity. A per-activity field added to ACTIVITY_TABLE must
    // be copied here or above, or a rebuild leaves it as Reset set it.
    for (auto values : {&ACTIVITY_TABLE::Amount, &ACTIVITY_TABLE::OnCalendar, &ACTIVITY_TABLE::CabinCamp,
                        &ACTIVITY_TABLE::SummerCamp, &ACTIVITY_TABLE::Credit, &ACTIVITY_TABLE::Backpacking,
                        &ACTIVITY_TABLE::AttendancePercent})
      (Activity.*values)[r] = (old.*values)[r];
    highest = std::max(highest, r + 1);
  }
  Activity.Count = count;
  // records and capacity are equal here, so all slots not saved follow the listed ones in
  // increasing order.
  RebuildFreeSlots(Activity.Order, count, ACTIVITY_SLOTS, ACTIVITY_SLOTS, kept);
  Activity.Write();
}

void CDatabaseRepair::RepairActivityFiles() {
  ++m_Group;
  RepairWholeFile(ActivityTotals, "Activity Totals");
  if (FileSet != kActiveSet) return;
  bool rebuilt = false;
  static bool kept[ACTIVITY_SLOTS];
  int highest = 1;
  RepairActivityTable(rebuilt, kept, highest);
  RepairSlotRecords(ActivityDesc, "Activity Description", highest, kept, false);
  RepairSlotRecords(Attend, "Activity Attendance", highest, kept, false);
}

// --- Links between relatives, adults, counselors and contacts

void CDatabaseRepair::RepairFamilyLinks() {
  // First drops links the other record does not return, then links the records again from what is
  // left. Without the right to edit scouts the whole step is skipped and links stay as they are.
  if (!UserMayEdit(false, ACCESS_SCOUTS)) return;
  bool damaged = false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int s = ScoutIndex.SlotAt(p);
    if (!ScoutData.Read(s)) continue;
    const int f = ScoutData.FamilyRecord;
    if (f < 0 || f >= FAMILY_RECORDS || !ParentData.Read(f)) continue;
    // The linked records read here are of other kinds than the family.
    bool changed = false;
    for (int r = FIRST_PARENT; r <= ALTERNATE_RELATIVE; ++r)
      for (int kind : {LINK_ADULT, LINK_MBC, LINK_POC})
        changed = DropUnanswered(*LinkField(RelativeOf(ParentData, r), kind), kind, LINK_RELATIVE,
                                 RelativeLinkValue(f, r)) ||
                  changed;
    if (changed) ParentData.Write(f);
    damaged = damaged || changed;
  }
  // self is the kind of the records walked, and their slot is the value the other record must hold
  // in return. kinds must not include self: PointsBack would then read over the record in data
  // before it is written.
  const auto members = [&](auto& index, auto& data, int self, std::initializer_list<int> kinds) {
    for (int p = 1; p <= index.Listed(); ++p) {
      const int slot = index.SlotAt(p);
      if (!ReadMember(data, slot)) continue;
      bool changed = false;
      // DropUnanswered stands before the || so that it runs for each kind; the other way round,
      // the first dropped link would keep the rest from being checked.
      for (int kind : kinds) changed = DropUnanswered(*LinkField(data, kind), kind, self, slot) || changed;
      if (changed) data.Write(slot);
      damaged = damaged || changed;
    }
  };
  members(AdultIndex, AdultData, LINK_ADULT, {LINK_RELATIVE, LINK_MBC, LINK_POC});
  members(MBCIndex, MBCData, LINK_MBC, {LINK_RELATIVE, LINK_ADULT, LINK_POC});
  members(POCIndex, POCData, LINK_POC, {LINK_RELATIVE, LINK_ADULT, LINK_MBC});
  m_LinkDamage = m_LinkDamage || damaged;

  // The cross-linking calls take no arguments and work on the records just read, so the reads in
  // the condition must come directly before them. The scouts' families need two: the scout for his
  // family number, then the family.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    if (ScoutData.Read(ScoutIndex.SlotAt(p)) && ScoutData.FamilyRecord >= 0 && ParentData.Read(ScoutData.FamilyRecord))
      CrossLinkParentRecords();
  for (int p = 1; p <= AdultIndex.Listed(); ++p)
    if (AdultData.Read(AdultIndex.SlotAt(p), CString(), false)) CrossLinkAdultRecords();
  for (int p = 1; p <= MBCIndex.Listed(); ++p)
    if (MBCData.Read(MBCIndex.SlotAt(p), CString(), false)) CrossLinkMBCRecords();
  for (int p = 1; p <= POCIndex.Listed(); ++p)
    if (POCData.Read(POCIndex.SlotAt(p))) CrossLinkPOCRecords();
}

// Reads record 0 of the adult, scout and advancement files and writes it back. The result is that
// of the Advancement write alone. Afterwards the three global records hold record 0, so a caller
// working on another record must read it again.
bool RewriteHeaderRecords() {
  AdultData.Read(0);
  AdultData.Write(0);
  ScoutData.Read(0);
  ScoutData.Write(0);
  Advancement.Read(0);
  return Advancement.Write(0);
}
