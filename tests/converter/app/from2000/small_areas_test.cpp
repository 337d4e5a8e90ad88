// The unit, profile, definitions and recharter areas of the 2000 step:
// every field the rules name lands where they say, and the edge cases.
#include <string>
#include <vector>

#include "converter/app/conversion_report.h"
#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// Checks the written record byte by byte against offset rules first, then reads it back through
// UnitInfoKE for the values that are not plain copies.
TEST_F(From2000Test, UnitInformationCarriesEveryMappedField) {
  fixture_.FillAll("TGENW", 0, 11);
  // Set after FillAll, which would otherwise overwrite it. The old code 3 must arrive as 2.
  fixture_.SetShort("TGENW", 0, "SpecialNeedsCode", 3);
  fixture_.FillAll("CENTDFW", 0, 12);
  Write();
  ASSERT_TRUE(ConvertUnitInfo2000(folder_));
  // A rule holds the offset in the old record, the kind (S for a short, T for a text), the offset
  // in the new record and a text size, which is 0 for shorts.
  std::vector<RULE> rules;
  // Eight shorts two bytes apart land four bytes apart: the short at 6 goes to offset 12.
  for (int i = 0; i < 8; ++i) rules.push_back({2 * i, 'S', 4 * i, 0});
  Append(rules, {{16, 'S', 32, 0}, {26, 'S', 36, 0}, {28, 'S', 40, 0}, {20, 'S', 44, 0}, {22, 'S', 48, 0},
                 {242, 'T', 1092, 30}, {269, 'T', 1127, 30}, {296, 'T', 1157, 9}, {305, 'T', 1166, 9},
                 {314, 'T', 1175, 30}, {430, 'T', 11518, 262}, {570, 'T', 1468, 40}, {710, 'T', 1634, 10},
                 {725, 'T', 1780, 200}, {792, 'T', 1980, 1100}});
  // An address takes six offsets in the old record, but only a starting offset in the new one.
  Append(rules, AddressRules({341, 368, 395, 413, 416, 427}, 1205));
  Append(rules, AddressRules({457, 484, 511, 529, 532, 543}, 1342));
  Append(rules, AddressRules({597, 624, 651, 669, 672, 683}, 1508));
  Append(rules, PhoneRules(546, 551, 565, 1440));
  Append(rules, PhoneRules(686, 691, 705, 1606));
  const std::string unit = KestraneRecord("UnitInfo.qv2", 0, sizeof(UNIT_INFO_KE));
  ExpectMapped("TGENW", 0, unit, rules);
  // The twenty patrol texts come from CENTDFW instead of TGENW, so the same unit record is
  // compared a second time with its own rules.
  std::vector<RULE> patrols;
  for (int k = 0; k < 20; ++k) patrols.push_back({1982 + 14 * k, 'T', 3660 + 20 * k, 14});  // 13 characters
  ExpectMapped("CENTDFW", 0, unit, patrols);
  ASSERT_TRUE(UnitInfoKE.Read());
  EXPECT_EQ(UnitInfoKE.SpecialNeedsCode, 2);
  // The unit type also has to stay in Context2000 after the area is done, as it is shared with the
  // rest of the step.
  EXPECT_EQ(Context2000.UnitTypeCode2000, fixture_.GetShort("TGENW", 0, "UnitType"));
  EXPECT_EQ(UnitInfoKE.Carried11480, 1);
  EXPECT_EQ(UnitInfoKE.MeetingPhone.Type, 0);
}

struct UnitCase {
  const char* name;
  // Of the values tried, only 3 gives a code (2) and keeps the text; with 0 and 1 the code is 0
  // and the text is dropped.
  int specialNeeds;  // TGENW short 24
  int patrol;        // PLPW short of scout 7
  const char* country;
  int code;  // UnitInfo int 52
  bool text;
  // Patrols count from 1 in the old file and from 0 in the new one, so 5 becomes 4. An old 0 means
  // no patrol, which is 24 here.
  int patrolKE;
  // Expected ReportOptions[0]: 1 for US and for pr, even in small letters, and 0 for a country
  // abroad.
  int option;
};

