// The adult, counselor and contact areas of the 2005 to current step. Record
// numbers stay, so the links between these records are copied as they stand.
#include <cstring>

#include "converter/app/convert2005.h"
#include "converter/app/copy_rules05.h"
#include "converter/app/field_copiers.h"
#include "converter/app/member_area05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "program/records/adult_data.h"
#include "program/records/leadership_history.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

using enum Field05;

// From the emergency contacts on the adult's fields lie 1,112 bytes further on.
constexpr COPY_RULE05 kAdultRules[] = {
    {64, 84, Text, 20},
    {84, 104, Text, 16},
    {100, 120, Block, 97, 2},
    {294, 314, Block, 28, 4},
    {466, 556, Text, 9},
    {475, 565, Text, 12},
    {487, 577, Text, 9, 3},
    {514, 604, Text, 20},
    {534, 624, Text, 3},
    // Employer and occupation to the fields of the same names.
    {537, 687, Text, 30},
    {567, 657, Text, 30},
    {628, 720, Block, 76, 2},
    {780, 876, Int, 4, 3},
    {792, 904, Int, 4, 3},  // relative, contact and counselor links
    {804, 916, Int, 4, 3},
    {816, 928, Block, 20},
    {836, 948, Text, 9, 8},
    {908, 1020, Text, 9, 8},
    {980, 1092, Text, 5, 8},
    {1020, 1132, Text, 9, 8},
    {1092, 1204, Text, 4, 8},
    {7064, 8176, Text, 30},
    {7094, 8206, Text, 30},
    {7124, 8236, Block, 28, 2},
    {7180, 8292, Text, 30},
    {7210, 8322, Block, 28},
    {7238, 8350, Text, 30},
    {7268, 8380, Block, 28},
    {7296, 8408, Text, 20},
    {7316, 8428, Text, 20},
    {7336, 8448, Text, 80},
    {7416, 8528, Text, 80},
    {7496, 8608, Text, 150},
    {7646, 8758, Text, 9, 4},
    {7682, 8794, Text, 1502},
    {9184, 10296, Int, 4, 2},
    {9192, 10304, Text, 30, 4},
    {9312, 10424, Int, 4, 4},
    {9328, 10440, Text, 260, 4},
    {10368, 11480, Text, 400},
};

constexpr COPY_RULE05 kCounselorRules[] = {
    {64, 84, Block, 97},
    {162, 182, Block, 28, 4},
    {336, 424, Block, 544},  // the badges taught
    {880, 968, Int, 4, 3},   // relative, adult and contact links
    {892, 980, Int, 4, 2},
    {900, 988, Text, 41},
    {941, 1029, Text, 9},
    {950, 1038, Text, 27},
    {977, 1065, Text, 9},
    {986, 1074, Text, 9},
    {995, 1083, Text, 1081, 1, 0, 0, 400},
};

constexpr COPY_RULE05 kContactRules[] = {
    {64, 84, Text, 16},
    {80, 100, Block, 97},
    {178, 198, Block, 28, 4},
    // The website to the website field (70 wide), the position to the position.
    {350, 530, Text, 30},
    {380, 440, Text, 30},
    {410, 500, Text, 30},
    {440, 600, Text, 400},
    {840, 1000, Int, 4},
    {844, 1004, Text, 30, 20},
    {1444, 1604, Int, 4, 3},  // relative, adult and counselor links
    {1456, 1616, Int, 4},
};

// The 2005 edition's "Patrol Advisor" entry of the position lists.
constexpr int kPatrolAdvisor05 = 20;

// A current position whose name the current list lacks is kept only as the
// Patrol Advisor, which the lists know by number.
void FillAdultPositions(const ADULT_DATA05& old, CAdultData& adult) {
  for (int i = 0; i < 4; ++i) {
    const CString name = FieldText(old.PositionName[i]);
    // An empty name would match a free entry of the list.
    int number =
        name.IsEmpty() ? 0 : StringIndex(POSITION_SLOTS, UserList.AdultPosition, sizeof UserList.AdultPosition[0], name, 0);
    if (number == 0 && old.PositionCode[i] == kPatrolAdvisor05) number = kPatrolAdvisor05;
    if (number == 0) continue;
    adult.PositionCode[i] = number;
    adult.PositionPatrol[i] = old.PositionPatrol[i];
    CopyText(adult.PositionTitle[i], name);
    CopyText(adult.PositionDate[i], FieldText(old.PositionDate[i]));
  }
}

