// The report unit with Sea Scouts and Varsity Scouts: Clark and Davis in the
// Sea Scout program (Clark through Ordinary, Able begun, one requirement
// waived; Davis with Apprentice begun), Baker with Sea Scout dates but not
// in the program; Baker and Davis in the Varsity program (Davis with the
// Denali Award through its Board of Review and 35 pins). Baker is an Eagle,
// Davis a Hawk.
#pragma once
#include <cstdio>

#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "tests/program/reports/report_unit_fixture.h"

class ProgramAwardsTest : public ReportUnitTest {
 protected:
  static constexpr int kVarsityPins = 35;

  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(Varsity.Create() && SeaScout.Create());
    for (int slot = 0; slot < kScouts; ++slot) {
      Varsity.Reset();
      SeaScout.Reset();
      ASSERT_TRUE(Varsity.Write(slot) && SeaScout.Write(slot));
    }
    ScoutIndex.SeaScout[kStar] = ScoutIndex.SeaScout[kPalm] = 1;
    ScoutIndex.Varsity[kScout] = ScoutIndex.Varsity[kPalm] = 1;
    ASSERT_TRUE(ScoutIndex.Write());

    // Clark: Apprentice and Ordinary complete, Able's first two dated (the
    // second waived).
    SeaScout.Reset();
    for (int line = SeaDefs().SeaScoutFirstReq[1]; line <= SeaDefs().SeaScoutLastReq[2]; ++line)
      CopyText(SeaScout.RequirementDate[line], line < 10 ? "20230410" : "20231120");
    CopyText(SeaScout.RequirementDate[SeaDefs().SeaScoutFirstReq[3]], "20240115");
    CopyText(SeaScout.RequirementDate[SeaDefs().SeaScoutFirstReq[3] + 1], "Waived");
    ASSERT_TRUE(SeaScout.Write(kStar));
    // Davis: the first three Apprentice requirements.
    SeaScout.Reset();
    for (int line = 0; line < 3; ++line) CopyText(SeaScout.RequirementDate[line], "20240202");
    ASSERT_TRUE(SeaScout.Write(kPalm));
    // Baker holds dates but is not a Sea Scout.
    SeaScout.Reset();
    for (int line = 0; line < 10; ++line) CopyText(SeaScout.RequirementDate[line], "20240301");
    ASSERT_TRUE(SeaScout.Write(kScout));

    // Davis: the Varsity Letter's first two, the Denali Award complete; the
    // activity fields Advance, none, Events, Service, a stored 9 (none).
    Varsity.Reset();
    for (int line = 0; line < 2; ++line) CopyText(Varsity.RequirementDate[line], "20230905");
    for (int line = 5; line < 15; ++line) CopyText(Varsity.RequirementDate[line], "20240410");
    const int32_t fields[] = {1, 0, 5, 4, 9};
    for (int k = 0; k < 5; ++k) Varsity.Emphasis[k] = fields[k];
    for (int pin = 0; pin < kVarsityPins; ++pin) {
      char name[30];
      std::snprintf(name, sizeof name, "Pin %02d", pin + 1);
      CopyText(Varsity.PinName[pin], name);
      if (pin % 2 == 0) CopyText(Varsity.PinDate[pin], "20240501");
    }
    ASSERT_TRUE(Varsity.Write(kPalm));
    // Baker: the Varsity Letter's registration only.
    Varsity.Reset();
    CopyText(Varsity.RequirementDate[0], "20240105");
    ASSERT_TRUE(Varsity.Write(kScout));
  }

  static const CAdvancementDefinitions& SeaDefs() { return AdvancementDefinitions(); }
};
