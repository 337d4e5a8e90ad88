// The member indexes: per kind of member one record that lists the slots
// (record numbers of the member file) in name order and repeats per slot the
// fields that lists, filters and reports need without reading each member.
// A member's key is "%-19s%s" of last and first name, compared without regard
// to case. The family records have only a slot allocator (CParentIndex).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "library/foundation/zero_storage.h"
#include "platform/cstring.h"
#include "program/records/place_identities.h"
#include "program/records/record_file.h"
#include "program/records/sorted_table.h"

constexpr int SCOUT_SLOTS = 250;
constexpr int ADULT_SLOTS = 500;
constexpr int POC_SLOTS = 500;
constexpr int MBC_SLOTS = 500;
constexpr int FAMILY_RECORDS = 250;

// The identities the scout index keeps (program/records/place_identities.h):
// each scout's by record number and each family record's by its number. The
// families have no table of their own, and every save that takes or frees a
// family record writes this index.
struct SCOUT_IDENTITIES {
  uint32_t Place[SCOUT_SLOTS];
  uint32_t Family[FAMILY_RECORDS];
};
static_assert(sizeof(SCOUT_IDENTITIES) == 2000);

struct SCOUT_INDEX {
  int32_t Current;  // 1-based position of the member being worked on
  int32_t Count;
  int32_t Order[SCOUT_SLOTS + 1];
  int32_t Rank[SCOUT_SLOTS];     // 0 none, 1-7 Scout to Eagle (palms count as 7)
  int32_t OAFlag[SCOUT_SLOTS];   // Order of the Arrow ordeal date filled
  int32_t OAValue[SCOUT_SLOTS];
  int32_t MOSLevel[SCOUT_SLOTS];
  int32_t BoyScout[SCOUT_SLOTS];
  int32_t Varsity[SCOUT_SLOTS];
  int32_t Venturer[SCOUT_SLOTS];
  int32_t SeaScout[SCOUT_SLOTS];
  int32_t Changed[2][SCOUT_SLOTS];  // advancement changed, one flag per progress report
  int32_t SwimmingLevel[SCOUT_SLOTS];
  char LastName[SCOUT_SLOTS][20];
  char FirstName[SCOUT_SLOTS][16];  // first name, or nickname without the formal-name option
  char Initial[SCOUT_SLOTS][2];
  char Suffix[SCOUT_SLOTS][5];
  char RankDate[SCOUT_SLOTS][9];  // completion date of Rank
  SCOUT_IDENTITIES Identities;     // in bytes earlier editions left zero
  char Unused[8000];
};
static_assert(sizeof(SCOUT_INDEX) == 35012);
static_assert(offsetof(SCOUT_INDEX, Count) == 4 && offsetof(SCOUT_INDEX, Order) == 8 &&
              offsetof(SCOUT_INDEX, Rank) == 1012 && offsetof(SCOUT_INDEX, OAFlag) == 2012 &&
              offsetof(SCOUT_INDEX, OAValue) == 3012 && offsetof(SCOUT_INDEX, MOSLevel) == 4012 &&
              offsetof(SCOUT_INDEX, BoyScout) == 5012 && offsetof(SCOUT_INDEX, Varsity) == 6012 &&
              offsetof(SCOUT_INDEX, Venturer) == 7012 && offsetof(SCOUT_INDEX, SeaScout) == 8012 &&
              offsetof(SCOUT_INDEX, Changed) == 9012 && offsetof(SCOUT_INDEX, SwimmingLevel) == 11012 &&
              offsetof(SCOUT_INDEX, LastName) == 12012 && offsetof(SCOUT_INDEX, FirstName) == 17012 &&
              offsetof(SCOUT_INDEX, Initial) == 21012 && offsetof(SCOUT_INDEX, Suffix) == 21512 &&
              offsetof(SCOUT_INDEX, RankDate) == 22762 && offsetof(SCOUT_INDEX, Identities) == 25012 &&
              offsetof(SCOUT_INDEX, Unused) == 27012);

