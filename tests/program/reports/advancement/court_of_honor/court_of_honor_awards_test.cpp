// Which awards a Court of Honor run takes and how it marks them, the 4403 and
// card lines its paperwork prints from, the summary counts and the limit.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/reports/advancement/court_of_honor_awards.h"

namespace {

constexpr const char* kStart = "20260301";
constexpr const char* kEnd = "20260531";
enum DATE { BEFORE, IN, AFTER, COMPLETE, EMPTY };
const char* DateText(DATE date) {
  const char* texts[] = {"20260115", "20260410", "20260615", "Complete", ""};
  return texts[date];
}

struct Case {
  DATE date;
  int reported;
  int presented;
  int include;
  bool joinedAfter;
  bool qualifies;
  const char* mark;
};

// Every combination that decides: the period, the two flags, the mode and
// the joined date.
const Case kCases[] = {
    // Mode 0: earlier awards come back until presented, marked by what the council has.
    {BEFORE, 0, 0, 0, false, true, "R"},
    {BEFORE, 1, 0, 0, false, true, "P"},
    {BEFORE, 0, 1, 0, false, false, ""},
    {BEFORE, 1, 1, 0, false, false, ""},
    {BEFORE, 0, 0, 0, true, true, "R&"},
    {BEFORE, 1, 0, 0, true, true, "P&"},
    {IN, 0, 0, 0, false, true, ""},
    {IN, 1, 1, 0, false, true, ""},
    {IN, 0, 0, 0, true, true, "&"},
    {AFTER, 0, 0, 0, false, false, ""},
    // Mode 1: the period alone.
    {BEFORE, 0, 0, 1, false, false, ""},
    {BEFORE, 1, 0, 1, true, false, ""},
    {IN, 0, 0, 1, false, true, ""},
    {IN, 1, 1, 1, true, true, "&"},
    {AFTER, 0, 0, 1, false, false, ""},
    // Mode 2: whatever is not presented up to the end.
    {BEFORE, 0, 0, 2, false, true, ""},
    {BEFORE, 1, 0, 2, false, true, "P"},
    {BEFORE, 1, 1, 2, false, false, ""},
    {IN, 1, 0, 2, true, true, "P&"},
    {IN, 0, 1, 2, false, false, ""},
    {AFTER, 0, 0, 2, false, false, ""},
    // "Complete" without a date: only while not presented, never marked.
    {COMPLETE, 0, 0, 0, true, true, ""},
    {COMPLETE, 1, 0, 1, false, true, ""},
    {COMPLETE, 1, 1, 2, false, false, ""},
    {EMPTY, 0, 0, 0, false, false, ""},
    {EMPTY, 0, 0, 2, false, false, ""},
};

COH_PERIOD Period(int include) {
  COH_PERIOD period;
  period.include = include;
  period.start = include == COH_NOT_PRESENTED ? "" : kStart;
  period.end = kEnd;
  return period;
}

COH_RECIPIENT Recipient() {
  COH_RECIPIENT who;
  who.last = "Whitfield Jr.";
  who.first = "Daniel R";
  who.displayName = "Whitfield Jr., Daniel";
  return who;
}

}  // namespace

TEST(AwardQualifies, TruthTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "date " << c.date << " R" << c.reported << " P" << c.presented << " mode "
                                    << c.include << " joined after " << c.joinedAfter);
    int32_t reported = c.reported, presented = c.presented;
    COH_LEGEND legend;
    CString mark = "stale";
    const char* joined = c.joinedAfter ? "20261001" : "20000101";
    EXPECT_EQ(AwardQualifies(Period(c.include), DateText(c.date), joined, mark, &presented, &reported, legend),
              c.qualifies);
    EXPECT_STREQ(mark, c.mark);
    const std::string m = c.mark;
    EXPECT_EQ(legend.earlier, m.find_first_of("RP") != std::string::npos);
    EXPECT_EQ(legend.joined, m.find('&') != std::string::npos);
    EXPECT_FALSE(legend.serviceStar);
    EXPECT_EQ(reported, c.reported);  // the report pass changes no flag
    EXPECT_EQ(presented, c.presented);
  }
}

