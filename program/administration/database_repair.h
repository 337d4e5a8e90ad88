// Repairing the open data set: every data file is examined while the
// library's RepairDataFiles flag is set, unreadable files and records are
// replaced by empty ones, the member indexes are rebuilt from the member
// records and the links between relatives, adults, counselors and contacts
// are checked. The changes to the set go in as one save: all or none. The
// caller reopens the data afterwards; the repair reloads nothing.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/afx.h"

// Outcomes of a file.
extern const char* const kRepairCreatedNew;
extern const char* const kRepairRebuiltIndex;
extern const char* const kRepairRecovered;

struct REPAIR_RESULT {
  CString line;  // display name, tab, outcome
  int sort;      // group x 10, + 1 unless the name holds "Index"
};

class CDatabaseRepair {
public:
  // The examination, the messages and the printed summary. False when the
  // repairs could not be saved (the user was told; the files are as before).
  bool RunRepair();

  const std::vector<REPAIR_RESULT>& Results() const { return m_Results; }
  bool AnyDamage() const { return m_Damage || m_LinkDamage; }
  bool LinkDamage() const { return m_LinkDamage; }

  // A link outside -1 .. bound - 1 becomes -1 and sets damaged.
  static void CheckLink(int32_t& link, bool& damaged, int bound);

private:
  void Examine();
  void SetLinkBounds();
  void RepairPreferences();
  void RepairScoutFiles();
  void RepairScoutMemberFiles();
  void RepairFamilyFiles();
  void RepairAdultFiles();
  void RepairPOCFiles();
  void RepairMBCFiles();
  void RepairActivityFiles();
  void RepairUnitFiles();
  void RepairFamilyLinks();
  void RepairFamilyRecord(int f);
  void GiveNewFamily(int scout);
  void RepairActivityTable(bool& rebuilt, bool (&kept)[2000], int& highest);
  void RepairAccessRecord();
  template <class Index, class Record, class Add, class Check>
  void RepairMembers(Index& index, Record& data, int capacity, const char* indexName, const char* dataName, Add add,
                     Check check);
  template <class Record>
  void RepairSlotRecords(Record& file, const char* name, int count, const bool* inUse, bool checkKind);
  template <class Record>
  void RepairWholeFile(Record& file, const char* name);
  int BoundOf(int linkKind) const;
  template <class Record>
  void CheckMemberLinks(Record& record, int slot, std::initializer_list<int> linkKinds);
  void PrintSummary();

  void AddRepairResult(const char* outcome, const char* file);
  void ReportCreatedNew(const char* file) { AddRepairResult(kRepairCreatedNew, file); }
  void ReportRebuiltIndex(const char* file) { AddRepairResult(kRepairRebuiltIndex, file); }
  void ReportRecovered(const char* file) { AddRepairResult(kRepairRecovered, file); }
  static bool DataFileMissing(const char* fileName);

  int m_Relatives = 2500, m_Adults = 500, m_Contacts = 500, m_Counselors = 500;
  bool m_InUse[2000] = {};
  bool m_FamilyUsed[250] = {};
  int m_ScoutFamily[250] = {};  // -2 no scout, -1 no valid family
  // The families' identities as the scout index held them, put back once the
  // families are settled: the in-use flags in memory may be a damaged start's.
  uint32_t m_FamilyIdentities[250] = {};
  int m_MemberRecords = 0;      // records of the member file last examined
  bool m_Damage = false, m_LinkDamage = false, m_IndexDamage = false;
  int m_Group = 0;
  std::vector<REPAIR_RESULT> m_Results;
};

// Writes record 0 of the adult, scout and advancement files again, so each
// carries the format number and reserved bytes of this version. The result
// of the last write.
bool RewriteHeaderRecords();
