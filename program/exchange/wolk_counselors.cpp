/*
 * Brings counselors from a district package into the unit's own counselor files in two steps.
 * ReadWOLKPackage expands the container into the temporary folder, where ReadWOLKCounselors checks
 * both files, unscrambles the listed records and copies the fitting ones into chosen.
 * SaveWOLKCounselors then adds these through AddWOLKCounselor, after removing the present
 * counselors if asked, all as one save. Adding works on the shared MBCData and MBCIndex, so
 * whatever record MBCData held before is lost.
 */
#include "program/exchange/wolk_counselors.h"

#include <cstring>
#include <string>

#include "library/foundation/backup_container.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "program/records/adult_data.h"
#include "program/records/data_checks.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/member_links.h"

namespace {

constexpr char kIndexFile[] = "MBCIndex.dt1";
constexpr char kDataFile[] = "MBCData.dt1";
// The highest badge number taken over from a district record; AddWOLKCounselor drops larger ones.
constexpr int kLastBadge = 199;

// FileSet is tested against the array's bounds before it picks an entry, so a value outside 0 to 3
// counts as a set that may not be read.
bool OpenSetHas(const bool (&sets)[4]) { return FileSet >= 0 && FileSet < 4 && sets[FileSet]; }

// Serves both directions: sign -1 takes off what sign 1 put on. The key is fetched and checked
// anew on each call.
void ShiftWOLK(void* bytes, int length, int offset, int sign) {
  char key[WOLK_KEY_LENGTH + 1];
  if (WOLKKey(key)) ShiftRecordBytes(bytes, length, offset, key, sign);
}

// An empty unit entry names no unit, so it matches no unit number, not even
// an empty one.
bool ServesUnit(const WOLK_MBC_DATA& record) {
  const CString unit = FieldText(UnitInfo.UnitNumber);
  for (const auto& number : record.Unit)
    if (number[0] && FieldText(number).CompareNoCase(unit) == 0) return true;
  return false;
}

// A counselor the index lists must have a name, or the unit's index would
// keep a nameless entry that the start-up's checks take for damage.
bool Named(const WOLK_MBC_DATA& record) { return record.Name.Last[0] != '\0' || record.Name.First[0] != '\0'; }

}  // namespace

void CWOLKMBCIndex::Reset() {
  std::memset(static_cast<WOLK_MBC_INDEX*>(this), 0, sizeof(WOLK_MBC_INDEX));
  Current = 1;
  // Slot 0 is a real slot, so the zeros left by the clearing cannot stand for "none": the links
  // and list entries below need -1. Position 1 gets slot 0 and position 500 slot 499; Order[0] is
  // not a position.
  for (int p = 1; p <= WOLK_COUNSELORS; ++p) Order[p] = p - 1;
  for (int32_t& link : Link) link = -1;
  for (int32_t& entry : List) entry = -1;
}

bool CWOLKMBCIndex::Read(const CString& folder) {
  return DataFile(false, OpenSetHas(InFileSet), DATA_READ, folder, kIndexFile, static_cast<WOLK_MBC_INDEX*>(this),
                  sizeof(WOLK_MBC_INDEX), 0, 0, 0);
}

// Count is checked first because it bounds the loop, and each slot's range before it indexes
// listed. With Count 3 and slots 4, 0, 4, the third position finds slot 4 already marked and the
// order is refused. Entries past Count are not looked at.
bool CWOLKMBCIndex::OrderIsSound() const {
  if (Count < 0 || Count > WOLK_COUNSELORS) return false;
  bool listed[WOLK_COUNSELORS] = {};
  for (int p = 1; p <= Count; ++p) {
    const int32_t slot = Order[p];
    if (slot < 0 || slot >= WOLK_COUNSELORS || listed[slot]) return false;
    listed[slot] = true;
  }
  return true;
}

void CWOLKMBCData::Reset() {
  std::memset(static_cast<WOLK_MBC_DATA*>(this), 0, sizeof(WOLK_MBC_DATA));
  Link = -1;
}

bool CWOLKMBCData::Read(int record, const CString& folder) {
  if (!DataFile(false, OpenSetHas(InFileSet), DATA_READ, folder, kDataFile, static_cast<WOLK_MBC_DATA*>(this),
                sizeof(WOLK_MBC_DATA), record, 0, WOLK_RECORDS - 1))
    return false;
  // Done only after a successful read. Offset 0 makes each record start at the key's first
  // character, whatever its number.
  DecryptWOLKRecord(static_cast<WOLK_MBC_DATA*>(this), sizeof(WOLK_MBC_DATA), 0);
  return true;
}

