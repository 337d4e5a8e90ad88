// The report unit with Venturers, for the Venturing award reports.
#pragma once
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "tests/program/reports/report_unit_fixture.h"

// Clark, Davis and Ford are Venturers, Baker holds Venturing dates but is
// not one. Clark keeps a new record, without a primary bronze.
// Davis: primary bronze Outdoor with its core and Bronze dated, Arts dated on
// its completion line only, Gold complete and Silver begun. Clark: the first
// Outdoor elective. Quest and Gold: dated, open and sub-requirement-complete
// lines for Davis.
class VenturingAwardsTest : public ReportUnitTest {
 protected:
  enum { ARTS = 1, OUTDOOR = 3, QUEST = 6, GOLD = 8, SILVER = 9 };

  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(Venture.Create());
    for (int slot = 0; slot < kScouts; ++slot) {
      Venture.Reset();
      ASSERT_TRUE(Venture.Write(slot));
    }
    ScoutIndex.Venturer[kStar] = ScoutIndex.Venturer[kPalm] = 1;
    ASSERT_TRUE(ScoutIndex.Write());

    Venture.Reset();
    Venture.PrimaryBronze = OUTDOOR;
    for (int line = First(OUTDOOR); line < First(OUTDOOR) + 8; ++line) Date(line, "20240301");
    Date(Last(OUTDOOR) - 1, "20240415");
    Date(Last(ARTS), "20231010");
    for (int line = First(GOLD); line <= Last(GOLD); ++line) Date(line, "20240520");
    Date(First(SILVER), "20240601");
    Date(First(QUEST), "20240110");
    // Quest 2: open, its first sub-requirement done; Quest 3: every one done.
    SubItemsDone(First(QUEST) + 1, 1);
    SubItemsDone(First(QUEST) + 2, 40);
    SubItemsDone(First(OUTDOOR) + 8, 1);
    ASSERT_TRUE(Venture.Write(kPalm));

    Venture.Reset();
    Date(First(OUTDOOR) + 8, "20240702");
    ASSERT_TRUE(Venture.Write(kStar));

    Venture.Reset();
    for (int line = 0; line < 20; ++line) Date(line, "20240101");
    ASSERT_TRUE(Venture.Write(kScout));
  }

  static int First(int award) { return AdvancementDefinitions().VentureFirstReq[award]; }
  static int Last(int award) { return AdvancementDefinitions().VentureLastReq[award]; }
  static void Date(int line, const char* date) { CopyText(Venture.RequirementDate[line], date); }
  static void SubItemsDone(int line, int count) {
    for (int k = 0; k < count; ++k) Venture.SubItems[line - VENTURE_FIRST_SUBITEMS][k] = 1;
  }
};
