// The outside programs' import files, read as the imports read them before
// anything changes and then imported into a small sound unit: the ward's
// MIS or MLS membership export, grouped into households, and Orvella's
// counselor export. Input: a byte choosing the file (0 MIS, 1 MLS, 2
// Orvella comma, 3 Orvella tab; bit 2 set: the counselors replace the
// unit's), then the file. What an import takes leaves the session undamaged
// and data the next start opens.
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "fuzz/sound_unit.h"
#include "program/exchange/lds_membership.h"
#include "program/exchange/orvella_counselors.h"
#include "program/frame/program_parts.h"
#include "program/records/advancement_definitions.h"

namespace {

constexpr char kToday[] = "20260615";

void ImportMembership(const CString& path, int kind) {
  std::vector<MEMBERSHIP_ROW> rows;
  if (!ReadMembershipRows(path, kind, rows) || rows.size() > MEMBERSHIP_ROWS) std::abort();
  std::vector<bool> taken(rows.size(), false);
  const std::vector<MEMBERSHIP_HOUSEHOLD> households = GroupMembership(rows, kToday);
  for (const MEMBERSHIP_HOUSEHOLD& household : households) {
    if (household.boys.empty()) std::abort();
    for (int j : household.boys) {
      // A boy belongs to one household and was born 11 to 20 years ago.
      if (j < 0 || j >= static_cast<int>(rows.size()) || taken[j]) std::abort();
      taken[j] = true;
      const CString& birth = rows[j].birthDate;
      if (birth.GetLength() != 8 || birth.str() < "20050616" || birth.str() > "20150615") std::abort();
    }
  }
  // The dialog imports only a file with a household.
  if (!households.empty() && SaveMembership(rows, households)) AbortUnlessNextStartOpens();
}

void ImportCounselors(const CString& path, const char* delimiter, bool replace) {
  std::vector<MBC_DATA> counselors;
  if (!ReadOrvellaCounselors(path, delimiter, counselors)) std::abort();
  for (const MBC_DATA& counselor : counselors) {
    if (!counselor.Name.Last[0] || !counselor.Name.First[0]) std::abort();
    bool ended = false;
    for (int32_t badge : counselor.BadgeTaught) {
      if (badge == 0) ended = true;
      else if (ended || badge >= CAdvancementDefinitions::BADGES || !AdvancementDefinitions().BadgeName[badge][0])
        std::abort();
    }
  }
  int added = 0;
  if (!counselors.empty() && SaveOrvellaCounselors(counselors, replace, added)) AbortUnlessNextStartOpens();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzSetUp(ConnectProgramParts);
  SoundUnitFiles();
  const int kind = data[0] % 4;
  const CString path = JoinPath(FuzzFolder("outside"), "import.txt");
  WriteInput(path, data + 1, size - 1);
  if (kind < 2)
    ImportMembership(path, kind);
  else
    ImportCounselors(path, kind == 2 ? "," : "\t", (data[0] & 4) != 0);
  PutBackSoundUnit();
  FuzzCleanUp();
  return 0;
}
