#include "program/records/data_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "library/foundation/program_info.h"
#include "library/foundation/restore_switch.h"
#include "platform/files.h"
#include "platform/path_text.h"
#include "platform/whole_file.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kFiles = static_cast<int>(DataFileId::Count);

// A file of the set: a catalogue row and, for a paired row, which of its two files.
struct SET_FILE {
  DataFileId Id;
  int Kind;
};

// How the user calls what a table lists.
struct TABLE_WORDS {
  const char* Plural;    // "scouts"
  const char* Singular;  // "scout"
};

// Whether the record of a listed place holds more than a free record (one
// that Reset wrote) does: a member, though his name is empty. Its format
// version is not compared, so a record of an earlier edition counts alike.
template <class Record, class Layout>
bool RecordHoldsMember(const std::string& bytes) {
  if (bytes.size() != sizeof(Layout)) return false;
  auto free = std::make_unique<Record>();
  Layout& layout = *free;
  std::memcpy(&layout.Version, bytes.data() + offsetof(Layout, Version), sizeof layout.Version);
  return std::memcmp(&layout, bytes.data(), sizeof(Layout)) != 0;
}
template <class Layout>
std::string BytesOf(const Layout& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}
// Only scouts and adults are kept without a name: the other tables' entries
// were never imported without one.
template <class Table>
bool (*MemberTest())(const std::string&) {
  if constexpr (std::is_same_v<Table, CScoutIndex>) return RecordHoldsMember<CScoutData, SCOUT_DATA>;
  else if constexpr (std::is_same_v<Table, CAdultIndex>) return RecordHoldsMember<CAdultData, ADULT_DATA>;
  else return nullptr;
}

// The files whose record n belongs to entry n of a table: every listed
// entry has its record there.
constexpr SET_FILE kScoutFiles[] = {{DataFileId::ScoutData, 0}, {DataFileId::Advancement, 0},
                                    {DataFileId::Varsity, 0},   {DataFileId::Venture, 0},
                                    {DataFileId::SeaScout, 0},  {DataFileId::DutyToGod, 0},
                                    {DataFileId::OA, 0},        {DataFileId::MOS, 0},
                                    {DataFileId::Fund, 0}};
constexpr SET_FILE kAdultFiles[] = {
    {DataFileId::AdultData, 0}, {DataFileId::OA, 1}, {DataFileId::MOS, 1}, {DataFileId::Fund, 1}};
constexpr SET_FILE kPOCFiles[] = {{DataFileId::POCData, 0}};
constexpr SET_FILE kMBCFiles[] = {{DataFileId::MBCData, 0}};
constexpr SET_FILE kActivityFiles[] = {{DataFileId::ActivityDesc, 0}, {DataFileId::Attend, 0}};
constexpr SET_FILE kFamilyFiles[] = {{DataFileId::ParentData, 0}};

// What the user lacks to use data that are whole, and who can give it.
CString NoRightWords(const char* right, const char* given) {
  CString words;
  words.Format("You do not have permission to %s it. Ask its owner or an administrator to give you the right to %s "
               "the data files, then start %s again.",
               right, given, GetProductName().GetString());
  return words;
}

// Whole data that cannot be used here (what, named), and why: a restore
// would only put older data in their place.
CString WholeButUnusableText(const CString& named, const char* what, const CString& problem) {
  CString text;
  text.Format("%s cannot be used.\n\n%s\n\nThe %s is not damaged, and %s has not changed any of your data files: do "
              "not restore a backup over them, which would put older data in their place.",
              named.GetString(), problem.GetString(), what, GetProductName().GetString());
  return text;
}

// Whether a listed place holds an entry: some text the table keeps for one
// (a free place has them all cleared). Any single text may be empty: a
// contact known by his title, an undated activity. The level is left out: the
// converter gives every place of the activity table one.
bool AnyText(std::initializer_list<const char*> texts) {
  return std::any_of(texts.begin(), texts.end(), [](const char* text) { return text[0] != '\0'; });
}
template <class Table>
bool HoldsEntry(const Table& table, int slot) {
  return AnyText({table.LastName[slot], table.FirstName[slot], table.Initial[slot], table.Suffix[slot]});
}
bool HoldsEntry(const POC_INDEX& table, int slot) {
  return AnyText({table.LastName[slot], table.FirstName[slot], table.Initial[slot], table.Title[slot],
                  table.Organization[slot]});
}
bool HoldsEntry(const MBC_INDEX& table, int slot) { return AnyText({table.LastName[slot], table.FirstName[slot]}); }
bool HoldsEntry(const ACTIVITY_TABLE& table, int slot) { return ActivityHoldsEntry(table, slot); }

