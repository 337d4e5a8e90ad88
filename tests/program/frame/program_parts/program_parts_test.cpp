// Nothing of the program registers itself while it loads. This runner holds
// every file of the program, called or not, and starts unconnected
// (tests/CMakeLists.txt): what any file registered on its own would be there
// before the list runs. ConnectProgramParts then connects every part.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "platform/resources.h"
#include "program/activities/activity_dlg.h"
#include "program/advancement/award_dialogs.h"
#include "program/frame/program_parts.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/advancement/council_advancement_file.h"
#include "program/reports/report_viewer_call.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/shared/menu_ids.h"
#include "tests/support/registered_resources.h"

namespace {

int CommandHandlers() {
  int count = 0;
  for (UINT id = 0; id <= 0xFFFF; ++id) count += HasCommandHandler(id);
  return count;
}

// Whether the hub's Personal Data button has its opener; the row keeps it.
bool HubOpensScoutSheet() {
  AwardDialogOpener opener = SetAwardDialog(HUB_BUTTONS, BUTTON_PERSONAL_DATA, nullptr);
  const bool set = static_cast<bool>(opener);
  SetAwardDialog(HUB_BUTTONS, BUTTON_PERSONAL_DATA, std::move(opener));
  return set;
}

// One test: the state before the list runs is seen only once in a process.
TEST(ProgramParts, NothingIsConnectedUntilTheListConnectsEveryPart) {
  // ZEL's files only, which the test main registers as every program's start does.
  EXPECT_EQ(RegisteredDeliverables(), std::set<std::string>{"zel"});
  EXPECT_EQ(CommandHandlers(), 0);
  EXPECT_FALSE(HubOpensScoutSheet());
  EXPECT_FALSE(ActivityCalls().tourPermit);
  EXPECT_FALSE(ReportMailCalls().mailReportFiles);
  EXPECT_FALSE(CouncilFileCalls().make);

  ConnectProgramParts();

  EXPECT_EQ(RegisteredDeliverables(), (std::set<std::string>{"quorvane", "zel"}));
  EXPECT_FALSE(ListResources("advancement/").empty());
  EXPECT_FALSE(ListResources("help/").empty());
  EXPECT_TRUE(FindResource("menus/369.menu"));
  EXPECT_TRUE(HasCommandHandler(ID_STARTUP_COMMAND));
  EXPECT_TRUE(HasCommandHandler(ID_FILE_BACKUP_DATABASE));
  EXPECT_TRUE(HubOpensScoutSheet());
  EXPECT_TRUE(ActivityCalls().tourPermit);
  EXPECT_TRUE(ReportMailCalls().mailReportFiles);
  EXPECT_TRUE(CouncilFileCalls().make);
  // The preferences take their defaults from the embedded settings.
  EXPECT_FALSE(BuiltinSetting("SembrixServer").IsEmpty());
  EXPECT_EQ(FieldText(Preferences.SembrixServer), BuiltinSetting("SembrixServer"));

  // Connecting again registers no file twice.
  const size_t files = ListResources().size();
  ConnectProgramParts();
  EXPECT_EQ(ListResources().size(), files);
}

}  // namespace
