// The outside programs' import files as the imports read them before
// anything changes: the ward's MIS or MLS membership export, grouped into
// households, and Orvella's counselor export. Input: a byte choosing the
// file (0 MIS, 1 MLS, 2 Orvella comma, 3 Orvella tab), then the file.
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "program/exchange/lds_membership.h"
#include "program/exchange/orvella_counselors.h"
#include "program/frame/program_parts.h"
#include "program/records/advancement_definitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp(ConnectProgramParts);
  if (size >= 1) {
    const int kind = data[0] % 4;
    const CString path = JoinPath(FuzzFolder("outside"), "import.txt");
    WriteInput(path, data + 1, size - 1);
    if (kind < 2) {
      std::vector<MEMBERSHIP_ROW> rows;
      if (!ReadMembershipRows(path, kind, rows) || rows.size() > MEMBERSHIP_ROWS) std::abort();
      std::vector<bool> taken(rows.size(), false);
      for (const MEMBERSHIP_HOUSEHOLD& household : GroupMembership(rows, "20260615")) {
        if (household.boys.empty()) std::abort();
        for (int j : household.boys) {
          // A boy belongs to one household and was born 11 to 20 years ago.
          if (j < 0 || j >= static_cast<int>(rows.size()) || taken[j]) std::abort();
          taken[j] = true;
          const CString& birth = rows[j].birthDate;
          if (birth.GetLength() != 8 || birth.str() < "20050616" || birth.str() > "20150615") std::abort();
        }
      }
    } else {
      std::vector<MBC_DATA> counselors;
      if (!ReadOrvellaCounselors(path, kind == 2 ? "," : "\t", counselors)) std::abort();
      for (const MBC_DATA& counselor : counselors) {
        if (!counselor.Name.Last[0] || !counselor.Name.First[0]) std::abort();
        bool ended = false;
        for (int32_t badge : counselor.BadgeTaught) {
          if (badge == 0) ended = true;
          else if (ended || badge >= CAdvancementDefinitions::BADGES || !AdvancementDefinitions().BadgeName[badge][0])
            std::abort();
        }
      }
    }
  }
  FuzzCleanUp();
  return 0;
}
