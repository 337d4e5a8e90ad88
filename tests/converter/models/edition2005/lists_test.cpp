// The 2005 records name positions and copy badge requirements from the 2005
// user lists and advancement definitions.
#include <gtest/gtest.h>

#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/user_list05.h"
#include "program/records/record_text.h"
#include "tests/converter/models/edition2005/edition2005_fixture.h"

namespace {

TEST_F(Edition2005Test, RecordsTakeNamesAndRequirementsFromTheUserListAndDefinitions) {
  ConnectLists05();
  UserList05.Reset();
  // The name is copied before any record is touched and must not be empty: with an empty name on
  // both sides the LeaderPosition comparison below would pass without a lookup having happened.
  const CString position = FieldText(UserList05.ScoutPosition[1]);
  ASSERT_FALSE(position.IsEmpty());
  ScoutData05.AddLeadership(1, 0, "20050101", "", false);
  EXPECT_EQ(FieldText(ScoutData05.LeaderPosition[0]), position);

  // Numbers go through unshifted: position or badge 1 is row 1 of its table.
  EXPECT_EQ(Lists05.AdultPositionName(1), FieldText(UserList05.AdultPosition[1]));
  EXPECT_EQ(Lists05.MeritBadgeName(1), FieldText(AdvancementDefinitions05.BadgeName[1]));
  EXPECT_EQ(Lists05.RequirementList(1), FieldText(AdvancementDefinitions05.BadgeRequirements[1]));
  EXPECT_EQ(Lists05.RequirementYear(1), FieldText(AdvancementDefinitions05.BadgeYear[1]));
  // The code is read from the first course entry, so the check does not depend on which course
  // stands there; true asks for the code behind the name.
  EXPECT_EQ(Lists05.TrainingName(FieldText(UserList05.TrainingCode[0]), true),
            UserList05.GetTrainingName(FieldText(UserList05.TrainingCode[0]), true));
  // Outside the lists: empty, not another entry.
  EXPECT_EQ(Lists05.ScoutPositionName(0), "");
  EXPECT_EQ(Lists05.MeritBadgeName(200), "");
}

}  // namespace
