// Fixes today's date for one test and frees the clock afterwards.
#pragma once
#include <gtest/gtest.h>

#include "platform/clock.h"

class FixedToday : public testing::Test {
protected:
  void SetUp() override { SetToday(2025, 6, 15); }
  void TearDown() override { ClearTestClock(); }
  static void SetToday(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    SetTestClock(CTime(year, month, day, hour, minute, second).GetTime());
  }
};
