// The record classes of the 2005 edition: each is its layout plus the
// accessors of its file, with one global object per file (two for the
// paired scout and adult files), reset when the program starts.
#pragma once
#include <cstdint>

#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/layouts05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/upgrade05.h"
#include "converter/models/model_records.h"
#include "platform/afx.h"

// The version upgrade of a record read or about to be written; none for
// most records.
template <class Record>
void Upgrade05(Record&) {}
// For a VARSITY05 lvalue this overload and the empty template match equally well, and the
// non-template one wins. A CVarsity05 passed as such would fit the template better, so the upgrade
// runs only when the argument's static type is the layout itself.
inline void Upgrade05(VARSITY05& record) { UpgradeVarsity05(record); }
inline void Upgrade05(VENTURE05& record) { UpgradeVenture05(record); }
inline void Upgrade05(DUTY_TO_GOD05& record) { UpgradeDutyToGod05(record); }

// The 2005 edition for the shared accessors (converter/models/model_records.h).
struct MODEL05 {
  using File = File05;
  // Deducing the type with auto needs a single function behind the name; an overload of
  // ReadRecord05 would make this line ambiguous.
  static constexpr auto Read = ReadRecord05;
  static constexpr auto Write = WriteRecord05;
  static constexpr auto Create = CreateRecord05;
  template <class Record>
  static void Upgrade(Record& record) {
    // The call depends on Record, so the overload is picked per layout at compile time; a layout
    // without one gets the empty template and stays unchanged.
    Upgrade05(record);
  }
};

template <class Class, class Layout, File05 Id>
using COneRecordFile05 = COneModelRecordFile<MODEL05, Class, Layout, Id>;
template <class Class, class Layout, File05 Id>
using CMemberRecordFile05 = CMemberModelRecordFile<MODEL05, Class, Layout, Id>;
// Both objects of a pair share one File05 id and differ by Kind, 0 for scouts and 1 for adults.
template <class Class, class Layout, File05 Id>
using CPairedRecordFile05 = CPairedModelRecordFile<MODEL05, Class, Layout, Id>;

class CScoutIndex05 : public COneRecordFile05<CScoutIndex05, SCOUT_INDEX05, File05::ScoutIndex> {
 public:
  CScoutIndex05() { Reset(); }
  // The partial form clears only the count, the order and the names.
  void Reset(bool partial = false);
};

class CAdultIndex05 : public COneRecordFile05<CAdultIndex05, ADULT_INDEX05, File05::AdultIndex> {
 public:
  CAdultIndex05() { Reset(); }
  // The partial form works as for the scout index: fields other than the count, order and names
  // keep their values.
  void Reset(bool partial = false);
  // "Last,   First"; empty for -1.
  CString GetName(int record) const;
};

class CPOCIndex05 : public COneRecordFile05<CPOCIndex05, POC_INDEX05, File05::POCIndex> {
 public:
  CPOCIndex05() { Reset(); }
  // The argument is ignored: even Reset(true) clears the whole index.
  void Reset(bool partial = false);
};

class CMBCIndex05 : public COneRecordFile05<CMBCIndex05, MBC_INDEX05, File05::MBCIndex> {
 public:
  CMBCIndex05() { Reset(); }
  void Reset(bool partial = false);
};

class CParentIndex05 : public COneRecordFile05<CParentIndex05, PARENT_INDEX05, File05::ParentIndex> {
 public:
  CParentIndex05() { Reset(); }
  void Reset();
};

class CScoutData05 : public CMemberRecordFile05<CScoutData05, SCOUT_DATA05, File05::ScoutData> {
 public:
  CScoutData05() { Reset(); }
  // FamilyRecord becomes -1 and Carried344 becomes 1, both after the zeroing, which would
  // otherwise wipe them.
  void Reset();
  // Adds a position of the scout position list to the leadership history.
  void AddLeadership(int code, int value, const CString& start, const CString& end, bool prompt);
};

class CParentData05 : public CMemberRecordFile05<CParentData05, PARENT_DATA05, File05::ParentData> {
 public:
  CParentData05() { Reset(); }
  // The three relatives start with Relation 1, 2 and 11, the first two as guardians; their links,
  // the scout entries and RecordNumber become -1.
  void Reset();
};

