#include "converter/app/scouts05_records.h"

#include <cstring>

#include "converter/app/copy_rules05.h"
#include "converter/app/field_copiers.h"
#include "converter/app/member_area05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "program/records/advancement_records.h"
#include "program/records/leadership_history.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/user_list.h"

namespace {

using enum Field05;

// Dates are runs of 9-byte blocks, requirement rows runs of 40-byte blocks.

constexpr COPY_RULE05 kRelative[] = {
    {64, 80, Block, 28},  {92, 108, Block, 28},  {120, 136, Block, 28}, {208, 284, Text, 12},
    {220, 296, Text, 9},  {229, 305, Text, 20},  {249, 325, Text, 3},   {252, 328, Text, 30},
    {282, 358, Text, 30}, {320, 392, Int, 4, 4}, {336, 412, Int, 4, 3},
};

constexpr COPY_RULE05 kScout[] = {
    {64, 84, Text, 20},
    {84, 104, Block, 28},
    {112, 132, Block, 28},
    {200, 288, Text, 9},
    {209, 297, Text, 12},
    {221, 309, Text, 3},
    {224, 312, Text, 30},
    {284, 372, Text, 9},
    {293, 381, Text, 9},
    {302, 390, Text, 20},
    {322, 410, Text, 6, 1, 0, 0, 3},
    {328, 416, Int, 4},
    {332, 444, Int, 4, 4},
    {348, 280, Int, 4},
    {348, 284, Int, 4},
    {352, 476, Int, 4},
    {356, 460, Int, 4},
    {360, 480, Block, 20},
    {380, 500, Text, 9},
    {389, 509, Text, 9, 4},
    {425, 545, Text, 9, 4},
    {461, 581, Text, 5, 4},
    {481, 601, Text, 9, 4},
    {517, 637, Text, 4, 4},
    {1244, 1364, Text, 30},
    {1274, 1394, Text, 30},
    {1360, 1480, Text, 30},
    {1418, 1538, Text, 30},
    {1304, 1424, Block, 28},
    {1332, 1452, Block, 28},
    {1390, 1510, Block, 28},
    {1448, 1568, Block, 28},
    {1476, 1596, Text, 20},
    {1496, 1616, Text, 20},
    {1516, 1636, Text, 80},
    {1596, 1716, Text, 80},
    {1676, 1796, Text, 150},
    {1826, 1946, Text, 9, 4},
    {1862, 1982, Text, 1502},
    {3364, 3484, Int, 4, 2},
    {3372, 3492, Text, 30, 4},
    {3492, 3612, Int, 4, 4},
    {3508, 3628, Text, 260, 4},
    {4548, 4668, Int, 4},
    {4556, 4672, Int, 4},
    {4556, 4676, Int, 4},
    {4560, 4680, Int, 4},
    {4564, 4684, Text, 400},
};

constexpr COPY_RULE05 kFamily[] = {
    {1200, 1364, Block, 28}, {1228, 1392, Block, 76}, {1304, 1468, Block, 76}, {1380, 1548, Block, 97},
    {1477, 1645, Block, 97}, {2176, 2424, Block, 28}, {2204, 2452, Text, 16},  {2220, 2468, Text, 80},
    {2300, 2548, Block, 97}, {2397, 2645, Block, 97}, {2496, 2744, Block, 76}, {2572, 2824, Int, 4},
    {2576, 2828, Block, 40}, {2616, 2868, Int, 4},
};

constexpr COPY_RULE05 kAdvancement[] = {
    {4, 4, Int, 4, 6},           {28, 28, Int, 4, 15},          {88, 88, Block, 50, 15},
    {838, 838, Text, 300, 15},   {5338, 5338, Text, 5, 15},     {5413, 5413, Text, 50, 15},
    {6163, 6163, Block, 9, 15},  {6298, 6298, Block, 9, 15},    {6436, 7336, Block, 9, 10},
    {6526, 7426, Block, 9, 18},  {6688, 7588, Block, 9, 22},    {6886, 7795, Block, 9, 24},
    {7102, 8020, Block, 9, 6},   {7156, 8074, Block, 9, 6},     {7210, 8128, Block, 9, 6},
    {7264, 8182, Block, 9, 115}, {8304, 9224, Int, 4, 30},      {8428, 9348, Int, 4, 30},
    {16828, 17828, Int, 4, 136}, {17372, 18372, Block, 9, 136}, {38396, 41396, Text, 2400, 1, 0, 0, 400},
};

// One badge's details, at 68 bytes a badge number on both sides.
constexpr COPY_RULE05 kBadgeDetail[] = {
    {0, 0, Int, 4},
    {0, 4, Int, 4},
    {8, 8, Text, 40},
    {48, 48, Text, 20},
};

constexpr COPY_RULE05 kVarsity[] = {
    {4, 4, Block, 9, 5}, {49, 49, Block, 9, 10}, {144, 144, Int, 4, 2}, {156, 156, Int, 4, 2}, {764, 764, Block, 20},
};

constexpr COPY_RULE05 kVenture[] = {
    {4, 4, Int, 4},
    {8, 8, Block, 9, 24},
    {224, 224, Block, 9, 21},
    {413, 413, Block, 9, 28},
    {665, 665, Block, 9, 25},
    {890, 890, Block, 9, 14},
    {1016, 1016, Block, 9, 11},
    {1115, 1115, Block, 9, 20},
    {1295, 1295, Block, 9, 11},
    {1394, 1394, Block, 9, 12},
    {1508, 1508, Int, 4, 9},
    {1548, 1548, Int, 4, 9},
    {3384, 3384, Block, 40, 28},
    {6064, 6064, Block, 40, 11},
    {6504, 6504, Block, 40, 20},
    {7304, 7304, Block, 40, 11},
};

constexpr COPY_RULE05 kSeaScout[] = {
    {4, 4, Block, 9, 10},        {94, 94, Block, 9, 19},      {265, 265, Block, 9, 18},  {427, 427, Block, 9, 17},
    {584, 584, Int, 4, 4},       {604, 604, Int, 4, 4},       {620, 620, Block, 40, 10}, {1020, 1020, Block, 40, 19},
    {1780, 1780, Block, 40, 18}, {2500, 2500, Block, 40, 17},
};

constexpr COPY_RULE05 kDutyToGod[] = {{0, 0, Block, static_cast<int>(sizeof(DUTY_TO_GOD))}};

void FillPositions() {
  const SCOUT_DATA05& from = ScoutData05;
  for (int i = 0; i < SCOUT_POSITIONS; ++i) {
    const CString name = FieldText(from.PositionName[i]);
    // An empty name would match a free entry of the list.
    const int code =
        name.IsEmpty() ? 0
                       : StringIndex(POSITION_SLOTS, UserList.ScoutPosition, sizeof UserList.ScoutPosition[0], name, 0);
    if (code == 0) continue;
    ScoutData.PositionCode[i] = code;
    ScoutData.PositionCredit[i] = from.PositionValue[i];
    CopyText(ScoutData.PositionTitle[i], name);
    CopyText(ScoutData.PositionDate[i], FieldText(from.PositionDate[i]));
  }
}

void FillHistory() {
  const SCOUT_DATA05& from = ScoutData05;
  for (int i = 0; i < LEADER_HISTORY05; ++i) {
    const CString name = FieldText(from.LeaderPosition[i]);
    if (name.IsEmpty()) continue;
    const int credit = from.LeaderValue[i];
    const CString start = FieldText(from.LeaderStart[i]), end = FieldText(from.LeaderEnd[i]);
    const int code = UserList.AddScoutPosition(name, credit, false);
    if (code != 0) {
      ScoutData.AddLeadership(code, credit, start, end, false);
    } else {
      // No room left in the position list: the entry keeps its own name
      // rather than the empty name of list entry 0.
      CLeadershipHistory<SCOUT_HISTORY, 20> history(ScoutData.HistoryTitle, ScoutData.HistoryFrom, ScoutData.HistoryTo,
                                                    ScoutData.HistoryCredit);
      history.Add(name, credit, start, end, false);
    }
  }
}

void FillAdvancement() {
  const ADVANCEMENT05& from = Advancement05;
  ApplyRules05(static_cast<ADVANCEMENT&>(Advancement), from, kAdvancement);
  for (int32_t badge : from.EarnedBadge) {
    // A badge number the details cannot hold is a damaged slot: left alone.
    if (badge <= 0 || badge >= BADGE_NUMBERS) continue;
    ApplyRules05(Advancement.Badge[badge], from.BadgeDetail[badge], kBadgeDetail);
  }
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (from.TrainingName[i][0])
      Advancement.AddTraining(FieldText(from.TrainingName[i]), FieldText(from.TrainingDate[i]));
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (from.AwardName[i][0])
      Advancement.AddAward(FieldText(from.AwardName[i]), FieldText(from.AwardDate[i]), from.AwardFlag[i]);
  MoveRequirementSlots05(Advancement.RequirementDate);
}

// Requirement slots (dates of ADVANCEMENT::RequirementDate) of the two moves.
struct SLOT_MOVE {
  int Added;  // the slot after the list, which the last date moves into
  int First;  // the first slot that moves; it becomes the new requirement
};
constexpr SLOT_MOVE kSlotMoves[] = {
    {(7786 - 7336) / 9, (7759 - 7336) / 9},
    {(8011 - 7336) / 9, (7993 - 7336) / 9},
};

}  // namespace

