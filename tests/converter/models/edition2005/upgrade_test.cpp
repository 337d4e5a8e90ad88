// The upgrade of version 0 Varsity, Venture and Duty to God records: fields
// moved as the tables give them, the rest dropped.
#include <cstring>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "converter/models/edition2005/upgrade05.h"
#include "tests/converter/models/edition2005/edition2005_fixture.h"

namespace {

// An old record holding a sentinel in every byte: dates "YYYYMMDD" with a
// terminator where a move copies dates, distinct non-zero bytes elsewhere.
template <class Record>
void FillOld(Record& record, MOVES05 moves) {
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  // The values run from 1 to 251 and do not repeat within 251 consecutive bytes, as 7 and 251
  // share no factor. No byte is 0, so a field that should be cleared but keeps old data is
  // noticed, and a copy from a slightly wrong offset shows.
  for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<unsigned char>(1 + (i * 7) % 251);
  // Date areas are filled in steps of nine bytes, eight digits and a terminator. The number
  // contains its own old offset, so the date at 22 reads "19000022" and tells where it came from.
  for (size_t m = 0; m < moves.Count; ++m)
    if (moves.Rows[m].Dates)
      for (int d = 0; d < moves.Rows[m].Bytes; d += 9)
        std::snprintf(reinterpret_cast<char*>(bytes) + moves.Rows[m].Old + d, 9, "%08d", 19000000 + moves.Rows[m].Old + d);
  // This comes last because the fill has overwritten the version, and the upgrade acts on version
  // 0.
  std::memset(bytes, 0, 4);  // version 0
}

// (old offset, new offset, bytes) of a few moves as the layout gives them,
// and new offsets that must come out zero.
struct SPOT_CASE {
  const char* Record;
  int Old;
  int New;
  int Bytes;
};
// The offsets are written out here and not taken from the move tables, so a wrong table row cannot
// confirm itself. Fields move in both directions (Venture 278 to 260, but 1340 to 1544), and one
// stays in place (DutyToGod 184).
const SPOT_CASE kSpots[] = {
    {"Varsity", 22, 13, 9},       {"Varsity", 212, 140, 24},   {"Varsity", 636, 244, 40},
    {"Varsity", 1156, 764, 20},   {"Venture", 1340, 1544, 4},  {"Venture", 278, 260, 9},
    {"Venture", 2344, 2544, 40},  {"Venture", 6664, 7744, 480}, {"Venture", 1097, 1295, 99},
    {"DutyToGod", 752, 744, 20},  {"DutyToGod", 1076, 1072, 32}, {"DutyToGod", 1348, 1336, 64},
    {"DutyToGod", 184, 184, 90},  {"DutyToGod", 1064, 1056, 12},
};
struct ZERO_CASE {
  const char* Record;
  int New;
  int Bytes;
};
// Several of these begin where a move ends: DutyToGod 1056 plus 12 bytes ends at 1068, and the
// next field starts at 1072, which leaves four bytes without a source.
const ZERO_CASE kZeros[] = {
    {"DutyToGod", 708, 4}, {"DutyToGod", 1068, 4}, {"DutyToGod", 1120, 4}, {"DutyToGod", 1400, 12},
    {"Varsity", 784, 2392}, {"Venture", 8224, 920},
};

// The upgrade works in place, so the bytes from before have to be kept for the comparison.
struct UPGRADED {
  std::vector<char> Old;
  std::vector<char> New;
};

template <class Record>
UPGRADED UpgradeOld(bool (*upgrade)(Record&), MOVES05 moves) {
  // Left uninitialized because FillOld writes all of its bytes.
  Record record;
  FillOld(record, moves);
  UPGRADED result;
  result.Old.assign(reinterpret_cast<char*>(&record), reinterpret_cast<char*>(&record) + sizeof record);
  EXPECT_TRUE(upgrade(record));
  result.New.assign(reinterpret_cast<char*>(&record), reinterpret_cast<char*>(&record) + sizeof record);
  return result;
}

TEST(Edition2005Upgrade, VersionZeroFieldsMoveToTheirNewPlaces) {
  // The keys must match the Record names in the tables above: looking up an unknown name would
  // create an empty entry, and the comparisons would read outside it.
  std::map<std::string, UPGRADED> upgraded;
  upgraded["Varsity"] = UpgradeOld<VARSITY05>(UpgradeVarsity05, VarsityMoves05());
  upgraded["Venture"] = UpgradeOld<VENTURE05>(UpgradeVenture05, VentureMoves05());
  upgraded["DutyToGod"] = UpgradeOld<DUTY_TO_GOD05>(UpgradeDutyToGod05, DutyToGodMoves05());
  for (auto& [name, u] : upgraded) {
    int32_t version;
    // Copied out because the bytes lie in a char vector, not in an int32_t.
    std::memcpy(&version, u.New.data(), 4);
    EXPECT_EQ(version, 1) << name;
  }
  for (const SPOT_CASE& s : kSpots) {
    const UPGRADED& u = upgraded[s.Record];
    EXPECT_EQ(std::memcmp(u.New.data() + s.New, u.Old.data() + s.Old, static_cast<size_t>(s.Bytes)), 0)
        << s.Record << " " << s.Old << " -> " << s.New;
  }
  for (const ZERO_CASE& z : kZeros) {
    const UPGRADED& u = upgraded[z.Record];
    EXPECT_EQ(std::vector<char>(u.New.begin() + z.New, u.New.begin() + z.New + z.Bytes),
              std::vector<char>(static_cast<size_t>(z.Bytes), 0))
        << z.Record << " " << z.New;
  }
}

TEST(Edition2005Upgrade, EveryMoveLandsInsideTheRecordWithoutOverlap) {
  const std::pair<MOVES05, size_t> tables[] = {{VarsityMoves05(), sizeof(VARSITY05)},
                                               {VentureMoves05(), sizeof(VENTURE05)},
                                               {DutyToGodMoves05(), sizeof(DUTY_TO_GOD05)}};
  for (const auto& [moves, size] : tables) {
    std::set<int> written;
    for (size_t m = 0; m < moves.Count; ++m) {
      const MOVE05& move = moves.Rows[m];
      // Old and new places are held against one size, since the upgraded record takes the same
      // room as the old.
      EXPECT_LE(static_cast<size_t>(move.Old + move.Bytes), size);
      EXPECT_LE(static_cast<size_t>(move.New + move.Bytes), size);
      // The first four bytes hold the version, which no move may overwrite.
      EXPECT_GE(move.New, 4);
      // insert reports false for a byte that is already in the set, so two moves sharing a target
      // byte fail here.
      for (int b = move.New; b < move.New + move.Bytes; ++b) EXPECT_TRUE(written.insert(b).second) << "byte " << b;
    }
  }
}

TEST(Edition2005Upgrade, DateWithoutTerminatorIsCutToItsField) {
  VARSITY05 record{};
  // Nine letters fill the date at old offset 22 without a terminator. At its new offset 13 the
  // ninth, I, must have become the terminator. The record starts zeroed, so its version is 0.
  std::memcpy(reinterpret_cast<char*>(&record) + 22, "ABCDEFGHI", 9);
  ASSERT_TRUE(UpgradeVarsity05(record));
  // The explicit length 9 keeps the terminator in the expected text.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&record) + 13, 9), std::string("ABCDEFGH\0", 9));
}

TEST(Edition2005Upgrade, OtherVersionsAreLeftAsTheyAre) {
  // 1 is the version an upgraded record carries, so a second upgrade must do nothing; versions
  // above it and negative ones are refused too.
  for (int32_t version : {1, 2, -1}) {
    DUTY_TO_GOD05 record;
    std::memset(&record, 0x5A, sizeof record);
    record.Version = version;
    const DUTY_TO_GOD05 before = record;
    EXPECT_FALSE(UpgradeDutyToGod05(record));
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << version;
  }
}

}  // namespace