// Whether a free place still keeps an entry's name (an activity's date): an
// entry left off the list although on file. Other texts a free place may
// keep from earlier editions.
template <class Table>
bool KeepsName(const Table& table, int slot) {
  return table.LastName[slot][0] != '\0' || table.FirstName[slot][0] != '\0';
}
bool KeepsName(const POC_INDEX& table, int slot) {
  return table.LastName[slot][0] != '\0' || table.FirstName[slot][0] != '\0' || table.Organization[slot][0] != '\0';
}
bool KeepsName(const ACTIVITY_TABLE& table, int slot) { return table.Date[slot][0] != '\0'; }

template <class Table>
CString EntryName(const Table& table, int slot) {
  return FieldText(table.FirstName[slot]) + " " + FieldText(table.LastName[slot]);
}
CString EntryName(const POC_INDEX& table, int slot) {
  return table.LastName[slot][0] ? EntryName<POC_INDEX>(table, slot) : FieldText(table.Organization[slot]);
}
CString EntryName(const ACTIVITY_TABLE& table, int slot) {
  return "the activity of " + CDate.Display(FieldText(table.Date[slot]));
}

class CSetCheck {
 public:
  CSetCheck(const CString& folder, int set, DATA_DAMAGE* damage) : folder_(folder), set_(set), damage_(damage) {}

  bool Run() {
    if (!NameFiles())
      return false;
    for (int id = 0; id < kFiles; ++id) {
      const DATA_FILE& row = DataFileCatalogue[id];
      // The preferences belong to the computer, not to the set.
      if (row.InFileSet[0] || !InSet(row))
        continue;
      for (int kind = 0; kind < (row.AdultFileName ? 2 : 1); ++kind)
        if (!CheckSize({static_cast<DataFileId>(id), kind}))
          return false;
    }
    const TABLE_WORDS scouts{"scouts", "scout"}, adults{"adults", "adult"}, contacts{"contacts", "contact"},
        counselors{"merit badge counselors", "counselor"}, activities{"activities", "activity"};
    return CheckTable<CScoutIndex, SCOUT_INDEX, DataFileId::ScoutIndex>(scouts, kScoutFiles) &&
           CheckTable<CAdultIndex, ADULT_INDEX, DataFileId::AdultIndex>(adults, kAdultFiles) &&
           CheckTable<CPOCIndex, POC_INDEX, DataFileId::POCIndex>(contacts, kPOCFiles) &&
           CheckTable<CMBCIndex, MBC_INDEX, DataFileId::MBCIndex>(counselors, kMBCFiles) &&
           CheckTable<CActivity, ACTIVITY_TABLE, DataFileId::Activity>(activities, kActivityFiles) &&
           CheckFamilies();
  }

  // Every listed member's record in the files whose reads test the format
  // version, against the newest this edition reads (the others' versions
  // are not read); the sizes are not trusted here.
  bool RunVersions() {
    return CheckVersions(Listed<SCOUT_INDEX, CScoutIndex>(DataFileId::ScoutIndex), kScoutFiles) &&
           CheckVersions(Listed<ADULT_INDEX, CAdultIndex>(DataFileId::AdultIndex), kAdultFiles) &&
           CheckVersions(Listed<POC_INDEX, CPOCIndex>(DataFileId::POCIndex), kPOCFiles) &&
           CheckVersions(Listed<MBC_INDEX, CMBCIndex>(DataFileId::MBCIndex), kMBCFiles) &&
           CheckVersions(FamiliesInUse(), kFamilyFiles);
  }

 private:
  CString Name(SET_FILE file) const { return CString(FileNameOf(CatalogueEntry(file.Id), file.Kind)); }
  CString Path(SET_FILE file) const { return BuildPath(Name(file), folder_, set_); }
  bool InSet(const DATA_FILE& row) const { return set_ >= 0 && set_ < 4 && row.InFileSet[set_]; }
  bool InSet(SET_FILE file) const { return InSet(CatalogueEntry(file.Id)); }

