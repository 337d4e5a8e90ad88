#include "program/administration/member_retrieval.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/restore_switch.h"
#include "library/foundation/selection_dialog.h"
#include "library/foundation/string_utils.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "program/administration/member_archiving.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/index_rebuild.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kActiveSet = 1;
// The attendance file's limits: a longer line is cut, further fields dropped.
constexpr size_t kLineLength = 499, kFieldLength = 19, kCategoryLength = 9;
static_assert(kLargestAttendanceFile == (ACTIVITY_SLOTS + 1) * (kLineLength + 1));
constexpr int kHeaderFields = 25, kLineFields = 5;
const char* const kKeptCategories[] = {"Camping", "Hiking", "Serv Proj"};

// The two kinds of member as the retrieval sees them.
struct KIND {
  bool scout;
  const char* prefix;     // of photo and attendance file names
  const char* singular;   // "scout", "adult"
  const char* other;      // the kind the transfer may also hold
};
constexpr KIND kScout{true, "Scout", "scout", "adult"};
constexpr KIND kAdult{false, "Adult", "adult", "scout"};

// A member's totals in the open set's ActivityTotals.
int32_t* Totals(const KIND& kind, int slot) {
  return kind.scout ? ActivityTotals.ScoutPrior[slot] : ActivityTotals.AdultPrior[slot];
}

// What travels from the source set besides the records.
struct SOURCE {
  int slot;
  int photoType;
  CString photo;        // the photo file in the source set, empty for none
  CString attendance;   // the attendance file in the source set
  int32_t kept[3];      // Camping, Hiking, Serv Proj
  int32_t cabin;
};

SOURCE DescribeSource(const KIND& kind, int set, int slot, int photoType) {
  SOURCE source{slot, photoType, GetPhotoPath(photoType, kind.prefix, slot, set), {}, {}, 0};
  CString name;
  name.Format("%sAttend%03d%s", kind.prefix, slot, FileExt[set]);
  source.attendance = JoinPath(FileDir[set], name);
  for (int k = 0; k < 3; ++k) {
    const int c = ActivityTotals.FindCategory(kKeptCategories[k]);
    source.kept[k] = c >= 0 ? Totals(kind, slot)[c] : 0;
  }
  source.cabin = kind.scout ? ActivityTotals.PriorCabinNights[slot] : 0;
  return source;
}

std::vector<std::string> SplitFields(const std::string& line, char separator, int most) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (static_cast<int>(fields.size()) < most) {
    const size_t end = std::min(line.find(separator, at), line.size());
    fields.push_back(line.substr(at, end - at).substr(0, kFieldLength));
    if (end == line.size()) break;
    at = end + 1;
  }
  return fields;
}

// One line of at most kLineLength characters; the rest of a longer one is
// passed over.
bool ReadLine(FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n')
    if (line.size() < kLineLength && c != '\r') line.push_back(static_cast<char>(c));
  return c != EOF || !line.empty();
}

int CategoryOf(const std::string& name) {
  char text[kCategoryLength + 1] = {};
  std::strncpy(text, name.c_str(), kCategoryLength);
  return ActivityTotals.FindCategory(text);
}

// An activity line is the same activity when the active table's record of
// its number has its date and category; then the value goes back on it,
// otherwise it counts into the category's total.
bool PutBackActivityLine(const KIND& kind, int slot, const std::vector<std::string>& f) {
  if (f.size() < kLineFields) return true;
  const int number = std::atoi(f[0].c_str());
  const int value = std::atoi(f[4].c_str());
  if (number >= 0 && number < ACTIVITY_SLOTS && SameText(FieldText(Activity.Date[number]), f[1].c_str()) &&
      SameText(FieldText(Activity.Type[number]), f[2].c_str())) {
    if (!Attend.Read(number)) return false;
    Attend.Value[kind.scout ? slot : ATTEND_SCOUTS + slot] = value;
    return Attend.Write(number);
  }
  const int category = CategoryOf(f[2]);
  if (category >= 0) Totals(kind, slot)[category] += value < 0 ? std::atoi(f[3].c_str()) : value;
  return true;
}