struct ADULT_INDEX {
  int32_t Current;
  int32_t Count;
  int32_t Order[ADULT_SLOTS + 1];
  int32_t LeaderReports[ADULT_SLOTS];  // "Include on leader reports"
  int32_t OAFlag[ADULT_SLOTS];
  int32_t OAValue[ADULT_SLOTS];
  int32_t MOSLevel[ADULT_SLOTS];
  int32_t SwimmingLevel[ADULT_SLOTS];
  char LastName[ADULT_SLOTS][20];
  char FirstName[ADULT_SLOTS][16];
  char Initial[ADULT_SLOTS][2];
  char Suffix[ADULT_SLOTS][5];
  PLACE_IDENTITIES<ADULT_SLOTS> Identities;
  char Unused[7000];
};
static_assert(sizeof(ADULT_INDEX) == 42512);
static_assert(offsetof(ADULT_INDEX, Order) == 8 && offsetof(ADULT_INDEX, LeaderReports) == 2012 &&
              offsetof(ADULT_INDEX, OAFlag) == 4012 && offsetof(ADULT_INDEX, OAValue) == 6012 &&
              offsetof(ADULT_INDEX, MOSLevel) == 8012 && offsetof(ADULT_INDEX, SwimmingLevel) == 10012 &&
              offsetof(ADULT_INDEX, LastName) == 12012 && offsetof(ADULT_INDEX, FirstName) == 22012 &&
              offsetof(ADULT_INDEX, Initial) == 30012 && offsetof(ADULT_INDEX, Suffix) == 31012 &&
              offsetof(ADULT_INDEX, Identities) == 33512 && offsetof(ADULT_INDEX, Unused) == 35512);

struct POC_INDEX {
  int32_t Current;
  int32_t Count;
  int32_t Order[POC_SLOTS + 1];
  int32_t Category[POC_SLOTS];        // contact category, -1 none
  int32_t ByOrganization[POC_SLOTS];  // listed by its organization name
  char LastName[POC_SLOTS][20];
  char FirstName[POC_SLOTS][16];
  char Title[POC_SLOTS][5];
  char Initial[POC_SLOTS][2];
  char Organization[POC_SLOTS][30];
  char Unused[10000];
};
static_assert(sizeof(POC_INDEX) == 52512);
static_assert(offsetof(POC_INDEX, Order) == 8 && offsetof(POC_INDEX, Category) == 2012 &&
              offsetof(POC_INDEX, ByOrganization) == 4012 && offsetof(POC_INDEX, LastName) == 6012 &&
              offsetof(POC_INDEX, FirstName) == 16012 && offsetof(POC_INDEX, Title) == 24012 &&
              offsetof(POC_INDEX, Initial) == 26512 && offsetof(POC_INDEX, Organization) == 27512 &&
              offsetof(POC_INDEX, Unused) == 42512);

struct MBC_INDEX {
  int32_t Current;
  int32_t Count;
  int32_t Order[MBC_SLOTS + 1];
  int32_t Active[MBC_SLOTS];
  char LastName[MBC_SLOTS][20];
  char FirstName[MBC_SLOTS][16];
  PLACE_IDENTITIES<MBC_SLOTS> Identities;
  char Unused[8000];
};
static_assert(sizeof(MBC_INDEX) == 32012);
static_assert(offsetof(MBC_INDEX, Order) == 8 && offsetof(MBC_INDEX, Active) == 2012 &&
              offsetof(MBC_INDEX, LastName) == 4012 && offsetof(MBC_INDEX, FirstName) == 14012 &&
              offsetof(MBC_INDEX, Identities) == 22012 && offsetof(MBC_INDEX, Unused) == 24012);

struct PARENT_INDEX {
  int32_t InUse[FAMILY_RECORDS];  // 1 when that family record is taken
};
static_assert(sizeof(PARENT_INDEX) == 1000);

// Adding returns the new position (1..Count), 0 when nothing was added (full,
// a declined duplicate, a chosen slot that is not free, or a member without
// a name: neither a last nor a first name, for a contact listed by its
// organization no organization name; such an entry is refused silently,
// since it would be an empty record on the list). Add and Remove
// change only the object; the caller writes it. An edit is Remove (position,
// false) then Add with slot -1, which gives the member its old slot back.

class CScoutIndex : public SCOUT_INDEX,
                    public COneRecordFile<CScoutIndex, DataFileId::ScoutIndex>,
                    public CSortedTable<CScoutIndex, SCOUT_SLOTS> {
 public:
  CScoutIndex() { Reset(); }
  explicit CScoutIndex(ZERO_STORAGE) { ResetOrder(); }
  void Reset();
  int Add(const char* last, const char* first, const char* middleInitial, const char* suffix, bool askOnDuplicate,
          int slot);
  // A member an import or an earlier edition left without a name, his
  // record on file: listed at slot under an empty name (the start asks for
  // one). The position, 0 when the slot is not free.
  int AddUnnamed(int slot);
  // The slot that was at the position (-1 for none); clearAll (the member
  // leaves) also clears the per-slot flags, the rank date and his identity.
  int Remove(int position, bool clearAll);
  // "Last,   First I Sfx"; with protect the names pass the hidden-field rules.
  CString GetName(int slot, bool protect) const;
  CString KeyOf(int slot) const;
  // Before a write: the scouts' identities and, for the open set's own
  // index, the family records' by their in-use flags.
  bool SettleIdentities(const CString& folder);
};
static_assert(std::is_standard_layout_v<CScoutIndex> && sizeof(CScoutIndex) == sizeof(SCOUT_INDEX));

