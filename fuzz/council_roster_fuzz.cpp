// The council's ScoutNET roster and its advancement report, imported into a
// small sound unit as the Import ScoutNET dialog imports them. Input: the
// length of the roster part (two bytes, little-endian), the roster, then the
// advancement report (none when empty). Whatever they hold, the import never
// marks the data damaged and leaves files that pass the start-up's check,
// and without a line of the report the unit's scouts keep their advancement.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/sound_unit.h"
#include "library/foundation/globals.h"
#include "program/exchange/scoutnet_roster.h"
#include "program/frame/program_parts.h"
#include "program/records/data_checks.h"
#include "program/records/advancement_layouts.h"
#include "program/records/member_indexes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSetUp(ConnectProgramParts);
  SoundUnitFiles();
  size_t rosterBytes = data[0] | (static_cast<size_t>(data[1]) << 8);
  data += 2;
  size -= 2;
  if (rosterBytes > size) rosterBytes = size;
  const CString folder = FuzzFolder("roster");
  const CString roster = JoinPath(folder, "LODT0042.CSV");
  WriteInput(roster, data, rosterBytes);
  CString advancement;
  if (size > rosterBytes) {
    advancement = JoinPath(folder, "advancement.txt");
    WriteInput(advancement, data + rosterBytes, size - rosterBytes);
  }
  // The unit's own scouts, whose advancement records the report alone may change.
  std::vector<int> slots;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) slots.push_back(ScoutIndex.Order[p]);
  SCOUTNET_ROSTER_RESULT result;
  ImportScoutNetRoster(roster, advancement, result);
  DATA_DAMAGE damage;
  if (DataFilesDamaged || !FindDataDamage(CString(), &damage)) std::abort();
  if (ScoutIndex.Listed() > SCOUT_SLOTS || AdultIndex.Listed() > ADULT_SLOTS) std::abort();
  if (!result.advancement) {
    const std::string before = SoundUnitFiles().at("Advancement" + std::string(FileExt[1]));
    const std::string after = ReadWhole(JoinPath(FileDir[1], "Advancement" + CString(FileExt[1])));
    constexpr size_t kRecord = sizeof(ADVANCEMENT);
    for (int slot : slots)
      if (after.compare(slot * kRecord, kRecord, before, slot * kRecord, kRecord) != 0) std::abort();
  }
  PutBackSoundUnit();
  FuzzCleanUp();
  return 0;
}