  // A set copied from another system may name its files in another case:
  // each goes under the name the reads open before anything is read, one
  // rename a file, so a kill leaves each under one of its names and the next
  // check renames the rest. A file of the exact name is left as it is.
  bool NameFiles() {
    for (int id = 0; id < kFiles; ++id) {
      const DATA_FILE& row = DataFileCatalogue[id];
      if (row.InFileSet[0] || !InSet(row))
        continue;
      for (int kind = 0; kind < (row.AdultFileName ? 2 : 1); ++kind)
        if (!NameFile({static_cast<DataFileId>(id), kind}))
          return false;
    }
    return true;
  }

  bool NameFile(SET_FILE file) {
    const CString path = Path(file);
    const CString folder = GetFolderName(path), name = GetFileName(path);
    struct stat st {};
    if (::lstat(path, &st) == 0)
      return OneSpelling(file, folder, name);
    if (errno != ENOENT)
      return true;
    const CString found = FoundFileName(folder, name);
    if (found.IsEmpty())
      return true;
    const CString from = JoinPath(folder, found);
    if (DiskStep("rename") && RenameNoReplace(from, path) && SyncFolderOf(path))
      return true;
    // The file is whole; only its name stands in the way.
    const int error = errno;
    CString problem;
    problem.Format("It is named \"%s\" here and could not be given the name Quorvane reads. %s",
                   TextFromPath(found).GetString(), FileFailureWords(error).GetString());
    if (error == EROFS)
      problem += " Copy the data folder to a disk that can be written, and use the data there.";
    else if (error == EACCES || error == EPERM)
      problem += " Ask for the right to write in the data folder, then start " + GetProductName() + " again.";
    return Unusable(file, error, problem);
  }

  // Another spelling of the file beside it: another set's file, and which
  // files belong together cannot be told.
  bool OneSpelling(SET_FILE file, const CString& folder, const CString& name) {
    for (const CString& spelled : FileSpellings(folder, name))
      if (spelled != name) {
        damage_->Spelling = spelled;
        return Damaged(file, "The folder also holds \"" + TextFromPath(spelled) + "\", another set's file.");
      }
    return true;
  }

  // A file that cannot be opened for want of the right to read it is no
  // damage: nothing is wrong with its bytes. Asked without opening it: the
  // start reads each file once.
  bool CheckReadable(SET_FILE file) {
    if (::faccessat(AT_FDCWD, Path(file), R_OK, AT_EACCESS) == 0)
      return true;
    const int error = errno;
    if (error != EACCES && error != EPERM)
      return Damaged(file, FileFailureWords(error));
    return Unusable(file, error, NoRightWords("read", "read"));
  }

  // Notes a file that is whole but cannot be used here; always false.
  bool Unusable(SET_FILE file, int error, const CString& problem) {
    damage_->Error = error;
    return Damaged(file, problem);
  }

  // Notes the damage; always false.
  bool Damaged(SET_FILE file, const CString& problem) {
    damage_->File = GetFileName(Path(file));
    damage_->Problem = problem;
    return false;
  }

  bool CheckSize(SET_FILE file) {
    const DATA_FILE& row = CatalogueEntry(file.Id);
    CString problem;
    int& records = records_[static_cast<int>(file.Id)][file.Kind];
    if (!RecordFileFits(Path(file), row.RecordBytes, LastRecordOf(row, file.Kind), &records, &problem))
      return Damaged(file, problem);
    return CheckReadable(file);
  }

  // The table as its file holds it, looked at in place: the check reads
  // little of it and keeps none. The sizes were checked before.
  template <class Layout>
  const Layout* View(SET_FILE file, const CFileView& view) {
    if (view.Bytes())
      return static_cast<const Layout*>(view.Bytes());
    Damaged(file, "The file cannot be read.");
    return nullptr;
  }

  template <class Table, class Layout, DataFileId Id, size_t M>
  bool CheckTable(const TABLE_WORDS& words, const SET_FILE (&members)[M]) {
    const SET_FILE file{Id, 0};
    if (!InSet(file))
      return true;
    const CFileView view(Path(file), sizeof(Layout));
    const Layout* table = View<Layout>(file, view);
    if (!table)
      return false;
    int highest = -1;
    return CheckOrder<Table>(file, *table, words, members[0], &highest) && CheckMembers(words, highest, members);
  }

