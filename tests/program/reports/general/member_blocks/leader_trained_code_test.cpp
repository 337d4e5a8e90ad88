// The trained code of the loaded adult for a position of the council's
// files: "T" for the trained statuses, "N" for none, partly trained, the
// fast start alone and a position without courses; no position is the unit
// level's leader.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "program/records/adult_data.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"

namespace {

struct TRAINED_CODE_CASE {
  int unitLevel;
  const char* position;
  std::initializer_list<const char*> courses;
  const char* status;  // of the position the code stands for
  const char* code;
};

TEST(LeaderTrainedCodeTest, TrainedStatusesGiveTAndTheRestN) {
  const TRAINED_CODE_CASE cases[] = {
      {0, "", {"A01", "S11", "S24"}, "T", "T"},
      {0, "", {"S20"}, "T*", "T"},
      {0, "", {"S11"}, "P", "N"},
      {0, "", {"SFS"}, "F", "N"},
      {0, "", {}, "", "N"},
      {0, "SA", {"A01", "S11", "S24"}, "T", "T"},
      {0, "CC", {"A01"}, "P", "N"},
      {0, "XX", {"A01", "S11", "S24"}, "N/A", "N"},
      {1, "", {"A01", "S11", "V21"}, "T", "T"},
      {1, "", {"A01", "S11", "S24"}, "P", "N"},
      {2, "", {"L01"}, "T", "T"},
      {2, "", {"A01"}, "", "N"},
      {3, "", {"A01", "P21"}, "T", "T"},
      {3, "CR", {"D72"}, "T", "T"},
      {4, "", {"PFS"}, "F", "N"},
      {4, "", {"P20"}, "T*", "T"},
      {5, "", {"A01", "S11", "S24"}, "", "N"},
  };
  const char* const leaders[] = {"SM", "VC", "EA", "NL", "SK"};
  for (const TRAINED_CODE_CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.unitLevel << " '" << c.position << "'");
    AdultData.Reset();
    int entry = 0;
    for (const char* course : c.courses) {
      CopyText(AdultData.TrainingCode[entry], course);
      CopyText(AdultData.TrainingDate[entry++], "20200102");
    }
    const char* shown = c.position[0] || c.unitLevel > 4 ? c.position : leaders[c.unitLevel];
    EXPECT_EQ(std::string(AdultTrainingStatus(c.unitLevel, shown).GetString()), c.status);
    EXPECT_EQ(std::string(LeaderTrainedCode(c.unitLevel, c.position).GetString()), c.code);
  }
}

}  // namespace
