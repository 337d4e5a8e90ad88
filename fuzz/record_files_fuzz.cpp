// Index and activity files as read from a data set. The first byte picks the
// file; the next four give an offset into a sound file of a few entries, and
// the rest is written over it there. Whatever the file then holds, adding,
// removing and listing stay inside the arrays.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/data_file.h"
#include "program/frame/program_parts.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"

namespace {

// Takes the table's bytes in memory as the sound file, lays the patch over them and reads the
// result back into the same table. With fewer than four bytes there is no offset, and the sound
// file is read unchanged.
template <class Index>
bool Load(Index& index, const uint8_t* patch, size_t size) {
  std::vector<uint8_t> file(sizeof(Index));
  std::memcpy(file.data(), static_cast<const void*>(&index), file.size());
  if (size >= 4) {
    // The offset is little-endian and wraps at the file's size, so every value lands inside: in a
    // file of 1000 bytes, 1005 becomes 5. The cast keeps the top byte from being shifted into an
    // int's sign bit.
    const size_t at = (patch[0] | patch[1] << 8 | patch[2] << 16 | static_cast<size_t>(patch[3]) << 24) % file.size();
    // A patch running past the end is cut, so the file keeps its full size.
    std::memcpy(file.data() + at, patch + 4, std::min(size - 4, file.size() - at));
  }
  WriteInput(BuildPath(Index::FileName, "", 1), file.data(), file.size());
  // Clears the sound entries first, so they can't pass for something read from the file.
  index.Reset();
  return index.Read();
}

// What every sorted table offers, over every position and a few slots.
template <class Index>
void Walk(Index& index) {
  // Starts before the first position and ends past the capacity. The slot found goes on unchecked,
  // since a patched file may hold any number there.
  for (int p = -1; p <= Index::Capacity + 1; ++p) {
    const int slot = index.SlotAt(p);
    index.GetIndex(slot);
    index.KeyOf(slot);
  }
  index.CurRec();
}

template <class Index>
void RemoveSome(Index& index) {
  // The positions are fixed before the first removal. With three listed they are 1, 3, 4, 0 and
  // -1, so once 1 is gone, 3 may already be past the end.
  for (int p : {1, index.Listed(), index.Listed() + 1, 0, -1}) index.Remove(p, p == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp(ConnectProgramParts);
  const uint8_t* file = data + 1;
  const size_t length = size - 1;
  switch (data[0] % 5) {
    case 0:
      // The table is global and still holds the last input's entries, so each case empties it
      // before building its sound file.
      ScoutIndex.Reset();
      ScoutIndex.Add("Baker", "Al", "Q", "Jr", false, -1);
      ScoutIndex.Add("Young", "Tom", "", "", false, 9);
      // The result is ignored on purpose: the calls below must also hold on whatever a refused
      // file leaves in the table.
      Load(ScoutIndex, file, length);
      Walk(ScoutIndex);
      ScoutIndex.Add("Baker", "Al", "Q", "Jr", true, -1);
      ScoutIndex.Add("Carter", "Bo", "", "", true, 7);
      // Runs one slot past either end; even slots ask for the name with true, odd ones, -1 among
      // them, with false.
      for (int slot = -1; slot <= SCOUT_SLOTS; ++slot) ScoutIndex.GetName(slot, slot % 2 == 0);
      RemoveSome(ScoutIndex);
      break;
    case 1:
      AdultIndex.Reset();
      AdultIndex.Add("Lee", "Kim", "B", "Sr", false, -1);
      Load(AdultIndex, file, length);
      Walk(AdultIndex);
      AdultIndex.Add("Baker", "Al", "Q", "Jr", true, -1);
      AdultIndex.Add("Carter", "Bo", "", "", true, 7);
      for (int slot = -1; slot <= ADULT_SLOTS; ++slot) AdultIndex.GetName(slot, slot % 2 == 0);
      RemoveSome(AdultIndex);
      break;
    case 2:
      POCIndex.Reset();
      POCIndex.Add("Hardware Co", "", "", "", 1, false, -1);
      POCIndex.Add("Ortiz", "Ana", "M", "Dr", 0, false, -1);
      Load(POCIndex, file, length);
      Walk(POCIndex);
      POCIndex.Add("Hardware Co", "", "", "", 1, true, -1);
      POCIndex.Add("Ortiz", "Ana", "M", "Dr", 0, true, 7);
      for (int slot = -1; slot <= POC_SLOTS; ++slot) POCIndex.GetName(slot, slot % 2 == 0);
      RemoveSome(POCIndex);
      break;
    case 3:
      MBCIndex.Reset();
      MBCIndex.Add("Nash", "Ed", false, -1);
      Load(MBCIndex, file, length);
      Walk(MBCIndex);
      MBCIndex.Add("Nash", "Ed", true, -1);
      MBCIndex.Add("Nash", "Ed", true, 7);
      for (int slot = -1; slot <= MBC_SLOTS; ++slot) MBCIndex.GetName(slot);
      RemoveSome(MBCIndex);
      break;
    case 4:
      Activity.Reset();
      Activity.Add("20240105", "7:00 PM", "Meeting");
      Load(Activity, file, length);
      Walk(Activity);
      Activity.Add("20240105", "7:00 PM", "Meeting");
      for (int slot = -1; slot <= ACTIVITY_SLOTS; ++slot) Activity.GetTimes(slot);
      RemoveSome(Activity);
      break;
  }
  FuzzCleanUp();
  return 0;
}