// The member's attendance file read into the new slot of the active set.
// Without the file his totals are the kept ones.
bool PutBackAttendance(const KIND& kind, int slot, const SOURCE& source) {
  // Read to its end: a file larger than a line per activity is refused by
  // name, and the member stays where he is.
  if (FileExists(source.attendance) &&
      !OutsideFileFits(source.attendance, kLargestAttendanceFile, "a member's attendance file", "Info"))
    return false;
  FILE* file = OpenPlainFileStream(source.attendance, "r");
  if (!file) {
    std::memset(Totals(kind, slot), 0, sizeof(int32_t) * ACTIVITY_CATEGORIES);
    for (int k = 0; k < 3; ++k) {
      const int c = ActivityTotals.FindCategory(kKeptCategories[k]);
      if (c >= 0) Totals(kind, slot)[c] = source.kept[k];
    }
    if (kind.scout) ActivityTotals.PriorCabinNights[slot] = source.cabin;
    return true;
  }
  std::string line;
  bool ok = true;
  if (ReadLine(file, line)) {
    const std::vector<std::string> header = SplitFields(line, '\t', kHeaderFields);
    if (kind.scout) ActivityTotals.PriorCabinNights[slot] = std::atoi(header[0].c_str());
    for (size_t i = 1; i < header.size(); ++i) {
      if (header[i].empty()) continue;
      const size_t comma = header[i].find(',');
      const int category = CategoryOf(header[i].substr(0, comma));
      if (category >= 0 && comma != std::string::npos)
        Totals(kind, slot)[category] = std::atoi(header[i].c_str() + comma + 1);
    }
    while (ok && ReadLine(file, line)) ok = PutBackActivityLine(kind, slot, SplitFields(line, '\t', kLineFields));
  }
  std::fclose(file);
  return ok;
}

// The member's records in the source set, read into the record objects.
bool ReadScout(int slot) {
  if (!ScoutData.Read(slot) || !Advancement.Read(slot) || !Varsity.Read(slot) || !Venture.Read(slot) ||
      !SeaScout.Read(slot) || !DutyToGod.Read(slot) || !ScoutOA.Read(slot) || !ScoutMOS.Read(slot))
    return false;
  const int family = ScoutData.FamilyRecord;
  if (family >= 0 && family < FAMILY_RECORDS) {
    if (!ParentData.Read(family)) return false;
  } else {
    ParentData.Reset();
  }
  ScoutFund.Reset(true);
  return true;
}

bool ReadAdult(int slot) {
  if (!AdultData.Read(slot, CString(), false) || !AdultOA.Read(slot) || !AdultMOS.Read(slot)) return false;
  AdultFund.Reset(true);
  return true;
}

enum class Added { Done, Refused, Failed };

// An index refuses a record without a name, which would be an empty entry
// on its list: the user is told why nothing was retrieved.
Added Refused(const FULL_NAME& name, const CString& listed, const char* singular) {
  if (!name.Last[0] && listed.IsEmpty()) {
    CString text;
    text.Format("The record of the %s picked holds no name, so it cannot be retrieved.", singular);
    Error(text, "Error");
  }
  return Added::Refused;
}

// Into the active set (open): the index entry, the records, the totals, the
// attendance and the photo.
Added AddScout(const SOURCE& source, int& newSlot) {
  const FULL_NAME& name = ScoutData.Name;
  const CString listed = ListedFirstName(name, FormalNameOnReports);
  const int position = ScoutIndex.Add(name.Last, listed, name.Initial, name.Suffix, false, -1);
  if (position == 0) return Refused(name, listed, "scout");
  newSlot = ScoutIndex.Order[position];
  ClearScoutActivities(newSlot);
  if (!PutBackAttendance(kScout, newSlot, source)) return Added::Failed;
  const int family = ParentIndex.Add();
  if (family < 0) return Added::Failed;
  ParentData.ClearScouts();
  ParentData.AddScout(newSlot);
  ParentData.OwnRecord = family;
  ScoutData.FamilyRecord = family;
  ScoutData.PhotoNumber = CopyPhotoFile(source.photo, "Scout", newSlot);
  UnitInfo.Patrol[newSlot] = UNIT_NO_PATROL;
  const bool written = ParentData.Write(family) && ParentIndex.Write() && ScoutData.Write(newSlot) &&
                       Advancement.Write(newSlot) && Varsity.Write(newSlot) && Venture.Write(newSlot) &&
                       SeaScout.Write(newSlot) && DutyToGod.Write(newSlot) && ScoutFund.Write(newSlot) &&
                       ScoutOA.Write(newSlot) && ScoutMOS.Write(newSlot) && ActivityTotals.Write() &&
                       ScoutIndex.Write() && UnitInfo.Write();
  return written ? Added::Done : Added::Failed;
}

Added AddAdult(const SOURCE& source, int& newSlot) {
  const FULL_NAME& name = AdultData.Name;
  const CString listed = ListedFirstName(name, FormalNameOnReports);
  const int position = AdultIndex.Add(name.Last, listed, name.Initial, name.Suffix, false, -1);
  if (position == 0) return Refused(name, listed, "adult");
  newSlot = AdultIndex.Order[position];
  ClearAdultActivities(newSlot);
  if (!PutBackAttendance(kAdult, newSlot, source)) return Added::Failed;
  AdultData.PhotoNumber = CopyPhotoFile(source.photo, "Adult", newSlot);
  const bool written = AdultData.Write(newSlot) && AdultFund.Write(newSlot) && AdultOA.Write(newSlot) &&
                       AdultMOS.Write(newSlot) && ActivityTotals.Write() && AdultIndex.Write();
  return written ? Added::Done : Added::Failed;
}

