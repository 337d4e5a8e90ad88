/*
 * Walks the member files through the shared global records to delete files of unlisted record
 * numbers, refresh patrol advisor titles and swap one area code for another. The passes driven by
 * an index count positions from 1 to Listed(), turn each into a slot with SlotAt, read that slot
 * into the global record, change it in memory and write it back to the same slot. Whatever
 * ScoutData, ParentData, AdultData, MBCData or POCData held before can therefore be overwritten. A
 * failed read ends that pass at once, and the records it has already written stay changed.
 */
#include "program/records/record_passes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "platform/files.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/report_services.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/record_before.h"

namespace {

void DeleteQuietly(const CString& path) {
  if (!path.IsEmpty() && FileExists(path)) CFile::Remove(path);
}

// A number outside the flags, negative or past their end, gives false, so its files are kept. With
// flags {true, false, true} only record 1 counts as unlisted.
bool Unlisted(const std::vector<bool>& listed, int record) {
  return record >= 0 && static_cast<size_t>(record) < listed.size() && !listed[static_cast<size_t>(record)];
}

// The files of members no index lists: only those there are looked at.
void DeleteOrphans(const std::vector<bool>& listed, const char* prefix) {
  const CString folder = FileDir[FileSet];
  for (const PHOTO_FILE& photo : PhotoFiles(prefix, FileSet))
    if (Unlisted(listed, photo.record)) DeleteQuietly(GetPhotoPath(photo.type, prefix, photo.record, FileSet));
  for (int record : NumberedFiles(folder, CString(prefix) + "Attend", FileExt[FileSet]))
    if (Unlisted(listed, record)) {
      CString attendance;
      // The number is padded to three digits: record 7 with prefix Scout becomes ScoutAttend007
      // plus the set's extension.
      attendance.Format("%sAttend%03d%s", prefix, record, FileExt[FileSet]);
      DeleteQuietly(JoinPath(folder, attendance));
    }
}

void ReplaceAreaCode(PHONE_NUMBER& phone, const CString& oldCode, const CString& newCode) {
  // The whole stored code must match, so 55 leaves 555 alone. An empty oldCode matches phones
  // without an area code and fills in newCode.
  if (FieldText(phone.AreaCode) == oldCode) CopyText(phone.AreaCode, newCode);
}

template <size_t N>
void ReplaceAreaCodes(PHONE_NUMBER (&phones)[N], const CString& oldCode, const CString& newCode) {
  for (PHONE_NUMBER& phone : phones) ReplaceAreaCode(phone, oldCode, newCode);
}

void ReplaceFamilyAreaCodes(const CString& oldCode, const CString& newCode) {
  ReplaceAreaCodes(ParentData.Parent[0].Phone, oldCode, newCode);
  ReplaceAreaCodes(ParentData.Parent[1].Phone, oldCode, newCode);
  ReplaceAreaCodes(ParentData.Alternate.Phone, oldCode, newCode);
  for (PHONE_NUMBER* phone : {&ParentData.HomePhone, &ParentData.AlternateHomePhone})
    ReplaceAreaCode(*phone, oldCode, newCode);
}

void ChangeScoutAreaCodes(const CString& oldCode, const CString& newCode) {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int s = ScoutIndex.SlotAt(p);
    if (!ScoutData.Read(s)) return;
    // A scout without a family record has only his own phones.
    const int family = ScoutData.FamilyRecord;
    const bool hasFamily = family >= 0 && family < FAMILY_RECORDS;
    // Both reads come before the first change, so an unreadable family record ends the pass with
    // this scout's stored record still untouched.
    if (hasFamily && !ParentData.Read(family)) return;
    ReplaceAreaCodes(ScoutData.Phone, oldCode, newCode);
    ReplaceAreaCodes(ScoutData.EmergencyPhone, oldCode, newCode);
    for (PHONE_NUMBER* phone : {&ScoutData.DoctorPhone, &ScoutData.InsurancePhone})
      ReplaceAreaCode(*phone, oldCode, newCode);
    ScoutData.Write(s);
    if (!hasFamily) continue;
    // Siblings share one family record, so it is visited once for each of them; later visits find
    // newCode already in place and write the same data back.
    ReplaceFamilyAreaCodes(oldCode, newCode);
    ParentData.Write(family);
  }
}

