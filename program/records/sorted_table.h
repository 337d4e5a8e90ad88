// The order array shared by the member indexes and the activity table: entry p
// (1..Count) is the slot at position p in key order, entries Count+1..N hold
// the free slots, the first free one at Count+1; entry 0 is not used. A slot
// keeps its record number for life: records are found by slot, lists walk
// the positions.
//
// The table is the derived record class; it supplies the fields Current,
// Count and Order[N + 1] and KeyOf(slot), the text that orders its entries.
#pragma once
#include <cstdint>
#include <vector>

#include "library/foundation/messages.h"
#include "platform/cstring.h"

template <class Table, int N>
class CSortedTable {
 public:
  static constexpr int Capacity = N;

  // The position (1..Count) holding the slot, 0 when the slot is not listed.
  int GetIndex(int slot) const {
    for (int p = 1; p <= Listed(); ++p)
      if (T().Order[p] == slot)
        return p;
    return 0;
  }
  // The slot at the current position, -1 when nothing is there.
  int CurRec() const { return SlotAt(T().Current); }
  // The slot at a position, -1 for a position outside 1..Count.
  int SlotAt(int position) const {
    return position >= 1 && position <= Listed() ? static_cast<int>(T().Order[position]) : -1;
  }
  // Count as far as the order array can hold it, so that a damaged file
  // cannot send a walk beyond the arrays.
  int Listed() const { return T().Count < 0 ? 0 : T().Count > N ? N : static_cast<int>(T().Count); }
  static bool ValidSlot(int slot) { return slot >= 0 && slot < N; }
  // The slots listed, in position order.
  std::vector<int> ListedSlots() const {
    std::vector<int> listed;
    listed.reserve(static_cast<size_t>(Listed()));
    for (int p = 1; p <= Listed(); ++p)
      if (ValidSlot(SlotAt(p))) listed.push_back(SlotAt(p));
    return listed;
  }
  // Whether each slot is listed, by slot.
  std::vector<bool> ListedFlags() const {
    std::vector<bool> listed(N, false);
    for (int slot : ListedSlots()) listed[static_cast<size_t>(slot)] = true;
    return listed;
  }

  // Whether the order read from a file describes a table: Count within
  // 0..N, every entry a slot and no slot listed twice. A damaged order marks
  // the data damaged (a rebuild repairs it); until then every access stays
  // bounded.
  bool OrderIsSound() const {
    if (T().Count < 0 || T().Count > N)
      return false;
    bool listed[N] = {};
    for (int p = 1; p <= N; ++p) {
      const int32_t slot = T().Order[p];
      if (!ValidSlot(slot) || (p <= T().Count && listed[slot]))
        return false;
      if (p <= T().Count)
        listed[slot] = true;
    }
    return true;
  }
  bool CheckLoaded() {
    if (OrderIsSound())
      return true;
    FatalError();
    return false;
  }

 protected:
  // Every slot free, handed out 0, 1, 2 ...; the current position 1.
  void ResetOrder() {
    T().Current = 1;
    T().Count = 0;
    T().Order[0] = 0;
    for (int p = 1; p <= N; ++p)
      T().Order[p] = p - 1;
  }

 public:
  // The raw order operations; each table's Add and Remove store and clear
  // its own fields around them.
  //
  // Inserts key at its place in the order and returns the new position, with
  // the slot taken in *taken; 0 when nothing was added. slot is -1 for the
  // first free slot or a free slot the caller has chosen. An entry equal to
  // an existing one goes in front of it; with duplicateQuestion the user is
  // asked first (caption as given, Yes the default).
  int Insert(const CString& key, int slot, const char* fullMessage, const char* duplicateQuestion,
             const CString& duplicateCaption, int* taken) {
    if (Listed() >= N) {
      Message(fullMessage, "Info");
      return 0;
    }
    // A chosen slot must be one of the free ones.
    const int free = slot == -1 ? Listed() + 1 : FreePosition(slot);
    if (free == 0 || !ValidSlot(T().Order[free]))
      return 0;
    bool equal = false;
    const int position = SearchPosition(key, &equal);
    // A declined duplicate changes nothing, not even the free list.
    if (equal && duplicateQuestion && !YesNo(duplicateQuestion, duplicateCaption, true))
      return 0;
    // The chosen slot moves to the head of the free entries so that taking it
    // keeps every other free slot listed.
    MoveToFirstFree(free);
    const int count = T().Count = Listed() + 1;
    const int32_t newSlot = T().Order[count];
    for (int p = count; p > position; --p)
      T().Order[p] = T().Order[p - 1];
    T().Order[position] = newSlot;
    *taken = newSlot;
    return position;
  }

  // Takes the entry at the position out of the order; its slot becomes the
  // first free one. Returns the slot, -1 for a position outside 1..Count
  // (or one a damaged file left without a slot).
  int TakeOut(int position) {
    const int slot = SlotAt(position);
    if (!ValidSlot(slot))
      return -1;
    const int count = Listed();
    for (int p = position; p < count; ++p)
      T().Order[p] = T().Order[p + 1];
    T().Order[count] = slot;
    T().Count = count - 1;
    return slot;
  }

 private:
  const Table& T() const { return static_cast<const Table&>(*this); }
  Table& T() { return static_cast<Table&>(*this); }

  // The position among the free entries that holds the slot, 0 for none.
  int FreePosition(int slot) const {
    for (int p = Listed() + 1; p <= N; ++p)
      if (T().Order[p] == slot)
        return p;
    return 0;
  }

  // The other free slots keep their order, so after a rebuild by chosen
  // slots new members still take the lowest free slot first.
  void MoveToFirstFree(int p) {
    const int first = Listed() + 1;
    const int32_t slot = T().Order[p];
    for (; p > first; --p)
      T().Order[p] = T().Order[p - 1];
    T().Order[first] = slot;
  }

  // Binary search of positions 1..Count without regard to case; stops at the
  // first equal key, else ends at the position the key belongs in.
  int SearchPosition(const CString& key, bool* equal) const {
    int low = 1, high = Listed();
    while (low <= high) {
      const int mid = (low + high) / 2;
      const int order = CompareNoCase1252(key, T().KeyOf(T().Order[mid]));
      if (order == 0) {
        *equal = true;
        return mid;
      }
      if (order < 0)
        high = mid - 1;
      else
        low = mid + 1;
    }
    return low;
  }
};