class CAdultData05 : public CMemberRecordFile05<CAdultData05, ADULT_DATA05, File05::AdultData> {
 public:
  CAdultData05() { Reset(); }
  void Reset();
  // The code is turned into its name through Lists05 before it is stored; while no list is
  // connected the name is empty. Adults keep no value column, so the history gets a null one.
  void AddLeadership(int code, const CString& start, const CString& end, bool prompt);
  // False when the last row is taken, as the new award is first written there. With A, C, D in use
  // and B added, the insert position moves from 3 to 1, B lands in row 1 and C and D move down
  // one.
  bool AddAward(const CString& name, const CString& date, int flag);
  // The order depends on Lists05: with TrainingName connected the course text is the key,
  // otherwise the bare code. Connect the lists before adding, or one list may be sorted by two
  // different keys.
  bool AddTraining(const CString& code, const CString& date);
  // Empties the current positions; their patrols become "none".
  void ClearPositions();
};

class CPOCData05 : public CMemberRecordFile05<CPOCData05, POC_DATA05, File05::POCData> {
 public:
  CPOCData05() { Reset(); }
  void Reset();
};

class CMBCData05 : public CMemberRecordFile05<CMBCData05, MBC_DATA05, File05::MBCData> {
 public:
  CMBCData05() { Reset(); }
  void Reset();
};

// Badge number 0 marks a free partial slot, so numbers of 0 and below are refused. When merging, a
// requirement stored as 1 stays 1 even if the new data lacks it; without merging it becomes 0.
class CAdvancement05 : public CMemberRecordFile05<CAdvancement05, ADVANCEMENT05, File05::Advancement> {
 public:
  CAdvancement05() { Reset(); }
  void Reset();
  // 1 a new slot, -1 the badge's slot updated, 0 refused.
  int SetPartialBadge(int badge, const int requirements[50], const CString& start, const CString& end,
                      const CString& counselor, bool merge);
  // The badge's slot, -1 when it has none.
  int FindPartialBadge(int badge) const;
  // Ask with a positive number only: Reset zeroes the earned entries, so 0 would be found in an
  // empty record.
  bool HasEarnedBadge(int badge) const;
  // "Arrow Of Light" always gets flag 1, whatever the caller passes. If the row cannot be put in
  // place directly, its name is emptied again so that AddListEntry does not meet the same award
  // twice.
  bool AddAward(const CString& name, const CString& date, int flag);
  bool AddTraining(const CString& name, const CString& date);
};

class CVarsity05 : public CMemberRecordFile05<CVarsity05, VARSITY05, File05::Varsity> {
 public:
  CVarsity05() { Reset(); }
  void Reset();
};

class CVenture05 : public CMemberRecordFile05<CVenture05, VENTURE05, File05::Venture> {
 public:
  CVenture05() { Reset(); }
  void Reset();
};

class CSeaScout05 : public CMemberRecordFile05<CSeaScout05, SEA_SCOUT05, File05::SeaScout> {
 public:
  CSeaScout05() { Reset(); }
  void Reset();
};

class CDutyToGod05 : public CMemberRecordFile05<CDutyToGod05, DUTY_TO_GOD05, File05::DutyToGod> {
 public:
  CDutyToGod05() { Reset(); }
  void Reset();
};

// Add sorts by date, last and first name when SortByDate is 1, otherwise by last name, first name
// and date. Count is then recounted from the non-empty last names, so an entry without one is not
// counted.
class CEagleHonorRoll05 : public COneRecordFile05<CEagleHonorRoll05, EAGLE_HONOR_ROLL05, File05::EagleHonorRoll> {
 public:
  CEagleHonorRoll05() { Reset(); }
  void Reset();
  // False on a full roll.
  bool Add(const CString& last, const CString& first, const CString& date);
};

class COA05 : public CPairedRecordFile05<COA05, OA05, File05::OA> {
 public:
  // Kind must be set before Reset(true), which saves it, zeroes the layout and puts it back.
  explicit COA05(int kind) { Kind = kind; Reset(true); }
  // Without keepKind the Kind becomes 0, which would turn the adult object into a scout one;
  // ResetRecords05 therefore passes true for the paired objects.
  void Reset(bool keepKind = false);
};

