#pragma once
#include "program/advancement/duty_to_god_rules.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"
#include "tests/program/reports/report_unit_fixture.h"

// The controls of the two Duty to God dialogs: the scouts, the chosen
// certificate, and the matrix's categories, buttons and legend box.
constexpr UINT IDC_SCOUT_LIST = 1740, IDC_SELECT_ALL = 1741, IDC_TEACHER = 1762, IDC_PRIEST = 1772;
constexpr UINT IDC_CATEGORY = 1780, IDC_DUTIES = 1790, IDC_GOALS = 1791, IDC_ELEVENS = 1792,
               IDC_LEGEND = 1793;

// Davis (16) has part of the Priest's certificate and a Duty to God award
// twice; Adams and Baker are 11.
class DutyToGodCertificateTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    ASSERT_TRUE(DutyToGod.Create());
    for (int slot = 0; slot < kScouts; ++slot) {
      DutyToGod.Reset();
      ASSERT_TRUE(DutyToGod.Write(slot));
    }
    DutyToGod.Reset();
    DUTY_TO_GOD_CERTIFICATE_VIEW priest = DutyToGodCertificateOf(DutyToGod, PRIEST_CERTIFICATE);
    for (int r = priest.first[0]; r <= priest.last[0]; ++r) priest.flags[r] = 1;
    priest.flags[priest.first[4]] = 1;
    CopyText(priest.dates[0], "20240110");
    CopyText(priest.dates[7], "20240215");
    ASSERT_TRUE(DutyToGod.Write(kPalm));
    ASSERT_TRUE(Advancement.Read(kPalm));
    CopyText(Advancement.AwardName[0], "Duty to God (Deacon)");
    CopyText(Advancement.AwardDate[0], "20220301");
    CopyText(Advancement.AwardName[1], "Arrow of Light");
    CopyText(Advancement.AwardDate[1], "20180301");
    CopyText(Advancement.AwardName[2], "DUTY TO GOD (Teacher)");
    CopyText(Advancement.AwardDate[2], "20230905");
    ASSERT_TRUE(Advancement.Write(kPalm));
  }
};
