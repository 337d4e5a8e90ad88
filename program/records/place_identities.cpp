#include "program/records/place_identities.h"

#include <unistd.h>

#include <algorithm>
#include <random>
#include <unordered_set>
#include <utility>

#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "program/records/activity.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kActiveSet = 1;

// Seeded from the system's randomness once, as the program loads.
std::mt19937& Engine() {
  static std::mt19937 engine = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937(seed);
  }();
  return engine;
}
[[maybe_unused]] const bool kSeeded = (Engine(), true);

uint32_t RandomWord() { return static_cast<uint32_t>(Engine()()); }

template <class Table>
uint32_t ListedIdentity(const Table& table, int record) {
  return Table::ValidSlot(record) && table.GetIndex(record) > 0 ? table.Identities.Place[record] : 0;
}

// Whether the start may give the open set what it lacks: the online copy
// opened read-only is replaced by the next download, so identities given
// there would differ from the ones its owner gives.
bool SetMayBeWritten() {
  if (DataFilesDamaged || FileSet != kActiveSet || (Preferences.SembrixActive && !SembrixDownloaded)) return false;
  return ::access(FileDir[kActiveSet], W_OK) == 0;
}

}  // namespace

uint32_t PlaceIdentity(IDENTIFIED_PLACE kind, int record) {
  if (FileSet != kActiveSet) return 0;
  switch (kind) {
    case IDENTIFIED_PLACE::Scout:
      return ListedIdentity(ScoutIndex, record);
    case IDENTIFIED_PLACE::Family:
      return record >= 0 && record < FAMILY_RECORDS && ParentIndex.InUse[record] != 0
                 ? ScoutIndex.Identities.Family[record]
                 : 0;
    case IDENTIFIED_PLACE::Adult:
      return ListedIdentity(AdultIndex, record);
    case IDENTIFIED_PLACE::Counselor:
      return ListedIdentity(MBCIndex, record);
    case IDENTIFIED_PLACE::Activity:
      return ListedIdentity(Activity, record);
  }
  return 0;
}

CString SetIdentity() {
  CString text;
  if (FileSet != kActiveSet) return text;
  bool any = false;
  for (const uint8_t byte : UnitInfo.SetIdentity) any = any || byte != 0;
  if (!any) return text;
  for (const uint8_t byte : UnitInfo.SetIdentity) {
    CString part;
    part.Format("%02x", byte);
    text += part;
  }
  return text;
}

bool SettlePlaceIdentities(uint32_t* identities, const std::vector<bool>& inUse) {
  // Sorted, since every save of a table settles it: a set of hashes cost a
  // scout save a tenth of its time.
  std::vector<uint32_t> held;
  held.reserve(inUse.size());
  std::vector<size_t> missing;
  bool changed = false;
  for (size_t place = 0; place < inUse.size(); ++place) {
    uint32_t& identity = identities[place];
    if (!inUse[place]) {
      changed = changed || identity != 0;
      identity = 0;
    } else if (identity == 0) {
      missing.push_back(place);
    } else {
      held.push_back(identity);
    }
  }
  std::sort(held.begin(), held.end());
  // Only bytes from outside hold one twice: the later place gets a new one.
  if (std::adjacent_find(held.begin(), held.end()) != held.end()) {
    std::unordered_set<uint32_t> seen;
    for (size_t place = 0; place < inUse.size(); ++place)
      if (identities[place] != 0 && !seen.insert(identities[place]).second) missing.push_back(place);
    held.erase(std::unique(held.begin(), held.end()), held.end());
  }
  for (const size_t place : missing) {
    uint32_t identity = 0;
    while (identity == 0 || std::binary_search(held.begin(), held.end(), identity)) identity = RandomWord();
    held.insert(std::upper_bound(held.begin(), held.end(), identity), identity);
    identities[place] = identity;
    changed = true;
  }
  return changed;
}

bool SettleSetIdentity(uint8_t* identity) {
  for (int i = 0; i < 16; ++i)
    if (identity[i] != 0) return false;
  while (true) {
    bool any = false;
    for (int i = 0; i < 16; i += 4) {
      const uint32_t word = RandomWord();
      for (int b = 0; b < 4; ++b) identity[i + b] = static_cast<uint8_t>(word >> (8 * b));
      any = any || word != 0;
    }
    if (any) return true;
  }
}

void GiveMissingIdentities() {
  if (!SetMayBeWritten()) return;
  const CKeptRecords kept(ScoutIndex, AdultIndex, MBCIndex, Activity, UnitInfo);
  const bool scouts = ScoutIndex.SettleIdentities(CString()), adults = AdultIndex.SettleIdentities(CString()),
             counselors = MBCIndex.SettleIdentities(CString()), activities = Activity.SettleIdentities(CString()),
             set = UnitInfo.SettleIdentities(CString());
  if (!scouts && !adults && !counselors && !activities && !set) return;
  // A convenience of the start, never a condition of it: where one of the
  // files may not be written the set opens without them, and nothing is said.
  const std::pair<bool, const char*> files[] = {{scouts, ScoutIndex.FileName},
                                                {adults, AdultIndex.FileName},
                                                {counselors, MBCIndex.FileName},
                                                {activities, Activity.FileName},
                                                {set, UnitInfo.FileName}};
  for (const auto& [changed, name] : files) {
    if (changed && !WritableInPlace(BuildPath(name, CString(), kActiveSet))) {
      kept.PutBack();
      return;
    }
  }
  CDataTransaction save;
  const bool written = (!scouts || ScoutIndex.Write()) && (!adults || AdultIndex.Write()) &&
                       (!counselors || MBCIndex.Write()) && (!activities || Activity.Write()) &&
                       (!set || UnitInfo.Write());
  // Not written: memory keeps none the files lack, and the next start tries again.
  if (!written || !save.Commit()) kept.PutBack();
}
