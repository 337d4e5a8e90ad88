// A scout whose personal record is on disk in a fresh data set (the rules
// read his birth date and positions from it), with the clock fixed on
// 06/01/2024 and the engine empty.
#pragma once
#include "platform/clock.h"
#include "program/records/scout_data.h"
#include "tests/program/advancement/scout_fixture.h"
#include "tests/program/records/record_files/record_fixture.h"

class ScoutOnDiskTest : public RecordFileTest {
 public:
  static constexpr int kScout = 2;
  static void SetBirthDate(const char* date) {
    ASSERT_TRUE(ScoutData.Create());
    ScoutData.Reset();
    CopyText(ScoutData.BirthDate, date);
    ASSERT_TRUE(ScoutData.Write(kScout));
  }

 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    Advancement.Reset();
    ScoutIndex.Reset();
    ResetRulesEngine();
    AdvancementScout = kScout;
    SetBirthDate("19900101");
  }
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }
};