// Out of the source set (open): the index entry, the family, the records.
bool RemoveScout(int position, int slot) {
  ScoutIndex.Remove(position, true);
  if (!ScoutData.Read(slot)) return false;
  const int family = ScoutData.FamilyRecord;
  if (family >= 0 && family < FAMILY_RECORDS) {
    ParentData.Reset();
    if (!ParentData.Write(family)) return false;
    ParentIndex.Remove(family);
  }
  UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
  ResetScoutRecords();
  return WriteScoutRecords(slot) && ScoutIndex.Write() && ParentIndex.Write() && UnitInfo.Write();
}

bool RemoveAdult(int position, int slot) {
  AdultIndex.Remove(position, true);
  AdultData.Reset();
  AdultFund.Reset(true);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
  return AdultData.Write(slot) && AdultFund.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot) &&
         AdultIndex.Write();
}

// One member from the source set (open) into the active set and out of the
// source, as one save; the source set is open again afterwards. The files
// outside the record files follow the save: the copied photo goes again when
// it fails, the source's photo and attendance file go once it is in.
Added MoveMember(const KIND& kind, int set, int position) {
  const int slot = kind.scout ? ScoutIndex.SlotAt(position) : AdultIndex.SlotAt(position);
  Added added = Added::Failed;
  SOURCE source{};
  auto move = [&] {
    if (!(kind.scout ? ReadScout(slot) : ReadAdult(slot))) return false;
    source = DescribeSource(kind, set, slot, kind.scout ? ScoutData.PhotoNumber : AdultData.PhotoNumber);
    if (!SwitchFileSet(kActiveSet)) return false;
    int newSlot = -1;
    added = kind.scout ? AddScout(source, newSlot) : AddAdult(source, newSlot);
    if (added != Added::Done) return false;
    return SwitchFileSet(set) && (kind.scout ? RemoveScout(position, slot) : RemoveAdult(position, slot));
  };
  if (!SaveMoveAsOne(move, ScoutIndex, AdultIndex, ParentIndex, UnitInfo, ActivityTotals, Attend))
    return added == Added::Refused ? Added::Refused : Added::Failed;
  if (!source.photo.IsEmpty()) CFile::Remove(source.photo);
  CFile::Remove(source.attendance);
  return Added::Done;
}

// "name\t\tposition" a line, in index order.
CString MemberList(const KIND& kind, int& count) {
  CString items;
  count = kind.scout ? ScoutIndex.Listed() : AdultIndex.Listed();
  for (int p = 1; p <= count; ++p) {
    const int slot = kind.scout ? ScoutIndex.SlotAt(p) : AdultIndex.SlotAt(p);
    const CString name = kind.scout ? ScoutIndex.GetName(slot, false) : AdultIndex.GetName(slot, false);
    items.AppendFormat("%s\t\t%d\n", name.GetString(), p);
  }
  return items;
}

// The position the user picks, 0 when the list is closed.
int PickMember(const KIND& kind, int set, int moved) {
  int count = 0;
  const CString items = MemberList(kind, count);
  CString title;
  title.Format(set == kRetrieveFromArchive ? "Retrieve Archived %s" : "Receive Transferred %s",
               kind.scout ? "Scout" : "Adult");
  CGetSelection pick(title, items, count, "member", "Retrieve", "Close", true);
  pick.m_UpperText.Format("\nSelect %s", kind.singular);
  pick.m_LowerText.Format("Total %ss retrieved:  %d", kind.singular, moved);
  pick.m_SortedFrom = -1;
  if (pick.DoModal() != IDOK) return 0;
  return pick.m_SelectedItem;
}

void Retrieve(const KIND& kind, int set) {
  const int open = FileSet;
  char archiveBefore[sizeof FileDir[kRetrieveFromArchive]];
  std::memcpy(archiveBefore, FileDir[kRetrieveFromArchive], sizeof archiveBefore);
  const bool fromArchive = set == kRetrieveFromArchive;
  if (fromArchive && open == kActiveSet) {
    const int number = SelectArchive("Select Archive");
    if (number == 0) return;
    CopyText(FileDir[kRetrieveFromArchive], BuildArchivePath(number));
  }
  if (!SwitchFileSet(set)) {
    if (fromArchive) std::memcpy(FileDir[kRetrieveFromArchive], archiveBefore, sizeof archiveBefore);
    return;
  }
  for (int moved = 0;;) {
    const int position = PickMember(kind, set, moved);
    if (position <= 0) break;
    CWaitCursor wait;
    const Added result = MoveMember(kind, set, position);
    if (result == Added::Refused) {
      SwitchFileSet(open);
      if (fromArchive) ConfigFile(1);
      return;
    }
    if (result == Added::Failed) break;
    ++moved;
  }
  const int others = kind.scout ? AdultIndex.Listed() : ScoutIndex.Listed();
  if (set == kRetrieveFromTransfer && others > 0) {
    CString text;
    text.Format("These transfer files may also contain %s records.", kind.other);
    Message(text, "Info");
  }
  SwitchFileSet(open);
  if (kind.scout) RebuildScoutIndex(false, nullptr);
  else RebuildAdultIndex(nullptr);
  RecalcActivityTotals(nullptr);
  if (fromArchive) ConfigFile(1);
}