class CAdultIndex : public ADULT_INDEX,
                    public COneRecordFile<CAdultIndex, DataFileId::AdultIndex>,
                    public CSortedTable<CAdultIndex, ADULT_SLOTS> {
 public:
  CAdultIndex() { Reset(); }
  explicit CAdultIndex(ZERO_STORAGE) { ResetOrder(); }
  void Reset();
  int Add(const char* last, const char* first, const char* middleInitial, const char* suffix, bool askOnDuplicate,
          int slot);
  int AddUnnamed(int slot);
  int Remove(int position, bool clearAll);
  CString GetName(int slot, bool protect) const;
  CString KeyOf(int slot) const;
  bool SettleIdentities(const CString& folder);
};
static_assert(std::is_standard_layout_v<CAdultIndex> && sizeof(CAdultIndex) == sizeof(ADULT_INDEX));

class CPOCIndex : public POC_INDEX,
                  public COneRecordFile<CPOCIndex, DataFileId::POCIndex>,
                  public CSortedTable<CPOCIndex, POC_SLOTS> {
 public:
  CPOCIndex() { Reset(); }
  explicit CPOCIndex(ZERO_STORAGE) { SetDefaults(); }
  void Reset();
  // With byOrganization 1, last is the organization name and the person's
  // fields stay empty.
  int Add(const char* last, const char* first, const char* middleInitial, const char* title, int byOrganization,
          bool askOnDuplicate, int slot);
  int Remove(int position, bool clearAll);
  // An organization entry shows its organization name unless always is set.
  CString GetName(int slot, bool always) const;
  CString KeyOf(int slot) const;

 private:
  // What Reset sets other than zero.
  void SetDefaults();
};
static_assert(std::is_standard_layout_v<CPOCIndex> && sizeof(CPOCIndex) == sizeof(POC_INDEX));

class CMBCIndex : public MBC_INDEX,
                  public COneRecordFile<CMBCIndex, DataFileId::MBCIndex>,
                  public CSortedTable<CMBCIndex, MBC_SLOTS> {
 public:
  CMBCIndex() { Reset(); }
  explicit CMBCIndex(ZERO_STORAGE) { ResetOrder(); }
  void Reset();
  int Add(const char* last, const char* first, bool askOnDuplicate, int slot);
  int Remove(int position, bool clearAll);
  CString GetName(int slot) const;
  CString KeyOf(int slot) const;
  bool SettleIdentities(const CString& folder);
};
static_assert(std::is_standard_layout_v<CMBCIndex> && sizeof(CMBCIndex) == sizeof(MBC_INDEX));

// A family record taken or freed holds no identity until the scout index,
// which keeps them, is written with it (it gives one to each taken).
class CParentIndex : public PARENT_INDEX, public COneRecordFile<CParentIndex, DataFileId::ParentIndex> {
 public:
  CParentIndex() { Reset(); }
  void Reset();
  // Takes the first free family record; -1 with an error when all are in use.
  int Add();
  void Remove(int record);
  // Whether each family record is in use, by record number.
  std::vector<bool> InUseFlags() const;
};
static_assert(std::is_standard_layout_v<CParentIndex> && sizeof(CParentIndex) == sizeof(PARENT_INDEX));

struct SCOUT_DATA;
struct ADULT_DATA;
struct MBC_DATA;
struct POC_DATA;

// A listed member whose record has no name (neither a last nor a first name;
// a contact, nor the organization he is listed by) while his index lists him
// by one, as earlier editions left members that kept their names in the index
// only: each name field his record leaves empty takes the index's, so a
// rebuild of the index from the record keeps him named. True when the record
// took the names; the caller writes it where it keeps them.
bool TakeListedName(const SCOUT_INDEX& index, int slot, SCOUT_DATA& scout);
bool TakeListedName(const ADULT_INDEX& index, int slot, ADULT_DATA& adult);
bool TakeListedName(const MBC_INDEX& index, int slot, MBC_DATA& counselor);
bool TakeListedName(const POC_INDEX& index, int slot, POC_DATA& contact);

extern CScoutIndex ScoutIndex;
extern CAdultIndex AdultIndex;
extern CPOCIndex POCIndex;
extern CMBCIndex MBCIndex;
extern CParentIndex ParentIndex;