void ChangeAdultAreaCodes(const CString& oldCode, const CString& newCode) {
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int s = AdultIndex.SlotAt(p);
    if (!AdultData.Read(s)) return;
    ReplaceAreaCodes(AdultData.Phone, oldCode, newCode);
    for (PHONE_NUMBER* phone : {&AdultData.EmergencyPhone1, &AdultData.EmergencyPhone2, &AdultData.DoctorPhone,
                                &AdultData.InsurancePhone})
      ReplaceAreaCode(*phone, oldCode, newCode);
    AdultData.Write(s);
  }
}

// Counselors and contacts keep only their four phones.
template <class Index, class Record>
void ChangePhoneListAreaCodes(const Index& index, Record& record, const CString& oldCode, const CString& newCode) {
  // The index and the record must belong together, since slots taken from the one address the file
  // of the other.
  for (int p = 1; p <= index.Listed(); ++p) {
    const int s = index.SlotAt(p);
    if (!record.Read(s)) return;
    ReplaceAreaCodes(record.Phone, oldCode, newCode);
    record.Write(s);
  }
}

}  // namespace

void DeleteOrphanMemberFiles() {
  if (DataFilesDamaged) return;
  DeleteOrphans(ScoutIndex.ListedFlags(), "Scout");
  DeleteOrphans(AdultIndex.ListedFlags(), "Adult");
}

void UpdatePatrolAdvisorPositions() {
  // Only a counselor's training dates and a patrol advisor's title can
  // change here: the leading part of each record, up to the positions, tells
  // which adults to read whole; any other adult stays as stored.
  CLeadingFields<ADULT_DATA> lead(CAdultData::Catalogue,
                                  offsetof(ADULT_DATA, PositionCode) + sizeof(ADULT_DATA::PositionCode));
  lead.ExpectReads(AdultIndex.ListedSlots());
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int s = AdultIndex.SlotAt(p);
    if (!lead.Read(s)) return;
    const bool advisor = std::find(std::begin(lead->PositionCode), std::end(lead->PositionCode),
                                   PATROL_ADVISOR_POSITION) != std::end(lead->PositionCode);
    // An adult with an MBCLink other than -1 is read whole even without an advisor position,
    // because the training dates may have to be brought over.
    if (lead->MBCLink == -1 && !advisor) continue;
    // This read must come before the snapshot and the full read after it: the snapshot then shows
    // the record as stored, and dates the full read brings in count as a change.
    if (!AdultData.Read(s, CString(), false)) return;
    // Every start passes here: an adult whose record stays as stored is not written.
    const CRecordBefore before(static_cast<const ADULT_DATA&>(AdultData));
    // A counselor's training dates, brought over as every other read brings them.
    if (AdultData.MBCLink != -1 && !AdultData.Read(s)) return;
    // Code, title and patrol are parallel by position, so an adult who advises two patrols gets a
    // separate title for each.
    for (int i = 0; i < ADULT_POSITIONS; ++i)
      if (AdultData.PositionCode[i] == PATROL_ADVISOR_POSITION)
        PatrolAdvisorTitle(PATROL_ADVISOR_POSITION, AdultData.PositionTitle[i], AdultData.PositionPatrol[i]);
    if (before.Changed(AdultData)) AdultData.Write(s);
  }
}

// The passes are independent: a read that fails among the scouts does not keep the adults,
// counselors or contacts from being changed.
void ChangeDefaultAreaCode(const CString& oldCode, const CString& newCode) {
  ChangeScoutAreaCodes(oldCode, newCode);
  ChangeAdultAreaCodes(oldCode, newCode);
  ChangePhoneListAreaCodes(MBCIndex, MBCData, oldCode, newCode);
  ChangePhoneListAreaCodes(POCIndex, POCData, oldCode, newCode);
  // The unit record is not read here; the phones are changed in the copy in memory, and Write
  // stores that whole copy.
  ReplaceAreaCode(UnitInfo.CharterPhone, oldCode, newCode);
  ReplaceAreaCode(UnitInfo.MeetingPhone, oldCode, newCode);
  UnitInfo.Write();
}
