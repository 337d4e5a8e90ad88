// The record classes of the Kestrane edition: each is its layout plus the
// accessors of its file, with one global object per file (two for the Order
// of the Arrow file pair), reset when the program starts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "converter/models/model_records.h"
#include "platform/afx.h"

// The record number at a position of an index's order; -1 for a position
// outside it (a damaged file's current position).
template <size_t N>
int OrderAt(const int32_t (&order)[N], int position) {
  return position >= 0 && position < static_cast<int>(N) ? order[position] : -1;
}

// The Kestrane edition for the shared accessors
// (converter/models/model_records.h); its records have no versions to upgrade.
struct MODEL_KE {
  using File = FileKE;
  static constexpr auto Read = ReadRecordKE;
  static constexpr auto Write = WriteRecordKE;
  static constexpr auto Create = CreateRecordKE;
  template <class Record>
  static void Upgrade(Record&) {}
};

template <class Class, class Layout, FileKE Id>
using COneRecordFileKE = COneModelRecordFile<MODEL_KE, Class, Layout, Id>;
template <class Class, class Layout, FileKE Id>
using CMemberRecordFileKE = CMemberModelRecordFile<MODEL_KE, Class, Layout, Id>;

class CScoutIndexKE : public COneRecordFileKE<CScoutIndexKE, SCOUT_INDEX_KE, FileKE::ScoutIndex> {
 public:
  CScoutIndexKE() { Reset(); }
  void Reset();
  // The 1-based position of the new entry; 0 when full or refused as a
  // duplicate. record -1 takes the next free record number.
  int Add(const CString& last, const CString& first, bool askOnDuplicate, int record = -1);
  int CurRec() const { return OrderAt(Order, CurrentPosition); }
};

class CAdultIndexKE : public COneRecordFileKE<CAdultIndexKE, ADULT_INDEX_KE, FileKE::AdultIndex> {
 public:
  CAdultIndexKE() { Reset(); }
  void Reset();
  int Add(const CString& last, const CString& first, bool askOnDuplicate, int record = -1);
  int CurRec() const { return OrderAt(Order, CurrentPosition); }
};

class CPOCIndexKE : public COneRecordFileKE<CPOCIndexKE, CONTACT_INDEX_KE, FileKE::POCIndex> {
 public:
  CPOCIndexKE() { Reset(); }
  void Reset();
  int Add(const CString& last, const CString& first, bool askOnDuplicate, int record = -1);
  int CurRec() const { return OrderAt(Order, CurrentPosition); }
};

class CMBCIndexKE : public COneRecordFileKE<CMBCIndexKE, CONTACT_INDEX_KE, FileKE::MBCIndex> {
 public:
  CMBCIndexKE() { Reset(); }
  void Reset();
  int Add(const CString& last, const CString& first, bool askOnDuplicate, int record = -1);
  int CurRec() const { return OrderAt(Order, CurrentPosition); }
};

class CParentIndexKE : public COneRecordFileKE<CParentIndexKE, PARENT_INDEX_KE, FileKE::ParentIndex> {
 public:
  CParentIndexKE() { Reset(); }
  void Reset();
  // Takes the first free family record; -1 after an error box when none is.
  int Add();
};

class CScoutDataKE : public CMemberRecordFileKE<CScoutDataKE, SCOUT_DATA_KE, FileKE::ScoutData> {
 public:
  CScoutDataKE() { Reset(); }
  void Reset();
  // Adds entry position of the user list's scout positions to the history,
  // oldest first; a full history drops its oldest entry unless the new one
  // is older still.
  void AddLeadership(int position, int credit, const CString& start, const CString& end, bool tell);
};

class CParentDataKE : public CMemberRecordFileKE<CParentDataKE, PARENT_DATA_KE, FileKE::ParentData> {
 public:
  CParentDataKE() { Reset(); }
  void Reset();
  // False only when ten other scouts are listed already.
  bool AddScout(int scout);
  void ClearScouts();
};

class CAdultDataKE : public CMemberRecordFileKE<CAdultDataKE, ADULT_DATA_KE, FileKE::AdultData> {
 public:
  CAdultDataKE() { Reset(); }
  void Reset();
  void ClearPositions();
};

class CPOCDataKE : public CMemberRecordFileKE<CPOCDataKE, POC_DATA_KE, FileKE::POCData> {
 public:
  CPOCDataKE() { Reset(); }
  void Reset();
};

class CMBCDataKE : public CMemberRecordFileKE<CMBCDataKE, MBC_DATA_KE, FileKE::MBCData> {
 public:
  CMBCDataKE() { Reset(); }
  void Reset();
};