// Each named history entry adds its position to the list in memory. With the
// list full the entry keeps its own name rather than an unrelated one.
void FillAdultHistory(const ADULT_DATA05& old, CAdultData& adult) {
  for (int i = 0; i < LEADER_HISTORY05; ++i) {
    const CString name = FieldText(old.LeaderPosition[i]);
    if (name.IsEmpty()) continue;
    const CString start = FieldText(old.LeaderStart[i]), end = FieldText(old.LeaderEnd[i]);
    const int number = UserList.AddAdultPosition(name, false);
    if (number != 0) {
      adult.AddLeadership(number, start, end, false);
      continue;
    }
    CLeadershipHistory<ADULT_HISTORY, sizeof adult.HistoryName[0]>(adult.HistoryName, adult.HistoryFrom,
                                                                    adult.HistoryTo, nullptr)
        .Add(name, 0, start, end, false);
  }
}

void FillAdult(const ADULT_DATA05& old, CAdultData& adult) {
  ApplyRules05(static_cast<ADULT_DATA&>(adult), old, kAdultRules);
  CopyName05(&adult.Name, old.Name);
  SplitEmails(adult.Email1, FieldText(old.Email));
  FillAdultPositions(old, adult);
  FillAdultHistory(old, adult);
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (old.TrainingCode[i][0] != '\0')
      adult.AddTraining(FieldText(old.TrainingCode[i]), FieldText(old.TrainingDate[i]));
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (old.AwardName[i][0] != '\0')
      adult.AddAward(FieldText(old.AwardName[i]), FieldText(old.AwardDate[i]), old.AwardFlag[i]);
}

// Counselors and contacts: one record a member, its fields moved by the
// rules between the two layouts, then the name and the e-mail addresses.
template <class Layout, class Layout05, class Index05, class Index, class Data05, class Data, size_t N>
bool ConvertContactArea05(const CString& folder, Index05& oldIndex, Index& index, Data05& old, Data& data,
                          const COPY_RULE05 (&rules)[N]) {
  MEMBER_AREA05 area;
  UseIndexes05(area, oldIndex, index, folder);
  area.ReadMember = [&folder, &old](int r) { return old.Read(r, folder); };
  area.ResetMember = [&data] { data.Reset(); };
  area.FillMember = [&old, &data, &rules](int) {
    ApplyRules05(static_cast<Layout&>(data), static_cast<const Layout05&>(old), rules);
    CopyName05(&data.Name, old.Name);
    SplitEmails(data.Email1, FieldText(old.Email));
  };
  area.WriteMember = [&data](int r) { return data.Write(r); };
  CSeenRecords05 seen;
  return ConvertMemberArea05(area, seen);
}

}  // namespace

bool ConvertAdults05(const CString& folder) {
  MEMBER_AREA05 area;
  UseIndexes05(area, AdultIndex05, AdultIndex, folder);
  area.ReadMember = [&folder](int r) {
    return AdultData05.Read(r, folder) && AdultFund05.Read(r, folder) && AdultOA05.Read(r, folder) &&
           AdultMOS05.Read(r, folder);
  };
  area.ResetMember = [] {
    AdultData.Reset();
    AdultFund.Reset(true);
    AdultOA.Reset(true);
    AdultMOS.Reset(true);
  };
  area.FillMember = [](int) {
    FillAdult(AdultData05, AdultData);
    FillFund05(AdultFund, AdultFund05);
    FillOA05(AdultOA, AdultOA05);
    FillMOS05(AdultMOS, AdultMOS05);
  };
  area.WriteMember = [](int r) {
    return AdultData.Write(r) && AdultFund.Write(r) && AdultOA.Write(r) && AdultMOS.Write(r);
  };
  CSeenRecords05 seen;
  return ConvertMemberArea05(area, seen);
}

bool ConvertCounselors05(const CString& folder) {
  return ConvertContactArea05<MBC_DATA, MBC_DATA05>(folder, MBCIndex05, MBCIndex, MBCData05, MBCData, kCounselorRules);
}

bool ConvertContacts05(const CString& folder) {
  return ConvertContactArea05<POC_DATA, POC_DATA05>(folder, POCIndex05, POCIndex, POCData05, POCData, kContactRules);
}