TEST(AwardQualifies, KindsWithoutFlagsCountAsReportedAndPresented) {
  COH_LEGEND legend;
  CString mark;
  // A pin (Presented only) earned before the period is marked as reported.
  int32_t presented = 0;
  EXPECT_TRUE(AwardQualifies(Period(0), DateText(BEFORE), "", mark, &presented, nullptr, legend));
  EXPECT_STREQ(mark, "P");
  // Order of the Arrow, training: never listed again once earlier.
  EXPECT_FALSE(AwardQualifies(Period(0), DateText(BEFORE), "", mark, nullptr, nullptr, legend));
  EXPECT_TRUE(AwardQualifies(Period(1), DateText(IN), "", mark, nullptr, nullptr, legend));
  EXPECT_STREQ(mark, "");
}

TEST(AwardQualifies, TheUpdatePassSetsOnlyWhatTheRunReported) {
  struct Update {
    bool advancementReport;
    bool courtOfHonor;
    int reported;
    int newReported;
    int newPresented;
  };
  const Update updates[] = {
      {true, true, 0, 1, 1},   // both: reported now, then presented
      {true, false, 0, 1, 0},  // the 4403 alone presents nothing
      {false, true, 0, 0, 0},  // never presented before the council has it
      {false, true, 1, 1, 1},
  };
  for (const Update& u : updates) {
    COH_PERIOD period = Period(1);
    period.updatePass = true;
    period.advancementReport = u.advancementReport;
    period.courtOfHonor = u.courtOfHonor;
    int32_t reported = u.reported, presented = 0;
    COH_LEGEND legend;
    CString mark;
    EXPECT_TRUE(AwardQualifies(period, DateText(IN), "", mark, &presented, &reported, legend));
    EXPECT_EQ(reported, u.newReported);
    EXPECT_EQ(presented, u.newPresented);
  }
  // An award outside the period keeps its flags.
  COH_PERIOD period = Period(1);
  period.updatePass = true;
  int32_t reported = 0, presented = 0;
  COH_LEGEND legend;
  CString mark;
  EXPECT_FALSE(AwardQualifies(period, DateText(AFTER), "", mark, &presented, &reported, legend));
  EXPECT_EQ(reported + presented, 0);
  // A pin without a Reported flag is presented by a Court-of-Honor update.
  EXPECT_TRUE(AwardQualifies(period, DateText(IN), "", mark, &presented, nullptr, legend));
  EXPECT_EQ(presented, 1);
}

TEST(CourtOfHonorLines, FillTheirColumnsExactly) {
  COH_RECIPIENT who = Recipient();
  const CString line = Format4403Line(who, COH_RANK, CohCodedAward(COH_RANK, 5, "Star"), "04/10/26");
  EXPECT_EQ(std::string(line),
            "Whitfield Jr.            \tDaniel R         \t01\t0105Star" + std::string(15, ' ') + "\t04/10/26");
  EXPECT_EQ(line.GetLength(), 79);  // with its terminator, the 80-byte field
  const CString card = FormatCardLine(who, COH_MERIT_BADGE, "Citizenship in the Community", "04/10/26");
  EXPECT_EQ(card.GetLength(), 96);
  // Longer texts than the columns are cut, never running over the field.
  who.last = CString('L', 40);
  who.first = CString('F', 30);
  EXPECT_EQ(Format4403Line(who, COH_MERIT_BADGE, CString('A', 60), "04/10/26").GetLength(), 79);
  EXPECT_EQ(FormatCardLine(who, COH_ADULT_TRAINING, CString('A', 60), "04/10/26").GetLength(), 96);

  COH_LINE_FIELDS fields;
  ASSERT_TRUE(ParseCourtOfHonorLine(line, fields));
  EXPECT_STREQ(fields.last, "Whitfield Jr.");
  EXPECT_STREQ(fields.first, "Daniel R");
  EXPECT_EQ(fields.awardClass, COH_RANK);
  EXPECT_STREQ(fields.award, "0105Star");
  EXPECT_STREQ(CohPrintedAward(fields.awardClass, fields.award), "Star");
  EXPECT_STREQ(fields.date, "04/10/26");
  EXPECT_FALSE(ParseCourtOfHonorLine("no tabs", fields));
}