  // The record of slot in file as it was saved (unscrambled); empty when
  // the file does not hold it.
  std::string RecordOf(SET_FILE file, int slot) const {
    const DATA_FILE& row = CatalogueEntry(file.Id);
    if (slot >= records_[static_cast<int>(file.Id)][file.Kind])
      return std::string();
    std::string bytes(row.RecordBytes, '\0');
    const int fd = OpenPlainFile(Path(file));
    const off_t offset = static_cast<off_t>(slot) * row.RecordBytes;
    const ssize_t got = fd < 0 ? -1 : ::pread(fd, bytes.data(), bytes.size(), offset);
    if (fd >= 0)
      ::close(fd);
    if (got != static_cast<ssize_t>(bytes.size()))
      return std::string();
    if (row.Scrambled)
      DecryptRecord(bytes.data(), static_cast<int>(bytes.size()), slot);
    return bytes;
  }

  // A listed place without a name: a member whose name is empty (written by
  // imports before they asked for one, or by an earlier edition), when his
  // record holds him; else the count lists a free place.
  template <class Table>
  bool NamelessMember(SET_FILE data, int slot) const {
    const auto holds = MemberTest<Table>();
    return holds && holds(RecordOf(data, slot));
  }

  // Count within the table; every place 1..N a different record number; the
  // listed places named, the free ones empty. highest: the highest listed record.
  template <class Table, class Layout>
  bool CheckOrder(SET_FILE file, const Layout& table, const TABLE_WORDS& words, SET_FILE data, int* highest) {
    constexpr int n = Table::Capacity;
    CString problem;
    const int count = table.Count;
    if (count < 0 || count > n) {
      problem.Format("It counts %d %s, but at most %d fit.", count, words.Plural, n);
      return Damaged(file, problem);
    }
    std::vector<int> placeOf(n, 0);
    int hidden = 0, firstHidden = -1;
    for (int p = 1; p <= n; ++p) {
      const int slot = table.Order[p];
      const bool listed = p <= count;
      if (!Table::ValidSlot(slot)) {
        problem.Format("Its list of %s holds a record number (%d) that does not exist.", words.Plural, slot);
        return Damaged(file, problem);
      }
      if (placeOf[slot] != 0) {
        if (listed)
          problem.Format("Its list of %s names record %d twice.", words.Plural, slot);
        else if (placeOf[slot] <= count)
          problem.Format("Its list of free places names record %d, which belongs to a listed %s.", slot,
                         words.Singular);
        else
          problem.Format("Its list of free places names record %d twice.", slot);
        return Damaged(file, problem);
      }
      placeOf[slot] = p;
      if (listed && !HoldsEntry(table, slot) && NamelessMember<Table>(data, slot)) {
        damage_->Unnamed.push_back(UNNAMED_MEMBER{words.Singular, slot});
      } else if (listed && !HoldsEntry(table, slot)) {
        problem.Format("Its list of %s includes an empty record (%d): the count of %s (%d) is too high.",
                       words.Plural, slot, words.Plural, count);
        return Damaged(file, problem);
      }
      if (listed)
        *highest = std::max(*highest, slot);
      else if (KeepsName(table, slot) && hidden++ == 0)
        firstHidden = slot;
    }
    if (hidden == 0)
      return true;
    problem.Format("It leaves %d %s off its list although they are still on file, %s among them: the count of %s "
                   "(%d) is too low.",
                   hidden, words.Plural, EntryName(table, firstHidden).GetString(), words.Plural, count);
    return Damaged(file, problem);
  }

  // Every file that keeps a record per entry holds the records of the listed ones.
  template <size_t M>
  bool CheckMembers(const TABLE_WORDS& words, int highest, const SET_FILE (&members)[M]) {
    for (const SET_FILE& member : members) {
      if (!InSet(member))
        continue;
      const int records = records_[static_cast<int>(member.Id)][member.Kind];
      if (records > highest)
        continue;
      CString problem;
      problem.Format("It holds only %d %s, but the list of %s includes record %d: the file was cut short.", records,
                     records == 1 ? "record" : "records", words.Plural, highest);
      return Damaged(member, problem);
    }
    return true;
  }

  // The family records in use: a flag of 0 or 1 each, and their records there.
  bool CheckFamilies() {
    const SET_FILE file{DataFileId::ParentIndex, 0};
    if (!InSet(file))
      return true;
    const CFileView view(Path(file), sizeof(PARENT_INDEX));
    const PARENT_INDEX* index = View<PARENT_INDEX>(file, view);
    if (!index)
      return false;
    int highest = -1;
    for (int record = 0; record < FAMILY_RECORDS; ++record) {
      const int32_t inUse = index->InUse[record];
      if (inUse != 0 && inUse != 1) {
        CString problem;
        problem.Format("Its mark for family record %d is garbled.", record);
        return Damaged(file, problem);
      }
      if (inUse == 1)
        highest = record;
    }
    return CheckMembers(TABLE_WORDS{"family records", "family record"}, highest, kFamilyFiles);
  }