// Leaves key untouched unless the setting passes both tests, so a caller must not use it after
// false.
bool WOLKKey(char (&key)[WOLK_KEY_LENGTH + 1]) {
  const CString setting = BuiltinSetting("WOLKKey");
  // The two lengths differ when a zero character sits inside the setting: strlen stops there,
  // GetLength does not.
  if (setting.GetLength() != WOLK_KEY_LENGTH || std::strlen(setting.GetString()) != WOLK_KEY_LENGTH) return false;
  bool seen[256] = {};
  for (int i = 0; i < WOLK_KEY_LENGTH; ++i) {
    // As unsigned, characters above 127 index seen from 128 to 255 and not below 0.
    const auto c = static_cast<unsigned char>(setting[i]);
    if (seen[c]) return false;
    seen[c] = true;
  }
  std::memcpy(key, setting.GetString(), WOLK_KEY_LENGTH + 1);
  return true;
}

void DecryptWOLKRecord(void* bytes, int length, int offset) { ShiftWOLK(bytes, length, offset, -1); }
void EncryptWOLKRecord(void* bytes, int length, int offset) { ShiftWOLK(bytes, length, offset, 1); }

bool AddWOLKCounselor(const WOLK_MBC_DATA& record) {
  // Clears the shared record first, so fields not set below do not keep values of the counselor it
  // held before.
  MBCData.Reset();
  MBCData.Active = 1;
  FULL_NAME& name = MBCData.Name;
  CopyText(name.First, FieldText(record.Name.First));
  CopyText(name.Nickname, FieldText(record.Name.Nickname));
  CopyText(name.Initial, FieldText(record.Name.Initial));
  CopyText(name.Middle, FieldText(record.Name.Initial));
  CopyText(name.Last, FieldText(record.Name.Last));
  CopyText(name.Title, FieldText(record.Name.Title));
  CopyText(name.Suffix, FieldText(record.Name.Suffix));
  MBCData.Address = record.Address;
  for (int i = 0; i < 4; ++i) MBCData.Phone[i] = record.Phone[i];
  CopyText(MBCData.Email1, FieldText(record.Email));
  // The unit's list ends at its first 0 and its numbers index the badge
  // tables: the district's empty entries and unknown numbers are left out.
  int taught = 0;
  // Numbers that pass are packed to the front: 0, 5, 200, 12 becomes 5, 12, and the next free
  // place stays as Reset left it.
  for (int32_t badge : record.BadgeTaught)
    if (badge > 0 && badge <= kLastBadge) MBCData.BadgeTaught[taught++] = badge;
  MBCData.Sex = record.Sex;
  CopyText(MBCData.BSAID, FieldText(record.BSAID));
  CopyText(MBCData.OrientationDate, FieldText(record.OrientationDate));
  CopyText(MBCData.YouthProtectionDate, FieldText(record.YouthProtectionDate));
  CopyText(MBCData.CertificationDate, FieldText(record.CertificationDate));
  CopyText(MBCData.RecertificationDate, FieldText(record.RecertificationDate));
  const int position = MBCIndex.Add(name.Last, name.First, false, -1);
  // Position 0 means the index had no room. Any other position leads through Order to the slot,
  // which is also the record's number in the data file.
  if (position == 0) return false;
  const int slot = MBCIndex.Order[position];
  MBCIndex.Active[slot] = 1;
  // The slot is marked active before the index is written. The record goes first, and if that
  // fails the index is not written.
  return MBCData.Write(slot) && MBCIndex.Write();
}

// The two files come to 32,032 + 5,000 * 1,916 = 9,612,032 bytes, and 9/8 of that is 10,813,536.
// The sum is a multiple of 8, so dividing first loses nothing.
const int64_t WOLK_PACKAGE_BYTES = ZIP_HEADER_LENGTH + 2 * int64_t{sizeof(ZIP_ENTRY_HEADER)} +
                                   (sizeof(WOLK_MBC_INDEX) + int64_t{WOLK_RECORDS} * sizeof(WOLK_MBC_DATA)) / 8 * 9;

bool ReadWOLKPackage(const CString& container, bool willing, std::vector<WOLK_MBC_DATA>& chosen,
                     DATA_DAMAGE* damage, bool* declined) {
  chosen.clear();
  if (!OutsideFileFits(container, WOLK_PACKAGE_BYTES, "a WOLK package", "Import Counselors From WOLK"))
    return false;
  if (!CreateTempFolder()) {
    Error("Unable to create Temp folder.", "Import Counselors From WOLK");
    return false;
  }
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Wolkery", "");
  NEEDED_FILES entries;
  // Static because entries.others keeps only a pointer to the characters, which must still be
  // there while the container is expanded.
  static const std::string files = std::string(kIndexFile) + "," + kDataFile;
  entries.others = files.c_str();
  entries.declined = declined;
  entries.largest = [](const char* entry) -> int64_t {
    // The index may grow to 32,032 bytes; any other name gets the limit of the data file,
    // 9,580,000.
    return CString(entry).CompareNoCase(kIndexFile) == 0 ? sizeof(WOLK_MBC_INDEX)
                                                          : int64_t{WOLK_RECORDS} * sizeof(WOLK_MBC_DATA);
  };
  const bool read = UncompressZIPFile(container, TempFolder(), header, "backup", entries) &&
                    ReadWOLKCounselors(TempFolder(), willing, chosen, damage);
  // Runs whether the reading worked or not, and only after it, since the records are read from
  // this folder. The copies in chosen do not depend on it.
  EraseTempFolder();
  return read;
}

