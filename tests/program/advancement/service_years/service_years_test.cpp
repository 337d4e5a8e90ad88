// Whole years of service from every period of membership and leadership,
// overlaps counted once, and the anniversaries a report's range holds; the
// clock fixed on 06/01/2024.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "program/advancement/rules/service_years.h"
#include "program/records/adult_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

class ServiceYears : public testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    ScoutData.Reset();
    AdultData.Reset();
  }
  void TearDown() override { ClearTestClock(); }

  struct Result {
    bool inRange;
    int years;
    CString anniversary;
    CString mark;
  };
  static Result Scout(const char* from, const char* to) {
    Result r{false, -1, "x", "unset"};
    r.inRange = ComputeServiceYears(false, &r.years, &r.anniversary, from, to, &r.mark);
    return r;
  }
};

TEST_F(ServiceYears, NoDateJoinedMeansNoService) {
  CopyText(ScoutData.HistoryFrom[0], "20200101");
  CopyText(ScoutData.HistoryTo[0], "20230101");
  const Result r = Scout("20240101", "20241231");
  EXPECT_FALSE(r.inRange);
  EXPECT_EQ(r.years, 0);
  EXPECT_EQ(r.anniversary, "");
  EXPECT_EQ(r.mark, "unset");
}

// Membership alone: the years since joining; the mark for 11 years, none for
// 10 and 20.
TEST_F(ServiceYears, WholeYearsSinceJoiningAndTheirMarks) {
  struct Row {
    const char* joined;
    int years;
    const char* mark;
  } rows[] = {{"20230310", 1, ""}, {"20140310", 10, ""}, {"20130310", 11, "#"}, {"20040310", 20, ""},
              {"19990310", 25, "#"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.joined);
    CopyText(ScoutData.JoinedDate, row.joined);
    const Result r = Scout("20240101", "20241231");
    EXPECT_TRUE(r.inRange);
    EXPECT_EQ(r.years, row.years);
    EXPECT_EQ(r.anniversary, "20240310");
    EXPECT_EQ(r.mark, row.mark);
  }
}

// An anniversary on either bound counts; a day outside does not.
TEST_F(ServiceYears, TheRangeHoldsBothBounds) {
  CopyText(ScoutData.JoinedDate, "20190310");
  EXPECT_TRUE(Scout("20240310", "20240401").inRange);
  EXPECT_TRUE(Scout("20240201", "20240310").inRange);
  EXPECT_FALSE(Scout("20240311", "20240401").inRange);
  EXPECT_FALSE(Scout("20240201", "20240309").inRange);
  // Less than a year of service by the to date is no anniversary.
  CopyText(ScoutData.JoinedDate, "20231001");
  EXPECT_FALSE(Scout("20240101", "20240901").inRange);
}

// Two positions held at once count their common days once.
TEST_F(ServiceYears, OverlappingPeriodsCountOnce) {
  CopyText(ScoutData.JoinedDate, "20230601");  // one year to today
  CopyText(ScoutData.HistoryFrom[0], "20180601");
  CopyText(ScoutData.HistoryTo[0], "20200601");  // two years
  CopyText(ScoutData.HistoryFrom[1], "20190101");
  CopyText(ScoutData.HistoryTo[1], "20200101");  // inside the first
  CopyText(ScoutData.PositionDate[0], "20231201");  // inside the membership
  const Result r = Scout("20240101", "20241231");
  EXPECT_TRUE(r.inRange);
  EXPECT_EQ(r.years, 3);
  // Counted twice they would make four years and more.
  int years = 0;
  CString anniversary;
  // Without a to date the years run to the from date, and the anniversary
  // is the next one on or after it.
  EXPECT_FALSE(ComputeServiceYears(false, &years, &anniversary, "20240101", "", nullptr));
  EXPECT_EQ(years, 2);
  EXPECT_EQ(anniversary, r.anniversary);
}

// A range before the scout joined the unit shows service elsewhere: "&".
TEST_F(ServiceYears, ServiceBeforeJoiningIsMarked) {
  CopyText(ScoutData.PriorFrom[0], "20100101");
  CopyText(ScoutData.PriorTo[0], "20130101");
  CopyText(ScoutData.JoinedDate, "20200101");
  // 1096 days before joining and 1613 since: service from 12/31/2016.
  const Result r = Scout("20170101", "20171231");
  EXPECT_TRUE(r.inRange);
  EXPECT_EQ(r.years, 1);
  EXPECT_EQ(r.anniversary, "20171231");
  EXPECT_EQ(r.mark, "&");
}

// An adult's service starts when he became a leader; his current positions
// run to today and the date he joined the unit marks earlier service.
TEST_F(ServiceYears, AdultLeadership) {
  CopyText(AdultData.JoinedDate, "20200101");
  int years = 0;
  CString anniversary, mark;
  EXPECT_FALSE(ComputeServiceYears(true, &years, &anniversary, "20240101", "20241231", &mark));
  EXPECT_EQ(years, 0);
  CopyText(AdultData.LeaderDate, "20220310");
  CopyText(AdultData.PositionDate[0], "20120310");
  EXPECT_TRUE(ComputeServiceYears(true, &years, &anniversary, "20240101", "20241231", &mark));
  EXPECT_EQ(years, 12);
  EXPECT_EQ(anniversary, "20240310");
  EXPECT_EQ(mark, "#");
  EXPECT_TRUE(ComputeServiceYears(true, &years, &anniversary, "20150101", "20151231", &mark));
  EXPECT_EQ(years, 3);
  EXPECT_EQ(mark, "&");
}

}  // namespace
