// A scout's advancement files and the unit's Eagle honor roll: one class and
// one global object per file.
#pragma once
#include <utility>
#include <vector>
#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/advancement_layouts.h"
#include "program/records/record_file.h"

class CAdvancement : public ADVANCEMENT, public CMemberRecordFile<CAdvancement, DataFileId::Advancement> {
public:
  CAdvancement() { Reset(); }
  void Reset();
  // After the read the advancement rules take the rank dates over and, unless
  // skipped or repairing, fill the dates that follow from other data.
  bool Read(int record, const CString& folder = CString(), bool reassignBadges = true, bool skipDerivedDates = false);
  // In the active set the World Conservation award is checked first.
  bool Write(int record, const CString& folder = CString(), bool skipAwardCheck = false);

  // 1 new entry, -1 existing entry updated, 0 refused.
  int SetPartialBadge(int badge, const char* flags, const CString& start, const CString& lastProgress,
                      const CString& remarks, bool merge);
  bool RemovePartialBadge(int badge);
  // Every out argument may be null; flags receives PARTIAL_FLAGS bytes.
  bool GetPartialBadge(int badge, char* flags, CString* requirements, CString* start, CString* lastProgress,
                       CString* remarks, CString* year) const;
  int FindPartialBadge(int badge) const;

  bool AddAward(const CString& name, const CString& date, int presented);
  int CountAwards() const;
  bool HasAward(const CString& name, const CString& date) const;
  bool AddTraining(const CString& course, const CString& date);
  int CountTraining() const;
  bool HasTraining(const CString& course, const CString& date) const;

private:
  // True when the badge sits in one of the placement slots (earned).
  bool HasEarnedBadge(int badge) const;
  void ClearPartialSlot(int slot);
  void MovePartialSlot(int from, int to);
};

class CVarsity : public VARSITY, public CMemberRecordFile<CVarsity, DataFileId::Varsity> {
public:
  CVarsity() { Reset(); }
  void Reset();
  bool AddPin(const CString& name, const CString& date, int presented);
  int CountPins() const;
  bool HasPin(const CString& name, const CString& date) const;
};

class CVenture : public VENTURE, public CMemberRecordFile<CVenture, DataFileId::Venture> {
public:
  CVenture() { Reset(); }
  void Reset();
};

class CSeaScout : public SEA_SCOUT, public CMemberRecordFile<CSeaScout, DataFileId::SeaScout> {
public:
  CSeaScout() { Reset(); }
  void Reset();
  // The Swimming and Lifesaving requirements take the merit badge dates.
  bool Read(int record, const CString& folder = CString());
};

class CDutyToGod : public DUTY_TO_GOD, public CMemberRecordFile<CDutyToGod, DataFileId::DutyToGod> {
public:
  CDutyToGod() { Reset(); }
  void Reset();
};

class CEagleHonorRoll : public EAGLE_HONOR_ROLL, public COneRecordFile<CEagleHonorRoll, DataFileId::EagleHonorRoll> {
public:
  CEagleHonorRoll() { Reset(); }
  void Reset();
  bool Add(const CString& last, const CString& first, const CString& date);
  bool AddFullName(const FULL_NAME& name, const CString& date);
  // The same roll as adding each in turn, sorted once, for long passes;
  // entries without a last name are left out.
  void AddFullNames(const std::vector<std::pair<FULL_NAME, CString>>& eagles);
  // Whether the roll has the name, as AddFullName enters it, with the date.
  bool ListsFullName(const FULL_NAME& name, const CString& date) const;
  bool Remove(int entry);
  void Sort(bool byDate);
  CString GetLine(int entry) const;
  CString GetYear(int entry) const;
};

extern CAdvancement Advancement;
// The scout record number Advancement was last read as from the open set, -1
// before any read or after a read from another folder; the rules mark that
// scout's reports changed, whatever the index's current scout.
extern int AdvancementScout;
extern CVarsity Varsity;
extern CVenture Venture;
extern CSeaScout SeaScout;
extern CDutyToGod DutyToGod;
extern CEagleHonorRoll EagleHonorRoll;