class CAdvancementKE : public CMemberRecordFileKE<CAdvancementKE, ADVANCEMENT_KE, FileKE::Advancement> {
 public:
  CAdvancementKE() { Reset(); }
  void Reset();
  // Reads the record; an empty twentieth First Class item reads as "N/A".
  bool Read(int record, const CString& folder = CString());
  // Whether the badge is in progress; what is asked for is copied from its
  // entry when a flag array is given.
  bool GetPartialBadge(int badge, int32_t* requirements = nullptr, CString* start = nullptr, CString* end = nullptr,
                       CString* counselor = nullptr) const;
};

class CVentureKE : public CMemberRecordFileKE<CVentureKE, VENTURE_KE, FileKE::Venture> {
 public:
  CVentureKE() { Reset(); }
  void Reset();
};

class CFundraiserKE : public CMemberRecordFileKE<CFundraiserKE, FUNDRAISER_KE, FileKE::Fundraiser> {
 public:
  CFundraiserKE() { Reset(); }
  void Reset();
};

// The scout and the adult Order of the Arrow files: Kind (0 scout, 1 adult)
// chooses the file.
class COAKE : public CPairedModelRecordFile<MODEL_KE, COAKE, OA_KE, FileKE::OA> {
 public:
  explicit COAKE(int kind) {
    Kind = kind;
    Reset(true);
  }
  void Reset(bool keepKind = false);
};

class CActivityKE : public COneRecordFileKE<CActivityKE, ACTIVITY_KE, FileKE::Activity> {
 public:
  CActivityKE() { Reset(); }
  void Reset();
  // Places a new activity by date, then type (case counts); its record
  // number is the next free one. 0 when full.
  int Add(const CString& date, const CString& type);
  int CurRec() const { return OrderAt(Order, CurrentPosition); }
};

class CActivityDescKE : public CMemberRecordFileKE<CActivityDescKE, ACTIVITY_DESC_KE, FileKE::ActivityDesc> {
 public:
  CActivityDescKE() { Reset(); }
  void Reset();
};

class CAttendKE : public CMemberRecordFileKE<CAttendKE, ATTEND_KE, FileKE::Attend> {
 public:
  CAttendKE() { Reset(); }
  void Reset();
};

class CActivityTotalsKE
    : public COneRecordFileKE<CActivityTotalsKE, ACTIVITY_TOTALS_KE, FileKE::ActivityTotals> {
 public:
  CActivityTotalsKE() { Reset(); }
  void Reset();
  // Names a category and zeroes its totals.
  void SetType(int category, const CString& name);
};

class CUnitInfoKE : public COneRecordFileKE<CUnitInfoKE, UNIT_INFO_KE, FileKE::UnitInfo> {
 public:
  CUnitInfoKE() { Reset(); }
  void Reset();
};

class CRecharterInfoKE : public COneRecordFileKE<CRecharterInfoKE, RECHARTER_INFO_KE, FileKE::RecharterInfo> {
 public:
  CRecharterInfoKE() { Reset(); }
  void Reset();
};

class CProfileListKE : public COneRecordFileKE<CProfileListKE, PROFILE_LIST_KE, FileKE::ProfileList> {
 public:
  CProfileListKE() { Reset(); }
  void Reset();
};

class CProfileKE : public COneRecordFileKE<CProfileKE, PROFILE_KE, FileKE::Profile> {
 public:
  CProfileKE() { Reset(); }
  void Reset();
};

extern CScoutIndexKE ScoutIndexKE;
extern CScoutDataKE ScoutDataKE;
extern CAdvancementKE AdvancementKE;
extern CVentureKE VentureKE;
extern CFundraiserKE FundraiserKE;
extern CParentIndexKE ParentIndexKE;
extern CParentDataKE ParentDataKE;
extern CAdultIndexKE AdultIndexKE;
extern CAdultDataKE AdultDataKE;
extern COAKE ScoutOAKE;
extern COAKE AdultOAKE;
extern CPOCIndexKE POCIndexKE;
extern CPOCDataKE POCDataKE;
extern CMBCIndexKE MBCIndexKE;
extern CMBCDataKE MBCDataKE;
extern CActivityKE ActivityKE;
extern CActivityTotalsKE ActivityTotalsKE;
extern CActivityDescKE ActivityDescKE;
extern CAttendKE AttendKE;
extern CUnitInfoKE UnitInfoKE;
extern CRecharterInfoKE RecharterInfoKE;
extern CProfileListKE ProfileListKE;
extern CProfileKE ProfileKE;

// Resets every object of the model, as at the start of the program.
void ResetRecordsKE();