bool ReadWOLKCounselors(const CString& folder, bool willing, std::vector<WOLK_MBC_DATA>& chosen,
                        DATA_DAMAGE* damage) {
  chosen.clear();
  char key[WOLK_KEY_LENGTH + 1];
  // Checked up front because unscrambling with an unusable key leaves the bytes as they are and
  // reports nothing.
  if (!WOLKKey(key)) {
    Error("The district program's key (the built-in setting WOLKKey) is missing or not 67 different characters.",
          "Import Counselors From WOLK");
    return false;
  }
  // Returns false so that a check can fill in damage and leave in one statement; damage must
  // therefore point to an object.
  const auto damaged = [damage](const char* file, const CString& problem) {
    damage->File = file;
    damage->Problem = problem;
    return false;
  };
  // Both files are checked whole before a record is read.
  int indexRecords = 0, records = 0;
  CString problem;
  if (!RecordFileFits(JoinPath(folder, kIndexFile), sizeof(WOLK_MBC_INDEX), 0, &indexRecords, &problem))
    return damaged(kIndexFile, problem);
  if (!RecordFileFits(JoinPath(folder, kDataFile), sizeof(WOLK_MBC_DATA), WOLK_RECORDS - 1, &records, &problem))
    return damaged(kDataFile, problem);
  CWOLKMBCIndex index;
  // Damage is not filled in here: the file had a fitting size, but reading it failed.
  if (!index.Read(folder)) return false;
  if (!index.OrderIsSound())
    return damaged(kIndexFile, "Its list of counselors is garbled: its count or a record number is out of range, or "
                               "it names a record twice.");
  std::vector<WOLK_MBC_DATA> listed;
  CWOLKMBCData record;
  for (int p = 1; p <= index.Count; ++p) {
    const int number = index.Order[p];
    // Records count from 0, so a file of 120 holds numbers 0 to 119 and a listed 120 is already
    // past its end.
    if (number >= records) {
      problem.Format("It holds only %d %s, but the list of counselors includes record %d: the file was cut short.",
                     records, records == 1 ? "record" : "records", number);
      return damaged(kDataFile, problem);
    }
    record.Reset();
    if (!record.Read(number, folder)) return false;
    if (!Named(record)) {
      problem.Format("The counselor of record %d, on its list, has no name.", number);
      return damaged(kDataFile, problem);
    }
    listed.push_back(record);
  }
  // Chosen is filled only once the whole list has passed, so a bad record late in the list leaves
  // it empty.
  for (const WOLK_MBC_DATA& counselor : listed)
    if (ServesUnit(counselor)) chosen.push_back(counselor);
  // The second pass leaves out those serving the unit, so a willing counselor of the unit is not
  // chosen twice.
  if (willing)
    for (const WOLK_MBC_DATA& counselor : listed)
      if (!ServesUnit(counselor) && counselor.Willing != 0) chosen.push_back(counselor);
  return true;
}

// With replace and an empty chosen, the present counselors are removed and none are added.
bool SaveWOLKCounselors(const std::vector<WOLK_MBC_DATA>& chosen, bool replace) {
  // Filled inside the save but used after it: the groups are not among the files saved as one, so
  // their marks go only once the save has succeeded.
  std::vector<int> removed;
  const bool saved = SaveAsOne(
      [&] {
        removed.clear();
        if (replace) {
          for (int p = 1; p <= MBCIndex.Listed(); ++p) {
            const int slot = MBCIndex.Order[p];
            if (!MBCData.Read(slot, CString(), false)) return false;
            // BreakMBCLinks is given only flags, so the record in MBCData and the position in
            // Current must name the counselor before the call.
            MBCIndex.Current = p;
            BreakMBCLinks(true, true, true);
            removed.push_back(slot);
          }
          // Comes after the loop, which still needs the old index and records to find the links.
          if (!MBCIndex.Create() || !MBCData.Create()) return false;
        }
        for (const WOLK_MBC_DATA& counselor : chosen)
          if (!AddWOLKCounselor(counselor)) return false;
        return true;
      },
      MBCIndex, MBCData, AdultData, ParentData, POCData);
  // Groups keep slots: a slot a new counselor takes must not carry an old mark.
  if (saved)
    for (int slot : removed) RemoveMemberFromGroups(MEMBER_MBC, slot);
  return saved;
}
