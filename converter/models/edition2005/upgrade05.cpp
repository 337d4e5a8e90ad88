/*
 * Moves the fields of an old record to their new places inside the same memory, driven by tables
 * of byte ranges. Each public upgrade call hands its record and its table to one template, which
 * keeps a private copy, clears the record and copies back just what the rows name. The offsets are
 * plain numbers, so a change to a record's layout needs its table changed with it.
 */
#include "converter/models/edition2005/upgrade05.h"

#include <cstring>
#include <vector>

#include "program/records/record_text.h"

namespace {

// clang-format off
const MOVE05 kVarsity[] = {
  {4, 4, 9, true}, {22, 13, 9, true}, {94, 22, 9, true}, {103, 31, 9, true}, {112, 40, 9, true},
  {121, 49, 90, true}, {212, 140, 24, false},
  {236, 164, 40, false}, {316, 204, 40, false}, {636, 244, 40, false}, {676, 284, 40, false},
  {716, 324, 40, false}, {756, 364, 400, false}, {1156, 764, 20, false},
};

// New bytes that no row names stay zero: one run of dates ends at 1115 and the next starts at
// 1295, so 1115 to 1294 are empty after an upgrade.
const MOVE05 kVenture[] = {
  {4, 4, 4, false}, {8, 8, 216, true}, {224, 224, 9, true}, {395, 413, 252, true}, {647, 665, 225, true},
  {872, 890, 126, true}, {998, 1016, 99, true}, {1097, 1295, 99, true}, {1196, 1394, 108, true},
  {1308, 1508, 4, false}, {1312, 1512, 4, false}, {1316, 1516, 4, false}, {1320, 1520, 4, false},
  {1324, 1524, 4, false}, {1328, 1528, 4, false},
  {1332, 1536, 4, false}, {1336, 1540, 4, false}, {1340, 1544, 4, false},
  {1348, 1548, 4, false}, {1352, 1552, 4, false}, {1356, 1556, 4, false}, {1360, 1560, 4, false},
  {1364, 1564, 4, false}, {1368, 1568, 4, false},
  {1372, 1576, 4, false}, {1376, 1580, 4, false},
  {1384, 1584, 960, false}, {3104, 3384, 1120, false}, {4224, 4504, 1000, false}, {5224, 5504, 560, false},
  {5784, 6064, 440, false}, {6224, 7304, 440, false}, {6664, 7744, 480, false},
  // Dates and requirement blocks that change their order.
  {278, 260, 9, true}, {2344, 2544, 40, false}, {287, 269, 9, true}, {2584, 2704, 40, false},
  {296, 278, 9, true}, {2624, 2744, 40, false}, {260, 287, 9, true}, {2664, 2784, 40, false},
  {242, 296, 9, true}, {2504, 2824, 40, false}, {251, 305, 9, true}, {2424, 2864, 40, false},
  {269, 314, 9, true}, {2464, 2904, 40, false}, {305, 323, 9, true}, {2544, 2944, 40, false},
  {314, 332, 9, true}, {2704, 2984, 40, false}, {323, 341, 9, true}, {2744, 3024, 40, false},
  {332, 350, 9, true}, {2784, 3064, 40, false}, {359, 359, 9, true}, {2824, 3104, 40, false},
  {341, 368, 9, true}, {2944, 3144, 40, false}, {350, 377, 9, true}, {2864, 3184, 40, false},
  {368, 386, 9, true}, {2904, 3224, 40, false}, {377, 395, 9, true}, {2984, 3264, 40, false},
  {386, 404, 9, true}, {3024, 3304, 40, false},
};

// Old bytes that no row names are dropped: 712 to 743 is followed by 752, so 744 to 751 are lost
// and the next fields move down by 8.
const MOVE05 kDutyToGod[] = {
  {4, 4, 90, true}, {94, 94, 90, true}, {184, 184, 90, true},
  {276, 276, 424, false}, {700, 700, 8, false}, {712, 712, 32, false}, {752, 744, 20, false},
  {772, 764, 36, false}, {808, 800, 56, false}, {864, 856, 52, false}, {916, 908, 52, false},
  {968, 960, 52, false}, {1020, 1012, 44, false},
  {1064, 1056, 12, false}, {1076, 1072, 32, false}, {1116, 1104, 16, false},
  {1136, 1124, 56, false}, {1192, 1180, 52, false}, {1244, 1232, 52, false}, {1296, 1284, 52, false},
  {1348, 1336, 64, false},
};
// clang-format on

template <size_t N>
MOVES05 Moves(const MOVE05 (&rows)[N]) {
  return {rows, N};
}

// Record must be plain bytes with a Version member, and a row must lie within sizeof record at
// both its offsets.
template <class Record>
bool Upgrade(Record& record, MOVES05 moves) {
  // Version becomes 1 below, so a second call stops here and cannot shift the fields twice.
  if (record.Version != 0) return false;
  // The source must be a copy, because places overlap: the Venture rows write new 260 before they
  // read old 260.
  std::vector<char> old(sizeof record);
  std::memcpy(old.data(), &record, sizeof record);
  std::memset(&record, 0, sizeof record);
  record.Version = 1;
  auto* bytes = reinterpret_cast<char*>(&record);
  for (size_t i = 0; i < moves.Count; ++i) {
    const MOVE05& move = moves.Rows[i];
    if (!move.Dates) {
      std::memcpy(bytes + move.New, old.data() + move.Old, static_cast<size_t>(move.Bytes));
      continue;
    }
    // Bytes is a multiple of 9 in a date row: 90 gives ten dates, with d running from 0 to 81.
    for (int d = 0; d < move.Bytes; d += 9) CopyText(bytes + move.New + d, 9, old.data() + move.Old + d);
  }
  return true;
}

}  // namespace

MOVES05 VarsityMoves05() { return Moves(kVarsity); }
MOVES05 VentureMoves05() { return Moves(kVenture); }
MOVES05 DutyToGodMoves05() { return Moves(kDutyToGod); }

bool UpgradeVarsity05(VARSITY05& record) { return Upgrade(record, VarsityMoves05()); }
bool UpgradeVenture05(VENTURE05& record) { return Upgrade(record, VentureMoves05()); }
bool UpgradeDutyToGod05(DUTY_TO_GOD05& record) { return Upgrade(record, DutyToGodMoves05()); }