TEST(CourtOfHonorLines, PrefixesBelongToTheCodedClassesOnly) {
  for (int c = 0; c < COH_CLASSES; ++c) {
    const bool coded = c == COH_RANK || c == COH_VARSITY_RANK || c == COH_VENTURING || c == COH_SEA_SCOUT ||
                       c == COH_SCOUT_OA || c == COH_ADULT_OA;
    EXPECT_EQ(CohCodedClass(c), coded) << c;
  }
  EXPECT_STREQ(CohCodedAward(COH_ADULT_OA, 2, "Brotherhood"), "1002Brotherhood");
  EXPECT_STREQ(CohPrintedAward(COH_MERIT_BADGE, "0105Star"), "0105Star");
}

TEST(RecordAward, MarksDecideWhatGoesOnThePaperwork) {
  COH_TABLES tables;
  const COH_RECIPIENT who = Recipient();
  ASSERT_TRUE(RecordAward(tables, who, false, COH_MERIT_BADGE, "Merit Badge", "Camping", "04/10/26", ""));
  ASSERT_TRUE(RecordAward(tables, who, false, COH_RANK, "Rank", "0103First Class", "01/15/26", "P"));
  ASSERT_TRUE(RecordAward(tables, who, true, COH_RANK, "Rank", "0104Star", "01/15/26", "R"));
  ASSERT_TRUE(RecordAward(tables, who, false, COH_SCOUT_SPECIAL, "Special Awards", "Mile Swim", "04/10/26", ""));
  ASSERT_TRUE(RecordAward(tables, who, false, COH_SCOUT_SERVICE_STAR, "Service Star", "01 Year", "04/10/26", "&"));
  ASSERT_EQ(tables.rows.size(), 5u);
  EXPECT_EQ(tables.lines4403.size(), 2u);  // the badge and the "R" rank
  EXPECT_EQ(tables.cardLines.size(), 3u);  // and the special award
  EXPECT_STREQ(tables.rows[0].column1, "Merit Badge");
  EXPECT_STREQ(tables.rows[0].column2, "Camping");
  EXPECT_STREQ(tables.rows[0].column3, "04/10/26 ");
  EXPECT_STREQ(tables.rows[2].column1, "0104Star");
  EXPECT_STREQ(tables.rows[2].column2, "Whitfield Jr., Daniel");
  EXPECT_STREQ(tables.rows[2].column3, "01/15/26 R");
}

TEST(RecordAward, The5001stAwardIsRefusedWithTheLimitMessage) {
  COH_TABLES tables;
  const COH_RECIPIENT who = Recipient();
  for (int i = 0; i < COH_MAX_AWARDS; ++i)
    ASSERT_TRUE(RecordAward(tables, who, false, COH_MERIT_BADGE, "Merit Badge", "Camping", "04/10/26", ""));
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(RecordAward(tables, who, false, COH_MERIT_BADGE, "Merit Badge", "Camping", "04/10/26", ""));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "You have exceeded the maximum number of awards for this report. You should select a smaller time period "
            "and regenerate the report.");
  EXPECT_EQ(tables.rows.size(), static_cast<size_t>(COH_MAX_AWARDS));
  tables.Clear();
  EXPECT_TRUE(tables.rows.empty() && tables.lines4403.empty() && tables.cardLines.empty());
}

TEST(CourtOfHonorTally, CountsNamesWithTheirPAwardsAndStopsWhenFull) {
  COH_TALLY tally(2);
  tally.Add("Camping", "33", "");
  tally.Add("CAMPING", "33", "P");
  tally.Add("Cooking", "", "&");  // before joining: not counted
  tally.Add("Hiking", "", "R");
  tally.Add("Swimming", "", "");  // full
  ASSERT_EQ(tally.entries.size(), 2u);
  EXPECT_STREQ(tally.entries[0].name, "Camping");
  EXPECT_STREQ(tally.entries[0].item, "33");
  EXPECT_EQ(tally.entries[0].count, 2);
  EXPECT_EQ(tally.entries[0].presentedLater, 1);
  EXPECT_STREQ(tally.entries[1].name, "Hiking");
  EXPECT_EQ(tally.entries[1].count, 1);
}
