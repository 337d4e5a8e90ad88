// A Kestrane activity's free-text time becomes two 2005 times with their
// morning flags.
#include <gtest/gtest.h>

#include <string>

#include "converter/app/convertKE.h"

namespace {

struct TimeCase {
  const char* text;
  const char* start;
  int startMorning;  // -5: left as it was
  const char* end;
  int endMorning;
};

TEST(SplitActivityTimeTest, Cases) {
  const TimeCase cases[] = {
      {"7-9", "7:00", 0, "9:00", 1},
      {"1900-2100", "7:00", 0, "9:00", 0},
      {"10:30am-", "10:30", 1, "", -5},
      {"-1pm", "", -5, "1:00", 0},
      {"noon-dusk", "", -5, "", -5},
      {"12-1", "12:00", 0, "1:00", 0},
      {"8 AM-11:45", "8:00", 1, "11:45", 1},
      {"9p-11p", "9:00", 0, "11:00", 0},
      // 24-hour evening hours stay afternoon whatever the hour left over.
      {"2000-2230", "8:00", 0, "10:30", 0},
      // A text no clock reads is still cut at the 2005 field.
      {"99999999999", "99999", 0, "", -5},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.text);
    char start[7] = "xxxxxx", end[7] = "xxxxxx";
    start[6] = end[6] = 'G';  // a guard past the 6-byte field
    int startMorning = -5, endMorning = -5;
    SplitActivityTime(start, startMorning, c.text, true);
    SplitActivityTime(end, endMorning, c.text, false);
    EXPECT_EQ(std::string(start, std::string(c.start).empty() ? 6 : std::string(c.start).size()),
              std::string(c.start).empty() ? "xxxxxx" : c.start);
    EXPECT_EQ(startMorning, c.startMorning);
    EXPECT_EQ(std::string(end, std::string(c.end).empty() ? 6 : std::string(c.end).size()),
              std::string(c.end).empty() ? "xxxxxx" : c.end);
    EXPECT_EQ(endMorning, c.endMorning);
    EXPECT_EQ(start[6], 'G');
    EXPECT_EQ(end[6], 'G');
  }
}

}  // namespace