TEST_F(From2000Test, UnitInformationEdgeCases) {
  const UnitCase cases[] = {
      {"special needs 1, no patrol", 1, 0, "US", 0, false, 24, 1},
      {"special needs 3, patrol 1", 3, 1, "pr", 2, true, 0, 1},
      {"abroad, patrol 5", 0, 5, "CA", 0, false, 4, 0},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps the previous case's values out of the files.
    fixture_ = CFixture2000();
    fixture_.SetShort("TGENW", 0, "SpecialNeedsCode", c.specialNeeds);
    fixture_.SetText("TGENW", 0, "SpecialNeeds", "Wheelchair ramp");
    fixture_.SetText("TGENW", 0, "MeetingAddress.Country", c.country);
    fixture_.SetShort("PLPW", 0, "Patrol", c.patrol, 7);
    Write();
    ASSERT_TRUE(ConvertUnitInfo2000(folder_));
    UnitInfoKE.Reset();
    ASSERT_TRUE(UnitInfoKE.Read());
    EXPECT_EQ(UnitInfoKE.SpecialNeedsCode, c.code);
    EXPECT_EQ(std::string(UnitInfoKE.SpecialNeeds), c.text ? "Wheelchair ramp" : "");
    EXPECT_EQ(UnitInfoKE.Patrol[7], c.patrolKE);
    // Scout 8 was never set, so the untouched 0 in the file must also come out as no patrol.
    EXPECT_EQ(UnitInfoKE.Patrol[8], 24);
    EXPECT_EQ(UnitInfoKE.ReportOptions[0], c.option);
  }
}

// A patrol number no patrol of the unit has gives none, with a line in the
// conversion report.
TEST_F(From2000Test, PatrolNumbersOutsideThePatrolsGiveNone) {
  StartConversionReport();
  fixture_.SetShort("PLPW", 0, "Patrol", 21, 7);
  fixture_.SetShort("PLPW", 0, "Patrol", -3, 9);
  // 20 is the highest valid number: it becomes 19 and must leave no line in the report.
  fixture_.SetShort("PLPW", 0, "Patrol", 20, 11);
  Write();
  ASSERT_TRUE(ConvertUnitInfo2000(folder_));
  UnitInfoKE.Reset();
  ASSERT_TRUE(UnitInfoKE.Read());
  EXPECT_EQ(UnitInfoKE.Patrol[7], 24);
  EXPECT_EQ(UnitInfoKE.Patrol[9], 24);
  EXPECT_EQ(UnitInfoKE.Patrol[11], 19);
  // The whole report is compared, so a line for scout 11 or for the scouts left at 0 would fail
  // here as well.
  EXPECT_EQ(ReadBytes(ConversionReportFile()),
            "Some of your old data could not be carried over as they were:\r\n"
            "\r\nScout record 7: patrol number 21 is not one of the unit's 20 patrols; the scout has no patrol."
            "\r\nScout record 9: patrol number -3 is not one of the unit's 20 patrols; the scout has no patrol.");
  StartConversionReport();
  EXPECT_TRUE(ConversionReportFile().IsEmpty());
}

TEST_F(From2000Test, ProfilesCarryTheirValuesInThePartsPairing) {
  fixture_.FillAll("PROFILE", 0, 3);
  fixture_.FillAll("PROFLIST", 0, 4);
  // FillAll leaves the satellite shorts non-zero, and an open satellite makes the area refuse, so
  // all eight are cleared.
  for (int s = 0; s < 8; ++s) fixture_.SetShort("PROFLIST", 0, "Satellite", 0, s);
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertProfiles2000(folder_, status));
  EXPECT_EQ(status, 1);
  // The order changes on the way: the short at 12 goes to 16, ahead of those at 6, 8 and 10, which
  // go to 20, 24 and 28. No rule covers offset 12 of the new record.
  ExpectMapped("PROFILE", 0, KestraneRecord("Profile.qv2", 0, sizeof(PROFILE_KE)),
               {{0, 'S', 0, 0}, {2, 'S', 4, 0}, {4, 'S', 8, 0}, {12, 'S', 16, 0}, {6, 'S', 20, 0}, {8, 'S', 24, 0},
                {10, 'S', 28, 0}, {14, 'S', 32, 0}});
  std::vector<RULE> list{{0, 'S', 0, 0}, {2, 'S', 4, 0}, {10, 'S', 12, 0}, {4, 'S', 16, 0},
                         {6, 'S', 20, 0}, {8, 'S', 24, 0}, {12, 'S', 28, 0}};
  // Nine entries are carried. The second text of each moves from a 50-byte slot to a 100-byte
  // slot.
  for (int k = 0; k < 9; ++k) {
    list.push_back({32 + 20 * k, 'T', 72 + 20 * k, 20});
    list.push_back({222 + 50 * k, 'T', 272 + 100 * k, 100});
  }
  ExpectMapped("PROFLIST", 0, KestraneRecord("ProfileList.qv2", 0, sizeof(PROFILE_LIST_KE)), list);
  ASSERT_TRUE(ProfileKE.Read() && ProfileListKE.Read());
  EXPECT_EQ(ProfileKE.Carried4[2], 1) << "int 12 keeps its reset value";
  EXPECT_EQ(ProfileListKE.Carried0[2], 0) << "int 8 keeps its reset value";
  // The rules fill entries 0 to 8, so entry 9 must still hold its reset values.
  EXPECT_EQ(ProfileListKE.ProfileName[9][0], 0);
  EXPECT_EQ(ProfileListKE.Carried1272[9], -1);
}