  // The record numbers a table lists, as far as its file holds them.
  template <class Layout, class Table>
  std::vector<int> Listed(DataFileId id) const {
    std::vector<int> slots;
    if (!InSet(SET_FILE{id, 0}))
      return slots;
    const CFileView view(Path({id, 0}), sizeof(Layout));
    if (!view.Bytes())
      return slots;
    const auto* table = static_cast<const Layout*>(view.Bytes());
    const int count = std::clamp<int>(table->Count, 0, Table::Capacity);
    for (int p = 1; p <= count; ++p)
      if (Table::ValidSlot(table->Order[p]))
        slots.push_back(table->Order[p]);
    return slots;
  }

  std::vector<int> FamiliesInUse() const {
    std::vector<int> records;
    const SET_FILE file{DataFileId::ParentIndex, 0};
    if (!InSet(file))
      return records;
    const CFileView view(Path(file), sizeof(PARENT_INDEX));
    if (!view.Bytes())
      return records;
    const auto* index = static_cast<const PARENT_INDEX*>(view.Bytes());
    for (int record = 0; record < FAMILY_RECORDS; ++record)
      if (index->InUse[record] == 1)
        records.push_back(record);
    return records;
  }

  // The format version leading each of the records (unscrambled where the
  // file scrambles them); a record the file does not hold is left to the
  // size checks.
  template <size_t M>
  bool CheckVersions(const std::vector<int>& records, const SET_FILE (&members)[M]) {
    for (const SET_FILE& member : members) {
      const DATA_FILE& row = CatalogueEntry(member.Id);
      if (!row.VersionTested || !InSet(member))
        continue;
      const int fd = OpenPlainFile(Path(member));
      if (fd < 0)
        continue;
      int32_t newer = kCurrentRecordVersion, at = -1;
      for (const int record : records) {
        int32_t version = 0;
        const off_t offset = static_cast<off_t>(record) * row.RecordBytes;
        if (::pread(fd, &version, sizeof version, offset) != static_cast<ssize_t>(sizeof version))
          continue;
        if (row.Scrambled)
          DecryptRecord(&version, sizeof version, record);
        if (version > kCurrentRecordVersion) {
          newer = version;
          at = record;
          break;
        }
      }
      ::close(fd);
      if (at < 0)
        continue;
      CString problem;
      problem.Format("Its record %d has format version %d; this version reads up to version %d.", at, newer,
                     kCurrentRecordVersion);
      damage_->Newer = true;
      return Damaged(member, problem);
    }
    return true;
  }

  CString folder_;
  int set_;
  DATA_DAMAGE* damage_;
  int records_[kFiles][2] = {};
};

}  // namespace

bool HoldsMember(const SCOUT_DATA& record) { return RecordHoldsMember<CScoutData, SCOUT_DATA>(BytesOf(record)); }

bool HoldsMember(const ADULT_DATA& record) { return RecordHoldsMember<CAdultData, ADULT_DATA>(BytesOf(record)); }

bool ActivityHoldsEntry(const ACTIVITY_TABLE& table, int slot) {
  return AnyText({table.Date[slot], table.Type[slot], table.Location[slot], table.Remarks[slot],
                  table.StartTime[slot], table.EndTime[slot]});
}

bool RecordFileFits(const CString& file, size_t recordBytes, int lastRecord, int* records, CString* problem) {
  std::error_code error;
  const std::filesystem::path path(file.GetString());
  const uintmax_t size = std::filesystem::file_size(path, error);
  const uintmax_t bytes = recordBytes;
  *problem = CString();
  if (error)
    *problem = std::filesystem::exists(path) ? "The file cannot be read." : "The file is missing.";
  else if (lastRecord == 0 && size < bytes)
    *problem = "The file has been cut short.";
  else if (lastRecord == 0 && size > bytes)
    *problem = "The file is longer than it should be: something was added to its end.";
  else if (size % bytes != 0)
    *problem = "The file ends partway through a record: it was cut short or something was added to it.";
  else if (size / bytes > static_cast<uintmax_t>(lastRecord) + 1)
    *problem = "The file holds more records than it is made for: something was added to it.";
  else
    *records = static_cast<int>(size / bytes);
  return problem->IsEmpty();
}

