#include "program/records/index_rebuild.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/progress_bar.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
#include "platform/files.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/mbc_data.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/record_before.h"

namespace {

constexpr int kPhotoKinds = 4;  // picture types 1-3 are kept; 0 is none

// Which photo files of a member kind the walked members use.
template <int N>
struct PHOTO_USE {
  bool Used[N][kPhotoKinds] = {};
  void Note(int slot, int kind) {
    if (kind > PICTURE_NONE && kind < kPhotoKinds) Used[slot][kind] = true;
  }
};

// The names a rebuild sorts by, in position order. Equal names keep the
// order of their record numbers, so a rebuild leaves an unchanged index alone.
template <int N>
struct NAME_LISTS {
  char Last[N][20] = {};
  char First[N][16] = {};
};

template <class Index, int N>
void CopyNames(Index& index, int slot, const FULL_NAME& name, NAME_LISTS<N>& lists, int position) {
  CopyText(index.LastName[slot], name.Last);
  CopyText(index.FirstName[slot], ListedFirstName(name, Preferences.FormalName != 0));
  CopyText(index.Initial[slot], name.Initial);
  CopyText(index.Suffix[slot], name.Suffix);
  CopyText(lists.Last[position - 1], index.LastName[slot]);
  CopyText(lists.First[position - 1], index.FirstName[slot]);
}

// Clears the columns of the slots the index does not list. A listed slot
// keeps what it holds until the pass reaches it: reading a member may write
// the index (derived dates), and a pass that stops early must not leave
// listed members nameless, which the next start would take for damage.
template <class Index, class... Columns>
void ClearUnlistedSlots(const Index& index, Columns&... columns) {
  const std::vector<bool> listed = index.ListedFlags();
  for (int slot = 0; slot < Index::Capacity; ++slot)
    if (!listed[static_cast<size_t>(slot)]) (std::memset(&columns[slot], 0, sizeof columns[slot]), ...);
}

template <class Index, int N>
void SortByName(Index& index, int count, NAME_LISTS<N>& lists) {
  MultipleSort(count, lists.Last, sizeof lists.Last[0], StringAscending, lists.First, sizeof lists.First[0],
               StringAscending, &index.Order[1], sizeof index.Order[0], IntAscending);
}

// The photo files of slots and kinds no member uses. Only after a pass that
// reached every member of an index read whole: with damaged data the index
// may not list members whose photos are still wanted.
template <int N>
void DeleteUnusedPhotos(const char* prefix, const PHOTO_USE<N>& photos) {
  if (DataFilesDamaged) return;
  for (const PHOTO_FILE& photo : PhotoFiles(prefix, FileSet)) {
    if (photo.record >= N || photos.Used[photo.record][photo.type]) continue;
    CString path = GetPhotoPath(photo.type, prefix, photo.record, FileSet);
    if (!path.IsEmpty() && FileExists(path)) CFile::Remove(path);
  }
}

void StepProgress(CProgressBar* progress) {
  if (progress) progress->Increment(0);
}

// The Order of the Arrow and Mic-O-Say fields an index takes, which lie near
// the start of those records: only they are read, for the listed members of
// one kind (0 scouts, 1 adults) in index order.
class COrderAndMicOSay {
 public:
  COrderAndMicOSay(int kind, const std::vector<int>& listed)
      : oa_(COA::Catalogue, offsetof(OA_RECORD, Active) + sizeof(OA_RECORD::Active), kind),
        mos_(CMOS::Catalogue, offsetof(MOS_RECORD, TribalCouncil) + sizeof(MOS_RECORD::TribalCouncil), kind) {
    oa_.ExpectReads(listed);
    mos_.ExpectReads(listed);
  }
  bool Read(int slot) { return oa_.Read(slot) && mos_.Read(slot); }
  template <class Index>
  void CopyTo(Index& index, int slot) const {
    index.OAFlag[slot] = oa_->OrdealDate[0] ? 1 : 0;
    index.OAValue[slot] = oa_->Active;
    index.MOSLevel[slot] = mos_->GetLevel();
  }

 private:
  CLeadingFields<COA> oa_;
  CLeadingFields<CMOS> mos_;
};

// The slot at a position of the index; -1 when a damaged index holds
// something that is no slot.
template <class Index>
int ListedSlot(const Index& index, int position) {
  const int slot = index.SlotAt(position);
  return Index::ValidSlot(slot) ? slot : -1;
}

}  // namespace