struct ProfileCase {
  const char* name;
  int master;
  int satellite;  // which satellite short is set, -1 none
  bool converts;
};

// A refusal shows in three ways together: the area returns false, sets status to -1 and raises a
// single Info box. A conversion leaves status at 1 and raises none.
TEST_F(From2000Test, OnlyAMergedMasterSystemConverts) {
  const ProfileCase cases[] = {
      {"master, merged", 1, -1, true},
      {"any non-zero master value", -2, -1, true},
      {"not a master", 0, -1, false},
      {"first satellite open", 1, 0, false},
      {"last satellite open", 1, 7, false},
  };
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageBoxes();
    fixture_ = CFixture2000();
    fixture_.SetShort("PROFILE", 0, "IsMaster", c.master);
    if (c.satellite >= 0) fixture_.SetShort("PROFLIST", 0, "Satellite", 3, c.satellite);
    Write();
    // Queued only where a box is due, so that no answer is left over for the next case.
    if (!c.converts) QueueMessageBoxAnswer(IDOK);
    int status = 1;
    EXPECT_EQ(ConvertProfiles2000(folder_, status), c.converts);
    EXPECT_EQ(status, c.converts ? 1 : -1);
    if (c.converts) {
      EXPECT_TRUE(MessageBoxLines().empty());
    } else {
      ASSERT_EQ(MessageBoxPairs().size(), 1u);
      EXPECT_EQ(MessageBoxPairs()[0].second, "Info");
      // rfind from position 0 can match only at the start, so this checks how the message begins
      // and leaves its ending open.
      EXPECT_EQ(MessageBoxPairs()[0].first.rfind("Data can only be converted on a Master System after all of the "
                                                 "Satellites have been merged.",
                                                 0),
                0u);
    }
  }
}

TEST_F(From2000Test, RecharterFeesOnlyWhenGiven) {
  for (bool given : {true, false}) {
    SCOPED_TRACE(given ? "fees given" : "no fees");
    fixture_ = CFixture2000();
    fixture_.FillAll("CHARTER", 0, 5);
    fixture_.SetShort("CHARTER", 0, "FeesGiven", given ? 1 : 0);
    // The fees are written in both passes. With FeesGiven 0 they must be ignored, although they
    // are there.
    for (int i = 0; i < 4; ++i) fixture_.SetInt("CHARTER", 0, "Fees", 1000 + i, i);
    Write();
    ASSERT_TRUE(ConvertRecharterInfo2000(folder_));
    // These fields do not depend on FeesGiven, so the same rules hold in both passes.
    ExpectMapped("CHARTER", 0, KestraneRecord("RecharterInfo.qv2", 0, sizeof(RECHARTER_INFO_KE)),
                 {{66, 'S', 56, 0}, {68, 'S', 60, 0}, {70, 'S', 64, 0}, {72, 'S', 68, 0}, {74, 'S', 72, 0},
                  {98, 'S', 76, 0}, {221, 'T', 81, 9}, {230, 'T', 90, 9}, {247, 'T', 99, 9}, {239, 'T', 108, 5},
                  {244, 'T', 113, 3}});
    RecharterInfoKE.Reset();
    ASSERT_TRUE(RecharterInfoKE.Read());
    const int fees[] = {RecharterInfoKE.RegistrationFee, RecharterInfoKE.TransferFee, RecharterInfoKE.BoysLifeFee,
                        RecharterInfoKE.UnitFee};
    // The values the fees keep from Reset when none are given.
    const int reset[] = {700, 100, 1080, 2000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fees[i], given ? 1000 + i : reset[i]);
  }
}

}  // namespace