bool FindDataDamage(const CString& folder, DATA_DAMAGE* damage) { return CSetCheck(folder, FileSet, damage).Run(); }

bool FindSetDamage(int set, DATA_DAMAGE* damage) {
  CSetCheck check(CString(), set, damage);
  return check.Run() && check.RunVersions();
}

bool FindNewerRecords(const CString& folder, int set, DATA_DAMAGE* damage) {
  return CSetCheck(folder, set, damage).RunVersions();
}

bool IsWholeButUnusable(const DATA_DAMAGE& damage) { return damage.Error != 0 || !damage.Spelling.IsEmpty(); }

CString ReceivedDamageText(const CString& input, const DATA_DAMAGE& damage, const char* outcome) {
  CString text;
  if (damage.Newer) {
    const CString product = GetProductName();
    text.Format("The %s was made by a newer version of %s: its file \"%s\" has a newer file format.\n\n%s\n\nYou "
                "are running an older version of %s that does not recognize this newer file format. You must "
                "install the latest update patch from the Quorvane website before you can work with this "
                "data.\n\n%s",
                input.GetString(), product.GetString(), damage.File.GetString(), damage.Problem.GetString(),
                product.GetString(), outcome);
    return text;
  }
  text.Format(IsWholeButUnusable(damage) ? "The %s cannot be used as it is: its file \"%s\" is not damaged, but "
                                            "cannot be used here.\n\n%s\n\n%s"
                                          : "The %s is damaged: its file \"%s\" cannot be used.\n\n%s\n\n%s",
              input.GetString(), damage.File.GetString(), damage.Problem.GetString(), outcome);
  return text;
}

void ReportReceivedDamage(const CString& input, const DATA_DAMAGE& damage, const char* outcome,
                          const char* caption) {
  // A newer edition's set is no damage: it is told as the reads tell a
  // newer record.
  if (damage.Newer)
    Message(ReceivedDamageText(input, damage, outcome), "Info");
  else
    Error(ReceivedDamageText(input, damage, outcome), caption);
}

CString UnnamedMembersText(const std::vector<UNNAMED_MEMBER>& members) {
  CString list;
  for (const UNNAMED_MEMBER& member : members)
    list.AppendFormat("\n    %s %s (record %d)", member.Kind[0] == 'a' ? "an" : "a", member.Kind, member.Record);
  CString text;
  text.Format("%s listed without a name:\n%s\n\nOpen the member shown with an empty name in his list and enter "
              "the name, so that reports and searches find him.",
              members.size() == 1 ? "This member is" : "These members are", list.GetString());
  return text;
}

namespace {

// What the start found, in its words: damage with the way back, a whole file
// that cannot be used as what stands in the way (a restore would only put
// older data over it), two sets as the restore tells them.
void TellDataDamage(const DATA_DAMAGE& damage) {
  const CString folder = FileDir[FileSet], product = GetProductName();
  if (!damage.Spelling.IsEmpty()) {
    CSwitchedFolder view;
    const CString file = damage.File;
    const char* name = file.GetString();
    if (view.Settle(folder, "Data Files") && !view.HoldsOneSet(&name, 1, "Data Files")) return;
  }
  CString text;
  if (IsWholeButUnusable(damage))
    text = WholeButUnusableText("The data file \"" + damage.File + "\" in " + folder, "file", damage.Problem);
  else
    text.Format("The data file \"%s\" in %s is damaged.\n\n%s\n\n%s has not used this data and will not change "
                "any of your data files. To go on working, restore your most recent backup with 'File/Restore' or "
                "repair the data files with 'File/Repair'.",
                damage.File.GetString(), folder.GetString(), damage.Problem.GetString(), product.GetString());
  Error(text, IsWholeButUnusable(damage) ? "Data Files" : "Damaged Data File");
}

}  // namespace

bool TellDataFolderOutOfReach(const CString& folder) {
  if (::faccessat(AT_FDCWD, folder, R_OK | X_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EPERM))
    return false;
  Error(WholeButUnusableText("The data folder " + folder, "folder",
                             NoRightWords("open", "open the data folder and read")),
        "Data Files");
  return true;
}

bool CheckDataFiles() {
  DATA_DAMAGE damage;
  if (FindDataDamage(CString(), &damage)) {
    if (!damage.Unnamed.empty())
      Message(UnnamedMembersText(damage.Unnamed), "Member Without a Name");
    return true;
  }
  TellDataDamage(damage);
  FatalError();
  return false;
}