void RebuildScoutIndex(bool clearChangedFlags, CProgressBar* progress) {
  CScoutIndex& index = ScoutIndex;
  ClearUnlistedSlots(index, index.LastName, index.FirstName, index.Initial, index.Suffix, index.RankDate, index.Rank,
                     index.OAFlag, index.OAValue, index.MOSLevel, index.BoyScout, index.Varsity, index.Venturer,
                     index.SeaScout, index.SwimmingLevel);

  static PHOTO_USE<SCOUT_SLOTS> photos;
  static NAME_LISTS<SCOUT_SLOTS> lists;
  photos = {};
  lists = {};
  const int count = index.Listed();
  COrderAndMicOSay lodges(0, index.ListedSlots());
  bool complete = true;
  for (int p = 1; p <= count && complete; ++p) {
    const int s = ListedSlot(index, p);
    complete = s >= 0 && ScoutData.Read(s);
    if (!complete) continue;
    // Reading the advancement may tell the user of an award, naming the
    // scout from the index.
    TakeListedName(index, s, ScoutData);
    CopyNames(index, s, ScoutData.Name, lists, p);
    complete = Advancement.Read(s) && lodges.Read(s);
    if (!complete) continue;
    photos.Note(s, ScoutData.PhotoNumber);
    SetLdsUnitGroupsByAge(s, FieldText(ScoutData.BirthDate));
    index.Rank[s] = HighestRank;
    CopyText(index.RankDate[s], RankDatesTable[HighestRank]);
    lodges.CopyTo(index, s);
    AdvancementRuleCalls().setDefaultPrograms(false);
    index.BoyScout[s] = ScoutData.BoyScout;
    index.Varsity[s] = ScoutData.Varsity;
    index.Venturer[s] = ScoutData.Venturer;
    index.SeaScout[s] = ScoutData.SeaScout;
    index.SwimmingLevel[s] = ScoutData.SwimmingLevel;
    if (clearChangedFlags) index.Changed[0][s] = index.Changed[1][s] = 0;
    StepProgress(progress);
  }
  if (!complete) return;
  SortByName(index, count, lists);
  DeleteUnusedPhotos("Scout", photos);
}

void RebuildAdultIndex(CProgressBar* progress) {
  CAdultIndex& index = AdultIndex;
  ClearUnlistedSlots(index, index.LastName, index.FirstName, index.Initial, index.Suffix, index.LeaderReports,
                     index.OAFlag, index.OAValue, index.MOSLevel, index.SwimmingLevel);

  static PHOTO_USE<ADULT_SLOTS> photos;
  static NAME_LISTS<ADULT_SLOTS> lists;
  photos = {};
  lists = {};
  const int count = index.Listed();
  // The index takes a few fields near the start of each adult's record: only
  // those are read and unscrambled, through one open file for the pass.
  CLeadingFields<ADULT_DATA> adult(CAdultData::Catalogue,
                                   offsetof(ADULT_DATA, PhotoNumber) + sizeof(ADULT_DATA::PhotoNumber));
  const std::vector<int> listed = index.ListedSlots();
  adult.ExpectReads(listed);
  COrderAndMicOSay lodges(1, listed);
  bool complete = true;
  for (int p = 1; p <= count && complete; ++p) {
    const int s = ListedSlot(index, p);
    complete = s >= 0 && adult.Read(s) && lodges.Read(s);
    if (!complete) continue;
    photos.Note(s, adult->PhotoNumber);
    TakeListedName(index, s, *adult);
    CopyNames(index, s, adult->Name, lists, p);
    index.LeaderReports[s] = adult->LeaderReports;
    lodges.CopyTo(index, s);
    index.SwimmingLevel[s] = adult->SwimmingLevel;
    StepProgress(progress);
  }
  if (!complete) return;
  SortByName(index, count, lists);
  DeleteUnusedPhotos("Adult", photos);
}

void RefreshMBCIndex(CProgressBar* progress, DerivedWrite write) {
  CMBCIndex& index = MBCIndex;
  const CRecordBefore before(index);
  ClearUnlistedSlots(index, index.LastName, index.FirstName, index.Active);
  // The name and the active mark lie near the start of the record: only
  // they are read (not the linked adult's training either).
  CLeadingFields<MBC_DATA> counselor(CMBCData::Catalogue, offsetof(MBC_DATA, Active) + sizeof(MBC_DATA::Active));
  counselor.ExpectReads(index.ListedSlots());
  for (int p = 1; p <= index.Listed(); ++p) {
    const int s = ListedSlot(index, p);
    if (s < 0 || !counselor.Read(s)) break;
    TakeListedName(index, s, *counselor);
    CopyText(index.LastName[s], counselor->Name.Last);
    CopyText(index.FirstName[s], counselor->Name.First);
    index.Active[s] = counselor->Active;
    StepProgress(progress);
  }
  before.Write(index, write);
}

void RefreshPOCIndex(CProgressBar* progress, DerivedWrite write) {
  CPOCIndex& index = POCIndex;
  const CRecordBefore before(index);
  ClearUnlistedSlots(index, index.LastName, index.FirstName, index.Title, index.Initial, index.Category,
                     index.ByOrganization, index.Organization);
  // What the index takes lies in the record's first part: only that is read.
  CLeadingFields<POC_DATA> contact(CPOCData::Catalogue,
                                   offsetof(POC_DATA, ListByOrganization) + sizeof(POC_DATA::ListByOrganization));
  contact.ExpectReads(index.ListedSlots());
  for (int p = 1; p <= index.Listed(); ++p) {
    const int s = ListedSlot(index, p);
    if (s < 0 || !contact.Read(s)) break;
    TakeListedName(index, s, *contact);
    CopyText(index.LastName[s], contact->Name.Last);
    CopyText(index.FirstName[s], contact->Name.First);
    CopyText(index.Title[s], contact->Name.Title);
    CopyText(index.Initial[s], contact->Name.Initial);
    index.Category[s] = contact->Category;
    index.ByOrganization[s] = contact->ListByOrganization;
    CopyText(index.Organization[s], contact->Organization);
    StepProgress(progress);
  }
  before.Write(index, write);
}