// "Transfer\\<file>" entries of the set's record files and attendance
// files, or of its pictures.
CString TransferEntries(bool photos) {
  CString list;
  const char* const patterns[] = {"ScoutAttend*", "AdultAttend*"};
  if (photos) {
    for (const char* picture : {"*.bmp", "*.gif", "*.jpg"})
      list.AppendFormat("%sTransfer\\Photo\\%s", list.IsEmpty() ? "" : ",", picture);
    return list;
  }
  for (const char* pattern : patterns)
    list.AppendFormat("%sTransfer\\%s%s", list.IsEmpty() ? "" : ",", pattern, FileExt[kRetrieveFromTransfer]);
  return list;
}

void Receive(const KIND& kind) {
  CString folder;
  if (!GetPath(folder, "Select Transfer Folder", "", true, "")) return;
  CRunFolder work;
  if (!work.Create(TempFolder(), "transfer-")) {
    Message("Unable to create a work folder for the transfer files.", "Info");
    return;
  }
  const CString transfer = JoinPath(work.Path(), "Transfer");
  if (!MakeDirectory(transfer)) return;
  CopyText(FileDir[kRetrieveFromTransfer], transfer);
  if (!ReceiveTransferPackage(folder)) return;
  kind.scout ? RetrieveScout(kRetrieveFromTransfer) : RetrieveAdult(kRetrieveFromTransfer);
}

}  // namespace

bool ReceiveTransferPackage(CString folder) {
  CWaitCursor wait;
  const CString transfer = FileDir[kRetrieveFromTransfer];
  EraseFiles(transfer, "*", nullptr, true);
  // The package and its pictures are read from the folder as one settled view.
  CSwitchedFolder package;
  package.Settle(folder, "Info");
  if (!package.HoldsOneSet(TransferPackageFiles, TRANSFER_PACKAGE_FILES, "Info")) return false;
  const CString container = package.Path("QV4Transfer.bak");
  if (!OutsideFileFits(container, LargestBackupFile(kRetrieveFromTransfer), "a transfer package", "Info")) return false;
  if (!FileExists(container)) {
    Message("Unable to locate file: QV4Transfer.bak.", "Info");
    return false;
  }
  // Entries land below the folder that holds the transfer folder.
  const CString target = transfer.Left(transfer.ReverseFind('/'));
  const CString header = BackupZipHeader();
  char names[50][50] = {};  // the set's record files, well below 50
  int count = 0;
  DataFileNames(names, &count, kRetrieveFromTransfer, "Transfer\\");
  const CString others = TransferEntries(false);
  NEEDED_FILES needed{names, count, FileExt[kRetrieveFromTransfer], others, LargestEntry};
  needed.refuseOthers = true;
  if (!UncompressZIPFile(container, target, header, "transfer", needed)) return false;
  // Checked as a restored set is, before any of it is read.
  DATA_DAMAGE damage;
  if (!FindSetDamage(kRetrieveFromTransfer, &damage)) {
    ReportReceivedDamage("transfer package " + container, damage,
                         "Nothing has been received: your data files are as they were.", "Damaged Data File");
    return false;
  }
  const CString pictures = package.Path("QV4TransferPhoto.bak");
  if (!PictureBackupFits(pictures, "the pictures of a transfer package", "Info")) return false;
  if (!FileExists(pictures)) return true;
  // Only pictures packed with this package show its members.
  std::vector<CString> listed;
  AddListedPictures(transfer, kRetrieveFromTransfer, "Transfer\\Photo", listed);
  if (!PhotoFileBelongs(pictures, container, listed, "\n\nThe members are received without pictures.", "Info"))
    return true;
  if (!MakeDirectory(JoinPath(transfer, "Photo"))) return false;
  const CString entries = TransferEntries(true);
  NEEDED_FILES photos;
  photos.others = entries;
  photos.refuseOthers = true;
  return UncompressZIPFile(pictures, target, header, "transfer", photos);
}

void RetrieveScout(int sourceSet) { Retrieve(kScout, sourceSet); }
void RetrieveAdult(int sourceSet) { Retrieve(kAdult, sourceSet); }

void ReceiveScouts() { Receive(kScout); }
void ReceiveAdults() { Receive(kAdult); }