class CMOS05 : public CPairedRecordFile05<CMOS05, MOS05, File05::MOS> {
 public:
  explicit CMOS05(int kind) { Kind = kind; Reset(true); }
  void Reset(bool keepKind = false);
};

class CFund05 : public CPairedRecordFile05<CFund05, FUND05, File05::Fund> {
 public:
  explicit CFund05(int kind) { Kind = kind; Reset(true); }
  void Reset(bool keepKind = false);
};

class CActivity05 : public COneRecordFile05<CActivity05, ACTIVITY05, File05::Activity> {
 public:
  CActivity05() { Reset(); }
  void Reset();
};

class CActivityDesc05 : public CMemberRecordFile05<CActivityDesc05, ACTIVITY_DESC05, File05::ActivityDesc> {
 public:
  CActivityDesc05() { Reset(); }
  void Reset();
};

// A mark of 0 is absent but counted, NOT_COUNTED05 is neither, and anything else is present. Marks
// 1, 0 and NOT_COUNTED05 add 1 to attended and 2 to counted; either total may be null.
class CAttend05 : public CMemberRecordFile05<CAttend05, ATTEND05, File05::Attend> {
 public:
  CAttend05() { Reset(); }
  void Reset();
  // Whether the scout attended; counts into the totals given.
  bool ScoutAttended(int scout, int* attended, int* counted) const;
  // Of the scouts in ScoutIndex05's order, the percentage that attended.
  int ScoutAttendancePercent() const;
};

class CActivityTotals05 : public COneRecordFile05<CActivityTotals05, ACTIVITY_TOTALS05, File05::ActivityTotals> {
 public:
  CActivityTotals05() { Reset(); }
  void Reset();
};

class CUnitInfo05 : public COneRecordFile05<CUnitInfo05, UNIT_INFO05, File05::UnitInfo> {
 public:
  CUnitInfo05() { Reset(); }
  // Patrol entries are filled with NO_PATROL05 after the zeroing, because a plain 0 is not the
  // mark for an unused entry.
  void Reset();
};

class CRecharterInfo05 : public COneRecordFile05<CRecharterInfo05, RECHARTER_INFO05, File05::RecharterInfo> {
 public:
  CRecharterInfo05() { Reset(); }
  void Reset();
};

class CTourPermit05 : public COneRecordFile05<CTourPermit05, TOUR_PERMIT05, File05::TourPermit> {
 public:
  CTourPermit05() { Reset(); }
  void Reset();
};

class CDBAccess05 : public COneRecordFile05<CDBAccess05, DB_ACCESS05, File05::DBAccess> {
 public:
  CDBAccess05() { Reset(); }
  // Column 0 of Rights is set to 1 in rows 0 to 8 and 19 to 24; rows 9 to 18 stay 0.
  void Reset();
};

// No constructor here reads another record object, so their construction order does not matter. A
// new object also needs its line in ResetRecords05, or it keeps its data through a reset.
extern CScoutIndex05 ScoutIndex05;
extern CScoutData05 ScoutData05;
extern CAdvancement05 Advancement05;
extern CVarsity05 Varsity05;
extern CVenture05 Venture05;
extern CSeaScout05 SeaScout05;
extern CDutyToGod05 DutyToGod05;
extern CEagleHonorRoll05 EagleHonorRoll05;
extern CParentIndex05 ParentIndex05;
extern CParentData05 ParentData05;
extern CAdultIndex05 AdultIndex05;
extern CAdultData05 AdultData05;
extern COA05 ScoutOA05;
extern COA05 AdultOA05;
extern CMOS05 ScoutMOS05;
extern CMOS05 AdultMOS05;
extern CFund05 ScoutFund05;
extern CFund05 AdultFund05;
extern CPOCIndex05 POCIndex05;
extern CPOCData05 POCData05;
extern CMBCIndex05 MBCIndex05;
extern CMBCData05 MBCData05;
extern CActivity05 Activity05;
extern CActivityDesc05 ActivityDesc05;
extern CAttend05 Attend05;
extern CActivityTotals05 ActivityTotals05;
extern CUnitInfo05 UnitInfo05;
extern CRecharterInfo05 RecharterInfo05;
extern CTourPermit05 TourPermit05;
extern CDBAccess05 DBAccess05;

// Resets every object of the model, as at the start of the program.
void ResetRecords05();
