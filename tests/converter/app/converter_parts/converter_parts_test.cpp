// Nothing of ConvertQV registers itself while it loads. This runner holds
// every file of the converter, called or not, and starts unconnected
// (tests/CMakeLists.txt): what any file registered on its own would be there
// before the list runs. ConnectConverterParts then connects every part.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "converter/app/converter_parts.h"
#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/builtin_settings.h"
#include "platform/resources.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "tests/support/registered_resources.h"

namespace {

bool AnyListConnected() {
  return Lists05.ScoutPositionName || Lists05.AdultPositionName || Lists05.TrainingName || Lists05.MeritBadgeName ||
         Lists05.RequirementList || Lists05.RequirementYear;
}

// One test: the state before the list runs is seen only once in a process.
TEST(ConverterParts, NothingIsConnectedUntilTheListConnectsEveryPart) {
  // ZEL's files only, which the test main registers as every program's start does.
  EXPECT_EQ(RegisteredDeliverables(), std::set<std::string>{"zel"});
  EXPECT_FALSE(AnyListConnected());

  ConnectConverterParts();

  // The advancement definitions come with the record model, under Quorvane's name.
  EXPECT_EQ(RegisteredDeliverables(), (std::set<std::string>{"convertqv", "quorvane", "zel"}));
  EXPECT_FALSE(ListResources("advancement/").empty());
  EXPECT_FALSE(ListResources("edition2005/").empty());
  EXPECT_FALSE(ListResources("kestrane/").empty());
  EXPECT_TRUE(FindResource("dialogs/102.dlg"));
  EXPECT_TRUE(Lists05.ScoutPositionName && Lists05.AdultPositionName && Lists05.TrainingName &&
              Lists05.MeritBadgeName && Lists05.RequirementList && Lists05.RequirementYear);
  // What is built from those files is filled.
  EXPECT_FALSE(FieldText(AdvancementDefinitions05.BadgeName[1]).IsEmpty());
  EXPECT_FALSE(FieldText(AdvancementDefinitionsKE.CourseName[0]).IsEmpty());
  EXPECT_FALSE(FieldText(UserList05.ScoutPosition[1]).IsEmpty());
  EXPECT_FALSE(FieldText(UserListKE.AdultPosition[1]).IsEmpty());
  EXPECT_EQ(FieldText(Preferences.SembrixServer), BuiltinSetting("SembrixServer"));

  // Connecting again registers no file twice.
  const size_t files = ListResources().size();
  ConnectConverterParts();
  EXPECT_EQ(ListResources().size(), files);
}

}  // namespace