void CopyRelative05(FAMILY_PERSON* target, int* relation, int* guardian, PERSON05 source) {
  CopyName05(&target->Name, source.Name);
  SplitEmails(target->Email1, FieldText(source.Email));
  ApplyRules05(*target, source, kRelative);
  target->EmailReports2 = target->Email2[0] && target->EmailReports1 ? 1 : 0;
  *relation = source.Relation;
  *guardian = source.Guardian;
}

void MoveRequirementSlots05(char (*dates)[9]) {
  for (const SLOT_MOVE& move : kSlotMoves) {
    for (int slot = move.Added; slot > move.First; --slot) std::memcpy(dates[slot], dates[slot - 1], 9);
    if (dates[move.Added][0]) CopyText(dates[move.First], 9, "N/A");
  }
}

void FillScout05(bool withFamily) {
  const SCOUT_DATA05& from = ScoutData05;
  CopyName05(&ScoutData.Name, from.Name);
  SplitEmails(ScoutData.Email1, FieldText(from.Email));
  ApplyRules05(static_cast<SCOUT_DATA&>(ScoutData), from, kScout);
  if (ScoutData.SwimmingLevel != 0) CopyText(ScoutData.SwimmingDate, "Complete");
  FillPositions();
  FillHistory();

  if (withFamily) {
    const PARENT_DATA05& family = ParentData05;
    int relation = 0, guardian = 0;
    CopyRelative05(&ParentData.Parent[0], &relation, &guardian, family.Relative1);
    ScoutData.Relation[0] = relation;
    ScoutData.Guardian[0] = guardian;
    CopyRelative05(&ParentData.Parent[1], &relation, &guardian, family.Relative2);
    ScoutData.Relation[1] = relation;
    ScoutData.Guardian[1] = guardian;
    CopyRelative05(&ParentData.Alternate, &relation, &guardian, family.Relative3);
    ScoutData.Relation[2] = relation;
    ScoutData.Guardian[2] = guardian;
    ApplyRules05(static_cast<PARENT_DATA&>(ParentData), family, kFamily);
  }

  FillAdvancement();
  ApplyRules05(static_cast<VARSITY&>(Varsity), static_cast<const VARSITY05&>(Varsity05), kVarsity);
  ApplyRules05(static_cast<VENTURE&>(Venture), static_cast<const VENTURE05&>(Venture05), kVenture);
  ApplyRules05(static_cast<SEA_SCOUT&>(SeaScout), static_cast<const SEA_SCOUT05&>(SeaScout05), kSeaScout);
  ApplyRules05(static_cast<DUTY_TO_GOD&>(DutyToGod), static_cast<const DUTY_TO_GOD05&>(DutyToGod05), kDutyToGod);
  DutyToGod.Version = 0;
  FillFund05(ScoutFund, ScoutFund05);
  FillOA05(ScoutOA, ScoutOA05);
  FillMOS05(ScoutMOS, ScoutMOS05);
}

