// The record numbers a member area has written and the highest of them, so
// that the numbers below it that no member used are written as empty records
// and the files have no holes.
#pragma once
#include <cstddef>
#include <vector>

class CSeenRecordSet {
 public:
  // Numbers 0 to capacity-1. highest is what Highest gives before the first
  // mark: -1, or 0 where record 0 is written whatever happens.
  CSeenRecordSet(int capacity, int highest) : seen_(static_cast<size_t>(capacity), false), highest_(highest) {}

  // False for a number outside the capacity (it is not marked).
  bool Mark(int record) {
    if (record < 0 || record >= Capacity()) return false;
    seen_[static_cast<size_t>(record)] = true;
    if (record > highest_) highest_ = record;
    return true;
  }
  bool Seen(int record) const { return record >= 0 && record < Capacity() && seen_[static_cast<size_t>(record)]; }
  int Highest() const { return highest_; }
  // Calls write for every number from 0 to the highest that was not marked.
  template <class Write>
  void ForEachUnseen(Write write) const {
    for (int record = 0; record <= highest_; ++record)
      if (!seen_[static_cast<size_t>(record)]) write(record);
  }

 private:
  int Capacity() const { return static_cast<int>(seen_.size()); }

  std::vector<bool> seen_;
  int highest_;
};
