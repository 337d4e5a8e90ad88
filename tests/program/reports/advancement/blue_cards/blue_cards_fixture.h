// The report unit with what blue cards print: a scout with his name and
// family address, a counselor with address and phone, badges of 24 and 25
// requirements and one past the entries the cards take requirements from.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/shared/feature_notes.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/reports/advancement/blue_cards.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"

// Badges of the test's own: 24 and 25 requirements, and one past the entries
// the cards take requirements from.
inline constexpr int kBadge24 = 1, kBadge25 = 2, kLateBadge = 150;
inline constexpr char k24[] = "1,2,3,4a,4b,5a,5b,5c,5d,5e,6a,6b,6c,6d,6e,7a,7b,8a,8b,8c,8d,9a,9b,9c";
inline constexpr char k25[] = "1,2,3,4a,4b,5a,5b,5c,5d,5e,6a,6b,6c,6d,6e,7a,7b,8a,8b,8c,8d,9a,9b,9c,10";
inline constexpr char kOmitted[] =
    "Info: One or more of the badges you have selected has too many requirements to include on the card. "
    "Requirements have been omitted on those cards.";

class BlueCardsUnitTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    Preferences.NoteShown[NOTE_BLUE_CARDS] = 1;
    CopyText(UnitInfo.District, "Prairie");
    CopyText(UnitInfo.CouncilName, "Great Lakes");
    CopyText(AdvancementDefinitions().BadgeName[kBadge24], "Camping*");
    CopyText(AdvancementDefinitions().BadgeRequirements[kBadge24], k24);
    CopyText(AdvancementDefinitions().BadgeName[kBadge25], "Cooking*");
    CopyText(AdvancementDefinitions().BadgeRequirements[kBadge25], k25);
    CopyText(AdvancementDefinitions().BadgeName[kLateBadge], "Zoology");
    CopyText(AdvancementDefinitions().BadgeRequirements[kLateBadge], "1,2,3");

    // Carl Baker lives with his family; the counselor Ida Irving has an address and a phone.
    ASSERT_TRUE(ParentData.Create());
    ParentData.Reset();
    CopyText(ParentData.HomeAddress.Line1, "12 Oak Street");
    CopyText(ParentData.HomeAddress.City, "Springfield");
    CopyText(ParentData.HomeAddress.State, "IL");
    CopyText(ParentData.HomeAddress.Zip, "62701");
    ASSERT_TRUE(ParentData.Write(0));
    ASSERT_TRUE(ScoutData.Read(kScout));
    CopyText(ScoutData.Name.First, "Carl");
    CopyText(ScoutData.Name.Middle, "Allen");
    CopyText(ScoutData.Name.Last, "Baker");
    ScoutData.FamilyRecord = 0;
    ASSERT_TRUE(ScoutData.Write(kScout));
    MBCData.Reset();
    CopyText(MBCData.Name.First, "Ida");
    CopyText(MBCData.Name.Last, "Irving");
    CopyText(MBCData.Address.Line1, "4 Elm Road");
    CopyText(MBCData.Address.City, "Springfield");
    CopyText(MBCData.Address.State, "IL");
    CopyText(MBCData.Address.Zip, "62702");
    CopyText(MBCData.Phone[0].AreaCode, "217");
    CopyText(MBCData.Phone[0].Number, "555-0101");
    ASSERT_TRUE(MBCData.Write(0));
  }

  static BLUE_CARD Card(int scout, int badge, int counselor) {
    return {BlueCardText(scout, badge, counselor >= 0 ? MBCIndex.GetName(counselor) : CString(), "20240601",
                         "Troop 123"),
            (counselor + 1) * 1000 + scout + 1};
  }

  // The cards built with the full-size settings; the dump of their pages.
  static std::string Build(const std::vector<BLUE_CARD>& cards) {
    const BLUE_CARD_LAYOUT layout;
    ApplyBlueCardSettings(Preferences.PageSettings, layout);
    EXPECT_TRUE(BuildBlueCards(cards, layout));
    return report_test::Dump();
  }
};