bool ReadScout05(int r, const CString& folder) {
  if (!ScoutData05.Read(r, folder) || !Advancement05.Read(r, folder) || !Varsity05.Read(r, folder) ||
      !Venture05.Read(r, folder) || !SeaScout05.Read(r, folder) || !DutyToGod05.Read(r, folder) ||
      !ScoutFund05.Read(r, folder) || !ScoutOA05.Read(r, folder) || !ScoutMOS05.Read(r, folder))
    return false;
  // A scout without a family (-1) has no family record to read.
  return ScoutData05.FamilyRecord == -1 || ParentData05.Read(ScoutData05.FamilyRecord, folder);
}

void ResetScout05() {
  ResetScoutRecords();
  ParentData.Reset();
}

bool WriteScout05(int r) {
  if (!ScoutData.Write(r) || !Advancement.Write(r, CString(), true) || !Varsity.Write(r) || !Venture.Write(r) ||
      !SeaScout.Write(r) || !DutyToGod.Write(r) || !ScoutFund.Write(r) || !ScoutOA.Write(r) || !ScoutMOS.Write(r))
    return false;
  const int family = ScoutData.FamilyRecord;
  if (family == -1) return true;
  if (!ParentData.Write(family)) return false;
  if (family >= 0 && family < FAMILY_RECORDS) ParentIndex.InUse[family] = 1;
  return true;
}
