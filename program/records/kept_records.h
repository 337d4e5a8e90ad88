// Copies of records in memory taken before a save and put back when the
// save is rolled back, so memory matches the files again (an index or free
// list half-updated in memory would reach its file with the next write).
#pragma once
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "library/foundation/data_transaction.h"

class CKeptRecords {
public:
  template <class... Records>
  explicit CKeptRecords(Records&... records) {
    (Keep(records), ...);
  }
  CKeptRecords(const CKeptRecords&) = delete;
  CKeptRecords& operator=(const CKeptRecords&) = delete;

  void PutBack() const {
    for (const KEPT& k : kept_) std::memcpy(k.record, k.copy.get(), k.size);
  }

private:
  struct KEPT {
    void* record;
    size_t size;
    std::unique_ptr<char[]> copy;
  };
  template <class Record>
  void Keep(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>, "a kept record is copied byte for byte");
    auto copy = std::make_unique<char[]>(sizeof record);
    std::memcpy(copy.get(), &record, sizeof record);
    kept_.push_back({&record, sizeof record, std::move(copy)});
  }
  std::vector<KEPT> kept_;
};

// A save of several records as one transaction: write makes the changes in
// memory and writes them; when it or the commit fails, nothing reaches the
// files and the records given are put back as they were.
template <class Write, class... Records>
bool SaveAsOne(Write write, Records&... records) {
  const CKeptRecords kept(records...);
  CDataTransaction save;
  if (write() && save.Commit()) return true;
  kept.PutBack();
  return false;
}
